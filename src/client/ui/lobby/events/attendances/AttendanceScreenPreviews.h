// Pictures of the attendance books, each opened as the lobby opens it.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterAttendanceScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

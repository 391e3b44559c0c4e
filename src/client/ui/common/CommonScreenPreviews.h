// Previews of the shared popups, with sample texts, for the screen drawings.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterCommonScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

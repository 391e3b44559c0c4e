// The previews of the mission screens.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterMissionScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

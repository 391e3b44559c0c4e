// The previews of the mission guide: the panel and its pointer over the button that each step leads to.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterMissionGuideScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

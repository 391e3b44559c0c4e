// The previews of the ranking screens.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterRankingScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

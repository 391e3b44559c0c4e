// The previews of the evolution research page and its popup.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterEvolutionScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

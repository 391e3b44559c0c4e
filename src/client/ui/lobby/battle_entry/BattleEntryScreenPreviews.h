// The previews of the challenge page, its groups and the mode entries' popups.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterBattleEntryScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

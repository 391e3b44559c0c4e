// The lobby's screens with a sample player, for the preview drawings.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterLobbyScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel

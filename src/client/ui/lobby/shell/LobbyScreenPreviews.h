// The lobby's screens with a sample player, for the preview drawings, and the lobby that every lobby screen's
// preview is drawn over.
#pragma once

#include "engine/scene/Scene.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class LobbySceneUIRoot;
class ScreenPreviews;

void RegisterLobbyScreenPreviews(ScreenPreviews& previews);

// The lobby for `player`, laid in the preview's scene under the name the screens look their root up by.
LobbySceneUIRoot& PreviewLobby(Scene& scene, const Shared::UserGameData& player);

// The same lobby with `player` signed in for as long as the preview lasts, for screens whose badges ask the client.
LobbySceneUIRoot& SignedInPreviewLobby(Scene& scene, const Shared::UserGameData& player);

}  // namespace Vexel

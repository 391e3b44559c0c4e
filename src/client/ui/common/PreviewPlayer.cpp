#include "client/ui/common/PreviewPlayer.h"

#include "client/services/GameClient.h"
#include "engine/scene/Scene.h"

namespace Vexel {

namespace {

CSClient* RunningClient() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    return client && client->IsInitialized() ? &client->CS() : nullptr;
}

}  // namespace

PreviewPlayer::PreviewPlayer(const Shared::UserGameData& data) {
    CSClient* cs = RunningClient();
    if (!cs)
        return;
    if (const Shared::UserGameData* cached = cs->UserGameData())
        _previous = std::make_unique<Shared::UserGameData>(*cached);
    // The cache assigns a new player into the object it holds, so the copy above keeps the old one apart.
    cs->ReplaceCache(std::make_unique<Shared::UserGameData>(data), cs->GuildInfo(), std::nullopt, std::nullopt);
    _signedIn = true;
}

PreviewPlayer::~PreviewPlayer() {
    CSClient* cs = RunningClient();
    if (!_signedIn || !cs)
        return;
    // A cache that held nobody gets nobody back, not an empty player.
    if (!_previous)
        cs->ReplaceCache(nullptr, cs->GuildInfo(), std::nullopt, std::nullopt);
    else
        cs->ReplaceCache(std::move(_previous), cs->GuildInfo(), std::nullopt, std::nullopt);
}

void SignInPreviewPlayer(Scene& scene, const Shared::UserGameData& data) {
    scene.CreateNode<PreviewPlayer>("_previewPlayer", data);
}

}  // namespace Vexel

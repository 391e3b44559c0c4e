// The lobby between runs: it builds the lobby's UI root from the player's data and sends the player into the stage
// scene for the chapter entered there.
#pragma once

#include <cstdint>

#include "client/foundation/scenes/SceneChanger.h"

namespace Vexel {

class LobbySceneUIRoot;

class LobbyScene final : public BaseScene {
public:
    static constexpr const char* Music = "Sounds/BGMs/BGM_MainLobby_SFX";

    explicit LobbyScene(std::function<void()> quit) : BaseScene(SceneType::Lobby), _quit(std::move(quit)) {}

    void Initialize(const SceneInitialDataPtr& initialData) override;
    void OnLoadingSceneRemoved() override;
    void Clear() override;
    // From the frame of its first step to the one before the lobby is first drawn.
    bool IsStillSettingUp() const override { return _isSettingUp; }
    std::int64_t FirstShownFrame() const { return _firstShownFrame; }
    LobbySceneUIRoot& Root() const { return *_root; }

protected:
    void UpdateScene() override;

private:
    std::function<void()> _quit;
    LobbySceneUIRoot* _root = nullptr;
    bool _isSettingUp = false;
    std::int64_t _firstShownFrame = -1;
};

// The lobby scene with the battle entry; `quit` leaves the application.
void RegisterLobbyScene(SceneChanger& scenes, std::function<void()> quit);

}  // namespace Vexel

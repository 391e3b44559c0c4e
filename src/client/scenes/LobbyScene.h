// The lobby between runs: it builds the lobby's UI root from the player's data and sends the player into the stage
// scene for the chapter entered there.
#pragma once

#include "client/foundation/scenes/SceneChanger.h"
#include "engine/render/Renderer.h"

namespace Vexel {

class LobbySceneUIRoot;

class LobbyScene final : public BaseScene {
public:
    static constexpr const char* Music = "Sounds/BGMs/BGM_MainLobby_SFX";

    explicit LobbyScene(std::function<void()> quit) : BaseScene(SceneType::Lobby), _quit(std::move(quit)) {}

    void Initialize(const SceneInitialDataPtr& initialData) override;
    void OnLoadingSceneRemoved() override;
    void Clear() override;
    LobbySceneUIRoot& Root() const { return *_root; }

protected:
    void UpdateScene() override;

private:
    // Keeps the loading screen on the window in the frame of the set-up, then holds the lobby's first frames until
    // they leave out no picture.
    class ComeInBehindTheLoadingScreen final : public Renderer {
    public:
        explicit ComeInBehindTheLoadingScreen(std::int64_t setUpFrame) : _setUpFrame(setUpFrame) {}

    protected:
        Rect LocalBounds() const override { return Everywhere; }
        bool IsInWorldSpace() const override { return true; }
        void Draw(DrawList& list) const override;

    private:
        std::int64_t _setUpFrame;
    };

    std::function<void()> _quit;
    LobbySceneUIRoot* _root = nullptr;
    bool _isBehindTheLoadingScreen = false;
};

// The lobby scene with the battle entry; `quit` leaves the application.
void RegisterLobbyScene(SceneChanger& scenes, std::function<void()> quit);

}  // namespace Vexel

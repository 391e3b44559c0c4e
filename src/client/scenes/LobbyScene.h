// The lobby between runs: it builds the lobby's UI root from the player's data and sends the player into the stage
// scene for the chapter entered there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "client/foundation/scenes/SceneChanger.h"

namespace Vexel {

class LobbySceneUIRoot;

class LobbyScene final : public BaseScene {
public:
    static constexpr const char* Music = "Sounds/BGMs/BGM_MainLobby_SFX";
    // The frames after the set-up's last step in which the lobby is drawn ahead behind the loading screen, its texts
    // first and then its pictures, and the glyphs that each makes at most, past the label it is at: some 4 ms of
    // outlined glyphs. The main page and the bars lack some 300 to 400 when none is made yet.
    static constexpr int FramesDrawingAhead = 4;
    static constexpr std::size_t GlyphsMadeAheadAFrame = 120;

    explicit LobbyScene(std::function<void()> quit) : BaseScene(SceneType::Lobby), _quit(std::move(quit)) {}

    void Initialize(const SceneInitialDataPtr& initialData) override;
    void OnLoadingSceneRemoved() override;
    void Clear() override;
    // From the frame of its first step to the one after its last.
    bool IsStillSettingUp() const override { return _isSettingUp; }
    // The frames after the set-up, up to the one before the lobby is first drawn. The lobby is whole and ticks, and
    // its buttons take taps.
    bool IsDrawingAhead() const override { return _framesAheadLeft > 0; }
    // Among those frames, how many have come so far, this one included; 0 outside them.
    int FramesDrawnAhead() const { return _framesAheadLeft > 0 ? FramesDrawingAhead - _framesAheadLeft + 1 : 0; }
    std::int64_t FirstShownFrame() const { return _firstShownFrame; }
    LobbySceneUIRoot& Root() const { return *_root; }

protected:
    void UpdateScene() override;

private:
    // The lobby's first frame shown.
    void ComeIn();

    std::function<void()> _quit;
    LobbySceneUIRoot* _root = nullptr;
    bool _isSettingUp = false;
    int _framesAheadLeft = 0;
    std::int64_t _firstShownFrame = -1;
};

// The lobby scene with the battle entry; `quit` leaves the application.
void RegisterLobbyScene(SceneChanger& scenes, std::function<void()> quit);

}  // namespace Vexel

// The player's token on a board game: it stands on its space and plays its walk, stretched to the time the page
// gives each part of a move.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"

namespace Vexel {

class DiceBoardGamePlayer final : public Widget {
public:
    static constexpr const char* IDLE_ANIMATION = "idle";
    static constexpr const char* MOVE_ANIMATION = "move";
    static constexpr const char* MOVE_READY_ANIMATION = "move_ready";
    static constexpr const char* STOP_ANIMATION = "stop";
    static constexpr const char* RIG_PATH = "Lobbys/UIs/Events/DiceBoardGames/DiceBoardGamePlayer";

    DiceBoardGamePlayer();
    void Initialize();
    // "move_ready" lasts exactly `animationDuration`, then "move" loops.
    void BeginMove(float animationDuration);
    // "stop" lasts exactly `animationDuration`, then "idle" loops.
    void EndMove(float animationDuration);
    // True faces the token to the right, where the next space lies at the same x or further right.
    void FlipX(bool flipX);

    RigView* _skeleton = nullptr;
    Image* _groundCircle = nullptr;

private:
    const RigClip* _idleAnimation = nullptr;
    const RigClip* _moveReadyAnimation = nullptr;
    const RigClip* _moveAnimation = nullptr;
    const RigClip* _stopAnimation = nullptr;
};

}  // namespace Vexel

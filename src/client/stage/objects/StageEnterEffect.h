// The comet of a hero's entry: it falls on the hero's spot along a line a little off straight down, and where it
// lands a burst goes off.
#pragma once

#include "base/Handle.h"
#include "base/Vec2.h"

namespace Engine {
class Node;
}

namespace Vexel {

class StageEnterEffect {
public:
    static constexpr const char* START_PATH = "Stages/ETCEffects/StageEnterEffect/fx_StageEnterEffectStart.prefab";
    static constexpr const char* BOOM_PATH = "Stages/ETCEffects/StageEnterEffect/fx_StageEnterEffectBoom.prefab";
    static constexpr const char* APPEAR_SOUND_PATH = "Sounds/SoundEffects/CommonSkills/1-Appear_SFX.prefab";
    static constexpr float BOOM_SCALE = 2;
    // The comet starts this far up its line and takes a second down.
    static constexpr float FLIGHT_DISTANCE = 60;
    static constexpr float FLIGHT_DURATION = 1;

    // Straight down turned 10 degrees clockwise.
    static Vec2 DropDirection();

    StageEnterEffect() = default;
    StageEnterEffect(const StageEnterEffect&) = delete;
    StageEnterEffect& operator=(const StageEnterEffect&) = delete;
    ~StageEnterEffect() { PutBack(); }

    // The comet, looping its flight, `distance` back up its line from the target; the burst waits hidden on the target.
    void Launch(Vec2 target, float distance);
    // Moves the comet towards the point by at most `step`, never past it.
    void MoveTowards(Vec2 target, float step);
    // The comet goes back to its pool and the burst plays once, then goes back to its own.
    void Land();
    // The comet alone, for a flight that someone else moves and ends.
    Engine::Node* Comet() const { return _comet.Get(); }
    // Both go back to their pools at once, a burst that is still playing too.
    void PutBack();
    // The same, but a burst that is still playing is left to finish and go back by itself.
    void PutBackUnlessBursting();

private:
    Handle<Engine::Node> _comet;
    Handle<Engine::Node> _boom;
};

}  // namespace Vexel

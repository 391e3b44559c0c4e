// The pulsing mark where a boss is about to rise: twice it dims to half and shrinks to 0.8 of its size and comes
// back, 0.3 s a step, then it swells to three times its size and fades out over 0.5 s.
#pragma once

#include "base/Handle.h"
#include "base/Vec2.h"

namespace Engine {
class Node;
}

namespace Vexel {

class BossSpawnMarker {
public:
    static constexpr const char* Path = "Stages/ETCEffects/boss warning";

    BossSpawnMarker() = default;
    BossSpawnMarker(const BossSpawnMarker&) = delete;
    BossSpawnMarker& operator=(const BossSpawnMarker&) = delete;
    ~BossSpawnMarker() { PutBack(); }

    // Shows the mark at the point, from the start of its pulse, sized for a boss of that collider radius.
    void Show(Vec2 at, float bossColliderRadius);
    // Stops the pulse and gives the mark back to its pool; nothing when none is shown.
    void PutBack();

private:
    Handle<Engine::Node> _marker;
};

}  // namespace Vexel

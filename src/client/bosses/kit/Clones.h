// A boss that splits once in its life: when its hit points fall to a share of their maximum between two skills, the
// enraged banner shows, a pulsing marker appears in the middle of the arena, and a clone of the boss rises on it,
// chained to the boss so that its wounds are the boss's, fighting under a pair of its own that never splits again,
// and killed with the boss. What the split has done is kept on the boss, not on the strategy of the moment, so a boss
// that goes idle and back neither splits twice nor forgets its clone.
#pragma once

#include <memory>

#include "base/Vec2.h"
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

class CharacterHandle;
class Monster;
class Stage;

struct BossClone {
    // Hit points over their maximum, at or below.
    float Threshold = 0;
    // The pair the clone fights under; the clone is of the boss's own kind.
    const BossRow* CloneRow = nullptr;
    // Seconds of the unscaled clock from the banner to the marker, and from the marker to the clone.
    float MarkerDelay = 2;
    float CloneDelay = 1.2f;
};

// The hook of a boss row with the clone; the record must outlive every stage.
std::unique_ptr<BossHook> MakeCloneHook(const BossClone& clone);

// A boss of the boss's own kind at the point, chained to the boss and fighting under the strategy given. It comes with
// no time to appear, so it can be hit, and fights, from its next frame. Empty when nobody came.
CharacterHandle SummonChainedTwin(Stage& stage, Monster& owner, Vec2 at, StrategyPtr strategy);

}  // namespace Vexel

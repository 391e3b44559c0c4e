// The ticking zone: an area that hurts the enemies inside it every so often, such as burning ground or a band of wind.
// The clock says when a tick is due; the hurt reaches every enemy of the owner inside the shape that is neither dead
// nor immune to hits.
#pragma once

#include <vector>

#include "client/stage/characters/TargetAreas.h"

namespace Vexel {

class Character;
class Stage;

class ZoneTicker {
public:
    // Ticks at `firstTickAt` and every period after it. A period of 0 or less would tick for ever in one frame, so it
    // is refused.
    void Start(float firstTickAt, float period);
    // At most one tick a call. A tick is due at its time, or only after it when asked.
    bool TakeTick(float now, bool strictlyAfter = false);
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }
    float NextTickAt() const { return _nextTickAt; }
    float Period() const { return _period; }

private:
    float _nextTickAt = 0;
    float _period = 1;
    bool _isRunning = false;
};

// Hits each enemy of the owner inside the area that is neither dead nor immune, with no push and no sound, at its
// own position; appends those hit to `found`, which the caller clears. Returns how many were hit.
int HurtEnemiesInZone(Stage& stage, Character& owner, const CircularTargetArea& area, float damage,
                      std::vector<Character*>& found);
int HurtEnemiesInZone(Stage& stage, Character& owner, const SquareTargetArea& area, float damage,
                      std::vector<Character*>& found);

}  // namespace Vexel

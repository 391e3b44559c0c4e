/*
 * Times a repeating area hit and deals it to the owner's enemies. The two halves share no state:
 * the ticker only answers whether a tick is due, and the caller then deals the hurt with its own
 * shape. Both shapes run through one template, so they follow the same rules.
 */
#include "client/stage/area_effects/hero/TickingZone.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/characters/Character.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

namespace {

template <class Area>
int Hurt(Stage& stage, Character& owner, const Area& area, float damage, std::vector<Character*>& found) {
    // The list may already hold characters. With 2 in it on entry and 5 after the search, only
    // indices 2 to 4 are hit and 3 is returned.
    const std::size_t first = found.size();
    stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()), area, IsHittable, found);
    for (std::size_t i = first; i < found.size(); ++i)
        found[i]->Hitted(stage, &owner, damage, false, {}, found[i]->Pos(), {});
    return static_cast<int>(found.size() - first);
}

}  // namespace

void ZoneTicker::Start(float firstTickAt, float period) {
    // Written as a negation so that NaN is refused as well as 0 and negative periods.
    if (!(period > 0))
        throw ArgumentException(Format("A zone ticks every {0} s, which never ends.", period));
    _nextTickAt = firstTickAt;
    _period = period;
    _isRunning = true;
}

bool ZoneTicker::TakeTick(float now, bool strictlyAfter) {
    if (!_isRunning || now < _nextTickAt || (strictlyAfter && now == _nextTickAt))
        return false;
    // Counted from the due time, not from now, so late frames cause no drift: a tick due at 1.0
    // with a period of 0.5 and taken at 1.2 leaves the next at 1.5. After a long frame the missed
    // ticks are taken one per call.
    _nextTickAt += _period;
    return true;
}

int HurtEnemiesInZone(Stage& stage, Character& owner, const CircularTargetArea& area, float damage,
                      std::vector<Character*>& found) {
    return Hurt(stage, owner, area, damage, found);
}

int HurtEnemiesInZone(Stage& stage, Character& owner, const SquareTargetArea& area, float damage,
                      std::vector<Character*>& found) {
    return Hurt(stage, owner, area, damage, found);
}

}  // namespace Vexel

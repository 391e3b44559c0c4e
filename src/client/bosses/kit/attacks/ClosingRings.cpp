/*
 * Schedules one step per ring; the steps share the centre that the first of them takes from the
 * hero.
 */
#include "client/bosses/kit/attacks/ClosingRings.h"

#include <memory>

#include "client/bosses/kit/Directions.h"

namespace Vexel {

void CloseInRings(BossSkill& skill, const ClosingRings& rings, std::function<void(Cast& cast, Vec2 at)> place) {
    // Shared because the steps run after this call returns and must all see one centre.
    auto centre = std::make_shared<Vec2>();
    skill.Times(
        {.First = rings.First, .Count = rings.Count, .Period = rings.Interval, .Strict = true, .IfLate = rings.IfLate},
        [centre, rings, place = std::move(place)](Cast& cast, int i) {
            if (centre->SqrMagnitude() < 1e-10f)
                *centre = cast.TargetCenter();
            // Count 3 and Spacing 2 give radii 6, 4, 2.
            const float radius = rings.Spacing * static_cast<float>(rings.Count - i);
            for (const Vec2 direction : Ring({.Count = rings.Members}))
                place(cast, *centre + direction * radius);
        });
}

}  // namespace Vexel

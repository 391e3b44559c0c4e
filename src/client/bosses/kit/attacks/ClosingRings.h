// Rings that close in on the hero: each is centred on where the hero's centre was as the first one came, and each
// lies one spacing nearer than the last, the outermost first.
#pragma once

#include <functional>

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct ClosingRings {
    float First = 0;
    float Interval = 0;
    int Count = 3;
    // Members a ring, from straight up.
    int Members = 8;
    // The innermost ring's radius, and the step between rings.
    float Spacing = 0;
    // What the rings say when long clips push the last of them past the skill's end.
    LateStep IfLate = LateStep::Reported;
};
// `place` makes what stands at each member of a ring. A centre at the very origin counts as not yet taken, so the
// next ring looks again.
void CloseInRings(BossSkill& skill, const ClosingRings& rings, std::function<void(Cast& cast, Vec2 at)> place);

}  // namespace Vexel

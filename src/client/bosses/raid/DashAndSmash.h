// The gold pig's and the mushroom's two skills, step for step the same: a dash along a line shown beforehand, and
// a smash that lands beside the boss the way it last walked. Only their warnings differ.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct DashAndSmashWarnings {
    // An arrow along the dash lane besides its rectangle.
    bool DashArrow = false;
    // A blinking circle where the smash lands, rather than a steady one.
    bool BlinkingSmash = false;
};

void DashOnShownLine(BossSkill& skill, const DashAndSmashWarnings& warnings, float dashSpeed);
void SmashBeside(BossSkill& skill, const DashAndSmashWarnings& warnings, float attackRadius, float attackDelay,
                 float attackDamage);

}  // namespace Vexel

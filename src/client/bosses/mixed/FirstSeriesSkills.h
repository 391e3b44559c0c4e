// Skills that two or more bosses of the mixed-era chapters share, each with its own numbers.
#pragma once

#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// A held wind-up, then one slash at the hero from the boss's centre at the throw's hit.
struct BigSlash {
    const char* Ready = "";
    const char* Wait = "";
    const char* Attack = "";
    float WaitDuration = 1;
    // Of the boss's ranged attack power.
    float DamageCoefficient = 1;
    Straight Slash;
};
void BigProjectile(BossSkill& skill, const BigSlash& slash);

// A dash wound up over two clips under one lane that lasts both, its way taken in the first frame it moves; the end
// clip is the skill's own. The way it goes once taken.
struct TwoClipDash {
    const char* Ready = "";
    const char* Wait = "";
    const char* Dash = "";
    float Speed = 0;
    float Duration = 0;
};
std::shared_ptr<const Vec2> DashAfterWindUp(BossSkill& skill, const TwoClipDash& dash);

}  // namespace Vexel

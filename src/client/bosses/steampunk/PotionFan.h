// The fan of poison potions that the alchemy guild leaders throw, in the steampunk chapters and in the mixed ones.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct PotionFan {
    // Units a potion flies before it stops.
    float AliveDistance = 0;
    float AreaEffectLifeTime = 0;
};
// At the single execution's hit, five potions over 120° at the hero's feet. A potion's touch hurts nobody; it stops
// there or at the end of its flight, and leaves a pool of radius 2 that bites every quarter second.
void FirePotionFan(BossSkill& skill, const PotionFan& fan);

}  // namespace Vexel

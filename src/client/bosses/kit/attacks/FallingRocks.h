// Rocks that a boss calls down on the arena: plain ice, or rocks that burst into a ring of thorns where they land.
#pragma once

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct ThornRock {
    // The fall, after the spot has blinked for the warning the caller gives.
    float DropTime = 0;
    float Radius = 0;
    // Of the boss's special attack.
    float DamageRatio = 0;
    int Thorns = 0;
    Straight Thorn{};
    // Of the boss's range attack as the rock lands.
    float ThornDamageRatio = 0;
};

// One rock of ice on the spot, which blinks for the warning and lands as it ends.
void DropBlinkingIceRock(const Cast& cast, Vec2 spot, float radius, float warning, float damage);

// One rock on the spot, blinking for the warning before it falls; as it lands the thorns leave in a ring from straight
// up, even once the skill or the boss is gone.
void DropThornRock(const Cast& cast, Vec2 spot, float warning, const ThornRock& rock);

}  // namespace Vexel

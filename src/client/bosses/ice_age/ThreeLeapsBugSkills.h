// The three-leaps bug's two skills, which its hard twin uses with numbers of its own.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Drops marked one by one on random points round the bug, each turning into a poison puddle as its circle runs out.
// The damage is the bug's attack, or its special attack, times the ratio.
struct ThreeLeapsBugPoison {
    float AttackFiringRange = 10;
    float AttackAreaRange = 2.5f;
    float FirePeriod = 0.1f;
    float AnimationDelayTime = 0.8f;
    int AttackCount = 8;
    float ExplosionWaitTime = 2.5f;
    float DropPoisonTime = 0.5f;
    float AreaEffectLifeTime = 4;
    float DamageRatio = 0.2f;
    bool OfSpecialAttack = false;
};
void IceThreeLeapsBugPoisonAction(BossSkill& skill, const ThreeLeapsBugPoison& poison);

// Wall-bouncing poison balls, the first at the hero and each next turned to the side it heads for.
struct ThreeLeapsBugThorns {
    float MoveSpeed = 6;
    int AttackCount = 4;
    float FirePeriod = 0.4f;
    float FireRotationAngle = 13;
    float AreaEffectLifeTime = 4;
    float DamageRatio = 1;
    float AreaEffectDamageRatio = 0.2f;
    bool OfSpecialAttack = false;
};
void IceThreeLeapsBugMultipleDirectionFiringAction(BossSkill& skill, const ThreeLeapsBugThorns& thorns);

}  // namespace Vexel

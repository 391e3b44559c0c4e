// What the western bosses share.
#pragma once

#include "client/bosses/kit/BossSkill.h"
#include "shared/types/CharacterType.h"
#include "shared/types/MonsterAIType.h"

namespace Vexel {

// Six spinning gold pieces over 150° at the hero, bouncing about the arena for 10 s; the head miner's and the mining
// king's alike.
void HeadMinerReflectionObjectAction(BossSkill& skill);

// Two elite riders of the same weights, 5 units to the boss's left and right, or above or below him where a side lies
// outside the arena; each is marked by a circle of 2 and comes in 0.2 s, half a second after the call, already
// fighting the skill's target.
struct RidersBeside {
    Shared::CharacterType Left{};
    Shared::CharacterType Right{};
    float HpWeight = 1;
    float AttackPowerWeight = 1;
    Shared::MonsterAIType Strategy{};
};
void SummonRidersBeside(BossSkill& skill, const RidersBeside& riders);

// Marshden's homing salvo: from the attack's hit, the bullets spread evenly over the rest of the clip, leaving the
// gun 20, -20, 40, -40 ... degrees off the hero's centre and curving in.
struct HomingSalvo {
    int Amount = 0;
    // Of the boss's special attack power.
    float DamageCoefficient = 1;
};
void FireHomingSalvo(BossSkill& skill, const Span& attack, const HomingSalvo& salvo);

// The Kid's bullets from beyond the arena's sides, his splitting shot and his dashes in from outside, which his
// mixed-era self keeps.
void KidConcentratedFireAction(BossSkill& skill);
void KidSplitReflectionObjectAction(BossSkill& skill);
void KidOutSideDashReflectionObjetAction(BossSkill& skill);

}  // namespace Vexel

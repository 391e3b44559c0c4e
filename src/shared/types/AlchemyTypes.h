// The grades and effects of alchemised equipment. Tier1 is the top tier.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Ranks alchemy results so that a larger value is better, both for the grade and for the tier of
// an additional effect. The tier names run against their numbers: Tier4 is 0 and Tier1 is 3, so
// "at least Tier2" means a value of 2 or more. The main and additional effects are numbered apart.
VEXEL_ENUM(AlchemyGrade, D = 0, C, B, A);

VEXEL_ENUM(AlchemyEffectType, AddMaxHp = 0, MultiplyMaxHp, AddAttackPower, MultiplyAttackPower,
           MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated,
           AdditionalMultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated, BurstOnKillEnemyByCritical,
           AddCriticalChanceOnKillBossAndElite, RecoverHpOnKillStunnedCreature,
           MultiplyAttackPowerOnKillStunnedCreature, IncreaseExpIncreaseRateWhenGameStart,
           MultiplyAttackPowerWhenReachMax, SelectSkillAfterFirstRevival, DropSkillBoxAfterSecondRevival);

VEXEL_ENUM(AlchemyAdditionalEffectTier, Tier4 = 0, Tier3, Tier2, Tier1);

// AttackPower is 1 here, while AddAttackPower is 2 in AlchemyEffectType, so a value must not be
// cast from one list to the other.
VEXEL_ENUM(AlchemyAdditionalEffectType, MaxHp = 0, AttackPower);

}  // namespace Shared

// The skills a hero learns during a run.
#pragma once

#include <compare>

#include "base/Enum.h"
#include "base/JsonBinding.h"

namespace Shared {

// Numbers the skills from 0, with -1 for none, and pairs a skill with a level as a key that can be
// compared and bound to JSON.
VEXEL_ENUM(SkillId, Invalid = -1, Glutton, SpinBlade, AttackSpeedUp, DeathTouch, IncommingDamageDown, AmbushMonster,
           AcquisitionDistanceUp, DurationUp, RangeUp, ExpUp, HealOverTime, GoldAmountUp, ProjectileSpeedUp,
           PlasmaDrill, RuneTrap, DefensiveField, Meteor, ZavodSweep, IgnitionWave, AlphaGatling, BloodRapier,
           BattleYoYo, SpaceCoin, EnergyOrb, BubbleGum, ShockBomb, BouncingClaw, ShootingStar, IronFist, MoveSpeedUp,
           MaxHPUp, DamageUp, Tornado, DodgeRateUp, ChargeHPBufferOverTime, SpaceShip, CreatureSavings, EnchantingGlow,
           LandWhale, BossDamageUp, StickySlime, LaserDrone, FlameTurret, BloodRipper, ChronoBooster, PulseShield);

VEXEL_ENUM(SkillType, Active = 0, Passive, Watch);

// One level of one skill.
struct SkillKey {
    SkillId Id = SkillId::Invalid;
    int Level = 0;

    // Compares Id first and Level second: Glutton at level 5 sorts before SpinBlade at level 1.
    // The order of the fields decides this, and a default key sorts before any real skill.
    auto operator<=>(const SkillKey&) const = default;
    VEXEL_FIELDS(Id, Level)
};

}  // namespace Shared

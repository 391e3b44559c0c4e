// The in-stage effects granted by hero and equipment grades, collections and affinity.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Puts grade, collection and affinity effects in one number space, with 0 kept for None. That
// shifts the shared names against DisguiseEffectType: AddMaxHp is 1 here and 0 there, and
// MultiplyBurnDamage is 30 here and 25 there, so the two must not be cast into each other. Every
// twentieth value is written out as a fixed point, and a name inserted between two points would
// make the last one before the next point share its number. The watch skills form five runs of
// six, each opened by its AddToSkillDeck effect: laser drone at 129, flame turret at 135, up to
// pulse shield at 153.
VEXEL_ENUM(
    GradeEffectType, None = 0, AddMaxHp, MultiplyMaxHp, AddAttackPower, MultiplyAttackPower, AddDamageReduction,
    MultiplyDamageReduction, AddMoveSpeed, MultiplyMoveSpeed, AddCharacterAttackSpeed, MultiplyCharacterAttackSpeed,
    MultiplyAttackPowerBelowHp, RecoverHpWhenHitEnemy, RecoverHpOnKillEnemy, StackMultiplyMoveSpeedOnKillEnemy,
    StackAttackPowerByTime, StackAttackPowerOnKillEnemy, HpAbsolbingTenticle, DirerazSS,
    AddCharacterAttackKnockBackPower, DecreaseAttackPowerButIncreaseAttackSpeed = 20, AddBurnEffectOnIgnitionWave,
    HalfOffSaleKetchup, RecoverHpWhenAttackByRedUmbrella, BurningLand, UpgradeAlphaGattling, UpgradeAlphaGuidedMissile,
    AddMiniYoyo, Dice777, DoubleTheJackpot, MultiplyBurnDamage, AddDodgeRate, MultiplyAttackRange,
    MultiplyKnockbackPower, AddAttackPowerOnKillBoss, AddHPOnKillBoss, AddDamageReductionOnKillBoss,
    AddMoveSpeedOnKillBoss, AcquireShieldOnBossAppears, AddExpUpOnKillEnemy, MultiplyAttackSpeedOnKillEnemy = 40,
    AddAttackPowerOnWhenHit, AddAttackSpeedOnWhenHit, MultiplyAttackSpeedBelowHp, BelowHPInvincibility,
    AddDodgeRateBelowHP, BelowHPExtraHit, BelowHPInstantDeath, MultiplyRecoveryBelowHP, MultiplyAttackPowerMoreHP,
    MultiplyMoveSpeedMoreHP, MultiplyKnockBackMoreHP, MultiplyDurationUpMoreHP, AcquireShieldCertainInterval,
    FullAttackOnKillElite, DecreaseAttackPowerButIncreaseDamageReduction, AmbientSlow, CleavageGum, ChewingBag,
    CreateHPBuffer, ChargeHPBufferOnKillEnemy = 60, IncreaseMoveSpeedOnKillEnemy, IncreaseDodgeRateOnHighMoveSpeed,
    IncreaseAttackSpeedOnShieldOrHPBufferActive, IncreaseHPRecoveryRateOnShieldOrHPBufferActive, RecoverHPOnLevelUp,
    IncreaseCriticalChance, IncreaseExpIncreaseRate, IncreaseAttackSpeedOnLevelUp,
    IncreaseAttackRangeDistanceRatioOnLevelUp, IncreaseHPRecoveryRate, RecoverHpOnLowHpOnlyOnce,
    IncreaseDamageReductionOnHighHp, AttackEnemiesNearCharacterOnLevelUp, IncreaseDamageReductionOnKillEnemy,
    IncreaseExpIncreaseRateOnAcquiredHeart, RecoverHpPerTimeInterval, IncreaseDodgeRateOnAcquiredHeart,
    IncreaseMoveSpeedOnLevelUp, IncreaseDamageReductionOnLevelUp, IncreaseHPRecoveryRateOnLevelUp = 80,
    AdditionalDamageForHighHpEnemy, IncreaseAttackSpeedOnHighHp, IncreaseMoveSpeedOnLowHp,
    IncreaseDamageReductionOnLowHp, IncreaseMoveSpeedOnHitted, IncreaseDamageReduction,
    IncreaseAttackRangeDistanceRatioOnLowHp, ResurrectAndRecoverHp, ChargeHPBufferPerTimeInterval,
    InvincibleOnHpBufferDeactivated, IncreaseAttackPowerOnShieldOrHPBufferActive, AdditionalDamageForBossAndElite,
    IncreaseMoveSpeedAndDodgeRate, IncreaseDamageReductionOnResurrected, IncreaseHPRecoveryRateOnResurrected,
    StunEnemyOnAttack, AdditionalDamageForStunnedEnemy, IncreaseAttackRangeDistanceRatioPerTimeInterval,
    IncreaseAttackSpeedPerTimeInterval, IncreaseDurationIncreaseRatePerTimeInterval = 100,
    IncreaseAttackPowerPerTimeInterval, IncreaseCriticalCoefficient, StunEnemyPerTimeInterval,
    IncreaseAttackSpeedOnHitted, DecreaseAttackPowerAndIncreaseAttackRange, WindFieldsRemovePoisonousAreaEffects,
    StartWithRangeUpSkill, IronFistsCreateWindFields, StartWithBasicSkillLevel, IncreaseZavodSweepAttackRange,
    IncreaseBattleYoyoAttackRange, DecreaseAlphaHomingMissileAttackPeriod, IncreaseSpaceCoinMinAmount,
    StartWithAttackSpeedUpSkill, AddResurrectionAmountOnKillEnemy, BubbleGumSlowsEnemies, IncreaseBubbleGumDuration,
    AddStunEffectOnZiduvSkill, ZiduvSkillRemovePoisonousAreaEffects,
    ZiduvSkillTranscendentObjectMultiplyDurationUp = 120, ChargeEnchantingGlowAndFireOnStop, VavodoSkillGetGoldOrGem,
    VavodoSkillAcquisitionRangeUp, VavodoTranscendentSkillMoreGetGoldOrGem, MultiplyMaxHpAndAttackPower,
    StartWithDurationUpSkill, PellowInvincibilityUnlessInstanceDeathBelowHP, PellowRecoverHpOnItemBoxBroken,
    AddLaserDroneSkillToSkillDeck, IncreaseLaserDroneAttackSpeed, IncreaseLaserDroneDamage, LaserDroneSlowNotBoss,
    IncreaseLaserDroneAmount, LaserDroneSlowBoss, AddFlameTurretSkillToSkillDeck, IncreaseFlameTurretDuration,
    FlameTurretExplosion, IncreaseFlameTurretDamage, IncreaseFlameTurretAmount, FlameTurretExplosionStun = 140,
    AddBloodRipperSkillToSkillDeck, IncreaseBloodRipperSlashAttackSpeed, IncreaseBloodRipperSlashRange,
    IncreaseMaxHpOnKillEnemyByBloodRipperSlash, IncreaseAttackPowerPerBloodRipperSlash, BloodRipperSlashBonusDamage,
    AddChronoBoosterSkillToSkillDeck, IncreaseAcquisitionDistance, CreateSkillBoxOnLevelUp, IncreaseSkillRefreshChance,
    CreateSkillBoxAfterDelayFromGameStart, IncreaseAttackPowerOnPassiveSkillMaxLevel, AddPulseShieldSkillToSkillDeck,
    DecreasePulseShieldRefillPeriod, IncreasePulseShieldAmount, ShockWaveOnShieldDeactivated, ShockWaveStun,
    ShockWaveRemoveShield, LoseHpAndIncreaseAttackSpeed, LoseHpAndIncreaseAttackPower = 160,
    LoseHpAndAcquireShieldOnStart, OstrelRecoverHpOnItemBoxBroken, OstrelAdditionalDamageForBossAndElite,
    IncreaseSpaceCoinJackpotChance, IncreaseStickySlimeAddDropChance, OstrelIncreaseDodgeRateForMinorHazardProjectile,
    OstrelAcquireShieldOnBossAppears, CindergraveStunEnemiesOnBossAppear, CindergraveIncreaseBasicSkillLevel,
    CindergraveMultiplyAttackPowerOnKillElite, CindergraveIncreaseExpRate);

}  // namespace Shared

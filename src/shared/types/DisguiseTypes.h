// Disguise kits and the effects rolled into their slots.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Numbers the disguise kits, then the grades, tiers and effects that describe their slots. Kit
// names begin with the hero who wears them, yet the number does not give the hero. Default kits 1
// to 9 equal the HeroType of their hero, but the match stops there: Vavodo is hero 10 while
// Vavodo_Default is 15, and kit 10 is Yoyo_Pudlo. ItemType repeats the kits in this same order at
// an offset of 123, so Dice_Queen is 17 here and 140 there. A kit added to one list has to take
// the matching place in the other to keep that offset.
VEXEL_ENUM(DisguiseKitId, Invalid = 0, Zavod_Default, Direraz_Default, Alpha_Default, Zodovevo_Default, Yoyo_Default,
           Dice_Default, Gum_Default, Doduz_Default, Ziduv_Default, Yoyo_Pudlo, Dice_Mirel, Alpha_Cobalt, Zavod_Tesk,
           Direraz_Oriel, Vavodo_Default, Vavodo_Tavick, Dice_Queen, Direraz_Tavick, Alpha_Pinky, Zavod_Tavick,
           Yoyo_TroubleMaker, Gum_Spy, Ziduv_Dancer, Alpha_Sugarbel, Yoyo_Lirpo, Vavodo_Fenna, Zavod_Wyrmlet,
           Dice_Brisel, Direraz_Tuvio, Zavod_ChristmasTree, Direraz_Rirada, Alpha_MatchGirl, Yoyo_Curling, Dice_Prince,
           Vavodo_IceQueen, Zodovevo_Nurse, Gum_IceSpy, Doduz_Explorer, Ziduv_SnowGirl, Ziduv_Album_Mirel,
           Zodovevo_Album_Cobalt, Alpha_Album_Tesk, Direraz_Album_Oriel, Dice_Album_Pudlo, Zavod_Performer_Mirel,
           Yoyo_Performer_Pudlo, Doduz_Performer_Tesk, Gum_Performer_Oriel, Vavodo_Performer_Cobalt,
           Zodovevo_Cindergrave_Razu, Ziduv_Cindergrave_Diraz, Vavodo_Cindergrave_Yu, Yoyo_Cindergrave_Seo,
           Alpha_Cindergrave_Vizez, Zavod_Explorer_Razu, Direraz_Explorer_Diraz, Dice_Explorer_Yu, Doduz_Explorer_Seo,
           Gum_Explorer_Vizez);

// Values rise with quality, from D at 0 to A at 3. They equal the first four values of Grade,
// which goes on to higher grades that have no counterpart here.
VEXEL_ENUM(DisguiseGrade, D = 0, C, B, A);

// Ordered so that a larger value is the better tier; zero is Low, a real tier, so it cannot stand
// for an empty slot.
VEXEL_ENUM(DisguiseEffectTier, Low = 0, Medium, High);

// Invalid is -1 because 0 is a real effect, AddMaxHp; an empty slot must be tested against
// Invalid, not zero. Every twentieth value is written out, and the counting between agrees with
// it: AddMaxHp at 0 leads to MultiplyAttackPowerMoreHP at 19, then 20 is given. One name inserted
// before that point would push the name ahead of it to 20 as well, giving two effects one number.
// The _Weak variants are effects of their own with no fixed distance to the strong ones:
// MultiplyBurnDamage is 25 and its weak form 74, while ActivateSpawnTentacleZavodSweep is 60 and
// its weak form 71.
VEXEL_ENUM(DisguiseEffectType, Invalid = -1, AddMaxHp = 0, MultiplyMaxHp, AddAttackPower, MultiplyAttackPower,
           AddAttackSpeed, MultiplyAttackSpeed, IncreaseExpIncreaseRate, IncreaseProjectileSpeed,
           IncreaseWaterElementBonus, IncreaseWindElementBonus, IncreaseEarthElementBonus, IncreaseFireElementBonus,
           IncreaseMoveSpeedOnHpBufferDeactivated, IncreaseMoveSpeedOnShieldDeactivated, IncreaseAcquisitionDistance,
           RecoverHpPerTimeInterval, StunEnemyNearCharacterPerTimeInterval, IncreaseCriticalChance,
           IncreaseCriticalCoefficient, MultiplyAttackPowerMoreHP, MultiplyMoveSpeedMoreHP = 20,
           AdditionalDamageForHighHpEnemy, AdditionalDamageForBossAndElite, BelowHPExtraHit,
           IncreaseAttackRangeDistanceRatioOnLowHp, MultiplyBurnDamage, AcquireShieldCertainInterval,
           IncreaseZavodSweepAttackRange, MultiplyCharacterAttackSpeed, MultiplyMoveSpeed, MultiplyAttackRangeOnLevelUp,
           MultiplyAttackSpeedOnLevelUp, MultiplySkillDurationOnLevelUp, MultiplyMaxHpOnLevelUp,
           MultiplyAttackPowerOnLevelUp, KillEnemyInstantlyOnAttack, HPRecoveryOnZavodSweepAttack,
           StunEnemyEvery10thZavodSweepAttack, PercentIncreaseHitChanceOnSpaceCoinJackpot,
           IncreaseSpaceCoinMinMaxAmount, StartWithMoveSpeedUpAddOrUpgrade = 40, IncreaseAlphaGatlingDamage,
           CreateMeteorIgnitionWaveCountDown, DoubleAttackIgnitionWaveCountDown, IncreaseBattleYoYoDamage,
           IncreaseMaxHPDuring300Second, IncreaseAlphaHomingMissileAmount, IncreaseIgnitionWaveDamage,
           MultiplyAttackPowerAndMaxHp, MultiCircleFireStickySlime, IncreaseStickySlimeSplitAmount, GoldIncreaseRate,
           IncreaseStickySlimeAddDropChance, IncreaseSpaceCoinJackpotChance, AdditionalSpaceCoinJackpotFire,
           AdditionalDamageForBasicMonster, IncreaseAlphaGatlingBulletFireAmount, IncreaseAlphaGatlingHitChance,
           ActivateSpreadBurnIgnitionWave, ActivateDeployYoyoBattleYoYo, ActivateSpawnTentacleZavodSweep = 60,
           ZavodSweepDamageUpAndSizeDown, IncreaseAttackPowerOnShieldOrHPBufferActive, ActivateGumSpecialMine,
           ActivateGumSupportFire, CreateProjectileRemovalArea, CreateEnemyAttractingTotem,
           SpaceCoinSingleTargetIntensiveAttack, MultipleSmallBattleYoyo, StickySlimeSlow,
           IncreaseAlphaGatlingBulletFireAmount_Weak, ActivateSpawnTentacleZavodSweep_Weak,
           DoubleAttackIgnitionWaveCountDown_Weak, IncreaseSpaceCoinMinMaxAmount_Weak, MultiplyBurnDamage_Weak,
           FireFullSalvo, DecreaseFullSalvoCooldown, IncreaseFullSalvoMissileAmount, FireSliceLaser,
           IncreaseSliceLaserRangeAndDamage, ReinforceSliceLaserPeriodically = 80, FireIceBall, IceBallSlowEnemy,
           IceBallProportionalDamage, FireSnowBallWithChill, ChillProportionalDamage, CreateAbsoluteZeroArea,
           ReinforceGumSupportFire, ActivateKetchupShortage, IncreaseDamageReductionOnKetchupShortage,
           IncreaseCharacterAttackSpeedOnKetchupShortage, IgnitionWaveCreateFlameField, ExplosiveIronFist,
           EnhanceExplosiveIronFist, MultipleExplosiveIronFist, CreateGym,
           IncreaseJackpotPercentInGymAndMinSpaceCoinAmount, IncreaseGymCreateAmount, BeltingOut,
           DecreaseBeltingOutCooldown, IncreaseBeltingOutMoveSpeed = 100, ShoreCrabBomb, DecreaseShoreCrabBombCoolDown,
           IncreaseShoreCrabAmount, DrumStick, IncreaseDrumStickSpeed, BpmRush, BleedingBloodRapier,
           IncreaseBleedingDurationAndBleedingDamage, BleedingEnemyWithHealingTomatoArea, MultipleBubbleGum,
           CreateStickyGumAreaFromBubbleGum, IncreaseBubbleGumAdditionalFireCount,
           IncreaseVavodoAdditionalDropChancePerEliminatedEnemies, StunReturningSlime, CreateShockWaveAmp,
           ShockWaveAmpAdditionalAttack, IncreaseShockWaveAmpAmount, CreateElectricFence, IncreaseElectricFenceDamage,
           IncreaseElectricFenceBossDamage = 120, YoyoPerformerPudloOrangeStar, YoyoPerformerPudloPurpleStar,
           AlphaExplosiveBullet, IncreaseAlphaExplosiveBulletFireDuration, IncreaseAlphaExplosiveBulletFireAmount,
           DoubleDice, GuaranteedJackpotOnSameDoubleDice, OminousAttackOnZavodSweep, IncreaseOminousAttackDamageAndSize,
           IncreaseOminousAttackAmount, DirerazIgnitionLightning, DirerazIgnitionLightningMaxHpPercentDamage,
           IncreaseIgnitionLightningRate, YoyoUndertakerKnifeAttack, YoyoDecreaseUndertakerKnifePeriod,
           YoyoIncreaseUndertakerKnifeAmount, VavodoIncreaseSlimeSpeedPerGoldIncreaseRate,
           VavodoIncreaseGoldAcquireAmount, DoduzRopeAndDaggerAttack, DoduzAdditionalRopeAttack = 140,
           DoduzIncreaseDaggerAmount, ZiduvUnluckySeed, ZiduvIncreaseUnluckySeedAmount, ZiduvUnluckySeedHpPercentDamage,
           ZodovevoAuraOfConquest, ZodovevoAchillesBlessing, ZodovevoSphereOfConquest, GumTrackingInstinct,
           GumParalysisGrenade, GumDecreaseParalysisGrenadeFirePeriod);

}  // namespace Shared

// Named numbers through which a hero's conditional effects change how its skills behave, and in which some stage
// objectives count what happened. Every name is always present, at its default until changed.
#pragma once

#include <array>

#include "base/Enum.h"

namespace Vexel {

// The number behind each name is its slot in the manager's array. Only the first is given, as 0,
// and the rest count up from it: HpAbsolbingTenticle_DamagePercent is 1,
// HpAbsolbingTenticle_AttackPeriod is 2 and the last name is 173. The run must stay without gaps,
// since the range check compares against the count alone. Inserting or moving a name renumbers
// those after it, which matters wherever the bare number is used. A new name starts at 0 unless
// the defaults table in the .cpp lists it, so a multiplier that should begin at 1 needs an entry
// there.
VEXEL_ENUM(CustomParameterType, HpAbsolbingTenticle_HPDrainAmountPercent = 0, HpAbsolbingTenticle_DamagePercent,
           HpAbsolbingTenticle_AttackPeriod, DirerazSS_StunDuration, AddBurnEffectOnIgnitionWave_BurnDuration,
           Direraz_BurnDamagePercent, HalfOffSaleKetchup_TranscendentAttackCountDecreasePercent,
           RecoverHpWhenAttackByRedUmbrella_RecoveryRatePerEnemy, RecoverHpWhenAttackByRedUmbrella_MaxRecoveryRate,
           DoubleTheJackpot_MultiplyJackpotPercent, Dice777_ActivePercent, Dice777_Duration, Dice777_AddChipAmount,
           UpgradeAlphaGattling_CorrectionAngle, LetsBringThisToo, CleavageGum, WindFieldsRemovePoisonousAreaEffects,
           IronFistsCreateWindFields, ZavodSweepAttackRangeRatio, BattleYoyoAttackRangeRatio,
           AlphaHomingMissileAttackPeriodRatio, SpaceCoinAdditionalMinAmount, BubbleGumMoveSpeedChangeDuration,
           BubbleGumMoveSpeedChangeRatio, BubbleGumDurationRatio, BubbleGumAdditionalFireCount, BubbleGumDamageRatio,
           IsBubbleGumCreateStickyGumArea, CreatureSavingsKillCount, BrokenItemBoxes,
           TopSectorElitePortalExplorationCount, LeftSectorElitePortalExplorationCount,
           RightSectorElitePortalExplorationCount, BottomSectorElitePortalExplorationCount, AcquiredStarCores,
           BroughtStarCores, AcquiredGoldBoxes, AcquiredExpMagnets, AcquiredHpResorative, CompletedDefenceAssignments,
           AddBurnEffectOnZiduvFlame_BurnDuration, ZiduvFlame_BurnDamagePercent, ZiduvSkill_StunDuration,
           ZiduvSkill_RemovePoisonousAreaEffects, ZiduvSkill_TranscendentObjectMultiplyDurationUp,
           WaterElementBonusMultiplier, WindElementBonusMultiplier, EarthElementBonusMultiplier,
           FireElementBonusMultiplier, StunEnemyEvery10thZavodSweepAttack_StunDuration,
           PercentIncreaseHitChanceOnSpaceCoinJackpot_Rate, SpaceCoinAdditionalMinMaxAmount,
           IncreaseAlphaGatlingDamagePercent, DecreaseAlphaGatlingDamagePercent, IncreaseBattleYoYoDamagePercent,
           CreateMeteorIgnitionWaveStackCount, DoubleAttackIgnitionWaveStackCount, IncreaseAlphaHomingMissileAmount,
           IncreaseIgnitionWaveDamagePercent, VavodoBonusItemDropChance, VavodoSkillItemAcquireAdditionalRange,
           VavodoTranscendentBonusItemDropAdditionalChance, VavodoBonusItemDropChancePerEliminatedMonsters,
           VavodoMaxBonusItemDropChanceByEliminatedMonsters, VavodoReturningSlimeStunDuration,
           MultipleCircleFireStickySlimeStackCount, IncreaseStickySlimeSplitAmount, IncreaseSpaceCoinJackpotPercent,
           DecreaseSpaceCoinJackpotPercent, AdditionalSpaceCoinJackpotFireCount, GuaranteedJackpotFireCount,
           IncreaseAlphaGatlingBulletFireAmount, IncreaseAlphaGatlingHitChance, IncreaseIgnitionWaveBurnSpreadAmount,
           DeployYoyoDuration, DeployYoyoDamagePercent, IncreaseZavodSweepDamagePercent, DecreaseZavodSweepSizePercent,
           SpawnTentacleAmount, SpawnTentacleDamagePercent, SpaceCoinSingleTargetIntensiveAttack,
           MultipleSmallBattleYoyo, StickySlimeSlowDuration, StickySlimeSlowedMoveSpeedRate,
           LaserDroneAdditionalAttackSpeedRate, LaserDroneAdditionalDamageRate, LaserDroneAdditionalAmount,
           LaserDroneSlowRateForNotBoss, LaserDroneSlowRateForBoss, FlameTurretAdditionalDurationRate,
           FlameTurretAdditionalDamageRate, FlameTurretAdditionalAmount, FlameTurretExplosion,
           FlameTurretExplosionStunDuration, BloodRipperSlashAdditionalAttackSpeedRate,
           BloodRipperSlashAdditionalRangeRate, BloodRipperSlashKillCount, BloodRipperSlashCount,
           BloodRipperMaxHpProportionalBonusDamageRateForNotBoss, BloodRipperMaxHpProportionalBonusDamageRateForBoss,
           PulseShieldRefillPeriodDecreaseAmount, AdditionalPulseShieldAmount, ShockWaveStunDuration,
           ShockWaveRemoveShield, FullSalvoCooldownDecreaseAmount, FullSalvoMissileIncreaseAmount,
           SliceLaserRangeIncreaseRate, SliceLaserDamageIncreaseRate, SliceLaserReinforcementPeriod,
           SliceLaserReinforcementDuration, IceBallSlowRate, IceBallMaxHpProportionalDamageRateForBossAndElite,
           ChillMaxHpProportionalDamageRatePerSecondForNormalEnemy, GumSupportFireCountIncreaseAmount,
           GumSupportFireCooldownDecreaseAmount, KetchupShortageStatus, IgnitionWaveFlameFieldDuration,
           ExplosiveIronFistCount, ExplosiveIronFistAdditionalExplosionDamagePercent,
           ExplosiveIronFistAdditionalExplosionRangePercent, ExplosiveIronFistDecreasingFistSizePercent,
           IncreaseSpaceCoinBulkedUpJackpotRate, IncreaseSpaceCoinMinMaxAmountInGym, IncreaseGymCreateAmount,
           AdditionalSpaceCoinJackpotFireCountByProteinJuice, IsInGym, IsBulkedUp, DecreaseBeltingOutCooldown,
           IncreaseBeltingOutMoveSpeed, BeltingOutSlowPercent, DecreaseShoreCrabBombCoolDown,
           IncreaseShoreCrabBombAmount, IsDrumStickCreateAfterEffect, IncreaseDrumStickAmount,
           IncreaseDrumstickBossDamageRate, DrumStickStackableStunMaxStack, BleedingDuration,
           IncreaseBleedingDamagePercent, HealingTomatoAreaHealingAmountPercent, IsBleedingStackable,
           ShockWaveAmpAdditionalAttackAmount, ShockWaveAmpAmount, IsShockWaveAmpShieldBreak, ElectricFenceAmount,
           IncreaseElectricFenceDamageRate, IncreaseElectricFenceBossDamageRate, IsAdditionalFireYoyoTranscendentObject,
           IsBattleYoyoRemoveMinorHazardProjectiles, ExplosiveBulletIncreaseExplosionRadiusRate, IsFireExplosiveBullet,
           IncreaseExplosiveBulletFireDuration, IncreaseAlphaGatlingExplosiveBulletFireAmount, IsDoubleDice,
           IsGuaranteedJackpotOnSameDoubleDice, ZavodOminousAttackAmount, ZavodIncreaseIncreaseOminousAttackRadiusRate,
           ZavodIncreaseIncreaseOminousAttackDamageRate, IncreaseIgnitionLightningRate,
           IgnitionLightningAdditionalDamagePerMaxHp, VavodoIncreaseSlimeSpeedPerGoldIncreaseRateCoefficient,
           ZiduvIncreaseUnluckySeedAmount, ZiduvUnluckySeedStunDuration, ZiduvUnluckySeedAdditionalDamagePerMaxHp,
           DoduzIsAdditionalVerticalRopeAttack, DoduzDecreaseRopeAttackPeriod, DoduzIncreaseDaggerAmount,
           DoduzIncreaseDaggerDamageRate, YoyoDecreaseUndertakerKnifeAttackPeriod, YoyoUndertakerKnifeRecoverHpRate,
           YoyoIncreaseUndertakerKnifeAmount, YoyoUndertakerKnifeSlowDownDuration, YoyoUndertakerKnifeSlowDownRate,
           GumParalysisGrenadeDecreaseFirePeriod, GumParalysisGrenadeAdditionalDamagePerMaxHp);

// Kept by hand, equal to the number of names above, whose numbers run from 0 to 173. It sizes the
// array and is the upper bound of the range check, so it must change together with the names. Were
// a name added without raising it, the last name would get number 174 and count as unknown: reads
// would give 0 with an error, changes would be refused, and a defaults entry for it would write
// past the end of the array.
inline constexpr int CustomParameterTypeCount = 174;

// Holds each value as a float, whatever its name suggests, so the reader of a value decides how to
// take it. The methods that change a value return true once it is stored and false when they
// refuse the call, in which case nothing changes. The result is not limited, and no history is
// kept: an increase of 0.2 is undone only by a matching decrease, a direct change or a full clear.
// There is no locking, so calls from several threads need ordering from outside.
class CustomParameterManager {
public:
    // Fills in the starting values, so a new manager can be read at once and equals one that has
    // just been cleared.
    CustomParameterManager() { InitializeCustomParameterSetting(); }

    // 0, with an error, for a value outside the names.
    float GetParameterValue(CustomParameterType customParameterType) const;
    // Refuse a negative amount, with an error.
    bool IncreaseParameterValue(CustomParameterType customParameterType, float increaseAmount);
    // Subtracts without a floor, so a value may go below zero: at 1, a decrease of 0.25 leaves
    // 0.75, while at 0 a decrease of 2 leaves -2.
    bool DecreaseParameterValue(CustomParameterType customParameterType, float decreaseAmount);
    // Overwrites the slot, dropping the effect of earlier increases and decreases. Unlike those
    // two it accepts a negative value, so a parameter can be set straight to -1.
    bool ChangeParameterValue(CustomParameterType customParameterType, float newValue);
    // Back to every default.
    void Clear() { InitializeCustomParameterSetting(); }

private:
    // Rewrites every slot, not just those with a listed default, so nothing from before survives.
    void InitializeCustomParameterSetting();
    // Must hold before the number is used as an index: 0 and 173 pass, -1 and 174 do not.
    static bool IsKnown(CustomParameterType customParameterType);

    // The braces only zero it; the constructor body then puts in the defaults that are not 0.
    std::array<float, CustomParameterTypeCount> _customParameters{};
};

}  // namespace Vexel

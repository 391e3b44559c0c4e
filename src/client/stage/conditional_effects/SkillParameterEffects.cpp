// Tuning values that particular skills read from the hero's custom parameters. Written at entry, before the skill
// set starts, so that every skill acquired in the stage sees them, and reset at exit. A set key takes the last
// writer's value and goes back to its fixed reset value; an added key sums over the effects that add to it.
#include <optional>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// Decides both halves of a write, what entry does to the key and how exit undoes it. A new kind
// needs a case in Initialize and its counterpart in Destroy, or the key keeps its tuned value
// after the effect has ended.
enum class Write {
    Set,            // the value; exit writes the reset value
    Add,            // the value added; exit takes it away again
    SetAndRestore,  // the value; exit writes back what the key held at entry
    Take,           // the value taken away; exit gives it back
};

// One write to one key. The table fills it by position, in the order key, kind, argument, scale,
// reset value, offset, so a new field belongs at the end; put in the middle, it would shift the
// numbers of the existing rows without an error wherever the types still convert.
struct ParameterWrite {
    CustomParameterType Key;
    Write How;
    // The constructor argument it comes from, times `Scale`; none for a fixed `Scale`.
    std::optional<std::size_t> Argument;
    // Has two roles. With an argument it is the factor, often Percent or -Percent; without one it
    // is the whole value that gets written.
    float Scale = 1;
    // Read at exit by Set alone. It should be the value that means "no tuning" for the key: 0 for
    // most amounts and switches, 1 for a ratio that the skill multiplies by, and -1 for the two
    // rows that name it.
    float ResetValue = 0;
    // Added to the scaled argument, for the ratios written as 1 + rate or 1 - rate.
    float Offset = 0;
};

// Describes a whole effect as data, so a new tuning that only writes parameters needs a row here
// and no class of its own. The row's name also appears in the error for a wrong number of
// arguments.
struct SkillParameterEffectRecord {
    const char* ClassName;
    std::size_t ArgumentCount;
    std::vector<ParameterWrite> Writes;
};

// Turns a percentage from the arguments into a fraction: 15 becomes 0.15. Used as -Percent with an
// offset of 1 it gives what remains after a cut, so 30 becomes 0.7.
constexpr float Percent = 0.01f;
// The sticks that the BPM rush adds.
constexpr float INCREASE_DRUM_STICK_AMOUNT = 2;
// The stun that the seeds' tuning gives their bursts.
constexpr float UNLUCKY_SEED_STUN_DURATION = 0.3f;
// The slow that each knife tuning adds.
constexpr float UNDERTAKER_KNIFE_SLOW_DOWN_DURATION = 1.5f;
// Written without an argument, so it is added as it stands and is already a fraction, not a
// percentage to be scaled.
constexpr float UNDERTAKER_KNIFE_SLOW_DOWN_RATE = 0.4f;
// The fence centres that each fence tuning adds.
constexpr float INCREASE_ELECTRIC_FENCE_AMOUNT = 1;

// The effects hold references into this table, so it is a static local, built on the first call
// and left unchanged. In the third place a plain 0 means the first argument; a fixed value needs
// std::nullopt there. Several rows may share a key: both electric fence rows add 1 to
// ElectricFenceAmount, so together they add 2. A row may also have an empty list of writes, and
// its effect then starts and ends without touching the parameters.
const std::vector<SkillParameterEffectRecord>& Records() {
    static const std::vector<SkillParameterEffectRecord> records = {
        {"HpAbsolbingTenticle",
         2,
         {{HpAbsolbingTenticle_HPDrainAmountPercent, Write::Set, 1, Percent},
          {HpAbsolbingTenticle_DamagePercent, Write::Set, 0, Percent},
          {HpAbsolbingTenticle_AttackPeriod, Write::Set, std::nullopt, 2, -1}}},
        {"DirerazSS", 1, {{DirerazSS_StunDuration, Write::Set, 0}}},
        {"AddBurnEffectOnIgnitionWave", 1, {{AddBurnEffectOnIgnitionWave_BurnDuration, Write::Set, 0}}},
        {"MultiplyBurnDamage", 1, {{Direraz_BurnDamagePercent, Write::Add, 0, Percent}}},
        {"HalfOffSaleKetchup",
         1,
         {{HalfOffSaleKetchup_TranscendentAttackCountDecreasePercent, Write::Set, 0, Percent}}},
        {"RecoverHpWhenAttackByRedUmbrella",
         2,
         {{RecoverHpWhenAttackByRedUmbrella_RecoveryRatePerEnemy, Write::Add, 0, Percent},
          {RecoverHpWhenAttackByRedUmbrella_MaxRecoveryRate, Write::Add, 1, Percent}}},
        {"DoubleTheJackpot", 0, {{DoubleTheJackpot_MultiplyJackpotPercent, Write::SetAndRestore, std::nullopt, 2}}},
        {"Dice777",
         0,
         {{Dice777_ActivePercent, Write::Set, std::nullopt, 0.07f},
          {Dice777_Duration, Write::Set, std::nullopt, 7},
          {Dice777_AddChipAmount, Write::Set, std::nullopt, 7}}},
        {"UpgradeAlphaGattling", 1, {{UpgradeAlphaGattling_CorrectionAngle, Write::Set, 0}}},
        {"CleavageGum", 1, {{CleavageGum, Write::Set, 0}}},
        {"DecreaseShoreCrabBombCoolDown", 1, {{DecreaseShoreCrabBombCoolDown, Write::Add, 0}}},
        {"IncreaseShoreCrabBombAmount", 1, {{IncreaseShoreCrabBombAmount, Write::Add, 0}}},
        {"IncreaseDrumStickSpeed",
         1,
         {{IncreaseDrumstickBossDamageRate, Write::Add, 0, Percent},
          {IsDrumStickCreateAfterEffect, Write::Set, std::nullopt, 1, 0}}},
        {"BpmRush",
         1,
         {{DrumStickStackableStunMaxStack, Write::Set, 0, 1, -1},
          {IncreaseDrumStickAmount, Write::Add, std::nullopt, INCREASE_DRUM_STICK_AMOUNT}}},
        {"DirerazIgnitionLightningMaxHpPercentDamage",
         1,
         {{IgnitionLightningAdditionalDamagePerMaxHp, Write::Add, 0, Percent}}},
        {"IncreaseIgnitionLightningRate", 1, {{IncreaseIgnitionLightningRate, Write::Add, 0, Percent}}},
        {"IncreaseZavodSweepAttackRange", 1, {{ZavodSweepAttackRangeRatio, Write::Set, 0, Percent, 1, 1}}},
        {"ZavodSweepDamageUpAndSizeDown",
         2,
         {{IncreaseZavodSweepDamagePercent, Write::Add, 0, Percent},
          {DecreaseZavodSweepSizePercent, Write::Add, 1, Percent}}},
        {"ActivateSpawnTentacleZavodSweep",
         2,
         {{SpawnTentacleAmount, Write::Add, 0}, {SpawnTentacleDamagePercent, Write::Add, 1, Percent}}},
        {"IncreaseBattleYoyoAttackRange", 1, {{BattleYoyoAttackRangeRatio, Write::Set, 0, Percent, 1, 1}}},
        {"IncreaseBattleYoYoDamage", 1, {{IncreaseBattleYoYoDamagePercent, Write::Set, 0, Percent}}},
        {"ActivateDeployYoyoBattleYoYo",
         2,
         {{DeployYoyoDuration, Write::Add, 0}, {DeployYoyoDamagePercent, Write::Add, 1, Percent}}},
        {"MultipleSmallBattleYoyo", 0, {{MultipleSmallBattleYoyo, Write::Set, std::nullopt, 1}}},
        {"DecreaseAlphaHomingMissileAttackPeriod",
         1,
         {{AlphaHomingMissileAttackPeriodRatio, Write::Set, 0, -Percent, 1, 1}}},
        {"IncreaseAlphaHomingMissileAmount", 1, {{IncreaseAlphaHomingMissileAmount, Write::Set, 0}}},
        {"IncreaseAlphaGatlingDamage", 1, {{IncreaseAlphaGatlingDamagePercent, Write::Set, 0, Percent}}},
        {"IncreaseAlphaGatlingBulletFireAmount",
         2,
         {{IncreaseAlphaGatlingBulletFireAmount, Write::Add, 0},
          {DecreaseAlphaGatlingDamagePercent, Write::Add, 1, Percent}}},
        {"IncreaseAlphaGatlingHitChance",
         2,
         {{IncreaseAlphaGatlingHitChance, Write::Add, 0}, {DecreaseAlphaGatlingDamagePercent, Write::Add, 1, Percent}}},
        {"CreateMeteorIgnitionWaveCountDown", 1, {{CreateMeteorIgnitionWaveStackCount, Write::Set, 0}}},
        {"DoubleAttackIgnitionWaveCountDown", 1, {{DoubleAttackIgnitionWaveStackCount, Write::Set, 0}}},
        {"IncreaseIgnitionWaveDamage", 1, {{IncreaseIgnitionWaveDamagePercent, Write::Set, 0, Percent}}},
        {"ActivateSpreadBurnIgnitionWave", 1, {{IncreaseIgnitionWaveBurnSpreadAmount, Write::Add, 0}}},
        {"IncreaseSpaceCoinMinAmount", 1, {{SpaceCoinAdditionalMinAmount, Write::Set, 0}}},
        {"IncreaseSpaceCoinMinMaxAmount", 1, {{SpaceCoinAdditionalMinMaxAmount, Write::Set, 0}}},
        {"PercentIncreaseHitChanceOnSpaceCoinJackpot",
         1,
         {{PercentIncreaseHitChanceOnSpaceCoinJackpot_Rate, Write::Set, 0, Percent}}},
        {"IncreaseSpaceCoinJackPotChance", 1, {{IncreaseSpaceCoinJackpotPercent, Write::Add, 0, Percent}}},
        {"AdditionalSpaceCoinJackpotFire",
         2,
         {{DecreaseSpaceCoinJackpotPercent, Write::Add, 0, Percent},
          {AdditionalSpaceCoinJackpotFireCount, Write::Add, 1}}},
        {"SpaceCoinSingleTargetIntensiveAttack",
         0,
         {{SpaceCoinSingleTargetIntensiveAttack, Write::Set, std::nullopt, 1}}},
        {"BubbleGumSlowsEnemies",
         2,
         {{BubbleGumMoveSpeedChangeDuration, Write::Set, 0},
          {BubbleGumMoveSpeedChangeRatio, Write::Set, 1, -Percent, 1, 1}}},
        {"IncreaseBubbleGumDuration", 1, {{BubbleGumDurationRatio, Write::Add, 0, Percent}}},
        {"AddStunEffectOnZiduvSkill", 1, {{ZiduvSkill_StunDuration, Write::Add, 0}}},
        {"ZiduvSkillTranscendentObjectMultiplyDurationUp",
         1,
         {{ZiduvSkill_TranscendentObjectMultiplyDurationUp, Write::Set, 0, Percent}}},
        {"ZiduvSkillRemovePoisonousAreaEffects",
         0,
         {{ZiduvSkill_RemovePoisonousAreaEffects, Write::Set, std::nullopt, 1}}},
        {"ChargeEnchantingGlowAndFireOnStop", 0, {}},
        {"VavodoSkillGetGoldOrGem", 1, {{VavodoBonusItemDropChance, Write::Add, 0, Percent}}},
        {"IncreaseStickySlimeAddDropChance", 1, {{VavodoBonusItemDropChance, Write::Add, 0, Percent}}},
        {"VavodoSkillAcquisitionRangeUp", 1, {{VavodoSkillItemAcquireAdditionalRange, Write::Add, 0}}},
        {"VavodoTranscendentSkillMoreGetGoldOrGem",
         1,
         {{VavodoTranscendentBonusItemDropAdditionalChance, Write::Add, 0, Percent}}},
        {"MultiCircleFireStickySlime", 1, {{MultipleCircleFireStickySlimeStackCount, Write::Set, 0}}},
        {"IncreaseStickySlimeSplitAmount", 1, {{IncreaseStickySlimeSplitAmount, Write::Set, 0}}},
        {"StickySlimeSlow",
         2,
         {{StickySlimeSlowDuration, Write::Set, 0}, {StickySlimeSlowedMoveSpeedRate, Write::Set, 1, -Percent, 1, 1}}},
        {"IronFistsCreateWindFields", 0, {{IronFistsCreateWindFields, Write::Set, std::nullopt, 1}}},
        {"WindFieldsRemovePoisonousAreaEffects",
         0,
         {{WindFieldsRemovePoisonousAreaEffects, Write::Set, std::nullopt, 1}}},
        // The watch skills'.
        {"IncreaseLaserDroneAttackSpeed", 1, {{LaserDroneAdditionalAttackSpeedRate, Write::Add, 0, Percent}}},
        {"IncreaseLaserDroneDamage", 1, {{LaserDroneAdditionalDamageRate, Write::Add, 0, Percent}}},
        {"IncreaseLaserDroneAmount", 1, {{LaserDroneAdditionalAmount, Write::Add, 0}}},
        {"LaserDroneSlowNotBoss", 1, {{LaserDroneSlowRateForNotBoss, Write::Add, 0, Percent}}},
        {"LaserDroneSlowBoss", 1, {{LaserDroneSlowRateForBoss, Write::Add, 0, Percent}}},
        {"IncreaseFlameTurretDuration", 1, {{FlameTurretAdditionalDurationRate, Write::Add, 0, Percent}}},
        {"IncreaseFlameTurretDamage", 1, {{FlameTurretAdditionalDamageRate, Write::Add, 0, Percent}}},
        {"IncreaseFlameTurretAmount", 1, {{FlameTurretAdditionalAmount, Write::Add, 0}}},
        {"FlameTurretExplosion", 0, {{FlameTurretExplosion, Write::Set, std::nullopt, 1}}},
        {"FlameTurretExplosionStun", 1, {{FlameTurretExplosionStunDuration, Write::Add, 0}}},
        {"IncreaseBloodRipperSlashAttackSpeed",
         1,
         {{BloodRipperSlashAdditionalAttackSpeedRate, Write::Add, 0, Percent}}},
        {"IncreaseBloodRipperSlashRange", 1, {{BloodRipperSlashAdditionalRangeRate, Write::Add, 0, Percent}}},
        {"BloodRipperSlashBonusDamage",
         2,
         {{BloodRipperMaxHpProportionalBonusDamageRateForNotBoss, Write::Add, 0, Percent},
          {BloodRipperMaxHpProportionalBonusDamageRateForBoss, Write::Add, 1, Percent}}},
        {"DecreasePulseShieldRefillPeriod", 1, {{PulseShieldRefillPeriodDecreaseAmount, Write::Add, 0}}},
        {"IncreasePulseShieldAmount", 1, {{AdditionalPulseShieldAmount, Write::Add, 0}}},
        {"ShockWaveStun", 1, {{ShockWaveStunDuration, Write::Add, 0}}},
        {"ShockWaveRemoveShield", 0, {{ShockWaveRemoveShield, Write::Set, std::nullopt, 1}}},
        // One more skill choice when the stage starts.
        {"LetsBringThisToo", 0, {{LetsBringThisToo, Write::Set, std::nullopt, 1}}},
        // The kits' tunings of the heroes' skills. Percentages that the skills read as such stay unscaled.
        {"ReinforceGumSupportFire",
         2,
         {{GumSupportFireCountIncreaseAmount, Write::Add, 0}, {GumSupportFireCooldownDecreaseAmount, Write::Add, 1}}},
        {"IgnitionWaveCreateFlameField", 1, {{IgnitionWaveFlameFieldDuration, Write::Add, 0}}},
        {"ExplosiveIronFist", 0, {{ExplosiveIronFistCount, Write::Add, std::nullopt, 1}}},
        {"EnhanceExplosiveIronFist",
         2,
         {{ExplosiveIronFistAdditionalExplosionDamagePercent, Write::Add, 0},
          {ExplosiveIronFistAdditionalExplosionRangePercent, Write::Add, 1}}},
        {"MultipleExplosiveIronFist",
         2,
         {{ExplosiveIronFistDecreasingFistSizePercent, Write::Add, 0}, {ExplosiveIronFistCount, Write::Add, 1}}},
        {"IncreaseBubbleGumAdditionalFireCount", 1, {{BubbleGumAdditionalFireCount, Write::Add, 0}}},
        {"CreateStickyGumAreaFromBubbleGum",
         2,
         {{IsBubbleGumCreateStickyGumArea, Write::Set, std::nullopt, 1},
          {BubbleGumDurationRatio, Write::Take, 0, Percent},
          {BubbleGumDamageRatio, Write::Add, 1, Percent}}},
        {"IncreaseVavodoAdditionalDropChancePerEliminatedEnemies",
         2,
         {{VavodoBonusItemDropChancePerEliminatedMonsters, Write::Add, 0, Percent},
          {VavodoMaxBonusItemDropChanceByEliminatedMonsters, Write::Add, 1, Percent}}},
        {"OminousAttackOnZavodSweep", 0, {{ZavodOminousAttackAmount, Write::Add, std::nullopt, 2}}},
        {"IncreaseOminousAttackDamageAndSize",
         2,
         {{ZavodIncreaseIncreaseOminousAttackRadiusRate, Write::Add, 0, Percent},
          {ZavodIncreaseIncreaseOminousAttackDamageRate, Write::Add, 1, Percent}}},
        {"IncreaseOminousAttackAmount", 1, {{ZavodOminousAttackAmount, Write::Add, 0}}},
        {"IncreaseBleedingDurationAndBleedingDamage",
         2,
         {{BleedingDuration, Write::Add, 0},
          {IncreaseBleedingDamagePercent, Write::Add, 1},
          {IsBleedingStackable, Write::Set, std::nullopt, 1}}},
        {"BleedingEnemyWithHealingTomatoArea", 1, {{HealingTomatoAreaHealingAmountPercent, Write::Add, 0}}},
        // The space coin's gym, protein juice and double dice.
        {"IncreaseJackpotPercentInGymAndMinSpaceCoinAmount",
         2,
         {{IncreaseSpaceCoinBulkedUpJackpotRate, Write::Add, 0, Percent},
          {IncreaseSpaceCoinMinMaxAmountInGym, Write::Add, 1}}},
        {"IncreaseGymCreateAmount",
         1,
         {{IncreaseGymCreateAmount, Write::Add, 0},
          {AdditionalSpaceCoinJackpotFireCountByProteinJuice, Write::Add, std::nullopt, 2}}},
        {"DoubleDice", 0, {{IsDoubleDice, Write::Set, std::nullopt, 1}}},
        {"GuaranteedJackpotOnSameDoubleDice",
         1,
         {{SpaceCoinAdditionalMinMaxAmount, Write::Add, 0},
          {IsGuaranteedJackpotOnSameDoubleDice, Write::Set, std::nullopt, 1}}},
        // The amplifiers' and the fences'.
        {"ShockWaveAmpAdditionalAttack", 1, {{ShockWaveAmpAdditionalAttackAmount, Write::Add, 0}}},
        {"IncreaseShockWaveAmpAmount",
         1,
         {{ShockWaveAmpAmount, Write::Add, 0}, {IsShockWaveAmpShieldBreak, Write::Set, std::nullopt, 1}}},
        {"IncreaseElectricFenceDamage",
         1,
         {{ElectricFenceAmount, Write::Add, std::nullopt, INCREASE_ELECTRIC_FENCE_AMOUNT},
          {IncreaseElectricFenceDamageRate, Write::Add, 0, Percent}}},
        {"IncreaseElectricFenceBossDamage",
         1,
         {{ElectricFenceAmount, Write::Add, std::nullopt, INCREASE_ELECTRIC_FENCE_AMOUNT},
          {IncreaseElectricFenceBossDamageRate, Write::Add, 0, Percent}}},
        // The unlucky seeds'.
        {"ZiduvIncreaseUnluckySeedAmount", 1, {{ZiduvIncreaseUnluckySeedAmount, Write::Add, 0}}},
        {"ZiduvUnluckySeedHpPercentDamage",
         1,
         {{ZiduvUnluckySeedAdditionalDamagePerMaxHp, Write::Add, 0, Percent},
          {ZiduvUnluckySeedStunDuration, Write::Add, std::nullopt, UNLUCKY_SEED_STUN_DURATION}}},
        // The rope, the daggers and the undertaker knives'.
        {"DoduzAdditionalRopeAttack",
         1,
         {{DoduzIsAdditionalVerticalRopeAttack, Write::Set, std::nullopt, 1},
          {DoduzDecreaseRopeAttackPeriod, Write::Add, 0}}},
        {"DoduzIncreaseDaggerAmount",
         2,
         {{DoduzIncreaseDaggerAmount, Write::Add, 0}, {DoduzIncreaseDaggerDamageRate, Write::Add, 1, Percent}}},
        {"YoyoDecreaseUndertakerKnifePeriod",
         2,
         {{YoyoDecreaseUndertakerKnifeAttackPeriod, Write::Add, 0},
          {YoyoUndertakerKnifeRecoverHpRate, Write::Add, 1, Percent}}},
        {"YoyoIncreaseUndertakerKnifeAmount",
         1,
         {{YoyoIncreaseUndertakerKnifeAmount, Write::Add, 0},
          {YoyoUndertakerKnifeSlowDownDuration, Write::Add, std::nullopt, UNDERTAKER_KNIFE_SLOW_DOWN_DURATION},
          {YoyoUndertakerKnifeSlowDownRate, Write::Add, std::nullopt, UNDERTAKER_KNIFE_SLOW_DOWN_RATE}}},
        // The paralysis grenades'.
        {"GumDecreaseParalysisGrenadeFirePeriod",
         2,
         {{GumParalysisGrenadeDecreaseFirePeriod, Write::Add, 0},
          {GumParalysisGrenadeAdditionalDamagePerMaxHp, Write::Add, 1, Percent}}},
        // The full salvo's and the slice laser's.
        {"DecreaseFullSalvoCooldown", 1, {{FullSalvoCooldownDecreaseAmount, Write::Add, 0}}},
        {"IncreaseFullSalvoMissileAmount", 1, {{FullSalvoMissileIncreaseAmount, Write::Add, 0}}},
        {"IncreaseSliceLaserRangeAndDamage",
         2,
         {{SliceLaserRangeIncreaseRate, Write::Add, 0, Percent},
          {SliceLaserDamageIncreaseRate, Write::Add, 1, Percent}}},
        {"ReinforceSliceLaserPeriodically",
         2,
         {{SliceLaserReinforcementPeriod, Write::Add, 0}, {SliceLaserReinforcementDuration, Write::Add, 1}}},
        // The cold weapons'.
        {"IceBallSlowEnemy", 1, {{IceBallSlowRate, Write::Add, 0, Percent}}},
        {"IceBallProportionalDamage", 1, {{IceBallMaxHpProportionalDamageRateForBossAndElite, Write::Add, 0, Percent}}},
        {"ChillProportionalDamage",
         1,
         {{ChillMaxHpProportionalDamageRatePerSecondForNormalEnemy, Write::Add, 0, Percent}}},
        // Belting out's and the explosive bullets'.
        {"DecreaseBeltingOutCoolDown", 1, {{DecreaseBeltingOutCooldown, Write::Add, 0}}},
        {"IncreaseBeltingOutMoveSpeed",
         2,
         {{IncreaseBeltingOutMoveSpeed, Write::Add, 0}, {BeltingOutSlowPercent, Write::Add, 1}}},
        {"IncreaseAlphaExplosiveBulletFireDuration", 1, {{IncreaseExplosiveBulletFireDuration, Write::Add, 0}}},
        {"IncreaseAlphaExplosiveBulletFireAmount",
         2,
         {{ExplosiveBulletIncreaseExplosionRadiusRate, Write::Add, 0, Percent},
          {IncreaseAlphaGatlingExplosiveBulletFireAmount, Write::Add, 1}}},
    };
    return records;
}

// Runs one row of the table. The constructor turns the arguments into one final value per write,
// Initialize applies those values in the row's order, and Destroy undoes them from the same stored
// numbers. The three lists, the row's writes, the values and the restore values, share one index.
class SkillParameterEffect final : public ConditionalEffectBase {
public:
    SkillParameterEffect(const SkillParameterEffectRecord& record, const std::vector<float>& arguments)
        : _record(record) {
        // The count has to be exact, and it is tested before the arguments are indexed below. This
        // protects the reads only if each argument index in a row is smaller than that row's
        // ArgumentCount, so keep the two in step when editing the table.
        if (arguments.size() != record.ArgumentCount)
            throw ArgumentException(Format("{0} takes {1} arguments.", record.ClassName, record.ArgumentCount));
        // Three forms come out of this. IncreaseZavodSweepAttackRange with 25 gives 1 + 25 * 0.01
        // = 1.25; DecreaseAlphaHomingMissileAttackPeriod with 20 gives 1 - 0.2 = 0.8; a write
        // without an argument gives its Scale alone. In that last form Offset is not applied, so a
        // fixed value must be given complete in Scale.
        for (const ParameterWrite& write : record.Writes)
            _values.push_back(write.Argument ? write.Offset + arguments[*write.Argument] * write.Scale : write.Scale);
        // Sized for all the writes so that the shared index works, although only SetAndRestore
        // fills its place; the others stay 0 and are not read.
        _restoreValues.resize(record.Writes.size());
    }

    // Changes the hero's shared parameters, so each call has to be paired with one Destroy. A
    // second call without it would add the Add values twice, and SetAndRestore would then remember
    // the tuned value as the one to go back to.
    void Initialize(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        for (std::size_t i = 0; i < _record.Writes.size(); ++i) {
            const ParameterWrite& write = _record.Writes[i];
            switch (write.How) {
                // Overwrites whatever another effect has put there, and the old value is not kept.
                // A key that several effects should raise together needs Add instead.
                case Write::Set: parameters.ChangeParameterValue(write.Key, _values[i]); break;
                case Write::Add: parameters.IncreaseParameterValue(write.Key, _values[i]); break;
                case Write::SetAndRestore:
                    // Has to be read before the write that follows, or exit would restore the
                    // tuned value itself. With DoubleTheJackpot, a key that held 1.5 at entry
                    // becomes 2 and goes back to 1.5.
                    _restoreValues[i] = parameters.GetParameterValue(write.Key);
                    parameters.ChangeParameterValue(write.Key, _values[i]);
                    break;
                // The mirror of Add, for a row that lowers a key which other rows raise. With 50,
                // CreateStickyGumAreaFromBubbleGum takes 0.5 from BubbleGumDurationRatio, while
                // IncreaseBubbleGumDuration adds to the same key; since both work by differences,
                // they can begin and end in either order.
                case Write::Take: parameters.DecreaseParameterValue(write.Key, _values[i]);
            }
        }
    }

    // Goes through the writes in the same order as entry, not in reverse. That works because no
    // row writes the same key twice; a row with two SetAndRestore writes to one key would end on
    // the first write's value instead of the one from before the effect.
    void Destroy(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        for (std::size_t i = 0; i < _record.Writes.size(); ++i) {
            const ParameterWrite& write = _record.Writes[i];
            switch (write.How) {
                // Writes the fixed number from the row, whatever the key holds by now, so a value
                // that another effect set in the meantime is replaced as well.
                case Write::Set: parameters.ChangeParameterValue(write.Key, write.ResetValue); break;
                // Takes away exactly the amount that entry added, which leaves the shares of other
                // effects in the sum. Writing a fixed value here would wipe those out.
                case Write::Add: parameters.DecreaseParameterValue(write.Key, _values[i]); break;
                // Puts back the value from this effect's entry. Changes made to the key between
                // entry and exit are lost with it.
                case Write::SetAndRestore: parameters.ChangeParameterValue(write.Key, _restoreValues[i]); break;
                case Write::Take: parameters.IncreaseParameterValue(write.Key, _values[i]);
            }
        }
    }

private:
    // A reference, not a copy: the record has to outlive the effect, which holds for the rows of
    // the static table.
    const SkillParameterEffectRecord& _record;
    // Worked out once in the constructor, so that exit uses the same number as entry and an Add
    // and its removal match.
    std::vector<float> _values;
    std::vector<float> _restoreValues;
};

// (stunDuration): the sweep after every seventh use carries a stun; the others carry none.
class StunEnemyEvery10thZavodSweepAttack final : public ConditionalEffectBase {
public:
    explicit StunEnemyEvery10thZavodSweepAttack(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnBasicSkillUsed}) {
        ExpectConditionalEffectArguments("StunEnemyEvery10thZavodSweepAttack", arguments, 1);
        _stunDuration = arguments[0];
    }
    // Works through the parameter alone: it does not stun anybody itself, but leaves a duration
    // under the key for the sweep to read. The seventh use writes the stun, and the eighth writes
    // 0 again, so the value stands from one use to the next.
    void OnBasicSkillUsed(Stage&, PlayerCharacter& owner) override {
        // Every seventh, whatever the name says.
        const bool isStunning = ++_currentCount % 7 == 0;
        // Written on each use, also when it is 0. Writing only on the seventh would leave the stun
        // in place for all the sweeps that follow.
        owner.CustomParameters().ChangeParameterValue(StunEnemyEvery10thZavodSweepAttack_StunDuration,
                                                      isStunning ? _stunDuration : 0);
        // Starts the next round from 0, so the count stays between 0 and 6 from one use to the
        // next. The remainder test would find the same uses without it; the reset only keeps the
        // number from growing.
        if (isStunning)
            _currentCount = 0;
    }

private:
    float _stunDuration = 0;
    // Belongs to this effect object, so a newly made effect starts again at the first of seven
    // uses.
    int _currentCount = 0;
};

// (elementType, elementBonusIncreaseRate): a larger element bonus. The hero applied its bonus before any effect
// began, so the raise is applied on its own as well, on the hero's attack power while the hero is of that element.
class IncreaseElementBonus final : public ConditionalEffectBase {
public:
    explicit IncreaseElementBonus(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("IncreaseElementBonus", arguments, 2);
        // Kept as a plain number. Its range is not checked here but when Multiplier is first
        // called, so a wrong element is reported at entry and not when the effect is made.
        _element = ToInt(arguments[0]);
        _elementBonusIncreaseRate = arguments[1] * Percent;
    }
    // Does two separate things. The multiplier key is raised for whichever element the argument
    // names, while the attack power modifier is added only if that is the hero's own element.
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // Comes first because Multiplier throws for an element outside 0 to 3; at that point
        // neither the parameters nor the hero's stats have been changed.
        owner.CustomParameters().IncreaseParameterValue(Multiplier(), _elementBonusIncreaseRate);
        if (ToNumber(owner.StaticData().ElementType) != _element)
            return;
        // Only the extra part is added, since the plain bonus already counts. With an argument of
        // 50 and an element bonus rate of 0.2, the modifier is 0.5 * 0.2 = 0.1, and together with
        // the bonus in place that makes 0.3. The rate is read once, so the modifier does not
        // follow a later change of the loadout.
        _raise = MakeModifier(_elementBonusIncreaseRate * owner.Loadout().ElementBonusRate, StatModType::PercentAdd);
        // The reference is kept in the member because removal needs this very modifier; a new one
        // with the same value would not stand for it.
        owner.HeroStats().AttackPower.AddModifier(_raise);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        // Done for every hero, as the key was raised at entry whether or not the element matched.
        owner.CustomParameters().DecreaseParameterValue(Multiplier(), _elementBonusIncreaseRate);
        // Null when the hero is of another element, in which case entry added no modifier and
        // there is none to remove.
        if (_raise)
            owner.HeroStats().AttackPower.RemoveModifier(_raise);
        // Lets go of the modifier and marks it as removed, so that a later Initialize and Destroy
        // on this object do not try to remove an old one.
        _raise = nullptr;
    }

private:
    // Finds the key by counting on from the first multiplier: element 0 is
    // WaterElementBonusMultiplier itself and element 3 is three places after it. The four
    // multipliers therefore have to stay next to each other in CustomParameterType, in the order
    // of the element numbers. An entry put between them, or a change in their order, would raise
    // another key without an error.
    CustomParameterType Multiplier() const {
        // The cast below would accept whatever number it is given, so this check is what keeps the
        // write within the four multiplier keys. A fifth element needs its own key after the
        // fourth and a higher limit here.
        if (_element < 0 || _element > 3)
            throw NotImplementedException(Format("원소 종류 {0}에 대한 처리가 구현되지 않았습니다.", _element));
        return static_cast<CustomParameterType>(ToNumber(WaterElementBonusMultiplier) + _element);
    }

    int _element = 0;
    float _elementBonusIncreaseRate = 0;
    // Set only between Initialize and Destroy, and only for a hero of the matching element;
    // Destroy relies on it being null otherwise.
    StatModifierRef _raise;
};

}  // namespace

// The table's rows are registered together, so a row added there needs no line here. The other two
// have classes of their own because a row cannot express them: one counts uses while the stage
// runs, the other also changes the hero's attack power.
void RegisterSkillParameterEffects() {
    RegisterConditionalEffectRecords<SkillParameterEffect>(Records());
    RegisterConditionalEffectClass<StunEnemyEvery10thZavodSweepAttack>("StunEnemyEvery10thZavodSweepAttack");
    RegisterConditionalEffectClass<IncreaseElementBonus>("IncreaseElementBonus");
}

}  // namespace Vexel

// The seven factories: one table per enumeration, each row the value, the class it makes and where that class's
// constructor arguments come from.
#include <span>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "shared/types/ElementType.h"
#include "shared/types/SkillTypes.h"

namespace Vexel {

namespace {

// How one constructor argument is obtained from the two parameters that come with an effect. P1
// and P2 hand a parameter on as it stands, the Int kinds put it through ToInt first, and Constant
// ignores both parameters in favour of the number stored in the row. A new kind also needs a case
// in ArgumentValue, otherwise its argument turns into 0.
enum class ArgKind { P1, P2, IntP1, IntP2, IntP1MinusOne, Constant };

// One argument of a row, kept as a recipe rather than a value: ArgumentValue resolves it when an
// effect is made, so a single row serves whatever parameters the caller brings.
struct EffectArg {
    ArgKind Kind;
    // Read for Constant alone. The other kinds leave it at 0, and that 0 does not reach a
    // constructor.
    float Value = 0;
};

namespace Arg {
// These shared recipes hold no number of their own, so the same one can stand in any row of any
// table.
constexpr EffectArg P1{ArgKind::P1};
constexpr EffectArg P2{ArgKind::P2};
constexpr EffectArg IntP1{ArgKind::IntP1};
constexpr EffectArg IntP2{ArgKind::IntP2};
// Lets two values share a class with different counting. In DisguiseEffectRows, value 110 turns a
// parameter of 3 into 2, while value 112 makes the same class through IntP1 and passes 3.
constexpr EffectArg IntP1MinusOne{ArgKind::IntP1MinusOne};
}  // namespace Arg

// Fixes an argument in the table itself, so the caller's parameters cannot change it.
constexpr EffectArg Constant(float value) {
    return {ArgKind::Constant, value};
}
// Fixes a skill in the row. Arguments travel as floats, so the skill's number is cast here and the
// receiving side has to turn it back. A float holds whole numbers exactly up to 16,777,216, so an
// id within that range arrives intact.
constexpr EffectArg Skill(Shared::SkillId skill) {
    return Constant(static_cast<float>(ToNumber(skill)));
}
// Does for an element what Skill does for a skill, which lets four disguise values share the one
// class IncreaseElementBonus.
constexpr EffectArg Element(Shared::ElementType element) {
    return Constant(static_cast<float>(ToNumber(element)));
}

// Ties one enumeration value to a registered class. The row only names the class, so this code
// needs no header of any effect, and several rows may name the same class with different
// arguments.
struct EffectRow {
    // Must equal the enumerator's number, since CreateFromRows compares it with ToNumber. A number
    // has meaning only inside its own table: 1 is AddMaxHp in GradeEffectRows but MultiplyMaxHp in
    // DisguiseEffectRows.
    std::int32_t Value;
    // The key looked up in the registry at run time. A misspelt name still compiles and shows
    // itself only as a NotImplementedException when its value is asked for, so it must match the
    // registered name exactly.
    const char* ClassName;
    // Listed in the order the constructor takes them, which need not be the order of the
    // parameters: grade value 161 puts a fixed skill ahead of P1 and IntP2. An empty list means
    // that the class takes nothing from the row.
    std::vector<EffectArg> Arguments;
};

// Searched by CreateConditionalEffectByGradeEffect. The numbers 24, 26 and 27 have no row, so
// asking for them ends in NotImplementedException. Values 107, 114 and 126 all make StartWithSkill
// and differ only in the fixed skill, and both parameters are ignored there. The rows hold
// vectors, so the table is filled during static initialization, and a static initializer elsewhere
// must not count on finding it ready.
const EffectRow GradeEffectRows[] = {
    {1, "AddMaxHp", {Arg::P1}},
    {2, "MultiplyMaxHp", {Arg::P1}},
    {3, "AddAttackPower", {Arg::P1}},
    {4, "MultiplyAttackPower", {Arg::P1}},
    {5, "AddDamageReduction", {Arg::P1}},
    {6, "MultiplyDamageReduction", {Arg::P1}},
    {7, "AddMoveSpeed", {Arg::P1}},
    {8, "MultiplyMoveSpeed", {Arg::P1}},
    {9, "AddCharacterAttackSpeed", {Arg::P1}},
    {10, "MultiplyCharacterAttackSpeed", {Arg::P1}},
    {11, "MultiplyAttackPowerBelowHp", {Arg::P1, Arg::P2}},
    {12, "RecoverHpWhenAttackedEnemy", {Arg::P1}},
    {13, "RecoverHpOnKillEnemy", {Arg::IntP1, Arg::P2}},
    {14, "StackMultiplyMoveSpeedOnKillEnemy", {Arg::IntP1, Arg::P2}},
    {15, "StackAttackPowerByTime", {Arg::P1, Arg::P2}},
    {16, "StackAttackPowerOnKillEnemy", {Arg::IntP1, Arg::P2}},
    {17, "HpAbsolbingTenticle", {Arg::P1, Arg::P2}},
    {18, "DirerazSS", {Arg::P1}},
    {19, "AddCharacterAttackKnockBackPower", {Arg::P1}},
    {20, "DecreaseAttackPowerButIncreaseAttackSpeed", {Arg::P1, Arg::P2}},
    {21, "AddBurnEffectOnIgnitionWave", {Arg::P1}},
    {22, "HalfOffSaleKetchup", {Arg::P1}},
    {23, "RecoverHpWhenAttackByRedUmbrella", {Arg::P1, Arg::P2}},
    {25, "UpgradeAlphaGattling", {Arg::P1}},
    {28, "Dice777", {}},
    {29, "DoubleTheJackpot", {}},
    {30, "MultiplyBurnDamage", {Arg::P1}},
    {31, "AddDodgeRate", {Arg::P1}},
    {32, "MultiplyAttackRange", {Arg::P1}},
    {33, "MultiplyKnockbackPower", {Arg::P1}},
    {34, "AddAttackPowerOnKillBoss", {Arg::P1}},
    {35, "AddHPOnKillBoss", {Arg::P1}},
    {36, "AddDamageReductionOnKillBoss", {Arg::P1}},
    {37, "AddMoveSpeedOnKillBoss", {Arg::P1}},
    {38, "AcquireShieldOnBossAppears", {Arg::IntP1}},
    {39, "AddExpUpOnKillEnemy", {Arg::IntP1, Arg::IntP2}},
    {40, "MultiplyAttackSpeedOnKillEnemy", {Arg::IntP1, Arg::P2}},
    {41, "AddAttackPowerOnWhenHit", {Arg::P1, Arg::P2}},
    {42, "AddAttackSpeedOnWhenHit", {Arg::P1, Arg::P2}},
    {43, "MultiplyAttackSpeedBelowHp", {Arg::P1, Arg::P2}},
    {44, "BelowHPInvincibility", {Arg::P1, Arg::P2}},
    {45, "AddDodgeRateBelowHP", {Arg::P1, Arg::P2}},
    {46, "BelowHPExtraHit", {Arg::P1, Arg::P2}},
    {47, "BelowHPInstantDeath", {Arg::P1, Arg::P2}},
    {48, "MultiplyRecoveryBelowHP", {Arg::P1, Arg::P2}},
    {49, "MultiplyAttackPowerMoreHP", {Arg::P1, Arg::P2}},
    {50, "MultiplyMoveSpeedMoreHP", {Arg::P1, Arg::P2}},
    {51, "MultiplyKnockBackMoreHP", {Arg::P1, Arg::P2}},
    {52, "MultiplyDurationUpMoreHP", {Arg::P1, Arg::P2}},
    {53, "AcquireShieldCertainInterval", {Arg::P1, Arg::IntP2}},
    {54, "FullAttackOnKillElite", {Arg::P1}},
    {55, "DecreaseAttackPowerButIncreaseDamageReduction", {Arg::P1, Arg::P2}},
    {56, "AmbientSlow", {Arg::P1, Arg::P2}},
    {57, "CleavageGum", {Arg::IntP1}},
    {58, "ChewingBag", {Arg::P1, Arg::P2}},
    {59, "CreateHPBuffer", {Arg::P1}},
    {60, "ChargeHPBufferOnKillEnemy", {Arg::IntP1, Arg::P2}},
    {61, "IncreaseMoveSpeedOnKillEnemy", {Arg::IntP1, Arg::P2}},
    {62, "IncreaseDodgeRateOnHighMoveSpeed", {Arg::P1, Arg::P2}},
    {63, "IncreaseAttackSpeedOnShieldOrHPBufferActive", {Arg::P1}},
    {64, "IncreaseHPRecoveryRateOnShieldOrHPBufferActive", {Arg::P1}},
    {65, "RecoverHPOnLevelUp", {Arg::P1}},
    {66, "IncreaseCriticalChance", {Arg::P1}},
    {67, "IncreaseExpIncreaseRate", {Arg::P1}},
    {68, "IncreaseAttackSpeedOnLevelUp", {Arg::IntP1, Arg::P2}},
    {69, "IncreaseAttackRangeDistanceRatioOnLevelUp", {Arg::IntP1, Arg::P2}},
    {70, "IncreaseHPRecoveryRate", {Arg::P1}},
    {71, "RecoverHpOnLowHpOnlyOnce", {Arg::P1, Arg::P2}},
    {72, "IncreaseDamageReductionOnHighHp", {Arg::P1, Arg::P2}},
    {73, "AttackEnemiesNearCharacterOnLevelUp", {Arg::P1, Arg::P2}},
    {74, "IncreaseDamageReductionOnKillEnemy", {Arg::IntP1, Arg::P2}},
    {75, "IncreaseExpIncreaseRateOnAcquiredHeart", {Arg::P1, Arg::P2}},
    {76, "RecoverHpPerTimeInterval", {Arg::P1, Arg::P2}},
    {77, "IncreaseDodgeRateOnAcquiredHeart", {Arg::P1, Arg::P2}},
    {78, "IncreaseMoveSpeedOnLevelUp", {Arg::P1, Arg::P2}},
    {79, "IncreaseDamageReductionOnLevelUp", {Arg::P1, Arg::P2}},
    {80, "IncreaseHPRecoveryRateOnLevelUp", {Arg::P1, Arg::P2}},
    {81, "AdditionalDamageForHighHpEnemy", {Arg::P1, Arg::P2}},
    {82, "IncreaseAttackSpeedOnHighHp", {Arg::P1, Arg::P2}},
    {83, "IncreaseMoveSpeedOnLowHp", {Arg::P1, Arg::P2}},
    {84, "IncreaseDamageReductionOnLowHp", {Arg::P1, Arg::P2}},
    {85, "IncreaseMoveSpeedOnHitted", {Arg::P1, Arg::P2}},
    {86, "IncreaseDamageReduction", {Arg::P1}},
    {87, "IncreaseAttackRangeDistanceRatioOnLowHp", {Arg::P1, Arg::P2}},
    {88, "ResurrectAndRecoverHp", {Arg::P1, Arg::IntP2}},
    {89, "ChargeHPBufferPerTimeInterval", {Arg::P1, Arg::P2}},
    {90, "InvincibleOnHpBufferDeactivated", {Arg::P1}},
    {91, "IncreaseAttackPowerOnShieldOrHPBufferActive", {Arg::P1}},
    {92, "AdditionalDamageForBossAndElite", {Arg::P1}},
    {93, "IncreaseMoveSpeedAndDodgeRate", {Arg::P1, Arg::P2}},
    {94, "IncreaseDamageReductionOnResurrected", {Arg::P1}},
    {95, "IncreaseHPRecoveryRateOnResurrected", {Arg::P1}},
    {96, "StunEnemyOnAttack", {Arg::P1, Arg::P2}},
    {97, "AdditionalDamageForStunnedEnemy", {Arg::P1}},
    {98, "IncreaseAttackRangeDistanceRatioPerTimeInterval", {Arg::P1, Arg::P2}},
    {99, "IncreaseAttackSpeedPerTimeInterval", {Arg::P1, Arg::P2}},
    {100, "IncreaseDurationIncreaseRatePerTimeInterval", {Arg::P1, Arg::P2}},
    {101, "IncreaseAttackPowerPerTimeInterval", {Arg::P1, Arg::P2}},
    {102, "IncreaseCriticalCoefficient", {Arg::P1}},
    {103, "StunEnemyPerTimeInterval", {Arg::P1, Arg::P2}},
    {104, "IncreaseAttackSpeedOnHitted", {Arg::P1, Arg::P2}},
    {105, "DecreaseAttackPowerAndIncreaseAttackRange", {Arg::P1, Arg::P2}},
    {106, "WindFieldsRemovePoisonousAreaEffects", {}},
    {107, "StartWithSkill", {Skill(Shared::SkillId::RangeUp)}},
    {108, "IronFistsCreateWindFields", {}},
    {109, "StartWithBasicSkillLevel", {Arg::IntP1}},
    {110, "IncreaseZavodSweepAttackRange", {Arg::P1}},
    {111, "IncreaseBattleYoyoAttackRange", {Arg::P1}},
    {112, "DecreaseAlphaHomingMissileAttackPeriod", {Arg::P1}},
    {113, "IncreaseSpaceCoinMinAmount", {Arg::IntP1}},
    {114, "StartWithSkill", {Skill(Shared::SkillId::AttackSpeedUp)}},
    {115, "AddResurrectionAmountOnKillEnemy", {Arg::IntP1, Arg::IntP2}},
    {116, "BubbleGumSlowsEnemies", {Arg::P1, Arg::P2}},
    {117, "IncreaseBubbleGumDuration", {Arg::P1}},
    {118, "AddStunEffectOnZiduvSkill", {Arg::P1}},
    {119, "ZiduvSkillRemovePoisonousAreaEffects", {}},
    {120, "ZiduvSkillTranscendentObjectMultiplyDurationUp", {Arg::P1}},
    {121, "ChargeEnchantingGlowAndFireOnStop", {}},
    {122, "VavodoSkillGetGoldOrGem", {Arg::P1}},
    {123, "VavodoSkillAcquisitionRangeUp", {Arg::P1}},
    {124, "VavodoTranscendentSkillMoreGetGoldOrGem", {Arg::P1}},
    {125, "MultiplyMaxHpAndAttackPower", {Arg::P1, Arg::P2}},
    {126, "StartWithSkill", {Skill(Shared::SkillId::DurationUp)}},
    {127, "PellowInvincibilityUnlessInstanceDeathBelowHP", {Arg::P1, Arg::P2}},
    {128, "PellowRecoverHpOnItemBoxBroken", {Arg::P1}},
    {129, "AddWatchSkillToSkillDeck", {Skill(Shared::SkillId::LaserDrone)}},
    {130, "IncreaseLaserDroneAttackSpeed", {Arg::P1}},
    {131, "IncreaseLaserDroneDamage", {Arg::P1}},
    {132, "LaserDroneSlowNotBoss", {Arg::P1}},
    {133, "IncreaseLaserDroneAmount", {Arg::IntP1}},
    {134, "LaserDroneSlowBoss", {Arg::P1}},
    {135, "AddWatchSkillToSkillDeck", {Skill(Shared::SkillId::FlameTurret)}},
    {136, "IncreaseFlameTurretDuration", {Arg::P1}},
    {137, "FlameTurretExplosion", {}},
    {138, "IncreaseFlameTurretDamage", {Arg::P1}},
    {139, "IncreaseFlameTurretAmount", {Arg::IntP1}},
    {140, "FlameTurretExplosionStun", {Arg::P1}},
    {141, "AddWatchSkillToSkillDeck", {Skill(Shared::SkillId::BloodRipper)}},
    {142, "IncreaseBloodRipperSlashAttackSpeed", {Arg::P1}},
    {143, "IncreaseBloodRipperSlashRange", {Arg::P1}},
    {144, "IncreaseMaxHpOnKillEnemyByBloodRipperSlash", {Arg::IntP1, Arg::P2}},
    {145, "IncreaseAttackPowerPerBloodRipperSlash", {Arg::P1, Arg::P2}},
    {146, "BloodRipperSlashBonusDamage", {Arg::P1, Arg::P2}},
    {147, "AddWatchSkillToSkillDeck", {Skill(Shared::SkillId::ChronoBooster)}},
    {148, "IncreaseAcquisitionDistance", {Arg::P1}},
    {149, "CreateSkillBoxOnLevelUp", {Arg::IntP1}},
    {150, "IncreaseSkillRefreshChance", {Arg::IntP1}},
    {151, "CreateSkillBoxAfterDelayFromGameStart", {Arg::P1, Arg::IntP2}},
    {152, "IncreaseAttackPowerOnPassiveSkillMaxLevel", {Arg::IntP1, Arg::P2}},
    {153, "AddWatchSkillToSkillDeck", {Skill(Shared::SkillId::PulseShield)}},
    {154, "DecreasePulseShieldRefillPeriod", {Arg::P1}},
    {155, "IncreasePulseShieldAmount", {Arg::IntP1}},
    {156, "ShockWaveOnShieldDeactivated", {}},
    {157, "ShockWaveStun", {Arg::P1}},
    {158, "ShockWaveRemoveShield", {}},
    {159, "LoseHpAndIncreaseAttackSpeed", {Arg::P1, Arg::P2}},
    {160, "LoseHpAndIncreaseAttackPower", {Arg::P1, Arg::P2}},
    {161, "LoseHpAndAcquireShieldOnStart", {Skill(Shared::SkillId::AttackSpeedUp), Arg::P1, Arg::IntP2}},
    {162, "OstrelRecoverHpOnItemBoxBroken", {Arg::P1}},
    {163, "OstrelAdditionalDamageForBossAndElite", {Arg::P1}},
    {164, "IncreaseSpaceCoinJackPotChance", {Arg::P1}},
    {165, "IncreaseStickySlimeAddDropChance", {Arg::P1}},
    {166, "OstrelIncreaseDodgeRateForMinorHazardProjectile", {Arg::P1}},
    {167, "OstrelAcquireShieldOnBossAppears", {Arg::IntP1}},
    {168, "CindergraveStunEnemiesOnBossAppear", {Arg::P1}},
    {169, "CindergraveIncreaseBasicSkillLevel", {Arg::IntP1}},
    {170, "CindergraveMultiplyAttackPowerOnKillElite", {Arg::P1}},
    {171, "CindergraveIncreaseExpRate", {Arg::P1}},
};

// These rows draw on the first parameter or on nothing, because the evolution factory passes 0 for
// the second. A row written with P2 or IntP2 would therefore receive 0. The numbers 12, 14, 16,
// 18, 25 and 27 have no row and end in NotImplementedException.
const EffectRow EvolutionEffectRows[] = {
    {1, "EvolutionStrength", {Arg::P1}},
    {2, "EvolutionStamina", {Arg::P1}},
    {3, "EvolutionTenacity", {Arg::P1}},
    {4, "EvolutionRestoration", {Arg::P1}},
    {5, "LetsBringThisToo", {}},
    {6, "OneMoreTime", {Arg::IntP1}},
    {7, "BurningMeat", {Arg::P1}},
    {8, "HAHAHTormentYou", {Arg::P1}},
    {9, "GivingGirlAChance", {Arg::IntP1}},
    {10, "SwooshAway", {Arg::P1}},
    {11, "ComeHereFood", {Arg::P1}},
    {13, "TodayExperimentFun", {Arg::P1}},
    {15, "SweetFragranceLovely", {Arg::P1}},
    {17, "WeaknessIsHere", {Arg::P1}},
    {19, "HoldOnRedo", {Arg::IntP1}},
    {20, "ComeHereFight", {Arg::P1}},
    {21, "SeasoningIsDelicious", {Arg::P1}},
    {22, "GirlWillFinishFaster", {Arg::P1}},
    {23, "YoungLadyOutfitBest", {Arg::P1}},
    {24, "ThisMeatIsFierce", {Arg::IntP1}},
    {26, "JACKPOT", {Arg::P1}},
    {28, "IncreaseCriticalCoefficient", {Arg::P1}},
    {29, "AcquisitionDistance", {Arg::P1}},
    {30, "GoldIncreaseRate", {Arg::P1}},
};

// Numbering starts at 0 here, so 0 is a real effect. Some values repeat another's class and
// arguments, such as 25 and 74 or 39 and 73, and each keeps its own row because lookup goes by
// number. Value 40 gives StartWithSkill a second argument that the grade rows leave out, so that
// class has to accept both one and two arguments.
const EffectRow DisguiseEffectRows[] = {
    {0, "AddMaxHp", {Arg::P1}},
    {1, "MultiplyMaxHp", {Arg::P1}},
    {2, "AddAttackPower", {Arg::P1}},
    {3, "MultiplyAttackPower", {Arg::P1}},
    {4, "AddAttackSpeed", {Arg::P1}},
    {5, "MultiplyAttackSpeed", {Arg::P1}},
    {6, "IncreaseExpIncreaseRate", {Arg::P1}},
    {7, "IncreaseProjectileSpeed", {Arg::P1}},
    {8, "IncreaseElementBonus", {Element(Shared::ElementType::Water), Arg::P1}},
    {9, "IncreaseElementBonus", {Element(Shared::ElementType::Wind), Arg::P1}},
    {10, "IncreaseElementBonus", {Element(Shared::ElementType::Earth), Arg::P1}},
    {11, "IncreaseElementBonus", {Element(Shared::ElementType::Fire), Arg::P1}},
    {12, "IncreaseMoveSpeedOnHpBufferDeactivated", {Arg::P1, Arg::P2}},
    {13, "IncreaseMoveSpeedOnShieldDeactivated", {Arg::P1, Arg::P2}},
    {14, "IncreaseAcquisitionDistance", {Arg::P1}},
    {15, "RecoverHpPerTimeInterval", {Arg::P1, Arg::P2}},
    {16, "StunEnemyNearCharacterPerTimeInterval", {Arg::P1, Arg::P2}},
    {17, "IncreaseCriticalChance", {Arg::P1}},
    {18, "IncreaseCriticalCoefficient", {Arg::P1}},
    {19, "MultiplyAttackPowerMoreHP", {Arg::P1, Arg::P2}},
    {20, "MultiplyMoveSpeedMoreHP", {Arg::P1, Arg::P2}},
    {21, "AdditionalDamageForHighHpEnemy", {Arg::P1, Arg::P2}},
    {22, "AdditionalDamageForBossAndElite", {Arg::P1}},
    {23, "BelowHPExtraHit", {Arg::P1, Arg::P2}},
    {24, "IncreaseAttackRangeDistanceRatioOnLowHp", {Arg::P1, Arg::P2}},
    {25, "MultiplyBurnDamage", {Arg::P1}},
    {26, "AcquireShieldCertainInterval", {Arg::P1, Arg::IntP2}},
    {27, "IncreaseZavodSweepAttackRange", {Arg::P1}},
    {28, "MultiplyCharacterAttackSpeed", {Arg::P1}},
    {29, "MultiplyMoveSpeed", {Arg::P1}},
    {30, "MultiplyAttackRangeOnLevelUp", {Arg::P1}},
    {31, "MultiplyAttackSpeedOnLevelUp", {Arg::P1}},
    {32, "MultiplySkillDurationOnLevelUp", {Arg::P1}},
    {33, "MultiplyMaxHpOnLevelUp", {Arg::P1}},
    {34, "MultiplyAttackPowerOnLevelUp", {Arg::P1}},
    {35, "KillEnemyInstantlyOnAttack", {Arg::P1}},
    {36, "HPRecoveryOnZavodSweepAttack", {Arg::P1}},
    {37, "StunEnemyEvery10thZavodSweepAttack", {Arg::P1}},
    {38, "PercentIncreaseHitChanceOnSpaceCoinJackpot", {Arg::P1}},
    {39, "IncreaseSpaceCoinMinMaxAmount", {Arg::IntP1}},
    {40, "StartWithSkill", {Skill(Shared::SkillId::MoveSpeedUp), Arg::IntP1}},
    {41, "IncreaseAlphaGatlingDamage", {Arg::P1}},
    {42, "CreateMeteorIgnitionWaveCountDown", {Arg::IntP1}},
    {43, "DoubleAttackIgnitionWaveCountDown", {Arg::IntP1}},
    {44, "IncreaseBattleYoYoDamage", {Arg::P1}},
    {45, "IncreaseMaxHPDuring300Second", {Arg::P1}},
    {46, "IncreaseAlphaHomingMissileAmount", {Arg::IntP1}},
    {47, "IncreaseIgnitionWaveDamage", {Arg::P1}},
    {48, "MultiplyAttackPowerAndMaxHp", {Arg::P1, Arg::P2}},
    {49, "MultiCircleFireStickySlime", {Arg::IntP1}},
    {50, "IncreaseStickySlimeSplitAmount", {Arg::IntP1}},
    {51, "GoldIncreaseRate", {Arg::P1}},
    {52, "IncreaseStickySlimeAddDropChance", {Arg::P1}},
    {53, "IncreaseSpaceCoinJackPotChance", {Arg::P1}},
    {54, "AdditionalSpaceCoinJackpotFire", {Arg::P1, Arg::IntP2}},
    {55, "AdditionalDamageForBasicMonster", {Arg::P1}},
    {56, "IncreaseAlphaGatlingBulletFireAmount", {Arg::IntP1, Arg::P2}},
    {57, "IncreaseAlphaGatlingHitChance", {Arg::IntP1, Arg::P2}},
    {58, "ActivateSpreadBurnIgnitionWave", {Arg::IntP1}},
    {59, "ActivateDeployYoyoBattleYoYo", {Arg::P1, Arg::P2}},
    {60, "ActivateSpawnTentacleZavodSweep", {Arg::IntP1, Arg::P2}},
    {61, "ZavodSweepDamageUpAndSizeDown", {Arg::P1, Arg::P2}},
    {62, "IncreaseAttackPowerOnShieldOrHPBufferActive", {Arg::P1}},
    {63, "ActivateGumSpecialMine", {Arg::P1}},
    {64, "ActivateGumSupportFire", {Arg::P1}},
    {65, "CreateProjectileRemovalArea", {Arg::P1, Arg::P2}},
    {66, "CreateEnemyAttractingTotem", {Arg::P1, Arg::P2}},
    {67, "SpaceCoinSingleTargetIntensiveAttack", {}},
    {68, "MultipleSmallBattleYoyo", {}},
    {69, "StickySlimeSlow", {Arg::P1, Arg::P2}},
    {70, "IncreaseAlphaGatlingBulletFireAmount", {Arg::IntP1, Arg::P2}},
    {71, "ActivateSpawnTentacleZavodSweep", {Arg::IntP1, Arg::P2}},
    {72, "DoubleAttackIgnitionWaveCountDown", {Arg::IntP1}},
    {73, "IncreaseSpaceCoinMinMaxAmount", {Arg::IntP1}},
    {74, "MultiplyBurnDamage", {Arg::P1}},
    {75, "FireFullSalvo", {Arg::P1}},
    {76, "DecreaseFullSalvoCooldown", {Arg::P1}},
    {77, "IncreaseFullSalvoMissileAmount", {Arg::IntP1}},
    {78, "FireSliceLaser", {}},
    {79, "IncreaseSliceLaserRangeAndDamage", {Arg::P1, Arg::P2}},
    {80, "ReinforceSliceLaserPeriodically", {Arg::P1, Arg::P2}},
    {81, "FireIceBall", {Arg::P1, Arg::IntP2}},
    {82, "IceBallSlowEnemy", {Arg::P1}},
    {83, "IceBallProportionalDamage", {Arg::P1}},
    {84, "FireSnowBallWithChill", {Arg::P1, Arg::IntP2}},
    {85, "ChillProportionalDamage", {Arg::P1}},
    {86, "CreateAbsoluteZeroArea", {Arg::P1}},
    {87, "ReinforceGumSupportFire", {Arg::IntP1, Arg::P2}},
    {88, "ActivateKetchupShortage", {Arg::P1, Arg::IntP2}},
    {89, "IncreaseDamageReductionOnKetchupShortage", {Arg::P1}},
    {90, "IncreaseCharacterAttackSpeedOnKetchupShortage", {Arg::P1, Arg::P2}},
    {91, "IgnitionWaveCreateFlameField", {Arg::P1}},
    {92, "ExplosiveIronFist", {}},
    {93, "EnhanceExplosiveIronFist", {Arg::P1, Arg::P2}},
    {94, "MultipleExplosiveIronFist", {Arg::P1, Arg::IntP2}},
    {95, "CreateGym", {Arg::P1, Arg::P2}},
    {96, "IncreaseJackpotPercentInGymAndMinSpaceCoinAmount", {Arg::P1, Arg::P2}},
    {97, "IncreaseGymCreateAmount", {Arg::P1}},
    {98, "BeltingOut", {Arg::P1}},
    {99, "DecreaseBeltingOutCoolDown", {Arg::P1}},
    {100, "IncreaseBeltingOutMoveSpeed", {Arg::P1, Arg::P2}},
    {101, "ShoreCrabBomb", {Arg::P1, Arg::P2}},
    {102, "DecreaseShoreCrabBombCoolDown", {Arg::P1}},
    {103, "IncreaseShoreCrabBombAmount", {Arg::P1}},
    {104, "DrumStick", {}},
    {105, "IncreaseDrumStickSpeed", {Arg::P1}},
    {106, "BpmRush", {Arg::IntP1}},
    {107, "BleedingBloodRapier", {Arg::P1, Arg::P2}},
    {108, "IncreaseBleedingDurationAndBleedingDamage", {Arg::P1, Arg::P2}},
    {109, "BleedingEnemyWithHealingTomatoArea", {Arg::P1}},
    {110, "IncreaseBubbleGumAdditionalFireCount", {Arg::IntP1MinusOne}},
    {111, "CreateStickyGumAreaFromBubbleGum", {Arg::P1, Arg::P2}},
    {112, "IncreaseBubbleGumAdditionalFireCount", {Arg::IntP1}},
    {113, "IncreaseVavodoAdditionalDropChancePerEliminatedEnemies", {Arg::P1, Arg::P2}},
    {114, "StunReturningSlime", {Arg::P1}},
    {115, "CreateShockWaveAmp", {Arg::P1}},
    {116, "ShockWaveAmpAdditionalAttack", {Arg::IntP1}},
    {117, "IncreaseShockWaveAmpAmount", {Arg::IntP1}},
    {118, "CreateElectricFence", {}},
    {119, "IncreaseElectricFenceDamage", {Arg::P1}},
    {120, "IncreaseElectricFenceBossDamage", {Arg::P1}},
    {121, "AdditionalFireYoyoTranscendentObject", {Arg::P1}},
    {122, "BattleYoyoRemoveMinorHazardProjectiles", {Arg::P1, Arg::P2}},
    {123, "AlphaExplosiveBullet", {}},
    {124, "IncreaseAlphaExplosiveBulletFireDuration", {Arg::IntP1}},
    {125, "IncreaseAlphaExplosiveBulletFireAmount", {Arg::P1, Arg::IntP2}},
    {126, "DoubleDice", {}},
    {127, "GuaranteedJackpotOnSameDoubleDice", {Arg::IntP1}},
    {128, "OminousAttackOnZavodSweep", {}},
    {129, "IncreaseOminousAttackDamageAndSize", {Arg::P1, Arg::P2}},
    {130, "IncreaseOminousAttackAmount", {Arg::IntP1}},
    {131, "DirerazIgnitionLightning", {}},
    {132, "DirerazIgnitionLightningMaxHpPercentDamage", {Arg::P1}},
    {133, "IncreaseIgnitionLightningRate", {Arg::P1}},
    {134, "YoyoUndertakerKnifeAttack", {}},
    {135, "YoyoDecreaseUndertakerKnifePeriod", {Arg::P1, Arg::P2}},
    {136, "YoyoIncreaseUndertakerKnifeAmount", {Arg::IntP1}},
    {137, "VavodoIncreaseSlimeSpeedPerGoldIncreaseRate", {}},
    {138, "VavodoIncreaseGoldAcquireAmount", {Arg::P1, Arg::IntP2}},
    {139, "DoduzRopeAndDaggerAttack", {}},
    {140, "DoduzAdditionalRopeAttack", {Arg::P1}},
    {141, "DoduzIncreaseDaggerAmount", {Arg::IntP1, Arg::P2}},
    {142, "ZiduvUnluckySeed", {}},
    {143, "ZiduvIncreaseUnluckySeedAmount", {Arg::IntP1}},
    {144, "ZiduvUnluckySeedHpPercentDamage", {Arg::P1}},
    {145, "ZodovevoAuraOfConquest", {}},
    {146, "ZodovevoAchillesBlessing", {Arg::P1}},
    {147, "ZodovevoSphereOfConquest", {Arg::IntP1}},
    {148, "GumTrackingInstinct", {Arg::P1, Arg::P2}},
    {149, "GumParalysisGrenade", {Arg::P1}},
    {150, "GumDecreaseParalysisGrenadeFirePeriod", {Arg::P1, Arg::P2}},
};

// Values 4 and 5 make the same class from the same parameters and are told apart only by the
// trailing constant, 1 against 0. With parameters 10 and 5 the arguments are 10, 5, 1 for value 4
// and 10, 5, 0 for value 5.
const EffectRow AlchemyEffectRows[] = {
    {0, "AddMaxHp", {Arg::P1}},
    {1, "MultiplyMaxHp", {Arg::P1}},
    {2, "AddAttackPower", {Arg::P1}},
    {3, "MultiplyAttackPower", {Arg::P1}},
    {4, "MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated", {Arg::P1, Arg::P2, Constant(1)}},
    {5, "MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated", {Arg::P1, Arg::P2, Constant(0)}},
    {6, "BurstOnKillEnemyByCritical", {Arg::P1, Arg::P2}},
    {7, "AddCriticalChanceOnKillBossAndElite", {Arg::P1}},
    {8, "RecoverHpOnKillStunnedCreature", {Arg::P1, Arg::IntP2}},
    {9, "MultiplyAttackPowerOnKillStunnedCreature", {Arg::P1, Arg::P2}},
    {10, "IncreaseExpIncreaseRateWhenGameStart", {Arg::P1}},
    {11, "MultiplyAttackPowerWhenReachMax", {Arg::P1, Arg::P2}},
    {12, "SelectSkillAfterFirstRevival", {Arg::IntP1}},
    {13, "DropSkillBoxAfterSecondRevival", {Arg::IntP1}},
};

// A separate table because its enumeration numbers from 0 again: 0 is MultiplyMaxHp here but
// AddMaxHp in AlchemyEffectRows. Its factory has a single parameter, so only P1 or IntP1 carries a
// caller's number.
const EffectRow AlchemyAdditionalEffectRows[] = {
    {0, "MultiplyMaxHp", {Arg::P1}},
    {1, "MultiplyAttackPower", {Arg::P1}},
};

// Value 2 uses the one parameter twice, so a parameter of 5 gives the constructor 5 and 5. The
// lobby's values have no row, and the factory turns them away before it searches here.
const EffectRow ReputationEffectRows[] = {
    {0, "AddMaxHp", {Arg::P1}},
    {1, "AddAttackPower", {Arg::P1}},
    {2, "AddAddAttackPowerAndMaxHp", {Arg::P1, Arg::P1}},
    {3, "RecoverHpOverTimeOnBossAppears", {Arg::P1}},
};

// Whole-number arguments go through IntP1, and value 0 takes none, so its parameter is ignored.
// Classes shared with the grade table, such as CreateSkillBoxOnLevelUp, are given the same kind of
// argument there and here, and a change to such a constructor must be followed in both tables.
const EffectRow GuildRankingEffectRows[] = {
    {0, "CreateExpMagnetOnEnterStage", {}},
    {1, "IncreaseSkillRefreshChance", {Arg::IntP1}},
    {2, "IncreaseRocketMaxHp", {Arg::P1}},
    {3, "IncreaseSkillRefreshChanceOnKillBoss", {Arg::IntP1}},
    {4, "AcquireShieldOnOnAcquiredHeart", {Arg::IntP1}},
    {5, "CreateSkillBoxOnLevelUp", {Arg::IntP1}},
    {6, "IncreaseResurrectionCount", {Arg::IntP1}},
};

// Resolves one recipe against the parameters of the effect being made. The result is a float even
// for the Int kinds, because the registry takes a single list of floats for constructors of every
// shape.
float ArgumentValue(const EffectArg& arg, float parameter1, float parameter2) {
    switch (arg.Kind) {
        case ArgKind::P1: return parameter1;
        case ArgKind::P2: return parameter2;
        // ToInt runs before the cast back to float, so a class that counts kills or levels
        // receives a whole number and no fraction.
        case ArgKind::IntP1: return static_cast<float>(ToInt(parameter1));
        case ArgKind::IntP2: return static_cast<float>(ToInt(parameter2));
        // The subtraction is done on the integer, after ToInt. A parameter of 1 gives 0, and a
        // parameter of 0 gives -1, since nothing here holds the result at zero.
        case ArgKind::IntP1MinusOne: return static_cast<float>(ToInt(parameter1) - 1);
        case ArgKind::Constant: return arg.Value;
    }
    // Reached only by a kind that has no case above.
    return 0;
}

// Gives the text for a value in exception messages and for the name handed to the registry. It has
// to cope with numbers outside the enumeration, because values can reach the factories that this
// build does not define.
template <class E>
std::string ValueName(E value) {
    // EnumName is called only after IsDefined agrees. An undefined value such as 999 becomes the
    // text "999", so the message still tells which number was asked for.
    return IsDefined(value) ? EnumName(value) : std::to_string(ToNumber(value));
}

// Builds the exception and returns it, leaving the throw to the caller so that the end of the
// control flow is visible there. It serves values that are refused on purpose, while a value that
// merely lacks a row or a registered class gets NotImplementedException from CreateFromRows.
template <class E>
ArgumentException CannotCreate(std::string_view typeName, E value) {
    // The type's name is passed in as text and joined to the value's, so the message for None
    // starts with "GradeEffectType.None".
    return ArgumentException(Format("{0}.{1}의 조건부 효과를 생성할 수 없습니다.", typeName, ValueName(value)));
}

// `notImplementedFormat` names the value as {0}.
template <class E>
ConditionalEffectPtr CreateFromRows(std::span<const EffectRow> rows, E value, float parameter1, float parameter2,
                                    std::string_view notImplementedFormat = "{0} 구현 안 됨.") {
    // A plain search from the top, in which the first row with the number decides. A second row
    // with the same number would never be used, so each number must stand once in a table. The
    // order of the rows does not matter otherwise.
    for (const EffectRow& row : rows) {
        // Both sides are plain numbers, so the compiler cannot notice a table paired with the
        // wrong enumeration. The factory that makes the call has to pair them rightly.
        if (row.Value != ToNumber(value))
            continue;
        // Filled in the order of the row. For disguise value 110 with parameters 3 and 0 it ends
        // up holding the single number 2, and for a row without arguments it stays empty.
        std::vector<float> arguments;
        for (const EffectArg& arg : row.Arguments)
            arguments.push_back(ArgumentValue(arg, parameter1, parameter2));
        // A row may stand in a table before its class is registered. Leaving the loop here leads
        // to the same exception as a missing row, so a caller cannot tell the two cases apart by
        // the exception.
        if (!IsConditionalEffectRegistered(row.ClassName))
            break;
        // The value's name goes along with the class name because classes are shared: grade values
        // 107 and 114 both make StartWithSkill, yet each passes its own name.
        return CreateRegisteredConditionalEffect(row.ClassName, arguments, ValueName(value));
    }
    // Reached when no row has the number or when its class is not registered. A failed lookup
    // therefore throws and does not hand back an empty pointer, and callers that want to skip
    // unknown effects must catch it.
    throw NotImplementedException(Format(notImplementedFormat, ValueName(value)));
}

}  // namespace

// Both parameters are passed on, and the row decides which of them count: value 1 uses only the
// first, and value 28 uses neither.
ConditionalEffectPtr ConditionalEffectManager::CreateConditionalEffectByGradeEffect(Shared::GradeEffectType type,
                                                                                    float parameter1,
                                                                                    float parameter2) {
    // None is refused before the search, so it gives an ArgumentException and not the
    // NotImplementedException of a value without a row.
    if (type == Shared::GradeEffectType::None)
        throw CannotCreate("GradeEffectType", type);
    return CreateFromRows(GradeEffectRows, type, parameter1, parameter2);
}

// The second parameter is accepted but left unnamed, as its value has no influence on the effect.
ConditionalEffectPtr ConditionalEffectManager::CreateConditionalEffectByEvolutionEffect(Shared::EvolutionType type,
                                                                                        float parameter1, float) {
    // The 0 takes the place of the second parameter. A new evolution row that needs P2 would also
    // need this call changed to pass it on.
    return CreateFromRows(EvolutionEffectRows, type, parameter1, 0);
}

// Follows the same course as the grade factory, but its refused value is Invalid, since 0 is an
// ordinary effect in this enumeration.
ConditionalEffectPtr ConditionalEffectManager::CreateConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType type,
                                                                                       float parameter1,
                                                                                       float parameter2) {
    // Checked ahead of the search so that a disguise without an effect is reported as a wrong
    // argument and not as an effect still to be written.
    if (type == Shared::DisguiseEffectType::Invalid)
        throw CannotCreate("DisguiseEffectType", type);
    return CreateFromRows(DisguiseEffectRows, type, parameter1, parameter2);
}

// Has no refused value: a number outside the table falls through to NotImplementedException.
ConditionalEffectPtr ConditionalEffectManager::CreateConditionalEffectByAlchemyEffect(Shared::AlchemyEffectType type,
                                                                                      float parameter1,
                                                                                      float parameter2) {
    // The longer format puts the enumeration's name before the value. The alchemy enumerations
    // both number from 0, so an undefined value printed as a bare number would not show which of
    // them it came from.
    return CreateFromRows(AlchemyEffectRows, type, parameter1, parameter2, "AlchemyEffectType {0} 구현 안 됨.");
}

// Takes one parameter only, and the search receives 0 as the second, which none of this table's
// rows reads.
ConditionalEffectPtr ConditionalEffectManager::CreateConditionalEffectByAlchemyAdditionalEffect(
    Shared::AlchemyAdditionalEffectType type, float parameter) {
    return CreateFromRows(AlchemyAdditionalEffectRows, type, parameter, 0,
                          "AlchemyAdditionalEffectType {0} 구현 안 됨.");
}

// Refuses a whole range of values, from AcquireDailyStamina to IncreaseMaxMemberCount with both
// ends included. The test compares numbers, so a new lobby effect has to be numbered between those
// two, and an in-stage effect must be numbered outside them, or it is turned away even if it has a
// row.
ConditionalEffectPtr ConditionalEffectManager::CreateConditionalEffectByReputationEffect(
    Shared::ReputationEffectType type, float parameter) {
    // The lobby's effects, which the hero's preparation leaves out.
    if (ToNumber(type) >= ToNumber(Shared::ReputationEffectType::AcquireDailyStamina) &&
        ToNumber(type) <= ToNumber(Shared::ReputationEffectType::IncreaseMaxMemberCount))
        throw CannotCreate("ReputationEffectType", type);
    // Only values outside the lobby's range get here, and one without a row still ends in
    // NotImplementedException.
    return CreateFromRows(ReputationEffectRows, type, parameter, 0);
}

// Takes a single parameter and refuses nothing up front, so every value outside the table ends in
// NotImplementedException.
ConditionalEffectPtr ConditionalEffectManager::CreateConditionalEffectByGuildRankingEffect(
    Shared::GuildRankingEffectType type, float parameter) {
    // The rows use P1, IntP1 or nothing, so the 0 given as second parameter reaches no
    // constructor.
    return CreateFromRows(GuildRankingEffectRows, type, parameter, 0);
}

}  // namespace Vexel

// The relic Neo solder man of the dungeon: a lightning storm over the arena for as long as he lives, taken up once as
// he first stands free; a shield of thirty hits; and calls of dashing elites, healers and turrets of the dungeon at
// random points of the arena, weighted as he is. The earth guardians' own Neo solder man fights the same way with a
// shield of twenty and fewer calls, and lays a grid of blasts over the arena.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"

namespace Vexel {
namespace {

constexpr const char* ReadyAnimationName = "SummonExecutionBegin";
constexpr const char* SummonAnimationName = "SummonExecutionRepeat";
constexpr const char* EndAnimationName = "SummonExecutionEnd";

// The storm starts as the summoning clip does, not at its hit.
void Dungeon_Boss_NeoSolderManLightningStormAction(BossSkill& skill) {
    static constexpr int LightningAmountAtOnce = 20;
    static constexpr float LightningIndicatorDuration = 1, LightningAttackRadius = 1, LightningDamageCoefficient = 1;
    static constexpr float LightningStunDuration = 0.5f, LightningStormInterval = 2, LightningStrikeInterval = 0.1f;
    const Span ready = skill.Play(ReadyAnimationName);
    skill.Play(SummonAnimationName);
    skill.Play(EndAnimationName);
    skill.After(ready.End, [](Cast& cast) {
        CreateLightningStormAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .LightningAmountAtOnce = LightningAmountAtOnce,
                                                         .IndicatorDuration = LightningIndicatorDuration,
                                                         .AttackRadius = LightningAttackRadius,
                                                         .Damage = cast.SpecialAttack() * LightningDamageCoefficient,
                                                         .StunDuration = LightningStunDuration,
                                                         .LightningStormInterval = LightningStormInterval,
                                                         .LightningStrikeInterval = LightningStrikeInterval,
                                                         .AttackArea = cast.Arena()});
    });
}

// The shield is set to the amount, not added to, and stays after the skill until hits use it up.
void RefillShield(BossSkill& skill, int shieldAmount) {
    static constexpr float CreateShieldTime = 1;
    skill.Play(ReadyAnimationName);
    const Span summon = skill.Stretch(SummonAnimationName, CreateShieldTime);
    skill.Play(EndAnimationName);
    skill.After(summon.End, [shieldAmount](Cast& cast) {
        Monster& boss = cast.Owner();
        if (!boss.GetShield())
            boss.CreateShield();
        boss.GetShield()->ChangeShieldAmount(shieldAmount);
    });
}

void Dungeon_Boss_NeoSolderManShieldAction(BossSkill& skill) {
    RefillShield(skill, 30);
}

void CallDungeonElites(BossSkill& skill, Shared::CharacterType type, int amount, float summonTime,
                       Shared::MonsterAIType strategy,
                       std::unique_ptr<MonsterAIBlackboardBase> (*blackboard)(const Monster&) = nullptr) {
    const Monster& boss = skill.Owner();
    CallSoldiers(skill, {.Type = type,
                         .Count = amount,
                         .HpWeight = boss.InitialHPWeight,
                         .AttackPowerWeight = boss.InitialAttackPowerWeight,
                         .Strategy = strategy,
                         .Signal = false,
                         .SummonTime = summonTime,
                         .StretchesSummon = true,
                         .Blackboard = blackboard});
}

void Dungeon_Boss_NeoSolderManSummonEliteDashAction(BossSkill& skill) {
    CallDungeonElites(skill, CharacterType::Dungeon_Elite_Dash, 6, 0.5f, MonsterAIType::DashAttackAI);
}

// The healers reach and mend as far and as much as the solder man's own row says, not their own.
std::unique_ptr<MonsterAIBlackboardBase> HealAsTheBossSays(const Monster& boss) {
    return std::make_unique<HealAIBlackboard>(boss.StaticData.Param1, boss.StaticData.Param2, 0.5f, 6, 8, 2, 1);
}

void Dungeon_Boss_NeoSolderManSummonEliteHealAction(BossSkill& skill) {
    CallDungeonElites(skill, CharacterType::Dungeon_Elite_Heal, 4, 1, MonsterAIType::HealAI, HealAsTheBossSays);
}

void Dungeon_Boss_NeoSolderManSummonTurretAction(BossSkill& skill) {
    CallDungeonElites(skill, CharacterType::Dungeon_Turret, 7, 0.5f, MonsterAIType::TurretAttackAI);
}

// The earth guardians' own Neo solder man: a shield of twenty hits, and five turrets or five dashing elites at a time
// over a summoning second.
void EarthGuardian_Boss_NeoSolderManShieldAction(BossSkill& skill) {
    RefillShield(skill, 20);
}

void EarthGuardian_Boss_NeoSolderManSummonTurretAction(BossSkill& skill) {
    CallDungeonElites(skill, CharacterType::Dungeon_Turret, 5, 1, MonsterAIType::TurretAttackAI);
}

void EarthGuardian_Boss_NeoSolderManSummonEliteDashAction(BossSkill& skill) {
    CallDungeonElites(skill, CharacterType::Dungeon_Elite_Dash, 5, 1, MonsterAIType::DashAttackAI);
}

const SkillDefinition LightningStorm{"Dungeon_Boss_NeoSolderManLightningStormAction",
                                     Dungeon_Boss_NeoSolderManLightningStormAction};

const SkillDefinition EarthGuardianLightningStorm{"EarthGuardian_Boss_NeoSolderManLightningStormAction",
                                                  Dungeon_Boss_NeoSolderManLightningStormAction};

}  // namespace

extern const BossRow DungeonNeoSolderManBoss{
    .Name = "Dungeon_Boss_NeoSolderMan",
    .AIType = MonsterAIType::Dungeon_Boss_NeoSolderManAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"Dungeon_Boss_NeoSolderManSummonTurretAction", Dungeon_Boss_NeoSolderManSummonTurretAction},
               {"Dungeon_Boss_NeoSolderManSummonEliteDashAction", Dungeon_Boss_NeoSolderManSummonEliteDashAction},
               {"Dungeon_Boss_NeoSolderManShieldAction", Dungeon_Boss_NeoSolderManShieldAction},
               {"Dungeon_Boss_NeoSolderManSummonEliteHealAction", Dungeon_Boss_NeoSolderManSummonEliteHealAction}},
    .Opening = &LightningStorm};

extern const BossRow NeoSolderManBoss{
    .Name = "NeoSolderMan",
    .AIType = MonsterAIType::EarthGuardian_Boss_NeoSolderManAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_NeoSolderManSummonTurretAction", EarthGuardian_Boss_NeoSolderManSummonTurretAction},
               {"EarthGuardian_Boss_NeoSolderManSummonEliteDashAction",
                EarthGuardian_Boss_NeoSolderManSummonEliteDashAction},
               {"EarthGuardian_Boss_NeoSolderManShieldAction", EarthGuardian_Boss_NeoSolderManShieldAction},
               {"EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction",
                EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction}},
    .Opening = &EarthGuardianLightningStorm};

}  // namespace Vexel

// Aladdin: a warned dash that strews sand about where he stops, a ring of six fire pillars about him, three waves of
// sand about the hero, and two guard captains called in at random points of the arena.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// A dash of 1 s at 15, warned by a lane through the wind-up; as it ends five fields fall about his centre.
void AladdinDashAction(BossSkill& skill) {
    DashAndStrewSand(skill, {});
}

// At the attack's hit, six pillars 5 from his centre, the first straight above him; each warns for 1 s, then hits
// whoever stands within 3 and burns them for 1 s.
void AladdinFireAreaEffectAction(BossSkill& skill) {
    static constexpr int FireCount = 6;
    static constexpr float FireOffsetDistance = 5, FireIndicatorDuration = 1, FireRadius = 3, BurnDuration = 1,
                           FIRE_DAMAGE_COEFFICIENT = 1, BURN_DAMAGE_COEFFICIENT = 0.5f;
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 way : Ring({.Count = FireCount}))
            CreateFirePillarAreaEffectObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .Position = cast.Center() + way * FireOffsetDistance,
                                              .Delay = 0,
                                              .IndicatorDuration = FireIndicatorDuration,
                                              .Radius = FireRadius,
                                              .Damage = cast.SpecialAttack() * FIRE_DAMAGE_COEFFICIENT,
                                              .BurnDamage = cast.SpecialAttack() * BURN_DAMAGE_COEFFICIENT,
                                              .BurnDuration = BurnDuration});
    });
}

// From the attack's hit, a wave of five fields every 0.5 s, each about where the hero stands then; the close begins
// 1.5 s after the hit.
void AladdinMultiSandAreaEffectAction(BossSkill& skill) {
    static constexpr SandBurst Sand{.SandAreaEffectAmount = 5,
                                    .SandCreateRadius = 8,
                                    .SandIndicatorDuration = 1,
                                    .SandAttackPeriod = 0.25f,
                                    .SandLifeTime = 5,
                                    .SandObjectRadius = 2};
    ThrowSandWaves(skill, Sand, {.Count = 3, .Period = 0.5f});
}

// Two guard captains of fixed strength, whatever Aladdin's own, who look for the nearest enemy once they come.
void AladdinSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 2;
    static const SummonRecord Captain{.Type = CharacterType::Arabian_EliteGuardCaptain,
                                      .HpWeight = 311.29f,
                                      .AttackPowerWeight = 415.75f,
                                      .Strategy = MonsterAIType::MeleeAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Captain, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow AladdinBoss{
    .Name = "Aladdin",
    .AIType = MonsterAIType::Arabian_AladdinAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"AladdinDashAction", AladdinDashAction},
               {"AladdinFireAreaEffectAction", AladdinFireAreaEffectAction},
               {"AladdinMultiSandAreaEffectAction", AladdinMultiSandAreaEffectAction},
               {"AladdinSummonAction", AladdinSummonAction}},
};

// Aladdin of the dungeon calls nobody in and rests less.
extern const BossRow DungeonAladdinBoss{
    .Name = "Dungeon_Boss_Aladdin",
    .AIType = MonsterAIType::Dungeon_Boss_AladdinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"AladdinDashAction", AladdinDashAction},
               {"AladdinFireAreaEffectAction", AladdinFireAreaEffectAction},
               {"AladdinMultiSandAreaEffectAction", AladdinMultiSandAreaEffectAction}},
};

}  // namespace Vexel

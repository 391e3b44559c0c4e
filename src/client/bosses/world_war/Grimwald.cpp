// Grimwald: a ring of explosions round the hero, three fans of homing bullets, a dash followed by three fans of
// bouncing shells, and two elite troopers called in beside him.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Six explosions 6 units round the hero, from straight above it counter-clockwise, a second after the hit.
void GrimwaldCircleAreaEffectAction(BossSkill& skill) {
    static constexpr float AreaEffectCreateDistance = 6;
    static constexpr Blast Explosion{.Radius = 3, .Warning = 1};
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    const Span end = skill.Play("PeriodicExecutionEnd");
    skill.After(end.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = 6}))
            Strike(cast, Explosion, cast.TargetCenter() + direction * AreaEffectCreateDistance,
                   cast.SpecialAttack() * 1);
    });
}

// Three fans of three homing bullets, each aimed at where the hero is as it fires.
void GrimwaldSectorHomingObjectAction(BossSkill& skill) {
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 15,
                                   .HomingPower = 2,
                                   .LifeTime = 8};
    skill.Play("PrepareSingleExecutionBegin2");
    skill.Play("PrepareSingleExecutionRepeat2");
    const Span attacks[] = {skill.Play("SingleExecutionAction2"), skill.Play("SingleExecutionAction3"),
                            skill.Play("SingleExecutionAction2")};
    skill.Play("SingleExecutionEnd2");
    for (const Span& attack : attacks)
        skill.After(attack.Hit(), [](Cast& cast) {
            for (const Vec2 direction : CentredFan(cast.AimFromCenter(), {.Count = 3, .Sector = 75}))
                Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * 1);
        });
}

// A dash, then three fans of bouncing shells.
void GrimwaldSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr Reflecting Shell{.Type = AreaEffectType::GrimwaldReflectionObject,
                                      .Radius = 0.4f,
                                      .Speed = 15,
                                      .LifeTime = 8,
                                      .KnockBack = 0.1f};
    skill.Dash({.Speed = 15, .Duration = 1.5f, .WarnsAtFirstFrame = true});
    const Span attack = SingleExecution(skill, 3);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), {.Count = 7, .Sector = 150}))
            Fire(cast, Shell, cast.Center(), direction, cast.SpecialAttack() * 1);
    });
}

// Two elite troopers, 5 units to his left and right, or above or below him where a side lies outside the arena.
void GrimwaldSummonAction(BossSkill& skill) {
    static constexpr float SummonAnimationDuration = 0.5f;
    static const SummonRecord Trooper{.Type = CharacterType::WorldWar_EliteAssaultTrooper,
                                      .HpWeight = 1212.372f,
                                      .AttackPowerWeight = 136.6667f,
                                      .MarkerRadius = 2,
                                      .AppearTime = 0.2f,
                                      .Strategy = MonsterAIType::DashAttackSummonOnDieAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                      .SmokeScale = 2};
    SummonBeside(skill, Trooper, SummonAnimationDuration);
}

}  // namespace

extern const BossRow GrimwaldBoss{
    .Name = "WorldWar_Grimwald",
    .AIType = MonsterAIType::WorldWar_GrimwaldAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"GrimwaldSectorReflectionObjectAction", GrimwaldSectorReflectionObjectAction},
               {"GrimwaldSectorHomingObjectAction", GrimwaldSectorHomingObjectAction},
               {"GrimwaldCircleAreaEffectAction", GrimwaldCircleAreaEffectAction},
               {"GrimwaldSummonAction", GrimwaldSummonAction}}};

// Grimwald of the dungeon calls nobody in.
extern const BossRow DungeonGrimwaldBoss{
    .Name = "Dungeon_Boss_Grimwald",
    .AIType = MonsterAIType::Dungeon_Boss_GrimwaldAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"GrimwaldSectorReflectionObjectAction", GrimwaldSectorReflectionObjectAction},
               {"GrimwaldSectorHomingObjectAction", GrimwaldSectorHomingObjectAction},
               {"GrimwaldCircleAreaEffectAction", GrimwaldCircleAreaEffectAction}}};

}  // namespace Vexel

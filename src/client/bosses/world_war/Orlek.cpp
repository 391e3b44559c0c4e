// Orlek: a ring of explosions round the hero, two fans of spinning cannonballs from his gun, a dash ending in a
// fan of shells that burst into rings of bullets, and two marksmen called in. His hard twin dashes further, bursts
// bigger and calls his marksmen anywhere in the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/world_war/WorldWarSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The ring, as the wait begins.
void OrlekCircleAreaEffectAction(BossSkill& skill) {
    skill.Play("PeriodicExecutionBegin");
    const Span wait = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(wait.Start, RingOfBlastsAroundTarget);
}

// Two fans of five spinning cannonballs over 120° from the gun's muzzle, wherever the swing has put it.
void OrlekSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr Reflecting Cannonball{.Type = AreaEffectType::OrlekReflectionObject,
                                           .Radius = 0.85f,
                                           .Speed = 9,
                                           .LifeTime = 5,
                                           .KnockBack = 0.1f,
                                           .RotateSpeed = 720};
    const Span attack = SingleExecution(skill, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const Vec2 muzzle = cast.Bone("fire");
        for (const Vec2 direction : CentredFan(cast.AimFrom(muzzle), Fan))
            Fire(cast, Cannonball, muzzle, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// As the dash ends, a fan of five bursting shells over 90°.
void DashSectorSplit(BossSkill& skill, float dashDuration, const BurstingShell& shell) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 90};
    const Span run = skill.Dash({.Speed = 15, .Duration = dashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End, [shell](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, shell, cast.Center(), direction);
    });
}

void OrlekDashSectorSplitObjectAction(BossSkill& skill) {
    DashSectorSplit(skill, 1, {.Type = AreaEffectType::OrlekSplitObject, .SplitedProjectileAmount = 8});
}

void OrlekHardDashSectorSplitObjectAction(BossSkill& skill) {
    DashSectorSplit(skill, 1.5f, {.Type = AreaEffectType::ZaydunSplitObject, .SplitedProjectileAmount = 10});
}
// Two marksmen, 5 units to his left and right, or above or below him where a side lies outside the arena.
void OrlekSummonAction(BossSkill& skill) {
    static constexpr float SummonAnimationDuration = 0.5f;
    static const SummonRecord Marksman{.Type = CharacterType::WorldWar_EliteSpecialMarksmanB,
                                       .HpWeight = 904.392f,
                                       .AttackPowerWeight = 130.6133f,
                                       .MarkerRadius = 2,
                                       .AppearTime = 0.2f,
                                       .Strategy = MonsterAIType::MultipleVerticalEliteRangeAttackSummonOnDieAI,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                       .SmokeScale = 2};
    SummonBeside(skill, Marksman, SummonAnimationDuration);
}

// Two marksmen at random points of the arena.
void OrlekHardSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 2;
    static const SummonRecord Marksman{.Type = CharacterType::WorldWar_EliteSpecialMarksmanB,
                                       .HpWeight = 692.784f,
                                       .AttackPowerWeight = 136.6667f,
                                       .Strategy = MonsterAIType::MultipleVerticalEliteRangeAttackAI,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"};
    SummonInArena(skill, Marksman, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow OrlekBoss{.Name = "WorldWar_Orlek",
                               .AIType = MonsterAIType::WorldWar_OrlekAI,
                               .Family = BossFamily::StaticList,
                               .Skills = {{"OrlekSectorReflectionObjectAction", OrlekSectorReflectionObjectAction},
                                          {"OrlekDashSectorSplitObjectAction", OrlekDashSectorSplitObjectAction},
                                          {"OrlekCircleAreaEffectAction", OrlekCircleAreaEffectAction},
                                          {"OrlekSummonAction", OrlekSummonAction}}};

extern const BossRow OrlekHardBoss{
    .Name = "WorldWar_OrlekHard",
    .AIType = MonsterAIType::WorldWar_OrlekHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"OrlekSectorReflectionObjectAction", OrlekSectorReflectionObjectAction},
               {"OrlekHardDashSectorSplitObjectAction", OrlekHardDashSectorSplitObjectAction},
               {"OrlekCircleAreaEffectAction", OrlekCircleAreaEffectAction},
               {"OrlekHardSummonAction", OrlekHardSummonAction}}};

// Orlek of the dungeon calls nobody in.
extern const BossRow DungeonOrlekBoss{
    .Name = "Dungeon_Boss_Orlek",
    .AIType = MonsterAIType::Dungeon_Boss_OrlekAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"OrlekSectorReflectionObjectAction", OrlekSectorReflectionObjectAction},
               {"OrlekDashSectorSplitObjectAction", OrlekDashSectorSplitObjectAction},
               {"OrlekCircleAreaEffectAction", OrlekCircleAreaEffectAction}}};

}  // namespace Vexel

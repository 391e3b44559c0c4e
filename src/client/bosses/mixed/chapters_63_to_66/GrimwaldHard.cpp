// The hard Grimwald of the mixed-era chapters: a charge followed by three fans of seven bouncing bullets, three
// volleys of homing bullets, two elite assault troopers with his own strength, and five lanes of the arena bombarded
// in three waves, each leaving one lane safe.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

// The charge's warning is made as the skill begins and lasts as long as the firing's wind-up, not the charge's own.
// Each fan, at a swing's hit, is aimed anew from his centre at the hero's feet and leans clockwise by half a step:
// −75 to 53.6 degrees.
void EraMix_Boss_GrimwaldHardDashSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 3;
    static constexpr float DASH_DURATION = 1.5f, DASH_SPEED = 15, REFLECTION_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Reflecting Bullet{.Type = AreaEffectType::GrimwaldReflectionObject,
                                       .Radius = 0.4f,
                                       .Speed = 15,
                                       .LifeTime = 8,
                                       .KnockBack = 0,
                                       .RotateSpeed = 0};
    const float warning = skill.Measure("PrepareSingleExecutionBegin");
    skill.Dash(
        {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarningOverlap = warning - skill.Measure("DashBegin")});
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span swings = skill.LoopTimes("SingleExecutionAction", FIRE_COUNT);
    skill.Play("SingleExecutionEnd");
    skill.Times({.First = swings.Hit(), .Count = FIRE_COUNT, .Period = swings.Period, .Strict = true}, [](Cast& cast,
                                                                                                          int) {
        for (const Vec2 direction : LopsidedFan(cast.AimFromCenter(), Fan))
            Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_COEFFICIENT);
    });
}

// Three homing bullets at each attack's hit, −37.5, −12.5 and 12.5 degrees about the aim.
void EraMix_Boss_GrimwaldHardSectorHomingObjectAction(BossSkill& skill) {
    static constexpr float HOMING_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 75};
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 15,
                                   .HomingPower = 2,
                                   .LifeTime = 8,
                                   .HitChances = 1,
                                   .FacesItsWay = true};
    skill.Play("PrepareSingleExecutionBegin2");
    skill.Play("PrepareSingleExecutionRepeat2");
    for (const char* attack : {"SingleExecutionAction2", "SingleExecutionAction3", "SingleExecutionAction2"})
        skill.After(skill.Play(attack).Hit(), [](Cast& cast) {
            for (const Vec2 direction : LopsidedFan(cast.AimFromCenter(), Fan))
                Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * HOMING_OBJECT_DAMAGE_COEFFICIENT);
        });
    skill.Play("SingleExecutionEnd2");
}

// Two troopers on spread-out points, warned of from the start; they carry his own weights and come as the close
// begins, appearing for as long as it lasts.
void EraMix_Boss_GrimwaldHardSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 2;
    static constexpr float SUMMON_DELAY = 1;
    static const SummonRecord Trooper{.Type = CharacterType::WorldWar_EliteAssaultTrooper,
                                      .InheritWeights = true,
                                      .Strategy = MonsterAIType::DashAttackSummonOnDieAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SUMMON_DELAY);
    const Span end = skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const float radius = now.GetStage().Data().Monsters().Get(Trooper.Type).ColliderRadius * 1.5f;
    const std::vector<Vec2> points = DropPositions(now, SUMMON_AMOUNT, radius);
    skill.After(skill.Start(), [points, warnFor = ready.Length() + SUMMON_DELAY](Cast& cast) {
        MarkSummons(cast, Trooper, points, warnFor);
    });
    skill.After(ready.End + SUMMON_DELAY,
                [points, appear = end.Length()](Cast& cast) { Summon(cast, Trooper, points, appear); });
}

void EraMix_Boss_GrimwaldHardVerticalGridAreaEffectAction(BossSkill& skill) {
    VerticalGridOfExplosions(
        skill, {.Ready = "SummonExecutionBegin", .Repeat = "SummonExecutionRepeat", .End = "SummonExecutionEnd"});
}

}  // namespace

extern const BossRow EraMixGrimwaldHardBoss{
    .Name = "EraMix_Boss_GrimwaldHard",
    .AIType = MonsterAIType::EraMix_Boss_GrimwaldHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_GrimwaldHardDashSectorReflectionObjectAction",
                EraMix_Boss_GrimwaldHardDashSectorReflectionObjectAction},
               {"EraMix_Boss_GrimwaldHardSectorHomingObjectAction", EraMix_Boss_GrimwaldHardSectorHomingObjectAction},
               {"EraMix_Boss_GrimwaldHardSummonAction", EraMix_Boss_GrimwaldHardSummonAction},
               {"EraMix_Boss_GrimwaldHardVerticalGridAreaEffectAction",
                EraMix_Boss_GrimwaldHardVerticalGridAreaEffectAction}}};

}  // namespace Vexel

// Sinbad of the mixed-era chapters, and his hard self. Sinbad throws a ring of stones that leave sand behind them,
// looses three salvos of arrows across the arena from beyond it, opens a quicksand under the hero, scatters sand fields
// and calls in five elephant riders, and throws his Arabian poison potions. The hard one shoots bullets in place of
// arrows, sends missiles down the arena's columns and rows, and calls in two field guns.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

extern const BossRow SinbadBoss;

namespace {

void SinbadMultiPoisonPotionThrowAction(BossSkill& skill) {
    RunBorrowedSkill(skill, SinbadBoss, "SinbadMultiPoisonPotionThrowAction");
}

// Each stone leaves a field of sand where it is every 0.1 s for as long as it flies, and never past the 5 s its range
// takes at its first speed; a field hurts for 2 s.
void EraMix_Boss_SinbadCircleFollowUpProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, AreaEffectCreateInterval = 0.1f,
                           AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 0,
                           AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 2, Delay = 0;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius1",
                                    .Radius = 1,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        FireTrailRing(cast,
                      {.Count = CircleFireAmount,
                       .Shot = Stone,
                       .ShotDamageRatio = PROJECTILE_DAMAGE_COEFFICIENT,
                       .Period = AreaEffectCreateInterval},
                      SandBehind({.Delay = Delay,
                                  .Warning = IndicatorDuration,
                                  .AttackPeriod = AreaEffectAttackPeriod,
                                  .LifeTime = AreaEffectLifeTime,
                                  .Radius = AreaEffectRadius},
                                 AreaEffectDamageRatio));
    });
}

// Three salvos of twenty, all drawn as the skill begins; each salvo is warned of from its loop's start and leaves at
// its loop's hit.
void ThreeCrossingSalvos(BossSkill& skill, const Straight& shot) {
    static constexpr int FireCount = 3, Amount = 20;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    const Span salvos = skill.LoopTimes("PeriodicExecutionRepeat2", FireCount);
    skill.Play("PeriodicExecutionEnd");
    const float warnFor = ready.Length() + skill.MeasureHit("PeriodicExecutionRepeat2");
    for (int i = 0; i < FireCount; ++i)
        FireAcrossTheArena(skill, {.Amount = Amount,
                                   .Shot = shot,
                                   .WarnAt = skill.Start() + salvos.Period * static_cast<float>(i),
                                   .WarnFor = warnFor,
                                   .FireAt = salvos.Hit(i)});
}

void EraMix_Boss_SinbadMultipleArrowFireAction(BossSkill& skill) {
    ThreeCrossingSalvos(skill, {.Body = "Stages/Projectiles/ArrowRadius0_3",
                                .Radius = 0.3f,
                                .Speed = 15,
                                .Acceleration = 1,
                                .KnockBack = 0.1f,
                                .AliveDistance = 100,
                                .RemovableBySpinBlade = false});
}

void EraMix_Boss_SinbadHardMultipleBulletFireAction(BossSkill& skill) {
    ThreeCrossingSalvos(skill, {.Body = "Stages/Projectiles/BulletSmallRadius0_3",
                                .Radius = 0.3f,
                                .Speed = 20,
                                .Acceleration = 1,
                                .KnockBack = 0.1f,
                                .AliveDistance = 100,
                                .RemovableBySpinBlade = false});
}

// Where the hero stands 0.3 s into the held clip, a quicksand that warns for 1 s and then pulls in for 1 s.
void EraMix_Boss_SinbadSingleAreaEffectAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 0.6f, AreaEffectRadius = 3, IndicatorDuration = 1,
                           AreaEffectLifeTime = 1;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", AttackAnimationDuration);
    skill.Play("SummonExecutionEnd");
    skill.After(ready.End + 0.5f * AttackAnimationDuration, [](Cast& cast) {
        CreateStageSandAreaEffectObject(cast.GetStage(), {.Alliance = cast.Owner().Alliance(),
                                                          .IndicatorDuration = IndicatorDuration,
                                                          .Position = cast.TargetPos(),
                                                          .ObjectRadius = AreaEffectRadius,
                                                          .ObjectDuration = AreaEffectLifeTime});
    });
}

// Sixteen fields of sand over the arena, warned of for 2 s and hurting for 5 s, and monsters called in beside them:
// the summons are marked from the start and rise as the close begins.
struct SandAndSummons {
    SummonRecord Summon;
    int Amount = 0;
    // The summons' points kept apart on the arena's grid, or drawn anywhere over it.
    bool OnGrid = false;
    // The fields and the summons' circles are laid as the skill begins, or in its first frame.
    bool SandAtOnce = false;
};
void CallInOverSand(BossSkill& skill, SandAndSummons call) {
    static constexpr int AreaEffectCount = 16;
    static constexpr float SummonTime = 1, AreaEffectDamageRatio = 1, AreaEffectRadius = 1, IndicatorDuration = 2,
                           AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 5;
    call.Summon.AppearTime = skill.Measure("SummonExecutionEnd");
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> sand = DropPositions(now, AreaEffectCount, AreaEffectRadius);
    const float markRadius = 1.5f * now.GetStage().Data().Monsters().Get(call.Summon.Type).ColliderRadius;
    const std::vector<Vec2> points =
        call.OnGrid ? DropPositions(now, call.Amount, markRadius) : PointsInRect(now.Arena(), call.Amount, now.Dice());
    const auto lay = [sand](const Cast& cast) {
        for (const Vec2 at : sand)
            CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .Delay = 0,
                                                         .IndicatorDuration = IndicatorDuration,
                                                         .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                         .AttackPeriod = AreaEffectAttackPeriod,
                                                         .LifeTime = AreaEffectLifeTime,
                                                         .ObjectRadius = AreaEffectRadius,
                                                         .Position = at});
    };
    // The circles before the sand when both come in the first frame.
    SummonAt(skill, ready.End + SummonTime, call.Summon, points,
             call.SandAtOnce ? SummonMarks::AsItBegins : SummonMarks::FromFirstFrame);
    if (call.SandAtOnce)
        lay(now);
    else
        skill.After(skill.Start(), lay);
}

void EraMix_Boss_SinbadSummonAndAreaEffectAction(BossSkill& skill) {
    CallInOverSand(skill, {.Summon = {.Type = CharacterType::EraMix_ElephantRider,
                                      .HpWeight = 8496,
                                      .AttackPowerWeight = 1770,
                                      .Strategy = MonsterAIType::MeleeSummonOnDieAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3",
                                      .SmokeScale = 1.5f},
                           .Amount = 5,
                           .OnGrid = false,
                           .SandAtOnce = false});
}

void EraMix_Boss_SinbadHardSummonAndAreaEffectAction(BossSkill& skill) {
    CallInOverSand(skill, {.Summon = {.Type = CharacterType::EraMix_EliteFieldArtillery,
                                      .InheritWeights = true,
                                      .Strategy = MonsterAIType::TurretReflectionRangeAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3",
                                      .SmokeScale = 1.5f},
                           .Amount = 2,
                           .OnGrid = true,
                           .SandAtOnce = true});
}

// The even columns 3 s after the ready clip, the odd rows a second later, the odd columns a second after that.
void EraMix_Boss_SinbadHardGridAreaEffectAction(BossSkill& skill) {
    static constexpr float INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    static constexpr LaneStrike Sweeps[] = {
        {.Rows = false, .Inversed = false}, {.Rows = true, .Inversed = true}, {.Rows = false, .Inversed = true}};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("SummonExecutionEnd");
    for (int i = 0; i < 3; ++i)
        skill.After(ready.End + INDICATOR_INTERVAL * static_cast<float>(i),
                    [sweep = Sweeps[i]](Cast& cast) { StrikeLanes(cast, sweep); });
}

}  // namespace

extern const BossRow EraMixSinbadBoss{
    .Name = "EraMix_Boss_Sinbad",
    .AIType = MonsterAIType::EraMix_Boss_SinbadAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMix_Boss_SinbadMultipleArrowFireAction", EraMix_Boss_SinbadMultipleArrowFireAction},
               {"EraMix_Boss_SinbadCircleFollowUpProjectileAction", EraMix_Boss_SinbadCircleFollowUpProjectileAction},
               {"SinbadMultiPoisonPotionThrowAction", SinbadMultiPoisonPotionThrowAction},
               {"EraMix_Boss_SinbadSummonAndAreaEffectAction", EraMix_Boss_SinbadSummonAndAreaEffectAction},
               {"EraMix_Boss_SinbadSingleAreaEffectAction", EraMix_Boss_SinbadSingleAreaEffectAction}}};

extern const BossRow EraMixSinbadHardBoss{
    .Name = "EraMix_Boss_SinbadHard",
    .AIType = MonsterAIType::EraMix_Boss_SinbadHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {EraMixSinbadBoss.Skills[1],
               {"EraMix_Boss_SinbadHardMultipleBulletFireAction", EraMix_Boss_SinbadHardMultipleBulletFireAction},
               {"EraMix_Boss_SinbadHardSummonAndAreaEffectAction", EraMix_Boss_SinbadHardSummonAndAreaEffectAction},
               {"EraMix_Boss_SinbadHardGridAreaEffectAction", EraMix_Boss_SinbadHardGridAreaEffectAction}}};

// The hard Sinbad of the dungeon fights with the mixed-era Sinbad's skills but the summons.
extern const BossRow DungeonSinbadHardBoss{.Name = "Dungeon_Boss_SinbadHard",
                                           .AIType = MonsterAIType::Dungeon_Boss_SinbadHardAI,
                                           .Family = BossFamily::StaticList,
                                           .CoolTime = 1,
                                           .Skills = {EraMixSinbadBoss.Skills[0], EraMixSinbadBoss.Skills[1],
                                                      EraMixSinbadBoss.Skills[2], EraMixSinbadBoss.Skills[4]}};

}  // namespace Vexel

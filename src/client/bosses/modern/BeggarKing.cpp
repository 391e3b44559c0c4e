// The beggar king: a run that throws poison balls to both sides of its path, a fan of three bouncing bottles that
// leave poison where they break, and a fan of five poison balls that leave puddles where they stop. Each stands still
// while the hero is down.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// 1.5 s at 15; at the run's start and every 0.5 s to its end a ball to each side, 4 out from his centre, each leaving
// a puddle of 2 for 5 s where it lands.
void BeggarKingDashAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectCreateDelay = 0.5f, AreaEffectCreateDistance = 4;
    static constexpr float AreaEffectRadius = 2, AreaEffectDuration = 5;
    skill.HoldWhileTargetDown();
    skill.Dash({.Speed = 15,
                .Duration = 1.5f,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = AreaEffectCreateDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 way) {
                    const Vec2 centre = cast.Center();
                    for (const float side : {90.0f, -90.0f})
                        CreatePoisonBall(cast.GetStage(),
                                         {.Owner = &cast.Owner(),
                                          .StartPosition = centre,
                                          .EndPosition = centre + way.Rotated(side) * AreaEffectCreateDistance,
                                          .AttackRadius = AreaEffectRadius,
                                          .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                          .AttackDuration = AreaEffectDuration});
                }});
}

// Three bottles 33 degrees apart at where the hero stands; a bottle breaks on its first hit, or where its 12 s run out,
// into a puddle of 2.5 for 5 s.
void BeggarKingSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 100};
    static constexpr float DAMAGE_COEFFICIENT = 1, POISONOUS_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr float PoisonousDuration = 5, PoisonousRadius = 2.5f;
    skill.HoldWhileTargetDown();
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            CreateBeggarKingReflectionPoisonousAreaEffectObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .ObjectRadius = 0.5f,
                                           .StartPosition = cast.Center(),
                                           .MovingDirection = direction,
                                           .MovingSpeed = 6,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                           .KnockBackPower = 0.1f,
                                           .LifeTime = 12,
                                           .MoveRect = cast.Arena()},
                                  .PoisonousAreaEffectDuration = PoisonousDuration,
                                  .PoisonousAreaEffectRadius = PoisonousRadius,
                                  .PoisonousAreaEffectDamage = cast.SpecialAttack() * POISONOUS_DAMAGE_COEFFICIENT});
    });
}

// Five balls 24 degrees apart at where the hero stands; each leaves a puddle of 2 for 5 s where it stops, on a hit or
// after 15 units.
void BeggarKingSectorPoisonObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2, AreaEffectDuration = 5;
    static constexpr float AreaEffectAttackPeriod = 0.5f;
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBallRadius0_4",
                                   .Radius = 0.5f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 15,
                                   .RemovableBySpinBlade = false};
    skill.HoldWhileTargetDown();
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.Play("skill03_attack");
    skill.Play("skill03_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Ball, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT,
                 [](Stage& stage, const RememberedBoss& boss, Vec2 at, float) {
                     LayPoison(stage, boss,
                               {.LifeTime = AreaEffectDuration,
                                .TickPeriod = AreaEffectAttackPeriod,
                                .Radius = AreaEffectRadius},
                               at, boss.SpecialAttack() * DAMAGE_COEFFICIENT);
                 });
    });
}

}  // namespace

extern const BossRow BeggarKingBoss{
    .Name = "Modern_Boss_BeggarKing",
    .AIType = MonsterAIType::Modern_BeggarKingAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"BeggarKingDashAction", BeggarKingDashAction},
               {"BeggarKingSectorReflectionObjectAction", BeggarKingSectorReflectionObjectAction},
               {"BeggarKingSectorPoisonObjectAction", BeggarKingSectorPoisonObjectAction}}};

}  // namespace Vexel

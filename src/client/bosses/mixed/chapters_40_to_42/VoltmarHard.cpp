// The hard Voltmar of the mixed eras: a dash that sheds rings of lightning balls, a great bouncing ball that sends
// eight creeping rays of lightning out from itself every 2 s of its life, circles of red balls that close in on the
// hero from around him, and two shield-bearing pikemen called in with his own strength.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

// From the run's start a ring of eight every 0.25 s, the one at 0.75 s the last inside the 0.8 s run.
void EraMix_Boss_VoltmarHardDashCircleProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DASH_DURATION = 0.8f, DASH_SPEED = 18, PROJECTILE_FIRE_DELAY = 0.25f;
    static constexpr int PROJECTILE_AMOUNT = 8;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LightningBallRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 8,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    skill.Dash({.Speed = DASH_SPEED,
                .Duration = DASH_DURATION,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = PROJECTILE_FIRE_DELAY,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    const Vec2 from = cast.Center();
                    for (const Vec2 direction : Ring({.Count = PROJECTILE_AMOUNT}))
                        Fire(cast, Ball, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                }});
}

// Every 2 s of its life the ball sends out eight rays of lightning, ten strikes a ray.
void EraMix_Boss_VoltmarHardFollowUpAttackReflectionObjectAction(BossSkill& skill) {
    static constexpr float REFLECTION_OBJECT_DAMAGE_RATIO = 1, REFLECTION_OBJECT_SPEED = 6,
                           REFLECTION_OBJECT_LIFE_TIME = 17, REFLECTION_OBJECT_RADIUS = 1.5f,
                           REFLECTION_OBJECT_ROTATE_SPEED = 0, CREATE_CIRCLE_LIGHTNING_INTERVAL = 2;
    static constexpr int REFLECTION_OBJECT_HIT_CHANCES = 999, CIRCLE_FIRE_AMOUNT = 8, CREATE_LIGHTNING_AMOUNT = 10;
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& ball = Fire(cast,
                          BouncingMultiHit{.Body = "Stages/Projectiles/LightningBall2Radius1_5",
                                           .Radius = REFLECTION_OBJECT_RADIUS,
                                           .Speed = REFLECTION_OBJECT_SPEED,
                                           .RotateSpeed = REFLECTION_OBJECT_ROTATE_SPEED,
                                           .LifeTime = REFLECTION_OBJECT_LIFE_TIME,
                                           .HitChances = REFLECTION_OBJECT_HIT_CHANCES},
                          from, cast.AimFrom(from), cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_RATIO);
        RideEveryRemembering(
            cast, ball,
            {.First = cast.Now, .Duration = REFLECTION_OBJECT_LIFE_TIME, .Period = CREATE_CIRCLE_LIGHTNING_INTERVAL},
            CreatLightningCircleShape(CIRCLE_FIRE_AMOUNT, CREATE_LIGHTNING_AMOUNT));
    });
}

// Circles of eight 5 units about his centre every 0.4 s for 1.2 s; each ball flies from its own place at the hero.
// They are timed from the hit, so a hit later than the close loses the last circle.
void EraMix_Boss_VoltmarHardReflectingCircleProjectileAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 3, CIRCLE_FIRE_AMOUNT = 8;
    static constexpr float FIRE_INTERVAL = 0.4f, CIRCLE_RADIUS = 5, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Ball{.Radius = 0.5f,
                                     .Speed = 12,
                                     .LifeTime = 12,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 0,
                                     .Body = "Stages/Projectiles/LightningBallRedRadius0_5"};
    skill.Play("PeriodicExecutionBegin");
    const Span repeat = skill.Loop("PeriodicExecutionRepeat", FIRE_INTERVAL * FIRE_COUNT);
    skill.Play("PeriodicExecutionEnd");
    skill.Every({.First = repeat.Hit(),
                 .Duration = FIRE_INTERVAL * FIRE_COUNT,
                 .Period = FIRE_INTERVAL,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 centre = cast.Center();
                    for (const Vec2 offset : Ring({.Count = CIRCLE_FIRE_AMOUNT})) {
                        const Vec2 from = centre + offset * CIRCLE_RADIUS;
                        Fire(cast, Ball, from, (cast.TargetPos() - from).Normalized(),
                             cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                    }
                });
}

// Two pikemen anywhere in the arena, with the boss's own weights, raising their shields as they come; the smoke
// rises over each one's circle.
void EraMix_Boss_VoltmarHardSummonAction(BossSkill& skill) {
    static constexpr float SUMMON_TIME = 1;
    static constexpr int SUMMON_AMOUNT = 2;
    static constexpr float SmokeScale = 1.5f;
    static const SummonRecord Pikeman{.Type = CharacterType::EraMix_ElitePingzu,
                                      .InheritWeights = true,
                                      .Strategy = MonsterAIType::ShieldMultipleHorizontalEliteRangeAttackAI};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SUMMON_TIME);
    const Span end = skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SUMMON_AMOUNT, now.Dice());
    skill.After(now.Now, [points, arriveIn = ready.Length() + SUMMON_TIME](Cast& cast) {
        MarkSummons(cast, Pikeman, points, arriveIn);
    });
    skill.After(ready.End + SUMMON_TIME, [points, appear = end.Length()](Cast& cast) {
        const float circle = cast.GetStage().Data().Monsters().Get(Pikeman.Type).ColliderRadius * 1.5f;
        for (const Vec2 point : points) {
            Summon(cast, Pikeman, {point}, appear);
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation("Stages/SkillEffects/SummonChapter4Circle",
                                                                          point, Vec2{circle, circle});
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation("Stages/ETCEffects/SummonSmokeChapter3",
                                                                          point, Vec2{SmokeScale, SmokeScale});
        }
    });
}

}  // namespace

extern const BossRow EraMixVoltmarHardBoss{
    .Name = "EraMix_Boss_VoltmarHard",
    .AIType = MonsterAIType::EraMix_Boss_VoltmarHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_VoltmarHardReflectingCircleProjectileAction",
                EraMix_Boss_VoltmarHardReflectingCircleProjectileAction},
               {"EraMix_Boss_VoltmarHardDashCircleProjectileAction", EraMix_Boss_VoltmarHardDashCircleProjectileAction},
               {"EraMix_Boss_VoltmarHardFollowUpAttackReflectionObjectAction",
                EraMix_Boss_VoltmarHardFollowUpAttackReflectionObjectAction},
               {"EraMix_Boss_VoltmarHardSummonAction", EraMix_Boss_VoltmarHardSummonAction}}};

}  // namespace Vexel

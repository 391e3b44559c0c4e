// The Neo thunderbolt: a charge that ends in a ring of homing and straight lightning balls, twelve rocks that fall
// where they were warned of and burst into stone shards, and a quick stream of bouncing balls down one line. He opens
// the fight, once he sees a hero, with a great stone that rolls about the arena until he falls, turning on the hero
// off every wall and leaving slowing sand behind it.
#include <memory>
#include <vector>

#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The ring leaves from where the charge ended, at the landing clip's hit.
void EarthGuardian_Boss_NeoThunderboltDashCircularFireProjectilesAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 0.8f, DASH_SPEED = 22;
    static constexpr int CIRCLE_FIRE_AMOUNT = 8;
    static constexpr float HOMING_PROJECTILE_DAMAGE_COEFFICIENT = 1, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight RedBall{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                      .Radius = 0.5f,
                                      .Speed = 14,
                                      .Acceleration = 0.1f,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 50,
                                      .RemovableBySpinBlade = false};
    const DashSpan run = skill.Dash({.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarnsAtFirstFrame = true});
    skill.After(run.End + skill.MeasureHit("DashEnd"), [](Cast& cast) {
        FireHomingAndStraightRing(cast, cast.Center(),
                                  {.Count = CIRCLE_FIRE_AMOUNT,
                                   .HomingBall = ThunderboltHomingBall,
                                   .HomingDamageRatio = HOMING_PROJECTILE_DAMAGE_COEFFICIENT,
                                   .StraightBall = RedBall,
                                   .StraightDamageRatio = PROJECTILE_DAMAGE_COEFFICIENT});
    });
}

// The rocks' places are drawn as the skill begins and the rocks made at the summoning clip's hit; each lands 6.7 s
// later and bursts there into six shards from straight up, hurting by the boss's range attack of that moment, or by
// the last he had if he has fallen meanwhile.
void EarthGuardian_Boss_NeoThunderboltDropStoneAction(BossSkill& skill) {
    static constexpr int DROP_STONE_AMOUNT = 12, CIRCLE_FIRE_AMOUNT = 6;
    static constexpr float DROP_STONE_RADIUS = 2, DROP_STONE_INDICATOR_TIME = 6, DROP_STONE_DROP_TIME = 0.7f;
    static constexpr float DROP_STONE_DAMAGE_RATIO = 0.5f, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Straight Shard{.Body = "Stages/Projectiles/Stone_Radius0_4",
                                    .Radius = 0.4f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = true};
    skill.Play("SummonExecutionBegin");
    const Span repeat = skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> createPositions =
        CombatSystem::GetRandomInsideRectPositions(now.Arena(), DROP_STONE_RADIUS, DROP_STONE_AMOUNT, now.Dice());
    skill.After(repeat.Hit(), [createPositions](Cast& cast) {
        for (const Vec2 position : createPositions) {
            auto& rock =
                CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                              .Position = position,
                                                              .Delay = 0,
                                                              .IndicatorTime = DROP_STONE_INDICATOR_TIME,
                                                              .DropTime = DROP_STONE_DROP_TIME,
                                                              .Damage = cast.SpecialAttack() * DROP_STONE_DAMAGE_RATIO,
                                                              .Radius = DROP_STONE_RADIUS});
            RideAtRemembering(cast, rock, {cast.Now + DROP_STONE_INDICATOR_TIME + DROP_STONE_DROP_TIME},
                              [position](Stage& stage, const RememberedBoss& boss, Vec2) {
                                  for (const Vec2 direction : Ring({.Count = CIRCLE_FIRE_AMOUNT}))
                                      Fire(stage, boss, Shard, position, direction,
                                           boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                              });
        }
    });
}

// Twelve balls 0.1 s apart from one cycle of the waiting clip after the wind-up. The first takes the line from the
// eye to the hero's feet, and every ball leaves the boss's middle along it, however the hero moves; a ball due at or
// past the skill's end is lost.
void EarthGuardian_Boss_NeoThunderboltRapidFireReflectionObjectAction(BossSkill& skill) {
    static constexpr int SECTOR_FIRE_COUNT = 12;
    static constexpr float SECTOR_FIRE_INTERVAL = 0.1f, REFLECTION_OBJECT_DAMAGE_RATIO = 1;
    static constexpr Reflecting LaserBall{.Radius = 0.5f,
                                          .Speed = 14,
                                          .LifeTime = 12,
                                          .KnockBack = 0.1f,
                                          .RotateSpeed = 0,
                                          .Body = "Stages/Projectiles/LaserBallRadius0_5"};
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", SECTOR_FIRE_INTERVAL * SECTOR_FIRE_COUNT);
    skill.Play("SingleExecutionEnd");
    auto fireDir = std::make_shared<Vec2>();
    skill.Times({.First = ready.End + skill.Measure("PrepareSingleExecutionRepeat"),
                 .Count = SECTOR_FIRE_COUNT,
                 .Period = SECTOR_FIRE_INTERVAL,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [fireDir](Cast& cast, int) {
                    if (fireDir->SqrMagnitude() == 0)
                        *fireDir = cast.AimFrom(cast.Bone("Laser_eye_attack02"));
                    Fire(cast, LaserBall, cast.Center(), *fireDir,
                         cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_RATIO);
                });
}

// The stone leaves his middle at the hero at the attack's hit and rolls until he falls, going with him. From its next
// frame on it lays a patch of slowing sand where it is every half second.
void EarthGuardian_Boss_NeoThunderboltReflectionFollowUpObjectAction(BossSkill& skill) {
    static constexpr float REFLECTION_OBJECT_DAMAGE_COEFFICIENT = 1, REFLECTION_OBJECT_SPEED = 5;
    static constexpr float REFLECTION_OBJECT_LIFE_TIME = 9999, REFLECTION_OBJECT_RADIUS = 2;
    static constexpr float REFLECTION_OBJECT_ROTATE_SPEED = 720, REFLECTION_OBJECT_ATTACK_PERIOD = 0.25f;
    static constexpr float AREA_EFFECT_CREATE_INTERVAL = 0.5f, AREA_EFFECT_DAMAGE_COEFFICIENT = 0.25f;
    static constexpr float AREA_EFFECT_RADIUS = 2, AREA_EFFECT_INDICATOR_DURATION = 0,
                           AREA_EFFECT_ATTACK_PERIOD = 0.25f;
    static constexpr float AREA_EFFECT_LIFE_TIME = 10, AREA_EFFECT_CREATE_DELAY = 0, AREA_EFFECT_SLOW_DOWN_RATE = 0.5f;
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        auto& stone = CreateReflectionHomingAreaEffectObject(
            cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                       .Target = cast.LastTarget(),
                                       .ObjectRadius = REFLECTION_OBJECT_RADIUS,
                                       .StartPosition = cast.Center(),
                                       .MovingDirection = cast.AimFromCenter(),
                                       .MovingSpeed = REFLECTION_OBJECT_SPEED,
                                       .RotatingSpeed = REFLECTION_OBJECT_ROTATE_SPEED,
                                       .Damage = cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_COEFFICIENT,
                                       .LifeTime = REFLECTION_OBJECT_LIFE_TIME,
                                       .MoveRect = cast.Arena(),
                                       .BodyImagePath = "Stages/Projectiles/Stone_Radius2"},
                              .AttackPeriod = REFLECTION_OBJECT_ATTACK_PERIOD,
                              .IsDisappearOnOwnerDead = true});
        RideEvery(cast, stone,
                  {.First = cast.Now, .Duration = REFLECTION_OBJECT_LIFE_TIME, .Period = AREA_EFFECT_CREATE_INTERVAL},
                  [](Cast& riding, Vec2 at) {
                      CreateSandAreaEffectObject(riding.GetStage(),
                                                 {.Owner = &riding.Owner(),
                                                  .Delay = AREA_EFFECT_CREATE_DELAY,
                                                  .IndicatorDuration = AREA_EFFECT_INDICATOR_DURATION,
                                                  .Damage = riding.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT,
                                                  .AttackPeriod = AREA_EFFECT_ATTACK_PERIOD,
                                                  .LifeTime = AREA_EFFECT_LIFE_TIME,
                                                  .ObjectRadius = AREA_EFFECT_RADIUS,
                                                  .Position = at,
                                                  .SlowMoveSpeedRate = AREA_EFFECT_SLOW_DOWN_RATE});
                  });
    });
}

const SkillDefinition FollowUpStone{"EarthGuardian_Boss_NeoThunderboltReflectionFollowUpObjectAction",
                                    EarthGuardian_Boss_NeoThunderboltReflectionFollowUpObjectAction};

}  // namespace

extern const BossRow NeoThunderboltBoss{
    .Name = "NeoThunderbolt",
    .AIType = MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI,
    .Family = BossFamily::StaticList,
    .FirstWait = 2,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_NeoThunderboltDropStoneAction", EarthGuardian_Boss_NeoThunderboltDropStoneAction},
               {"EarthGuardian_Boss_NeoThunderboltRapidFireReflectionObjectAction",
                EarthGuardian_Boss_NeoThunderboltRapidFireReflectionObjectAction},
               {"EarthGuardian_Boss_NeoThunderboltDashCircularFireProjectilesAction",
                EarthGuardian_Boss_NeoThunderboltDashCircularFireProjectilesAction}},
    .Opening = &FollowUpStone,
    .OpeningAtTarget = true};

}  // namespace Vexel

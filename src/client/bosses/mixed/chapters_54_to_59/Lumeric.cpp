// Lumeric of the mixed-era chapters, and his hard self. Lumeric charges between two lines of lightning, sets four
// lightning balls circling about him that ring out bolts, drops squares of lightning on the hero and calls in two
// steam cars. The hard one charges between quicker strikes, rings the hero with stunning strikes six times over,
// sends four bouncing balls that ring out bolts for 20 s, and sets up a tesla coil.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// A charge that takes its way in its first frame, with a strike to each side of him from its start to its end every
// 0.25 s.
struct FlankingStrikes {
    float Duration = 0;
    // Beside his feet, or beside his centre.
    bool FromFeet = false;
    float Distance = 2;
    float Radius = 0;
    float IndicatorTime = 0;
};
void DashBetweenStrikes(BossSkill& skill, const FlankingStrikes& strikes) {
    static constexpr float DashSpeed = 15, FireDelay = 0.25f, DamageCoefficient = 1;
    skill.Dash({.Speed = DashSpeed,
                .Duration = strikes.Duration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireDelay,
                .ShotsToTheEnd = true,
                .Shot = [strikes](Cast& cast, Vec2 way) {
                    const Vec2 from = strikes.FromFeet ? cast.Feet() : cast.Center();
                    for (const Vec2 side : Sides(way))
                        CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                            {.Owner = &cast.Owner(),
                                                             .AttackPosition = from + side * strikes.Distance,
                                                             .AttackRadius = strikes.Radius,
                                                             .Damage = cast.SpecialAttack() * DamageCoefficient,
                                                             .Delay = 0,
                                                             .IndicatorTime = strikes.IndicatorTime});
                }});
}

void EraMix_Boss_LumericDashSideAreaEffectAction(BossSkill& skill) {
    DashBetweenStrikes(skill, {.Duration = 1, .FromFeet = false, .Distance = 2, .Radius = 2, .IndicatorTime = 1});
}

// Four balls, each circling its own point 8 from his centre (above, left, below and right) at radius 5 from the side
// nearest him, counter-clockwise, for 20 s; each rings out six bolts every 1.5 s.
void EraMix_Boss_LumericSpinMoveCreateCircleProjectileObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, StartRadius = 5, AttackRadius = 1.5f, AreaEffectLifeTime = 20,
                           MaxRadius = 5, CircleFireInterval = 1.5f, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int CircleFireAmount = 6;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 15,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = true};
    skill.Play("PeriodicExecutionBegin2");
    const Span attack = skill.Play("PeriodicExecutionRepeat2");
    skill.Play("PeriodicExecutionEnd2");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        const struct {
            Vec2 Way;
            float StartAngle;
        } balls[] = {{{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, 0}, 0}};
        for (const auto& ball : balls) {
            auto& body = CreateSpinMoveMultiHitObject(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                  .StartPosition = cast.Center() + ball.Way * (MaxRadius + 2 * AttackRadius),
                                  .LifeTime = AreaEffectLifeTime,
                                  .AttackRadius = AttackRadius,
                                  .Spiral = {.StartRadius = StartRadius,
                                             .StartAngle = ball.StartAngle,
                                             .RadiusUpSpeed = 3,
                                             .AngleUpSpeed = 45,
                                             .RadiusUpAcceleration = 1,
                                             .AngleUpAcceleration = 1,
                                             .BodyRotatingSpeed = 0,
                                             .MaxRadius = MaxRadius,
                                             .MaxRadiusUpSpeed = 10,
                                             .MaxAngleUpSpeed = 180},
                                  .BodyPath = "Stages/Projectiles/LightningBall2Radius1_5"});
            RideEveryRemembering(
                cast, body, {.First = cast.Now, .Duration = AreaEffectLifeTime, .Period = CircleFireInterval},
                [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                        Fire(stage, boss, Bolt, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
        }
    });
}

// A square of four strikes about where the hero stands, every 0.25 s from the loop's hit up to and with the end of its
// 1.5 s: seven squares. Neighbouring circles touch. A hit later than the close leaves the last square still to come
// as the skill ends, and it is lost.
void EraMix_Boss_LumericTargetAreaEffectAction(BossSkill& skill) {
    static constexpr int AttackCount = 6;
    static constexpr float CreateInterval = 0.25f, AreaEffectDamageRatio = 1, AreaEffectRadius = 1,
                           IndicatorDuration = 0.25f, Delay = 0.25f;
    skill.Play("PeriodicExecutionBegin");
    const Span squares = skill.Loop("PeriodicExecutionRepeat", CreateInterval * AttackCount);
    skill.Play("PeriodicExecutionEnd");
    skill.Every({.First = squares.Hit(),
                 .Duration = CreateInterval * AttackCount,
                 .Period = CreateInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 at = cast.TargetPos();
                    const float r = AreaEffectRadius;
                    for (const Vec2 corner : {Vec2{r, r}, Vec2{-r, r}, Vec2{-r, -r}, Vec2{r, -r}})
                        CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                            {.Owner = &cast.Owner(),
                                                             .AttackPosition = at + corner,
                                                             .AttackRadius = AreaEffectRadius,
                                                             .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                             .Delay = Delay,
                                                             .IndicatorTime = IndicatorDuration});
                });
}

void EraMix_Boss_LumericSummonAction(BossSkill& skill) {
    CallIn(skill, {.Type = CharacterType::EraMix_EliteSteamCar,
                   .Amount = 2,
                   .HpWeight = 3712.8f,
                   .AttackPowerWeight = 437.5f,
                   .Strategy = MonsterAIType::InvisibleDashAI});
}

void EraMix_Boss_LumericHardDashAndFireDualLightningAction(BossSkill& skill) {
    DashBetweenStrikes(skill, {.Duration = 1, .FromFeet = true, .Distance = 2, .Radius = 1, .IndicatorTime = 0.4f});
}

// Six waves, 0.58 s apart from the end of the first clip, of four stunning strikes on the corners of a square about
// where the hero stands then.
void EraMix_Boss_LumericHardFollowingQuadrantLightningAction(BossSkill& skill) {
    static constexpr int LightningCount = 6;
    static constexpr float LightningInterval = 0.25f, LightningDamageCoefficient = 0.15f, LightningRadius = 1,
                           LightningIndicatorDuration = 0.33f, LightningStunDuration = 0.5f,
                           RepeatDuration = 3.4800003f, CornerDistance = 1.4142135f;
    const Span begin = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", RepeatDuration);
    skill.Play("PeriodicExecutionEnd");
    skill.Times({.First = begin.End,
                 .Count = LightningCount,
                 .Period = LightningInterval + LightningIndicatorDuration,
                 .Strict = true},
                [](Cast& cast, int) {
                    for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}})
                        CreateStunningLightningAreaEffectObject(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .AttackPosition = cast.TargetPos() + way.Rotated(45) * CornerDistance,
                                              .AttackRadius = LightningRadius,
                                              .Damage = cast.SpecialAttack() * LightningDamageCoefficient,
                                              .Delay = 0,
                                              .IndicatorDuration = LightningIndicatorDuration,
                                              .StunDuration = LightningStunDuration});
                });
}

// Four balls along the diagonals from his feet bounce about the arena for 20 s, his death or not, each ringing out
// six bolts at once and every 2 s after: ten rings a ball. The rings after his death hit with the power he last had.
void EraMix_Boss_LumericHardSpinAreaEffectAction(BossSkill& skill) {
    static constexpr int ReflectionObjectAmount = 4, ProjectileAmount = 6, FireProjectileInterval = 2;
    static constexpr float ReflectionObjectLifeTime = 20, ReflectionObjectDamageCoefficient = 1,
                           ProjectileDamageCoefficient = 0.5f;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 15,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = true};
    const Span begin = skill.Play("PeriodicExecutionBegin2");
    skill.Play("PeriodicExecutionRepeat2");
    skill.Play("PeriodicExecutionEnd2");
    skill.After(begin.End, [](Cast& cast) {
        std::vector<float> rings;
        for (int k = 0; k < static_cast<int>(ReflectionObjectLifeTime); k += FireProjectileInterval)
            rings.push_back(cast.Now + static_cast<float>(k));
        for (int i = 0; i < ReflectionObjectAmount; ++i) {
            auto& ball = CreateReflectionAreaEffectMultiHitObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .ObjectRadius = 1.5f,
                                           .StartPosition = cast.Feet(),
                                           .MovingDirection = Vec2{1, 0}.Rotated(90 * static_cast<float>(i) + 45),
                                           .MovingSpeed = 7,
                                           .RotatingSpeed = 30,
                                           .Damage = cast.SpecialAttack() * ReflectionObjectDamageCoefficient,
                                           .LifeTime = ReflectionObjectLifeTime,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/Projectiles/LightningBall2Radius1_5"},
                                  .IsDisappearOnOwnerDead = false});
            RideAtRemembering(cast, ball, rings, [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                for (const Vec2 direction : Ring({.Count = ProjectileAmount, .From = {1, 0}}))
                    Fire(stage, boss, Bolt, at, direction, boss.SpecialAttack() * ProjectileDamageCoefficient);
            });
        }
    });
}

// One tesla coil at a random point of the arena, on a summoning ground that shows from the start to the skill's end.
void EraMix_Boss_LumericHardSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 0.5f, GroundScale = 0.3f;
    const float endLength = skill.Measure("SummonExecutionEnd");
    const SummonRecord coil{.Type = CharacterType::EraMix_EliteTeslaCoil,
                            .HpWeight = 8700,
                            .AttackPowerWeight = 1700,
                            .MarkerRadius = -1,
                            .AppearTime = endLength,
                            .Strategy = MonsterAIType::TurretReflectionRangeAttackAI};
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), 1, now.Dice());
    for (const Vec2 point : points)
        MarkSummonGround(skill, point, GroundScale, SummonTime + endLength);
    SummonAt(skill, begin.End + SummonTime, coil, points);
}

}  // namespace

extern const BossRow EraMixLumericBoss{
    .Name = "EraMix_Boss_Lumeric",
    .AIType = MonsterAIType::EraMix_Boss_LumericAI,
    .Family = BossFamily::StaticList,
    .FirstWait = 1.5f,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_Boss_LumericDashSideAreaEffectAction", EraMix_Boss_LumericDashSideAreaEffectAction},
               {"EraMix_Boss_LumericSpinMoveCreateCircleProjectileObjectAction",
                EraMix_Boss_LumericSpinMoveCreateCircleProjectileObjectAction},
               {"EraMix_Boss_LumericTargetAreaEffectAction", EraMix_Boss_LumericTargetAreaEffectAction},
               {"EraMix_Boss_LumericSummonAction", EraMix_Boss_LumericSummonAction}}};

extern const BossRow EraMixLumericHardBoss{
    .Name = "EraMix_Boss_LumericHard",
    .AIType = MonsterAIType::EraMix_Boss_LumericHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.4f,
    .Skills = {{"EraMix_Boss_LumericHardDashAndFireDualLightningAction",
                EraMix_Boss_LumericHardDashAndFireDualLightningAction},
               {"EraMix_Boss_LumericHardSpinAreaEffectAction", EraMix_Boss_LumericHardSpinAreaEffectAction},
               {"EraMix_Boss_LumericHardFollowingQuadrantLightningAction",
                EraMix_Boss_LumericHardFollowingQuadrantLightningAction},
               {"EraMix_Boss_LumericHardSummonAction", EraMix_Boss_LumericHardSummonAction}}};

// The hard Lumeric of the dungeon fights with the mixed-era Lumeric's skills but the summons.
extern const BossRow DungeonLumericHardBoss{
    .Name = "Dungeon_Boss_LumericHard",
    .AIType = MonsterAIType::Dungeon_Boss_LumericHardAI,
    .Family = BossFamily::StaticList,
    .FirstWait = 1.5f,
    .CoolTime = 1,
    .Skills = {EraMixLumericBoss.Skills[0], EraMixLumericBoss.Skills[1], EraMixLumericBoss.Skills[2]}};

}  // namespace Vexel

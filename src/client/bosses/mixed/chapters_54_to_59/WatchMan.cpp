// The watchman of the mixed-era chapters: his steampunk dash, thirty bullets that fly into the arena from beyond all
// four sides after a warning line each, and bouncing wheels that burst into spiralling wrenches.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow WatchManBoss;

namespace {

void WatchManDashReflectionObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, WatchManBoss, "WatchManDashReflectionObjectAction");
}

// Each bullet starts 10 to 15 beyond a random side and flies at a random point of the arena; the lines show at once
// and the bullets all leave together as the looping clip's own length has passed, whatever time the loop is given,
// so a loop longer than that time and the close leaves them still to come as the skill ends, and they are lost.
void EraMix_Boss_WatchManConcentratedProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 30;
    static constexpr float AttackAnimationDuration = 1, DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_3",
                                     .Radius = 0.3f,
                                     .Speed = 25,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 100,
                                     .RemovableBySpinBlade = false};
    const Span ready = skill.Play("SummonExecutionBegin");
    const float warning = ready.Length() + skill.Measure("SummonExecutionRepeat");
    skill.Loop("SummonExecutionRepeat", AttackAnimationDuration);
    skill.Play("SummonExecutionEnd");
    FireAcrossTheArena(skill, {.Amount = ProjectileAmount,
                               .Shot = Bullet,
                               .WarnAt = skill.Start(),
                               .WarnFor = warning,
                               .WarnsInBegin = true,
                               .FireAt = skill.Start() + warning,
                               .IfLate = LateStep::Dropped,
                               .DamageCoefficient = DAMAGE_COEFFICIENT});
}

// A wheel at the hit of each of the four throws, and a fifth as far into the close when the close still runs then,
// lost otherwise; each aims anew. A wheel rolls for 1.5 s, or until it touches someone, and bursts into eight wrenches
// turning clockwise.
void EraMix_Boss_WatchManReflectionSpinMoveObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 4, SpinMoveObjectAmount = 8;
    static constexpr float ReflectionObjectDamageRatio = 1, SpinMoveObjectDamageRatio = 1;
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span throws = skill.LoopTimes("SingleExecutionAction", FireCount);
    skill.Play("SingleExecutionEnd");
    const std::optional<float> period = skill.PositivePeriod(throws.Period, "the length of \"SingleExecutionAction\"");
    if (!period)
        return;
    skill.Every({.First = throws.Hit(), .Duration = throws.Length(), .Period = *period, .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    CreateReflectionSplitSpinMoveObjectAreaEffectObject(
                        cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                                   .ObjectRadius = 1.1f,
                                                   .StartPosition = cast.Center(),
                                                   .MovingDirection = cast.AimFromCenter(),
                                                   .MovingSpeed = 5,
                                                   .RotatingSpeed = 720,
                                                   .Damage = cast.SpecialAttack() * ReflectionObjectDamageRatio,
                                                   .LifeTime = 1.5f,
                                                   .MoveRect = cast.Arena(),
                                                   .BodyImagePath = "Stages/Projectiles/WheelRadius1_1"},
                                          .SpinMoveObjectAmount = SpinMoveObjectAmount,
                                          .SpinMoveObjectDamage = cast.SpecialAttack() * SpinMoveObjectDamageRatio,
                                          .SpinMoveObjectCreateDistance = 1.5f,
                                          .SpinMoveObjectRadius = 0.5f,
                                          .SpinMoveObjectLifeTime = 5,
                                          .Spiral = {.RadiusUpSpeed = 3,
                                                     .AngleUpSpeed = 45,
                                                     .RadiusUpAcceleration = 1,
                                                     .AngleUpAcceleration = 1,
                                                     .BodyRotatingSpeed = 0,
                                                     .MaxRadius = 4,
                                                     .MaxRadiusUpSpeed = 3,
                                                     .MaxAngleUpSpeed = 180},
                                          .IsSpinMoveObjectLeftRotate = false,
                                          .SpinMoveObjectBodyPath = "Stages/Projectiles/WrenchProjectileRadius0_5"});
                });
}

}  // namespace

extern const BossRow EraMixWatchManBoss{
    .Name = "EraMix_Boss_WatchMan",
    .AIType = MonsterAIType::EraMix_Boss_WatchManAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {
        {"WatchManDashReflectionObjectAction", WatchManDashReflectionObjectAction},
        {"EraMix_Boss_WatchManReflectionSpinMoveObjectAction", EraMix_Boss_WatchManReflectionSpinMoveObjectAction},
        {"EraMix_Boss_WatchManConcentratedProjectileAction", EraMix_Boss_WatchManConcentratedProjectileAction}}};

}  // namespace Vexel

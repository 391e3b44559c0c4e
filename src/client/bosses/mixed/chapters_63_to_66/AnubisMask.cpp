// The Anubis masks of the mixed-era chapters. Both strike round themselves with a wide blow that sends six splitting
// stones out in a ring. The first charges while fifteen ice rocks fall one after another about the arena, and fires
// two volleys of curved rows to four sides; the second charges throwing stones to both sides, and throws two stones
// that burst into spiralling rings.
#include <cmath>
#include <numbers>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// A stone to each side of the charge, the left first, every quarter second of it, its end included.
void EraMixAnubisMask2DashReflectionObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 12, FireInterval = 0.25f, ReflectionObjectDamageRatio = 1;
    static constexpr Reflecting Stone{.Radius = 0.5f,
                                      .Speed = 12,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720,
                                      .Body = "Stages/Projectiles/Stone_Radius0_5"};
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack_ready",
                .Move = "attack",
                .Landing = "idle",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireInterval,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, Stone, cast.Center(), side, cast.SpecialAttack() * ReflectionObjectDamageRatio);
                }});
}

// Two stones 22.5 degrees to either side of the aim. A stone that hits someone hurts them and bursts there; one that
// flies its 8 units bursts where it stops. Either way once, into eight stones spiralling out clockwise.
void EraMixAnubisMask2SplitSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, DAMAGE_COEFFICIENT = 2;
    static constexpr FanShape Fan{.Count = 2, .Sector = 90};
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 5,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 8,
                                    .RemovableBySpinBlade = false};
    static const ShotHandlers Bursts = BurstingInto({.Ring = {.Body = "Stages/Projectiles/Stone_Radius0_4",
                                                              .Count = 8,
                                                              .AttackRadius = 0.4f,
                                                              .LifeTime = 9,
                                                              .Spiral = SlowSpiral},
                                                     .DamageRatio = DAMAGE_COEFFICIENT,
                                                     .Mirrored = true,
                                                     .TouchHurts = true,
                                                     .AtTheShot = true});
    skill.Play("attacK2_ready");
    const Span attack = skill.Play("attacK2");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Stone, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT, Bursts);
    });
}

// Fifteen rocks on spread-out points chosen as the skill begins, warned one after another 0.1 s apart from its start
// and landing 3 s after their warnings, while he charges.
void EraMixAnubisMaskDashRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 15;
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1.5f, DashSpeed = 15, DashEndWaitDuration = 0.2f,
                           AreaEffectRadius = 2, IndicatorDuration = 3, AreaEffectDelay = 0.1f;
    std::vector<Vec2> positions = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);
    skill.Times({.First = skill.Start(),
                 .Count = static_cast<int>(positions.size()),
                 .Period = AreaEffectDelay,
                 .Strict = true},
                [positions](Cast& cast, int index) {
                    DropBlinkingIceRock(cast, positions[static_cast<std::size_t>(index)], AreaEffectRadius,
                                        IndicatorDuration, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                });
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "attack_ready",
                                     .Move = "attack",
                                     .Landing = "idle",
                                     .WarnsAtFirstFrame = true});
    skill.SetLength(run.End - skill.Start() + DashEndWaitDuration);
}

// The blow of 8 round his centre at the attack's hit, warned until then; the six stones leave from there first, each
// splitting into eight after 10 units, and the burst's picture shows where the blow fell.
void EraMixAnubisMaskMeleeAttackSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1,
                           MELEE_DAMAGE_COEFFICIENT = 1, MeleeAttackRadius = 8, EndWaitDuration = 0.2f;
    static constexpr Splitting Stone{.Type = AreaEffectType::EraMixAnubisMaskSplitObject,
                                     .Radius = 1,
                                     .Speed = 10,
                                     .Bounces = false,
                                     .AliveDistance = 10,
                                     .Shards = {.Amount = 8,
                                                .Radius = 0.5f,
                                                .Speed = 15,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = true}};
    Engine::Node& burst = skill.Hold("Stages/AreaEffects/Egypt_BossAnubisMask_eff2");
    if (auto* rig = burst.FindComponent<Engine::Rig>())
        rig->SetAnimation(0, "attacK2_effu", false);
    burst.SetActive(false);
    const Span ready = skill.Play("attacK2_ready");
    const Span attack = skill.Play("attacK2");
    skill.Play("idle");
    skill.SetLength(ready.Length() + attack.Length() + EndWaitDuration);
    skill.After(skill.Start(), [warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRadius, warnFor);
    });
    skill.After(attack.Hit(), [&burst](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = 6}))
            Fire(cast, Stone, centre, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
        const CircularTargetArea area(cast.Center(), MeleeAttackRadius);
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = area.Center,
                                       .KnockBackPower = 0});
        burst.SetPosition(area.Center);
        burst.SetActive(true);
    });
}

// Four sides a quarter turn apart from the direction turned by 90 degrees; each side is four shots flying in parallel
// from points on an arc of 10 about a point 10 behind him, so its front is curved.
void TrySquareFiringTypeSectorArc(const Cast& cast, Vec2 from, Vec2 direction) {
    static constexpr int SideProjectileAmount = 4;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, ProjectileRadius = 0.7f;
    static constexpr Straight Shot{.Body = "Stages/Projectiles/BossRa_ProjectileRadius0_7",
                                   .Radius = ProjectileRadius,
                                   .Speed = 15,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 75,
                                   .RemovableBySpinBlade = false};
    const float theta = std::atan2(direction.Y, direction.X) * 180 / std::numbers::pi_v<float>;
    const float beta = 2 * ProjectileRadius * 1.2f / 10 * 180 / std::numbers::pi_v<float>;
    for (int k = 0; k < 4; ++k) {
        const Vec2 v = Vec2{0, 1}.Rotated(theta + 90.0f * static_cast<float>(k));
        for (int j = 1 - SideProjectileAmount; j <= SideProjectileAmount - 1; j += 2) {
            const Vec2 w = v.Rotated(static_cast<float>(j) / 2 * beta);
            Fire(cast, Shot, from - v * 10 + w * 10, v, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        }
    }
}

// The first volley along the axes at the first attack's hit, the second along the diagonals at the next.
void EraMixAnubisMaskMultiProjectileAction(BossSkill& skill) {
    static constexpr float EndWaitDuration = 0.3f;
    const Span ready = skill.Play("attacK2_ready");
    const Span attacks = skill.LoopTimes("attacK2", 2);
    skill.Play("idle");
    skill.SetLength(ready.Length() + attacks.Length() + EndWaitDuration);
    skill.After(attacks.Hit(0), [](Cast& cast) { TrySquareFiringTypeSectorArc(cast, cast.Center(), {0, 1}); });
    skill.After(attacks.Hit(1), [](Cast& cast) {
        TrySquareFiringTypeSectorArc(cast, cast.Center(), Vec2{0, 1}.Rotated(45));
    });
}

}  // namespace

extern const BossRow EraMixAnubisMaskBoss{
    .Name = "EraMix_AnubisMask",
    .AIType = MonsterAIType::EraMix_AnubisMaskAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixAnubisMaskDashRandomAreaEffectAction", EraMixAnubisMaskDashRandomAreaEffectAction},
               {"EraMixAnubisMaskMeleeAttackSplitObjectAction", EraMixAnubisMaskMeleeAttackSplitObjectAction},
               {"EraMixAnubisMaskMultiProjectileAction", EraMixAnubisMaskMultiProjectileAction}}};

extern const BossRow EraMixAnubisMask2Boss{
    .Name = "EraMix_AnubisMask2",
    .AIType = MonsterAIType::EraMix_Boss_AnubisMask2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixAnubisMaskMeleeAttackSplitObjectAction", EraMixAnubisMaskMeleeAttackSplitObjectAction},
               {"EraMixAnubisMask2SplitSpinMoveObjectAction", EraMixAnubisMask2SplitSpinMoveObjectAction},
               {"EraMixAnubisMask2DashReflectionObjectAction", EraMixAnubisMask2DashReflectionObjectAction}}};

}  // namespace Vexel

// Rongbao of the mixed-era chapters, second series: four rings of slashes that close on the hero, half of them
// homing; two long dashes that throw bouncing fireballs to both sides; and three rings of falling rocks that close in
// on where the hero stood.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/ClosingRings.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Sixteen slashes 4 out from his centre, each flying at the hero from its own spot: the even ones straight, then the
// odd ones homing. Each ring aims anew.
void EraMix_Boss_RongbaoCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 4, CircleFireAmount = 16;
    static constexpr float CircleRadius = 4, ProjectileDamageCoefficient = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 12,
                                    .Acceleration = 1,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    static constexpr Homing HomingSlash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                                        .Radius = 0.5f,
                                        .Speed = 12,
                                        .HomingPower = 1.5f,
                                        .LifeTime = 9};
    skill.Play("PeriodicExecutionBegin");
    const Span rings = skill.LoopTimes("PeriodicExecutionRepeat", FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(rings, [](Cast& cast, int) {
        const std::vector<Vec2> ring = Ring({.Count = CircleFireAmount});
        const float damage = cast.RangeAttack() * ProjectileDamageCoefficient;
        for (int parity : {0, 1})
            for (std::size_t k = parity; k < ring.size(); k += 2) {
                const Vec2 from = cast.Center() + ring[k] * CircleRadius;
                if (parity == 0)
                    Fire(cast, Slash, from, cast.AimFrom(from), damage);
                else
                    Fire(cast, HomingSlash, from, cast.AimFrom(from), damage);
            }
    });
}

// Each dash takes its way in its first frame, its run clip one slowed pass over it; the fireballs leave at 0, 0.5, 1
// and 1.5 s into it, left then right.
void EraMix_Boss_RongbaoDashProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 15, DashDuration = 1.5f, FireInterval = 0.5f, ProjectileDamageCoefficient = 0.5f;
    static constexpr Reflecting Fireball{.Radius = 0.4f,
                                         .Speed = 12,
                                         .LifeTime = 8,
                                         .KnockBack = 0.1f,
                                         .RotateSpeed = 0,
                                         .Body = "Stages/Projectiles/FireBallSmall_Radius0_5"};
    for (int i = 0; i < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .MoveClip = DashMove::OnePassOverTheRun,
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = FireInterval,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2 way) {
                        for (const Vec2 side : Sides(way))
                            Fire(cast, Fireball, cast.Center(), side,
                                 cast.SpecialAttack() * ProjectileDamageCoefficient);
                    }});
}

// Rings of radius 12, 8 and 4 about where the hero's centre was at the first ring, 0.5 s apart from the outside in; a
// centre at the very origin counts as not yet taken. The last ring comes a second after the hit: when the rest of the
// clips are shorter, it is lost.
void EraMix_Boss_RongbaoOutsideInAreaEffectAction(BossSkill& skill) {
    static constexpr int DropCount = 3, DropAmount = 8;
    static constexpr float DropDelay = 0.5f, DropStoneTime = 0.5f, DropStoneIndicatorDuration = 1, DropStoneRadius = 2,
                           DropStoneDiameter = 4, DropStoneDamageRatio = 1;
    skill.Play("PeriodicExecutionBegin");
    const Span repeat = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    CloseInRings(skill,
                 {.First = repeat.Hit(),
                  .Interval = DropDelay,
                  .Count = DropCount,
                  .Members = DropAmount,
                  .Spacing = DropStoneDiameter,
                  .IfLate = LateStep::Dropped},
                 [](Cast& cast, Vec2 at) {
                     CreateFallingRockAreaEffect(cast.GetStage(),
                                                 {.Owner = &cast.Owner(),
                                                  .Position = at,
                                                  .Delay = 0,
                                                  .IndicatorTime = DropStoneIndicatorDuration,
                                                  .DropTime = DropStoneTime,
                                                  .Damage = cast.SpecialAttack() * DropStoneDamageRatio,
                                                  .Radius = DropStoneRadius});
                 });
}

}  // namespace

extern const BossRow EraMixRongbaoBoss{
    .Name = "EraMix_Boss_Rongbao",
    .AIType = MonsterAIType::EraMix_Boss_RongbaoAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.3f,
    .Skills = {{"EraMix_Boss_RongbaoDashProjectileAction", EraMix_Boss_RongbaoDashProjectileAction},
               {"EraMix_Boss_RongbaoCircleProjectileAction", EraMix_Boss_RongbaoCircleProjectileAction},
               {"EraMix_Boss_RongbaoOutsideInAreaEffectAction", EraMix_Boss_RongbaoOutsideInAreaEffectAction}}};

}  // namespace Vexel

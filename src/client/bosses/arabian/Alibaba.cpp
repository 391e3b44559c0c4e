// Alibaba: three warned dashes in a row, each aimed anew at the hero, and three quick fans of red slashes.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"

namespace Vexel {
namespace {

// Each dash is warned by a lane that lasts until it starts: the wind-up before the first, a stop before the others.
// The direction is taken in the dash's own first frame.
void AlibabaMultiDashAction(BossSkill& skill) {
    static constexpr float DashSpeed = 20, DashDuration = 1.5f;
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "DashBegin",
                .Landing = nullptr,
                .WarnsAtFirstFrame = true});
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Ready = "DashEnd", .Landing = nullptr});
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Ready = "DashEnd", .Landing = "DashEnd2"});
}

// From the attack's hit, three fans of three slashes 0.2 s apart, each aimed from the centre at the hero then.
void AlibabaSectorProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, ProjectileFirePeriod = 0.2f;
    static constexpr int ProjectileFireCount = 3;
    static constexpr FanShape Sector{.Count = 3, .Sector = 60};
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .HitChances = 1,
                                    .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.Times({.First = attack.Hit(), .Count = ProjectileFireCount, .Period = ProjectileFirePeriod, .Strict = true},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    for (const Vec2 direction : CentredFan((cast.TargetPos() - from).Normalized(), Sector))
                        Fire(cast, Slash, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                });
}

}  // namespace

extern const BossRow AlibabaBoss{
    .Name = "Alibaba",
    .AIType = MonsterAIType::Arabian_AlibabaAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"AlibabaMultiDashAction", AlibabaMultiDashAction},
               {"AlibabaSectorProjectileAction", AlibabaSectorProjectileAction}},
};

}  // namespace Vexel

// The triceratops: one charge and a flourish of slashes, its warning reaching further once it is below half its
// hit points, and a ring of sixteen thorns from its horn.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

void TriceratopsDashAction(BossSkill& skill) {
    static constexpr float DashSpeed = 15, DashDuration = 1;
    static constexpr float AccelDashSpeed = 25, AccelDashDuration = 0.7f;
    static constexpr int SlashCount = 3;
    // Decided as the charge starts, and only the look and the warning change: the run is the same.
    const bool isAccel = skill.Owner().CurrentHP() < 0.5f * skill.Owner().MaxHP();
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack_ready",
                .Move = isAccel ? "attack2" : "attack",
                .Frames = DashFrames::ThroughEnd,
                .Landing = "attack_randing",
                .Aim = DashAim::WindUp,
                .Warning = DashWarning::RectangleAndArrow,
                .WarnsAtFirstFrame = true,
                .WarningWidth = 1.5f,
                .WarningLength = isAccel ? AccelDashSpeed * AccelDashDuration : DashSpeed * DashDuration});
    skill.LoopTimes("slash", SlashCount);
}

void TriceratopsProjectileAction(BossSkill& skill) {
    static constexpr FanShape Ring{.Count = 16, .Sector = 360};
    static constexpr Straight Thorn{.Body = "Stages/Projectiles/fx_thorn_misile",
                                    .Radius = 0.1f,
                                    .Speed = 7,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 30};
    const float damage = skill.Owner().RangeAttackPower();
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.At(attack.Hit(), [damage](Cast& cast) {
        const Vec2 horn = cast.Bone("power");
        for (const Vec2 direction : FloorFan({0, 1}, Ring))
            GrowIn(Fire(cast, Thorn, horn, direction, damage).GetNode(), 0.75f);
    });
}

}  // namespace

extern const BossRow TriceratopsBoss{
    .Name = "Triceratops",
    .AIType = MonsterAIType::TriceratopsAI,
    .Skills = {{"DashSkill", TriceratopsDashAction}, {"ProjectileSkill", TriceratopsProjectileAction}}};

}  // namespace Vexel

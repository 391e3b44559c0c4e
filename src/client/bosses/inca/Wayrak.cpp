// Wayrak: a run at the hero that sheds a ring of eight slashes every half second, and an aimed fan of five slashes.
// Each slash hurts by his attack power as it leaves.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_5",
                         .Radius = 0.5f,
                         .Speed = 10,
                         .Acceleration = 1,
                         .KnockBack = 0.1f,
                         .RemovableBySpinBlade = true};

// 1.5 s at 20 with a ring at 0, 0.5 and 1.0 s of the run; none at its end.
void WayrakDashProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 8;
    skill.Dash({.Speed = 20,
                .Duration = 1.5f,
                .Ready = "attack01_ready",
                .Move = "attack01_dash",
                .Landing = "attack01_end",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = 0.5f,
                .Shot = [](Cast& cast, Vec2) {
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        Fire(cast, Slash, cast.Center(), direction, cast.RangeAttack());
                }});
}

// Five slashes 12 degrees apart at the hero's body, at the hit of the slash.
void WayrakProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 5;
    static constexpr float SectorAngle = 60;
    skill.Play("attack01_slash_ready");
    skill.Play("attack01_slash_ready_idle");
    const Span attack = skill.Play("attack01_slash");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 aim = (cast.TargetCenter() - cast.Center()).Normalized();
        for (const Vec2 direction : CentredFan(aim, {.Count = ProjectileAmount, .Sector = SectorAngle}))
            Fire(cast, Slash, cast.Center(), direction, cast.RangeAttack());
    });
}

}  // namespace

extern const BossRow WayrakBoss{.Name = "Inca_BossWayrak",
                                .AIType = MonsterAIType::IncaWayrakAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"WayrakDashProjectileAction", WayrakDashProjectileAction},
                                           {"WayrakProjectileAction", WayrakProjectileAction}}};

}  // namespace Vexel

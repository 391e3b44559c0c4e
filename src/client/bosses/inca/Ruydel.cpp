// Ruydel: three slashes at the hero on the beats of his swing, a fan of three fireballs that burst into rings, and
// three runs from one wind-up under the flame he carries.
#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* DashEffectPath = "Stages/Characters/SkeletalSkeletons/Inca/Inca_BossRuydel/Inca_BossRuydel_eff";

// One slash from his centre at where the hero stands, at each of "hit1", "hit2" and "hit3" of the swing.
void RuydelProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlash2Radius0_9",
                                    .Radius = 0.9f,
                                    .Speed = 12,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack01_ready");
    skill.Play("attack01_ready_idle");
    const Span attack = skill.Play("attack02");
    for (const char* beat : {"hit1", "hit2", "hit3"})
        skill.After(attack.Event(beat), [](Cast& cast) {
            Fire(cast, Slash, cast.Center(), cast.AimFromCenter(), cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
}

// Three fireballs 40 degrees apart at the hero; each bursts into eight on a hit, at the arena's edge or after 30 units.
void RuydelSplitObjectAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 3, SplitedProjectileAmount = 8;
    static constexpr float SectorAngle = 120;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Fireball{.Type = AreaEffectType::RuydelSplitObject,
                                        .Radius = 1,
                                        .Speed = 10,
                                        .Bounces = false,
                                        .AliveDistance = 30,
                                        .Shards = {.Amount = SplitedProjectileAmount,
                                                   .Radius = 0.5f,
                                                   .Speed = 10,
                                                   .Acceleration = 1,
                                                   .KnockBack = 0.1f,
                                                   .AliveDistance = 50,
                                                   .RemovableBySpinBlade = true}};
    skill.Play("attack01_ready");
    skill.Play("attack01_ready_idle");
    const Span attack = skill.Play("attack01");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction :
             CentredFan(cast.AimFromCenter(), {.Count = ProjectileAmount, .Sector = SectorAngle}))
            Fire(cast, Fireball, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// The flame art faces the other way from the body: it is mirrored when the hero, or the run, goes right.
void MirrorFlame(Engine::Node& flame, float towardsX) {
    flame.GetComponent<Engine::Rig>().ScaleX = towardsX < 0 ? -1 : 1;
}

// One wind-up, then three runs of 1.2 s at 18, each after a stand as long as the wind-up in which he aims with the
// run still looping; the flame shows from the first run's start to the last one's end.
void RuydelDashAction(BossSkill& skill) {
    static constexpr float DashCount = 3, DashSpeed = 18, DashDuration = 1.2f;
    Engine::Node& flame = skill.HoldOnBoss(DashEffectPath);
    const float windUp = skill.Measure("attack03_ready");
    float flameFrom = 0, flameTo = 0;
    for (int i = 0; static_cast<float>(i) < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                         .Duration = DashDuration,
                                         .Ready = i == 0 ? "attack03_ready" : "attack03_dash",
                                         .ReadyTime = i == 0 ? 0 : windUp,
                                         .Move = "attack03_dash",
                                         .Landing = static_cast<float>(i + 1) < DashCount ? nullptr : "attack03_finish",
                                         .WarnsAtFirstFrame = true});
        skill.After(run.Start - windUp,
                    [&flame](Cast& cast) { MirrorFlame(flame, cast.TargetPos().X - cast.Feet().X); });
        skill.After(run.Start, [&flame, way = run.Direction](Cast&) { MirrorFlame(flame, way->X); });
        flameFrom = i == 0 ? run.Start : flameFrom;
        flameTo = run.End;
    }
    skill.After(flameFrom, [&flame](Cast&) {
        flame.SetActive(true);
        flame.GetComponent<Engine::Rig>().SetAnimation(0, "attack03_dash", true);
    });
    skill.After(flameTo, [&flame](Cast&) { flame.SetActive(false); });
}

}  // namespace

extern const BossRow RuydelBoss{.Name = "IncaRuydel",
                                .AIType = MonsterAIType::IncaRuydelAI,
                                .Family = BossFamily::StaticList,
                                .CoolTime = 1.5f,
                                .Skills = {{"RuydelProjectileAction", RuydelProjectileAction},
                                           {"RuydelSplitObjectAction", RuydelSplitObjectAction},
                                           {"RuydelDashAction", RuydelDashAction}}};

}  // namespace Vexel

// The battering ram: a ram across the arena that throws out rings of arrows, one great homing weight launched to the
// side it faces, and two fans of arrows from its two slits.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr Straight Arrow{.Body = "Stages/Projectiles/ArrowRadius0_3",
                         .Radius = 0.3f,
                         .Speed = 15,
                         .Acceleration = 1,
                         .KnockBack = 0.1f,
                         .AliveDistance = 30,
                         .RemovableBySpinBlade = false};

// A ram of 2 s at 12 along the way taken as it winds up, shown by a strip twice its touch wide; from its start a ring
// of eight arrows leaves its centre every 0.5 s, four in all. The ramming clip plays once and the finish follows it
// while the ram still runs.
void BatteringRamProjectileDashAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, DashDuration = 2, DashSpeed = 12,
                           ProjectileFirePeriod = 0.5f;
    static constexpr int ProjectileAmount = 8;
    static constexpr Straight RingArrow = [] {
        Straight arrow = Arrow;
        arrow.Radius = 0.4f;
        return arrow;
    }();
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack01_ready",
                .Move = "attack01",
                .MoveClip = DashMove::PlaysOnce,
                .Landing = "attack01_finish",
                .Aim = DashAim::WindUp,
                .Warning = DashWarning::Strip,
                .WarnsAtFirstFrame = true,
                .WarningWidth = 2,
                .ShotPeriod = ProjectileFirePeriod,
                .Shot = [](Cast& cast, Vec2) {
                    for (const Vec2 way : Ring({.Count = ProjectileAmount}))
                        Fire(cast, RingArrow, cast.Center(), way, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                }});
}

// As the attack begins, a weight leaves its head to the side its body faces, whatever side the hero is on, and turns
// towards the hero as it goes; its picture is flipped on the way left so that it is not upside down.
void BatteringRamHomingObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Homing Weight{.Body = "Stages/Projectiles/BatteringHomingObject",
                                   .Radius = 1.2f,
                                   .Speed = 8,
                                   .HomingPower = 3,
                                   .LifeTime = 8,
                                   .HitChances = 999,
                                   .FacesItsWay = true};
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02");
    skill.After(attack.Start, [](Cast& cast) {
        const bool left =
            static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX > 0;
        auto& weight =
            Fire(cast, Weight, cast.Bone("weight2"), {left ? -1.0f : 1.0f, 0}, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        weight.GetNode().SetLocalScale({1, left ? -1.0f : 1.0f});
    });
}

// At each shot's hit, three arrows 15 degrees apart from its slit at where the hero stands.
void BatteringRamProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Sector{.Count = 3, .Sector = 45};
    skill.Play("attack03_ready");
    const Span first = skill.Play("attack03_fire1");
    const Span second = skill.Play("attack03_fire2");
    skill.Play("attack03_finish");
    for (const auto& [span, bone] : {std::pair{first, "a_arrow"}, std::pair{second, "a_arrow2"}})
        skill.After(span.Hit(), [bone](Cast& cast) {
            const Vec2 from = cast.Bone(bone);
            for (const Vec2 way : CentredFan(cast.AimFrom(from), Sector))
                Fire(cast, Arrow, from, way, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
}

}  // namespace

extern const BossRow BatteringRamBoss{.Name = "BatteringRamAIStrategy",
                                      .AIType = MonsterAIType::Crusades_BatteringRamAI,
                                      .Family = BossFamily::StaticList,
                                      .CoolTime = 1.5f,
                                      .Skills = {{"BatteringRamProjectileDashAction", BatteringRamProjectileDashAction},
                                                 {"BatteringRamHomingObjectAction", BatteringRamHomingObjectAction},
                                                 {"BatteringRamProjectileAction", BatteringRamProjectileAction}}};

}  // namespace Vexel

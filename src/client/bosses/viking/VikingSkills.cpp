#include "client/bosses/viking/VikingSkills.h"

#include "client/bosses/kit/Directions.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/BossSpears.h"
#include "client/stage/area_effects/monster/ReflectionAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

void FireReflectingFan(const Cast& cast, const ReflectingFan& fan, Vec2 from, Vec2 direction, float damage) {
    for (const Vec2 member : CentredFan(direction, {.Count = fan.Count, .Sector = fan.Sector}))
        GrowIn(Fire(cast, fan.Body, from, member, damage).GetNode(), fan.SizeUp);
}

Span SideProjectileDash(BossSkill& skill, const Straight& shot, float damage) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 15;
    static constexpr float ProjectilePeriod = 0.4f;
    return skill.Dash({.Speed = DashSpeed,
                       .Duration = DashDuration,
                       .Ready = "DashBegin",
                       .Move = "DashRepeat",
                       .Landing = nullptr,
                       .Aim = DashAim::FirstMove,
                       .Warning = DashWarning::Lane,
                       .LaneThickness = 2 * skill.Owner().CollisionAttackRadius(),
                       .ShotPeriod = ProjectilePeriod,
                       .ShotsStrict = false,
                       .Shot = [shot, damage](Cast& cast, Vec2 direction) {
                           for (const Vec2 side : Sides(direction))
                               Fire(cast, shot, cast.Center(), side, damage);
                       }});
}

void ThrowHuntingSpear(BossSkill& skill, const HuntingSpear& spear, float damage) {
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    skill.At(attack.Hit(), [spear, damage](Cast& cast) {
        if (!cast.Target())
            return;
        const DashingSpearParameters parameters{.Target = cast.Target(),
                                                .Owner = &cast.Owner(),
                                                .AttackPosition = cast.Bone("hand_r"),
                                                .Damage = damage,
                                                .Speed = spear.Speed,
                                                .MoveDuration = spear.MoveDuration,
                                                .WaitDuration = spear.WaitDuration,
                                                .MoveCount = spear.MoveCount};
        if (spear.IsLokis)
            CreateLokiSpearAreaEffectObject(cast.GetStage(), parameters);
        else
            CreateTrickWarriorSpearAreaEffectObject(cast.GetStage(), parameters);
    });
}

}  // namespace Vexel

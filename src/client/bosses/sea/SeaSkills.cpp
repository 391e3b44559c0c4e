#include "client/bosses/sea/SeaSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

#include <utility>

namespace Vexel {

void ShootInk(BossSkill& skill, const InkShot& shot, float damage, float visionRadius, float visionDuration) {
    static constexpr Straight Ink{.Body = "Stages/Projectiles/KrakenInkShootProjectile",
                                  .Radius = 0.4f,
                                  .Speed = 35,
                                  .Acceleration = 1,
                                  .KnockBack = 0,
                                  .AliveDistance = 30,
                                  .HitChances = 1,
                                  .RemovableBySpinBlade = false};
    skill.Play(shot.Ready);
    if (shot.Hold)
        skill.Loop(shot.Hold, shot.Delay);
    const Span attack = skill.Play(shot.Attack);
    skill.At(attack.Hit(), [shot, damage, visionRadius, visionDuration](Cast& cast) {
        const Vec2 from = cast.Bone(shot.FireBone);
        Fire(cast, Ink, from, (cast.TargetCenter() - from).Normalized(), damage,
             BlurSight(visionRadius, visionDuration));
    });
}

HitRider BlurSight(float visionRadius, float visionDuration) {
    return [visionRadius, visionDuration](Stage& stage, Character& hit) {
        hit.StatusEffects().TryAddStatusEffect(stage, hit, StatusEffectType::VisionRestriction, visionDuration,
                                               stage.Now(), visionRadius, 0);
    };
}

void FireWaterLaser(BossSkill& skill, const WaterLaser& laser, float damage) {
    static constexpr const char* BeamPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossKraken/Viking_BossKraken_effct";
    static constexpr float SectorAngle = 120;
    skill.Play(laser.Ready);
    skill.Loop(laser.Hold, laser.Delay);
    const float hit = skill.Play(laser.Attack).Hit();
    const float hitTime = hit - skill.Start();
    // The art faces left.
    const bool facesRight = !laser.AlwaysLeft && skill.Animator().Body().IsFlippedX();
    const Vec2 facing{facesRight ? 1.0f : -1.0f, 0};

    Engine::Node& beam = skill.Hold(BeamPath);
    beam.SetParent(&skill.Owner().GetNode(), Engine::Keep::Local);
    beam.SetLocalPosition({});
    beam.SetLocalScale({facesRight ? -laser.BeamScale : laser.BeamScale, laser.BeamScale});
    beam.SetActive(true);
    auto& rig = beam.GetComponent<Engine::Rig>();
    rig.SetEmptyAnimation(0, 0);
    rig.AddAnimation(0, "attack02_eff", false, hitTime);
    const Engine::RigClip* beamClip = rig.Definition().FindClip("attack02_eff");
    const float beamLength = beamClip ? beamClip->Duration : 0;

    const Cast now = skill.Present();
    skill.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(
        now.Bone("select"), facing, SectorAngle, laser.Distance, hitTime);
    auto fire = [laser, damage, facing, facesRight, beamLength](Cast& cast) {
        // From 60 degrees below the facing up through the front.
        LaserAreaEffectObject& beam = CreateLaserAreaEffectObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Damage = damage,
                              .AttackTickInterval = 0.3f,
                              .Distance = laser.Distance,
                              .Thickness = laser.Thickness,
                              .StartDirection = facing.Rotated(facesRight ? -60.0f : 60.0f),
                              .Angle = laser.Sweep,
                              .AttackDuration = 0.9f * beamLength,
                              .IsRightRotate = true,
                              .IsBodyEnable = false,
                              .VisionRadius = laser.VisionRadius,
                              .VisionRestrictionDuration = laser.VisionRestrictionDuration});
        beam.GetNode().SetPosition(cast.Bone("select"));
    };
    if (laser.Strict)
        skill.After(hit, std::move(fire));
    else
        skill.At(hit, std::move(fire));
}

}  // namespace Vexel

/*
 * Boss skills laid out as timelines: a skill queues its clips first, takes the hit moment from
 * them, then hands BossSkill a callback that deals the damage when that moment comes. Damage,
 * radii and facing are captured during setup, while bone positions and the ink's aim are read from
 * the Cast as the callback runs. Nodes shown during a skill are held by it beforehand, and
 * callbacks refer to them by reference. The ink shot carries its sight effect as a rider that runs
 * on whoever is hit.
 */
#include "client/bosses/sea/SeaSkills.h"

#include <array>
#include <vector>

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
    // The callback outlives this call, so the shot is copied; the copy still holds bare pointers,
    // so the bone's name must outlive the skill, as a string literal does. Bone and target are
    // read at the hit, so the ink follows a hero who moved during the wind-up.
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
    // The number is wrapped in a callable that ignores the cast, which fixes the damage at setup
    // and leaves one implementation for both overloads.
    FireWaterLaser(skill, laser, [damage](const Cast&) { return damage; });
}

void FireWaterLaser(BossSkill& skill, const WaterLaser& laser, std::function<float(const Cast& cast)> damageAtBeam) {
    static constexpr const char* BeamPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossKraken/Viking_BossKraken_effct";
    // Twice the 60 degrees below the facing at which the beam starts. It does not follow the
    // laser's Sweep, so a row with another sweep keeps this same warning.
    static constexpr float SectorAngle = 120;
    skill.Play(laser.Ready);
    skill.Loop(laser.Hold, laser.Delay);
    const float hit = skill.Play(laser.Attack).Hit();
    // Hit is a moment on the stage's clock, while the beam's clip and the warning need a wait from
    // the skill's start: a start at 10 and a hit at 11.5 give 1.5.
    const float hitTime = hit - skill.Start();
    // The art faces left.
    const bool facesRight = !laser.AlwaysLeft && skill.Animator().Body().IsFlippedX();
    // Settled once here, so the warning, the art and the sweep agree even if the body turns before
    // the hit.
    const Vec2 facing{facesRight ? 1.0f : -1.0f, 0};

    Engine::Node& beam = skill.Hold(BeamPath);
    beam.SetParent(&skill.Owner().GetNode(), Engine::Keep::Local);
    beam.SetLocalPosition({});
    beam.SetLocalScale({facesRight ? -laser.BeamScale : laser.BeamScale, laser.BeamScale});
    beam.SetActive(true);
    auto& rig = beam.GetComponent<Engine::Rig>();
    // The empty clip fills the track until the beam's clip, queued with the hit's delay, takes
    // over.
    rig.SetEmptyAnimation(0, 0);
    rig.AddAnimation(0, "attack02_eff", false, hitTime);
    // The laser attacks for nine tenths of this clip, so 1 s of art gives 0.9 s; if the clip is
    // not found, that duration is zero.
    const Engine::RigClip* beamClip = rig.Definition().FindClip("attack02_eff");
    const float beamLength = beamClip ? beamClip->Duration : 0;

    const Cast now = skill.Present();
    skill.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(
        now.Bone("select"), facing, SectorAngle, laser.Distance, hitTime);
    // The rotation changes sign with the side so that both starts lie below: (1, 0) turned by -60
    // and (-1, 0) turned by 60 give about (0.5, -0.87) and (-0.5, -0.87).
    auto fire = [laser, damageAtBeam = std::move(damageAtBeam), facing, facesRight, beamLength](Cast& cast) {
        // From 60 degrees below the facing up through the front.
        LaserAreaEffectObject& beam = CreateLaserAreaEffectObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Damage = damageAtBeam(cast),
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

void SlamTentaclesInTurn(BossSkill& skill, bool pastTheHit, TentacleSlam slam) {
    static constexpr const char* ImpactPath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    static constexpr std::array<const char*, 4> Legs{"attack01_a", "attack01_b", "attack01_c", "attack01_d"};
    static constexpr std::array<const char*, 4> Tips{"arm_rb7", "arm_ra6", "arm_ra12", "arm_rb16"};
    static constexpr float LegTimingRatio = 0.25f;
    Random& random = skill.GetStage().GetRandom();
    // The draw leaves out the last one left until it is alone.
    std::vector<int> left{0, 1, 2, 3}, order;
    while (!left.empty()) {
        const int count = static_cast<int>(left.size());
        // Erasing keeps the order, so tentacle 3 stays at the back, where the draw cannot reach
        // it: from {0, 1, 2, 3}, k = 1 leaves {0, 2, 3}. A lone entry skips the draw, whose range
        // would be empty.
        const int k = count == 1 ? 0 : random.Range(0, count - 1);
        order.push_back(left[static_cast<std::size_t>(k)]);
        left.erase(left.begin() + k);
    }
    const float ready = skill.Measure("attack01_ready");
    const float legLength = skill.Measure(Legs[0]);
    // The first tentacle's hit stands for all four, so their clips need the same hit time for
    // impacts to match the art.
    const float hitTime = ready + skill.MeasureHit(Legs[0]);
    // Four quarter steps add one whole tentacle clip: ready 1, act 2 and a 1.2 s tentacle make 4.2
    // s.
    skill.SetLength(ready + skill.Measure("attack01_act") +
                    LegTimingRatio * legLength * static_cast<float>(Legs.size()));

    // Every track is cleared again on every exit.
    Engine::Rig& body = skill.Animator().Body();
    body.ClearTracks();
    skill.Guard([&body] { body.ClearTracks(); });
    body.SetAnimation(1, "attack01_ready", false);
    body.SetEmptyAnimation(2, 0);
    body.AddAnimation(2, "attack01_act", false, ready);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto leg = static_cast<std::size_t>(order[k]);
        // The lag grows with the place in the drawn order, not with the tentacle: with 1.2 s clips
        // the strikes lag 0, 0.3, 0.6 and 0.9 s. Tracks 3 to 6 follow the same order, so
        // overlapping clips never replace one another.
        const float lag = skill.Measure(Legs[leg]) * static_cast<float>(k) * LegTimingRatio;
        body.AddAnimation(static_cast<int>(k) + 3, Legs[leg], false, ready + lag);
        Engine::Node& impact = skill.Hold(ImpactPath);
        if (auto* rig = impact.FindComponent<Engine::Rig>())
            rig->SetAnimation(0, "attacK2_effu", false);
        impact.SetLocalScale({0.5f, 0.5f});
        // Each strike holds its own copy of the slam, so anything the four must share has to be
        // captured by reference or pointer.
        const auto strike = [tip = Tips[leg], &impact, slam](Cast& cast) {
            const Vec2 at = cast.Bone(tip);
            impact.SetPosition(at);
            impact.SetActive(true);
            slam(cast, at);
        };
        // A tentacle whose lag takes its strike past the skill's end never strikes.
        if (pastTheHit)
            skill.After(skill.Start() + hitTime + lag, strike, LateStep::Dropped);
        else
            skill.At(skill.Start() + hitTime + lag, strike, LateStep::Dropped);
    }
}

}  // namespace Vexel

/*
 * Keeps a drone beside the hero that fires missiles in bursts, with a cooldown between them.
 * Activate builds the drone and opens a firing window, for which StartFiringWindow lays out every
 * launch time in advance. Update then drifts the drone after the hero, refreshes the target,
 * launches what is due and switches between window and cooldown. Missile count and range ratio are
 * fixed when a window opens, while damage, knock-back and flight time are read at each launch.
 */
#include "client/stage/skills/attacks/DeathTouchSkill.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SkeletalHelper.h"
#include "client/stage/area_effects/hero/attacks/DeathTouchAreaEffectObject.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/ObjectShadow.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillBuilders.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {

using namespace CombatSystem;

namespace {

// Each name is looked up both as a bone, where the missile starts, and as a clip, so the rig must
// use it for both. The index also fixes the animation track, which is index + 1.
constexpr const char* LAUNCHER_NAMES[DeathTouchSkill::LAUNCHERS] = {"attack_a", "attack_b", "attack_c", "attack_d",
                                                                    "attack_e"};

}  // namespace

DeathTouchSkill::DeathTouchSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _attackPowerRate(inputs.Row.Parameter1),
      _missileFireDuration(inputs.Row.Parameter2),
      _missileFireCoolTime(inputs.Row.Parameter3),
      _missileFireAmount(ToInt(inputs.Row.Parameter4)),
      _knockBackPower(inputs.Row.Parameter5),
      _searchingDistance(inputs.Row.Parameter6) {}

Engine::Node* DeathTouchSkill::Drone() const {
    return _droneBodyImage.Get();
}

float DeathTouchSkill::MovingTime() const {
    // Falls in a straight line with the missile speed rate: 0.3 at a rate of 1, 0.15 at 1.5.
    return 0.3f - (_characterStats.ProjectileMoveSpeedIncreaseRate.Value() - 1) * 0.3f;
}

Vec2 DeathTouchSkill::DroneOffset(PlayerCharacter& owner) const {
    return owner.AnimationController().IsFlippedX() ? _leftOffset : _rightOffset;
}

void DeathTouchSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    // The drone has to exist first: the window plays its ready clip on the rig, and building
    // afterwards would put idle over it.
    BuildDrone(owner, stage);
    StartFiringWindow(owner, now);
}

void DeathTouchSkill::BuildDrone(PlayerCharacter& owner, const Stage& stage) {
    Node& drone = Node::Create("MissileDroneBodyImage");
    drone.SetLocalScale(1);
    // The drone is not made a child of the hero, so it stays where it is put until Update moves
    // it.
    drone.SetPosition(owner.Pos() + DroneOffset(owner));
    _droneBodyImage = drone;
    const char* path = IsTranscendent() ? "Stages/SkillEffects/DeathTouch_S_SkeletonData"
                                        : "Stages/SkillEffects/DeathTouch_SkeletonData";
    Engine::Rig& rig = SkeletalHelper::LoadSkeletal(drone, path, SortingLayer::HighParticle);
    _droneBodySkeletonAnimation = &rig;
    rig.SetAnimation(0, "idle", true);
    for (int i = 0; i < LAUNCHERS; ++i) {
        // A bone or clip that is not found stays null; LaunchOne then starts from the drone's
        // position or skips the animation.
        _firePositions[static_cast<std::size_t>(i)] = rig.FindBone(LAUNCHER_NAMES[i]);
        _fireAnimations[static_cast<std::size_t>(i)] = rig.FindAnimation(LAUNCHER_NAMES[i]);
    }
    const Engine::RigClip* idle = rig.FindAnimation("idle");
    const Engine::RigClip* ready = rig.FindAnimation("attack_ready");
    // Launch clips cut into each other without blending, since launches can follow closely. Only
    // the way from ready back to idle is blended, over 0.5.
    for (const Engine::RigClip* from : _fireAnimations)
        for (const Engine::RigClip* to : _fireAnimations)
            SkeletalHelper::SetMixHelper(rig, from, to, 0);
    SkeletalHelper::SetMixHelper(rig, idle, idle, 0);
    SkeletalHelper::SetMixHelper(rig, idle, ready, 0);
    SkeletalHelper::SetMixHelper(rig, ready, idle, 0.5f);
    for (const Engine::RigClip* launch : _fireAnimations)
        SkeletalHelper::SetMixHelper(rig, idle, launch, 0);
    // Track 0 carries the body's idle and ready clips; the tracks from 1 up belong to the
    // launchers.
    for (int track = 1; track <= LAUNCHERS; ++track)
        rig.ClearTrack(track);
    rig.SetToSetupPose();
    Node& shadow = drone.AddChild("Shadow");
    auto& renderer = shadow.AddComponent<Engine::SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>(CharacterShadowSpritePath), SortingLayer::LowShadow);
    renderer.SetAlpha(0.9f);
    shadow.SetLocalScale({1.5f, 1});
    if (stage.IsPlayerEffectWeakActivated()) {
        rig.SetColor({1, 1, 1, 0.35f});
        renderer.SetAlpha(0.3f);
    }
}

void DeathTouchSkill::StartFiringWindow(PlayerCharacter& owner, float now) {
    // A longer duration stretches the window and adds missiles, while attack speed only shortens
    // the window. Duration 2, 10 missiles, duration rate 1.5 and attack speed 2 give a window of
    // 1.5 with 15 missiles, one every 0.1.
    const float window =
        _missileFireDuration * _characterStats.DurationIncreaseRate.Value() / _characterStats.SkillAttackSpeed.Value();
    _fireDeactivatingAt = now + window;
    _missileFireTotalAmount = FloorToInt(_characterStats.DurationIncreaseRate.Value() * _missileFireAmount);
    _isFireActivated = true;
    if (_droneBodySkeletonAnimation)
        _droneBodySkeletonAnimation->SetAnimation(0, "attack_ready", false);
    _playerAttackRangeDistanceRatio = _characterStats.AttackRangeDistanceRatio.Value();
    // The check avoids dividing by zero when the count rounds down to none.
    _missileDroneObjectCreatePeriod = _missileFireTotalAmount > 0 ? window / _missileFireTotalAmount : window;
    _missileFiringAts.clear();
    // The first missile is due at once and the last one a period before the window closes, at 1.4
    // of 1.5 in the example above.
    for (int i = 0; i < _missileFireTotalAmount; ++i)
        _missileFiringAts.push_back(now + _missileDroneObjectCreatePeriod * static_cast<float>(i));
    _searchTargetAt = now;
    _currentFireAmount = 0;
    PlaySkillSoundEffect(owner.Pos());
}

void DeathTouchSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    Node* drone = Drone();
    if (drone) {
        const Vec2 targetPoint = owner.Pos() + DroneOffset(owner);
        // The share of the gap closed per update grows with distance, from 0.02 up to 0.06 at 10
        // or more; at a distance of 5 it is 0.04. The drone therefore trails softly and catches up
        // faster when left behind.
        const float t =
            std::clamp(std::min(Distance(drone->Position(), targetPoint) / 10, 1.0f) * 0.04f + 0.02f, 0.0f, 1.0f);
        drone->SetPosition(Lerp(drone->Position(), targetPoint, t));
    }
    if (_isFireActivated) {
        // Tested before launching, so the update that closes the window leaves all remaining
        // missiles to EndFiringWindow.
        if (now >= _fireDeactivatingAt) {
            EndFiringWindow(owner, stage, now);
        } else {
            UpdateTarget(owner, stage, now);
            // A loop, because one long frame can make several missiles due. The count is compared
            // first to keep the index within the list.
            while (_currentFireAmount < _missileFireTotalAmount &&
                   now > _missileFiringAts[static_cast<std::size_t>(_currentFireAmount)]) {
                LaunchOne(owner, stage);
                ++_currentFireAmount;
            }
        }
    } else if (now >= _fireDeactivatedAt + _missileFireCoolTime / _characterStats.SkillAttackSpeed.Value()) {
        // The cooldown runs from the end of the last window and shrinks with attack speed: 4 at
        // speed 2 lasts 2.
        StartFiringWindow(owner, now);
    }
    if (drone && _droneBodySkeletonAnimation) {
        const Character* target = _target.Get();
        const float x = target ? target->Pos().X : owner.Pos().X;
        // Faces the target, or the hero when there is none; a scale of 1 is used for anything to
        // the left or straight in line.
        _droneBodySkeletonAnimation->ScaleX = x - drone->Position().X <= 0 ? 1 : -1;
    }
}

void DeathTouchSkill::UpdateTarget(PlayerCharacter& owner, Stage& stage, float now) {
    if (now < _searchTargetAt)
        return;
    // The range ratio is the one stored at the window's start; a search distance of 10 at ratio
    // 1.2 reaches 14.
    const float distance = _searchingDistance * _playerAttackRangeDistanceRatio + 2;
    _target = stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.CenterPos(), distance, IsHittable);
    _targetItem.reset();
    if (!_target.Get())
        if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, distance))
            _targetItem = item->Position();
    _searchTargetAt = now + SearchTargetInterval;
}

void DeathTouchSkill::EndFiringWindow(PlayerCharacter& owner, Stage& stage, float now) {
    _fireDeactivatedAt = now;
    _isFireActivated = false;
    // Missiles not yet due leave together here, so a window that runs out spends its full count.
    // This has to come before the target is cleared below, because LaunchOne aims by it.
    while (_currentFireAmount < _missileFireTotalAmount) {
        LaunchOne(owner, stage);
        ++_currentFireAmount;
    }
    _target = nullptr;
    _targetItem.reset();
    if (_droneBodySkeletonAnimation) {
        // Launcher clips still playing would otherwise lie over the idle pose.
        for (int track = 1; track <= LAUNCHERS; ++track)
            _droneBodySkeletonAnimation->ClearTrack(track);
        _droneBodySkeletonAnimation->SetAnimation(0, "idle", true);
    }
}

void DeathTouchSkill::LaunchOne(PlayerCharacter& owner, Stage& stage) {
    const float ratio = _playerAttackRangeDistanceRatio;
    Vec2 aim;
    float spread;
    if (Character* target = _target.Get()) {
        aim = target->CenterPos();
        spread = ratio * 0.8f;
    } else if (_targetItem) {
        aim = *_targetItem;
        spread = ratio * 0.8f;
    } else {
        aim = owner.CenterPos();
        // With nothing to aim at, missiles scatter widely round the hero, up to 6 times the range
        // ratio instead of 0.8.
        spread = ratio * 6;
    }
    const Vec2 destination = aim + stage.GetRandom().InsideUnitCircle() * spread;
    // Launchers take turns: with five of them, missile index 7 uses launcher 2 on track 3.
    const int k = _currentFireAmount % LAUNCHERS;
    Engine::RigBone* bone = _firePositions[static_cast<std::size_t>(k)];
    const Node* drone = Drone();
    const Vec2 start = bone ? bone->WorldPosition() : (drone ? drone->Position() : owner.CenterPos());
    if (_droneBodySkeletonAnimation && _fireAnimations[static_cast<std::size_t>(k)]) {
        _droneBodySkeletonAnimation->SetAnimation(k + 1, _fireAnimations[static_cast<std::size_t>(k)], false);
        // Queued behind the launch clip so that the track lets go of the pose once the clip ends.
        _droneBodySkeletonAnimation->AddEmptyAnimation(k + 1);
    }
    auto& missile = CreateDeathTouchEffectObject(
        stage, owner.Alliance(), owner,
        {.AreaEffectRadius = ratio,
         .CreatePosition = start,
         .Destination = destination,
         .MovingTime = MovingTime(),
         .Damage = CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
         .KnockBackPower = CalculateSkillAttackKnockBackPower(_characterStats, _knockBackPower),
         .IsTranscendent = IsTranscendent(),
         .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    missile.GetNode().SetLocalScale(ratio);
}

void DeathTouchSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Deactivate(owner, stage, now);
    _isFireActivated = false;
    // A total of zero and a huge fired count both make the launch loops' conditions false until
    // StartFiringWindow sets them again.
    _missileFireTotalAmount = 0;
    _currentFireAmount = 999999;
    if (Node* drone = Drone())
        drone->Destroy();
    _droneBodyImage = nullptr;
    _droneBodySkeletonAnimation = nullptr;
    // The bones belong to the rig that goes with the drone. The clip pointers can stay, as
    // LaunchOne reads them only while the rig pointer is set and BuildDrone replaces them.
    _firePositions.fill(nullptr);
}

void AddDeathTouchSkill(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::DeathTouch] = Build<DeathTouchSkill>;
}

}  // namespace Vexel

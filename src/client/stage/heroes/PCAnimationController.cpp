/*
 * Turns calls to move, attack, aim, take a hit or die into clips on the rig's tracks, and keeps
 * the aim bone and the body's facing in step with them. The constructor looks the clips up by name
 * and a missing one stays null, so the play methods test for it first. BeginAiming must come
 * before UpdateAimBoneToTargetWorldPosition, and EndAiming schedules a glide of the bone that
 * Update then carries out. The side aimed at and the time the aim ended also decide, in
 * UpdateBodyDirectionByMoveDirection, whether the hero runs forward or backward.
 */
#include "client/stage/heroes/PCAnimationController.h"

#include <algorithm>

#include "client/foundation/Log.h"
#include "client/foundation/SkeletalHelper.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

int TrackOf(BodyAnimationTrack track) {
    return static_cast<int>(track);
}

// The seconds an aim keeps the body turned after it ends.
constexpr float AimFacingHold = 1.55f;

float RandomRange(float min, float max) {
    Stage* stage = Stage::Current();
    return stage ? stage->GetRandom().Range(min, max) : (min + max) / 2;
}

}  // namespace

// The order matters: clips are found before their mixes are set, and the aim bone's idle position
// is read before SetToInitialState puts the bone back there.
PCAnimationController::PCAnimationController(Rig& body, Renderer* renderer, bool isPlayerOrBoss,
                                             const PCAnimationNames& names)
    : CharacterAnimationController(isPlayerOrBoss, renderer), _body(body) {
    body.GetNode().SetLocalScale(BODY_LOCAL_SCALE);
    _idleMovement = FindAnimation(names.IdleMovement);
    _run = FindAnimation(names.Run);
    _runBackward = FindAnimation(names.RunBackward);
    _hitted = FindAnimation(names.Hitted);
    _dead = FindAnimation(names.Dead);
    _appear = FindAnimation(names.Appear);
    _disappear = FindAnimation(names.Disappear);
    _heal = FindAnimation(names.Heal);
    _idleAction = FindAnimation(names.IdleAction);
    // Names without a clip are left out, so attack sequence numbers count only the clips that were
    // found.
    for (const std::string& name : names.Attacks)
        if (const auto* clip = FindAnimation(name))
            _attackActions.push_back(clip);
    _specialAttackAction = FindAnimation(names.SpecialAttack);
    _targeting = FindAnimation(names.Targeting);
    _face = FindAnimation(names.Face);
    _point = FindAnimation(names.Point);
    // The fallback can itself be null when the skeleton has no death clip either, so PlayDisappear
    // still tests it.
    if (!_disappear)
        _disappear = _dead;
    if (!_runBackward)
        _runBackward = _run;
    SetMixes();
    // The whole hero, "Character": its body and its head worn together.
    body.SetSkins({"BasicBody", "BasicHead"});
    body.SetToSetupPose();
    // Without this bone the aiming methods return at once and the body faces where it moves.
    _aimBone = body.FindBone("aim");
    if (_aimBone) {
        _isAimingToLeft = true;
        _aimBoneLocalIdlePosition = _aimBone->SetupPosition();
    }
    SetToInitialState();
}

// Attacks cut in at once and run into each other almost so; the arms settle back into their idle pose more slowly.
// A later pair replaces an earlier one of the same two clips.
void PCAnimationController::SetMixes() {
    Rig& body = *_body;
    const auto mix = [&body](const RigClip* from, const RigClip* to, float duration) {
        SkeletalHelper::SetMixHelper(body, from, to, duration);
    };
    mix(_specialAttackAction, _specialAttackAction, 0);
    mix(_targeting, _specialAttackAction, 0);
    mix(_specialAttackAction, _targeting, 0);
    mix(_idleAction, _specialAttackAction, 0.005f);
    mix(_specialAttackAction, _idleAction, 0.1f);
    mix(_targeting, _idleAction, 0.33f);
    // When the special attack is the same clip as an attack, as the default names make it, these
    // pairs replace the ones above: the 0.1 back to the idle action becomes 0.
    for (const RigClip* attack : _attackActions) {
        mix(_specialAttackAction, attack, 0);
        mix(_targeting, attack, 0);
        mix(attack, _targeting, 0);
        mix(_idleAction, attack, 0);
        mix(attack, _idleAction, 0);
    }
    // Covers each clip paired with itself too, so a repeated single attack also blends over 0.005.
    for (const RigClip* from : _attackActions)
        for (const RigClip* to : _attackActions)
            mix(from, to, 0.005f);
}

const RigClip* PCAnimationController::FindAnimation(const std::string& name) const {
    return name.empty() ? nullptr : _body->FindAnimation(name);
}

TrackEntry& PCAnimationController::SetAnimation(BodyAnimationTrack track, const RigClip* clip, bool loop) {
    return _body->SetAnimation(TrackOf(track), clip, loop);
}

TrackEntry& PCAnimationController::SetAnimation(int track, const RigClip* clip, bool loop) {
    return _body->SetAnimation(track, clip, loop);
}

const RigClip* PCAnimationController::CurrentAnimation(int track) const {
    return _body->CurrentAnimation(track);
}

void PCAnimationController::ClearTrack(int track) {
    _body->ClearTrack(track);
}

const RigClip* PCAnimationController::Current(BodyAnimationTrack track) const {
    return _body->CurrentAnimation(TrackOf(track));
}

bool PCAnimationController::IsPlayingMovement() const {
    const RigClip* current = Current(BodyAnimationTrack::Movement);
    // The null test matters when the run clip is missing: an empty track would otherwise equal the
    // null clip and count as running.
    return current && (current == _run || current == _runBackward);
}

bool PCAnimationController::IsFlippedX() const {
    return _body->IsFlippedX();
}

void PCAnimationController::SetToInitialState() {
    CharacterAnimationController::SetToInitialState();
    _body->GetNode().SetLocalRotation(0);
    _body->ClearTracks();
    _body->SetToSetupPose();
    _isAiming = false;
    // A glide left pending would pull the bone away again after the reset below.
    _rewind.reset();
    ResetAimBoneToSetupPose();
}

void PCAnimationController::Update() {
    CharacterAnimationController::Update();
    const float now = GameTime::Now();
    UpdateAimRewind(now);
    // Catches an idle loop that comes up on the track during an aim, for instance one queued
    // behind an attack, and swaps it for the targeting pose.
    if (_isAiming && _targeting && Current(BodyAnimationTrack::AttackAction) == _idleAction)
        SetAnimation(BodyAnimationTrack::AttackAction, _targeting, true);
    // The face and the flourish keep their own clocks; a missing clip only skips the show.
    if (now >= _playFaceAnimationAt) {
        _playFaceAnimationAt = now + RandomRange(1, 3.5f);
        if (_face) {
            SetAnimation(BodyAnimationTrack::Face, _face, false);
            // The empty animation queued behind the clip releases the track once the clip has
            // played.
            _body->AddEmptyAnimation(TrackOf(BodyAnimationTrack::Face), 0);
        }
    }
    if (now >= _playPointAnimationAt) {
        _playPointAnimationAt = now + RandomRange(5, 10);
        if (_point) {
            SetAnimation(BodyAnimationTrack::OverBodyEffect, _point, false);
            _body->AddEmptyAnimation(TrackOf(BodyAnimationTrack::OverBodyEffect), 0);
        }
    }
}

// Above 0.75 the pace equals the push. Below it, 0.5 gives 2 * 0.5 - 0.2 = 0.8, while 0.2 would
// give 0.2 and is raised to the floor of 0.3, so the legs never freeze or run in reverse.
float PCAnimationController::RunTimeScale(float speed) {
    return speed > 0.75f ? speed : std::max(0.3f, 2 * speed - 0.2f);
}

void PCAnimationController::PlayMoveInfinitely(Vec2 moveVector) {
    if (!_run)
        return;
    // Remembered so that UpdateBodyDirectionByMoveDirection can switch between the forward and
    // backward run without a new call from outside.
    _moveVector = moveVector;
    const RigClip* clip = _isMovingBackward ? _runBackward : _run;
    // Set only when the clip differs, since setting it on each call would restart the run over and
    // over. The pace below is refreshed either way.
    if (Current(BodyAnimationTrack::Movement) != clip)
        SetAnimation(BodyAnimationTrack::Movement, clip, true);
    if (TrackEntry* entry = _body->GetCurrent(TrackOf(BodyAnimationTrack::Movement)))
        entry->TimeScale = RunTimeScale(moveVector.Magnitude());
}

void PCAnimationController::StopMovement() {
    // A zero vector tells the facing code that the hero stands, so a turn does not start the run
    // again.
    _moveVector = {};
    if (_idleMovement)
        SetAnimation(BodyAnimationTrack::Movement, _idleMovement, true);
}

void PCAnimationController::PlayIdleAttackActionInfinitely() {
    if (!_idleAction)
        return;
    const RigClip* current = Current(BodyAnimationTrack::AttackAction);
    // Either loop already serves as the resting pose, and setting it again would restart it.
    if (current == _idleAction || (current && current == _targeting))
        return;
    if (_isAiming && _targeting) {
        SetAnimation(BodyAnimationTrack::AttackAction, _targeting, true);
        return;
    }
    SetAnimation(BodyAnimationTrack::AttackAction, _idleAction, true);
    // The idle action expects the arms at rest, so the bone goes back at once here, without the
    // glide that follows EndAiming.
    ResetAimBoneToSetupPose();
}

void PCAnimationController::PlayAttackForce(float attackDuration) {
    if (!_attackActions.empty())
        PlayAttackClip(_attackActions.front(), attackDuration);
}

void PCAnimationController::PlayAttackForce(float attackDuration, int attackSequence) {
    if (_attackActions.empty())
        return;
    const auto count = static_cast<int>(_attackActions.size());
    // The remainder keeps the sign of its left side in C++, hence the second round. With 3 clips,
    // sequence 4 gives index 0, and sequence 0 gives -1, then 2. FindHitTimeOnAttackAnimation uses
    // the same formula, so the hit time belongs to the clip played here.
    PlayAttackClip(_attackActions[static_cast<std::size_t>(((attackSequence - 1) % count + count) % count)],
                   attackDuration);
}

void PCAnimationController::PlaySpecialAttackForce(float attackDuration) {
    if (_specialAttackAction)
        PlayAttackClip(_specialAttackAction, attackDuration);
}

float PCAnimationController::SpecialAttackAnimationDuration() const {
    // Stays above zero even without a clip.
    return _specialAttackAction ? _specialAttackAction->Duration : 0.001f;
}

// The time is in the clip's own seconds, before any time scale: a hit at 0.4 comes after 0.2 s
// when PlayAttackClip runs the clip at double speed. Without a hit event it is 0.
float PCAnimationController::FindHitTimeOnAnimation(const RigClip* animation) {
    const RigEvent* hit = FindEventInAnimationTimeline(animation, "hit");
    return hit ? hit->Time : 0;
}

float PCAnimationController::FindHitTimeOnAttackAnimation(int attackSequence) const {
    if (_attackActions.empty())
        return 0;
    const auto count = static_cast<int>(_attackActions.size());
    return FindHitTimeOnAnimation(
        _attackActions[static_cast<std::size_t>(((attackSequence - 1) % count + count) % count)]);
}

void PCAnimationController::PlayAttackClip(const RigClip* attack, float attackDuration) {
    TrackEntry& entry = SetAnimation(BodyAnimationTrack::AttackAction, attack, false);
    // Attacks are sped up but never slowed: a clip of 1 s runs at 2 for a duration of 0.5 s, and
    // at 1 for a duration of 2 s. A duration of zero or less also gives 1 and avoids the division.
    entry.TimeScale = attackDuration > 0 ? std::max(1.0f, attack->Duration / attackDuration) : 1;
    // Queued whether or not the hero is aiming, so the arms stay raised between attacks.
    if (_targeting)
        _body->AddAnimation(TrackOf(BodyAnimationTrack::AttackAction), _targeting, true, 0);
}

void PCAnimationController::StopAttack() {
    const RigClip* current = Current(BodyAnimationTrack::AttackAction);
    const bool isAttack = std::find(_attackActions.begin(), _attackActions.end(), current) != _attackActions.end();
    if (isAttack && current == _specialAttackAction && _targeting)
        SetAnimation(BodyAnimationTrack::AttackAction, _targeting, true);
}

void PCAnimationController::PlayHitted(bool continuePreviousAnimation) {
    if (IsSkipHitAnimation() || !_hitted)
        return;
    const TrackEntry* previous = _body->GetCurrent(TrackOf(BodyAnimationTrack::AttackAction));
    // The clip and its loop flag are copied out first, because the next SetAnimation replaces the
    // entry they are read from.
    const RigClip* previousClip = previous ? previous->Clip : nullptr;
    const bool previousLoops = previous && previous->Loop;
    SetAnimation(BodyAnimationTrack::AttackAction, _hitted, false);
    // A hit during another hit queues nothing, or the hit clip would play a second time after
    // itself.
    if (continuePreviousAnimation && previousClip && previousClip != _hitted)
        _body->AddAnimation(TrackOf(BodyAnimationTrack::AttackAction), previousClip, previousLoops, 0);
}

void PCAnimationController::StopAllAndPlayDead() {
    if (!_dead)
        return;
    // Clearing first keeps an attack or a blink on the other tracks from playing over the death.
    _body->ClearTracks();
    _rewind.reset();
    SetAnimation(BodyAnimationTrack::Movement, _dead, false);
    const float now = GameTime::Now();
    // Both clocks are pushed past the end of the clip so that the fallen hero does not blink or
    // flourish. For a clip of 1 s, the face waits 2.5 s and the flourish 4 s.
    _playFaceAnimationAt = now + _dead->Duration + 1.5f;
    _playPointAnimationAt = now + _dead->Duration + 3.0f;
}

float PCAnimationController::DeadAnimationDuration() const {
    return _dead ? _dead->Duration : 0;
}

void PCAnimationController::PlayAppear(float appearDuration) {
    if (!_appear)
        return;
    _body->ClearTracks();
    _body->SetToSetupPose();
    TrackEntry& entry = SetAnimation(BodyAnimationTrack::AttackAction, _appear, false);
    // Fits the clip to the duration in both directions, unlike an attack: a clip of 1 s over 2 s
    // runs at 0.5.
    entry.TimeScale = appearDuration > 0 ? _appear->Duration / appearDuration : 1;
    _body->AddEmptyAnimation(TrackOf(BodyAnimationTrack::AttackAction), 0);
}

float PCAnimationController::AppearAnimationDuration() const {
    return _appear ? _appear->Duration : 0;
}

void PCAnimationController::PlayDisappear() {
    // The tracks are cleared even when there is no clip to play, which leaves the hero in the
    // setup pose.
    _body->ClearTracks();
    _body->SetToSetupPose();
    if (_disappear)
        SetAnimation(BodyAnimationTrack::AttackAction, _disappear, false);
}

float PCAnimationController::DisappearAnimationDuration() const {
    return _disappear ? _disappear->Duration : 0;
}

void PCAnimationController::PlayHeal(float healDuration) {
    _body->ClearTracks();
    _body->SetToSetupPose();
    if (_heal)
        SetAnimation(BodyAnimationTrack::AttackAction, _heal, false).TimeScale =
            healDuration > 0 ? _heal->Duration / healDuration : 1;
}

// Chooses the facing, where a ScaleX of 1 looks left and -1 looks right. An aim wins over movement
// while it lasts and until more than 1.55 s after it ends, so short pauses between aims do not
// flip the body.
void PCAnimationController::UpdateBodyDirectionByMoveDirection(Vec2 moveDir) {
    Rig& body = *_body;
    const float wasScaleX = body.ScaleX;
    const bool wasBackward = _isMovingBackward;
    const bool facesMovement = !_aimBone || (!_isAiming && GameTime::Now() - _lastAimingEndAt > AimFacingHold);
    if (facesMovement) {
        body.ScaleX = moveDir.X <= 0 ? 1 : -1;
        _isMovingBackward = false;
    } else {
        body.ScaleX = _isAimingToLeft ? 1 : -1;
        // Backward means that the aim and the movement point to different sides: aiming left while
        // moving with X = 0.5 compares true with false and gives backward. An X of 0 counts as
        // left.
        _isMovingBackward = _isAimingToLeft != (moveDir.X <= 0);
    }
    // The bone lives in the rig's unmirrored space, so a turn would swing the arms to the other side of the aim.
    if (_aimBone && _isAiming && body.ScaleX != wasScaleX)
        _aimBone->SetWorldPosition(_targetWorldPosition);
    // Only a hero already running changes clip here. Without these tests a turn while standing, or
    // during the death clip on the same track, would start the run.
    if (wasBackward != _isMovingBackward && _moveVector.SqrMagnitude() >= 1e-10f && IsPlayingMovement())
        PlayMoveInfinitely(_moveVector);
}

// Flashes black, then white, then black again. The step counter lives in a shared_ptr because the
// callback outlives this call, and copies of the callback must share one count.
void PCAnimationController::BeginHittedBodyEffect(bool) {
    // The first tint is set directly; the one that returns once something else ends is a softer white.
    auto step = std::make_shared<int>(0);
    FillBody(0.9f, Color::Black);
    BeginBodyEffect(CharacterBodyEffect::Hitted(
                        0.15f, [this] { FillBody(0.8f, Color::White); },
                        [this, step](float left, float progressed) {
                            // The counter lets each tint be set once, and the else allows one step
                            // per call, so even a long frame shows white before the final black.
                            if (*step == 0 && progressed >= 0.005f) {
                                FillBody(0.9f, Color::White);
                                *step = 1;
                            } else if (*step == 1 && left < 0.01f) {
                                FillBody(0.9f, Color::Black);
                                *step = 2;
                            }
                        }),
                    false);
}

void PCAnimationController::SetBodyAlpha(float alpha) {
    if (!_body) {
        Log::I().Error("_body 가 null값이면 안됩니다. 로직 확인이 필요합니다.");
        return;
    }
    _body->SetAlpha(alpha);
}

void PCAnimationController::ApplyFill(float fillingRate, Color color) {
    if (_body) {
        _body->FillPhase = fillingRate;
        _body->FillColor = color;
    }
}

// Uses the first attack clip, the one that PlayAttackForce plays when no sequence is given.
float PCAnimationController::FindHitTimeOnAttackAnimation() const {
    return _attackActions.empty() ? 0 : FindHitTimeOnAnimation(_attackActions.front());
}

void PCAnimationController::BeginAiming(Vec2 targetWorldPosition) {
    if (!_aimBone)
        return;
    // A glide from the previous aim would fight the new target for the bone.
    _rewind.reset();
    // Must be set before the next call, which ignores targets while no aim is under way.
    _isAiming = true;
    UpdateAimBoneToTargetWorldPosition(targetWorldPosition);
    const RigClip* current = Current(BodyAnimationTrack::AttackAction);
    const bool attacking = std::find(_attackActions.begin(), _attackActions.end(), current) != _attackActions.end() ||
                           (current && current == _specialAttackAction);
    // A running attack is left to finish, and PlayAttackClip has already queued the targeting pose
    // behind it.
    if (!attacking && _targeting)
        SetAnimation(BodyAnimationTrack::AttackAction, _targeting, true);
}

void PCAnimationController::UpdateAimBoneToTargetWorldPosition(Vec2 targetWorldPosition) {
    if (!_aimBone)
        return;
    if (!_isAiming) {
        Log::I().Warn("aiming중이 아닌데 UpdateAimBone호출. 무시함.");
        return;
    }
    // Kept because a later turn of the body mirrors the bone, which then has to be put back on
    // this point.
    _targetWorldPosition = targetWorldPosition;
    _aimBone->SetWorldPosition(targetWorldPosition);
    // A target straight above or below counts as left, the same rule that movement follows.
    _isAimingToLeft = targetWorldPosition.X <= _body->GetNode().Position().X;
}

void PCAnimationController::SetAimBoneTowards(Vec2 targetWorldPosition) {
    if (!_aimBone)
        return;
    const Vec2 local = _body->GetNode().InverseTransformPoint(targetWorldPosition);
    // Multiplying by the scale undoes the mirroring: a local X of 2 on a body with a ScaleX of -1
    // becomes -2. The stored target and the aiming flag are not touched.
    _aimBone->LocalPosition = local * Vec2{_body->ScaleX, _body->ScaleY};
}

void PCAnimationController::EndAiming() {
    if (!_aimBone)
        return;
    // The end time is taken only from a real aim, so a repeated call does not prolong the held
    // facing. It does restart the wait before the arms glide back.
    if (_isAiming) {
        _lastAimingEndAt = GameTime::Now();
        _isAiming = false;
        _targetWorldPosition = {};
    }
    // The arms stay on the last aim for a moment, then glide back to their idle pose.
    _rewind = AimRewind{.From = _aimBone->LocalPosition, .StartsAt = GameTime::Now() + AimRewindWait};
    if (!_idleAction)
        return;
    // The targeting pose gives way to the idle action at once, while any other clip, such as an
    // attack, plays on with the idle action queued behind it.
    const RigClip* current = Current(BodyAnimationTrack::AttackAction);
    if (current && current == _targeting)
        SetAnimation(BodyAnimationTrack::AttackAction, _idleAction, true);
    else if (current != _idleAction)
        _body->AddAnimation(TrackOf(BodyAnimationTrack::AttackAction), _idleAction, true, 0);
}

void PCAnimationController::UpdateAimRewind(float now) {
    if (!_rewind || now < _rewind->StartsAt)
        return;
    if (!_aimBone) {
        _rewind.reset();
        return;
    }
    // Ending here keeps the ratio below under 1 and sets the exact idle position, whatever the
    // last frame's length.
    if (_rewind->Elapsed >= AimRewindDuration) {
        ResetAimBoneToSetupPose();
        _rewind.reset();
        return;
    }
    // The elapsed time grows after the pose is set, so the glide starts exactly from the last aim.
    // At 0.275 s of 0.55 s the bone is halfway home.
    _aimBone->LocalPosition = Lerp(_rewind->From, _aimBoneLocalIdlePosition, _rewind->Elapsed / AimRewindDuration);
    _rewind->Elapsed += GameTime::Delta();
}

void PCAnimationController::ResetAimBoneToSetupPose() {
    if (_aimBone)
        _aimBone->LocalPosition = _aimBoneLocalIdlePosition;
}

}  // namespace Vexel

/*
 * Plays a monster's clips on a skeletal rig and flashes its body when it is hit. The constructor
 * looks up each clip by name once; a missing one stays null, and the play methods skip it or fall
 * back to another. The methods then decide by comparing the rig's current clip with these
 * pointers, so what plays next depends on what is playing now. `NullAnimationController` has no
 * rig here and only keeps the flags for moving and facing.
 */
#include "client/stage/characters/MonsterAnimationController.h"

#include <algorithm>

#include "client/foundation/Log.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

// Every clip in this file is set or queued on this one track, so a new clip replaces or follows
// the last and never plays beside it.
constexpr int WholeBody = static_cast<int>(BodyAnimationTrack::WholeBody);

}  // namespace

void MonsterAnimationController::BeginHittedBodyEffect(bool isBigCharacter) {
    const float minRate = isBigCharacter ? 0.05f : 0.55f;
    const float maxRate = isBigCharacter ? 0.45f : 0.95f;
    const float midRate = isBigCharacter ? 0.2f : 0.75f;
    // The counter is shared through a pointer because `std::function` may copy the callback, and
    // all copies must see the same step.
    auto step = std::make_shared<int>(0);
    BeginBodyEffect(CharacterBodyEffect::Hitted(
        0.16f, [this, minRate] { FillBody(minRate, Color::White); },
        [this, step, minRate, maxRate, midRate](float left, float progressed) {
            // Each call advances one step at most, so a long frame skips no colour but shows the
            // later ones late. A big character goes from 0.05 to 0.45, back to 0.05, then to 0.2
            // white, and to black near the end.
            if (*step == 0 && progressed >= 0.005f) {
                FillBody(maxRate, Color::White);
                *step = 1;
            } else if (*step == 1 && progressed >= 0.015f) {
                FillBody(minRate, Color::White);
                *step = 2;
            } else if (*step == 2 && progressed >= 0.025f) {
                FillBody(midRate, Color::White);
                *step = 3;
            } else if (*step == 3 && left < 0.015f) {
                FillBody(0.25f, Color::Black);
                *step = 4;
            }
        }));
}

void NullAnimationController::SetToInitialState() {
    CharacterAnimationController::SetToInitialState();
    _isMoving = false;
    _isFlippedX = false;
}

// Purely vertical movement keeps the last facing.
void NullAnimationController::UpdateBodyDirectionByMoveDirection(Vec2 moveDir) {
    // The art faces left.
    if (moveDir.X != 0)
        _isFlippedX = moveDir.X > 0;
}

SkeletalMonsterAnimationController::SkeletalMonsterAnimationController(Rig& body, Renderer* renderer,
                                                                       bool isPlayerOrBoss,
                                                                       Shared::CharacterType characterType,
                                                                       const MonsterAnimationNames& names)
    : MonsterAnimationController(isPlayerOrBoss, renderer),
      _body(&body),
      _facing(body.ScaleX),
      _characterType(characterType) {
    body.GetNode().SetLocalScale(1);
    _walk = FindAnimation(names.Walk);
    _idle = FindAnimation(names.Idle);
    _dead = FindAnimation(names.Dead);
    _hitted = FindAnimation(names.Hitted);
    _attack = FindAnimation(names.Attack);
    _appear = FindAnimation(names.Appear);
    _disappear = FindAnimation(names.Disappear);
    _heal = FindAnimation(names.Heal);
    // A monster without a clip for disappearing uses its death clip, so this must follow both
    // lookups.
    if (!_disappear)
        _disappear = _dead;
    // Called from a constructor, this runs the version of this class, not an override in a derived
    // one.
    SetToInitialState();
    if (_attack && _idle) {
        // No blending between idle and attack in either direction, so the attack pose shows at
        // once.
        body.SetMix(*_idle, *_attack, 0);
        body.SetMix(*_attack, *_idle, 0);
    }
    ApplyTypeSettings(characterType);
}

void SkeletalMonsterAnimationController::ApplyTypeSettings(Shared::CharacterType characterType) {
    using Shared::CharacterType;
    // Sets the blend time both ways, and does nothing if the rig lacks either clip.
    const auto mix = [&](const char* a, const char* b, float duration) {
        const RigClip* first = FindAnimation(a);
        const RigClip* second = FindAnimation(b);
        if (first && second) {
            _body->SetMix(*first, *second, duration);
            _body->SetMix(*second, *first, duration);
        }
    };
    switch (characterType) {
        case CharacterType::Egypt_BossRa: mix("idle", "move", 0.5f); break;
        case CharacterType::Troy_BossTrojanHorse: mix("move_b", "move_f", 0.5f); break;
        case CharacterType::Viking_BossLoki: mix("die", "attack02", 0); break;
        case CharacterType::Viking_BossKraken: mix("attack02", "attack02-03-04_ready", 0); break;
        case CharacterType::Crusades_EasternEmpireShip: mix("attack01_fire", "attack01_normal", 0.5f); break;
        default: break;
    }
}

float SkeletalMonsterAnimationController::Length(const RigClip* clip) {
    return clip ? clip->Duration : 0;
}

const RigClip* SkeletalMonsterAnimationController::FindAnimation(const std::string& name) const {
    return name.empty() ? nullptr : _body->FindAnimation(name);
}

// A duration above 0 fits the clip into that time: a 2 second clip over 0.5 seconds runs at scale
// 4. With 0 or less the entry keeps its own speed. The entry is returned so that callers can still
// adjust it, as `PlayAttackForce` does.
TrackEntry& SkeletalMonsterAnimationController::SetAnimation(const RigClip* animation, bool loop, float duration) {
    TrackEntry& entry = _body->SetAnimation(WholeBody, animation, loop);
    if (animation && duration > 0)
        entry.TimeScale = animation->Duration / duration;
    return entry;
}

// Queues the clip behind the current one instead of replacing it. Only a clip without a duration
// gets the blend time of 1.
TrackEntry& SkeletalMonsterAnimationController::ContinueAnimation(const RigClip* animation, bool loop, float delay,
                                                                  float duration) {
    TrackEntry& entry = _body->AddAnimation(WholeBody, animation, loop, delay);
    if (animation && duration > 0)
        entry.TimeScale = animation->Duration / duration;
    else
        entry.MixTime = 1;
    return entry;
}

const RigClip* SkeletalMonsterAnimationController::GetCurrentAnimation() const {
    return _body->CurrentAnimation(WholeBody);
}

float SkeletalMonsterAnimationController::FindHitTime(const RigClip* animation) {
    return animation ? animation->EventTime("hit") : 0;
}

float SkeletalMonsterAnimationController::FindEventTime(const RigClip* animation, const std::string& eventData) {
    return animation && !eventData.empty() ? animation->EventTime(eventData) : 0;
}

// While a hit or attack clip is showing this is false, even if the monster is still changing
// place.
bool SkeletalMonsterAnimationController::IsPlayingMovement() const {
    return _walk && GetCurrentAnimation() == _walk;
}

bool SkeletalMonsterAnimationController::IsFlippedX() const {
    return _body->IsFlippedX();
}

// This override does not touch `_facing` or the rig's `ScaleX`, which therefore stay in step with
// each other.
void SkeletalMonsterAnimationController::SetToInitialState() {
    MonsterAnimationController::SetToInitialState();
    _body->GetNode().SetLocalRotation(0);
    _body->ClearTracks();
    _body->SetToSetupPose();
}

void SkeletalMonsterAnimationController::PlayIdleAttackActionInfinitely() {
    if (_idle && GetCurrentAnimation() != _idle)
        SetAnimation(_idle, true);
}

void SkeletalMonsterAnimationController::PlayMoveInfinitely(Vec2) {
    // Returning when the walk already plays keeps repeated calls from starting it over.
    if (!_walk || GetCurrentAnimation() == _walk)
        return;
    // A hit clip is allowed to finish, with the walk queued behind it; other clips are cut off.
    if (_hitted && GetCurrentAnimation() == _hitted)
        _body->AddAnimation(WholeBody, _walk, true, 0);
    else
        SetAnimation(_walk, true);
}

void SkeletalMonsterAnimationController::PlayAttackForce(float attackDuration) {
    if (!_attack)
        return;
    // The attack may be sped up but not slowed: a 1 second clip runs at scale 2 for a duration of
    // 0.5, and at 1 for a duration of 2. Idle is queued behind it.
    SetAnimation(_attack, false).TimeScale =
        attackDuration > 0 ? std::max(1.0f, _attack->Duration / attackDuration) : 1;
    if (_idle)
        _body->AddAnimation(WholeBody, _idle, true, 0);
}

// Unlike `PlayAttackForce`, this also stretches the clip, so 1 second over 2 runs at scale 0.5,
// and it queues no idle afterwards.
void SkeletalMonsterAnimationController::PlayAttackForceSlowwing(float attackDuration) {
    if (_attack)
        SetAnimation(_attack, false, attackDuration);
}

void SkeletalMonsterAnimationController::StopAttack() {
    // Only an attack still showing is cut short; a hit or death clip that has taken over is left
    // alone.
    if (_attack && GetCurrentAnimation() == _attack && _idle)
        SetAnimation(_idle, true);
}

void SkeletalMonsterAnimationController::PlayHitted(bool continuePreviousAnimation) {
    if (IsSkipHitAnimation() || !_hitted)
        return;
    // The clip and its loop flag are read before `SetAnimation`, which makes the hit clip the
    // current one. A hit during a hit starts the clip again and does not queue it behind itself.
    const TrackEntry* previous = _body->GetCurrent(WholeBody);
    const RigClip* previousClip = previous ? previous->Clip : nullptr;
    const bool previousLoops = previous && previous->Loop;
    SetAnimation(_hitted, false);
    if (continuePreviousAnimation && previousClip && previousClip != _hitted)
        _body->AddAnimation(WholeBody, previousClip, previousLoops, 0);
}

// Without a death clip nothing is cleared, and the current clip goes on.
void SkeletalMonsterAnimationController::StopAllAndPlayDead() {
    if (!_dead)
        return;
    _body->ClearTracks();
    _body->SetToSetupPose();
    SetAnimation(_dead, false);
}

void SkeletalMonsterAnimationController::PlayAppear(float appearDuration) {
    if (!_appear) {
        PlayIdleAttackActionInfinitely();
        return;
    }
    _body->ClearTracks();
    SetAnimation(_appear, false, appearDuration);
}

void SkeletalMonsterAnimationController::PlayDisappear() {
    // The tracks are cleared even when there is no clip to play, so the earlier animation stops
    // either way. `PlayHeal` does the same.
    _body->ClearTracks();
    if (_disappear)
        SetAnimation(_disappear, false);
}

void SkeletalMonsterAnimationController::PlayHeal(float healDuration) {
    _body->ClearTracks();
    if (_heal)
        SetAnimation(_heal, false, healDuration);
}

void SkeletalMonsterAnimationController::UpdateBodyDirectionByMoveDirection(Vec2 moveDir) {
    // Scale 1 faces left, and an X of 0 counts as left too, so vertical movement turns the body
    // left. The comparison is with `_facing`, so other code that writes `ScaleX` would go
    // unnoticed here.
    if (const float facing = moveDir.X <= 0 ? 1 : -1; facing != _facing) {
        _facing = facing;
        _body->ScaleX = facing;
    }
}

void SkeletalMonsterAnimationController::SetBodyAlpha(float alpha) {
    if (!_body) {
        Log::I().Error("_body 가 null값이면 안됩니다. 로직 확인이 필요합니다.");
        return;
    }
    _body->SetAlpha(alpha);
}

// A name the rig does not know leaves the current clip playing.
void SkeletalMonsterAnimationController::PlayAnimationDevToolMode(const std::string& animationName) {
    if (const RigClip* clip = FindAnimation(animationName))
        SetAnimation(clip, true);
}

std::vector<std::string> SkeletalMonsterAnimationController::GetAnimationNames() const {
    return _body->Definition().ClipNames();
}

void SkeletalMonsterAnimationController::ChangeMoveAnimation(const RigClip* newMoveAnimation) {
    const RigClip* current = GetCurrentAnimation();
    // Both tests must come before `_walk` is overwritten, since they ask about the old walk. A
    // null replacement leaves the current clip running, and from then on `PlayMoveInfinitely` does
    // nothing.
    const bool walking = _walk && current == _walk;
    const bool hit = _hitted && current == _hitted;
    _walk = newMoveAnimation;
    if (!newMoveAnimation)
        return;
    if (walking) {
        // The empty animation takes the old walk's place first, so the new walk follows that and
        // not the old clip.
        _body->SetEmptyAnimation(WholeBody, 0);
        SetAnimation(newMoveAnimation, true);
    } else if (hit) {
        // `PlayMoveInfinitely` may have queued the old walk behind the hit; it is dropped so that
        // the new one follows instead.
        _body->ClearQueue(WholeBody);
        _body->AddAnimation(WholeBody, newMoveAnimation, true, 0);
    }
}

void SkeletalMonsterAnimationController::ApplyFill(float fillingRate, Color color) {
    if (_body) {
        _body->FillPhase = fillingRate;
        _body->FillColor = color;
    }
}

}  // namespace Vexel

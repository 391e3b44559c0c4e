/*
 * Plays a monster's actions by showing one child node of its art at a time, each node holding one
 * clip. The constructor collects the clips it finds into _clips and points the action members at
 * them; the Play methods choose a clip and a speed and hand both to SetAnimation, which empties
 * the queue and has ShowOnly swap the visible node. Update moves on to the next queued clip once
 * the current one has run its length. Facing, alpha and fill belong to the whole body, so they are
 * written to every clip's picture and applied again to the one being shown.
 */
#include "client/stage/characters/SpriteMonsterAnimationController.h"

#include <algorithm>

#include "base/Text.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "engine/animation/SpriteClip.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/Node.h"

namespace Vexel {

using Engine::SpriteClip;
using Engine::SpriteClipRenderer;

float SpriteMonsterAnimationController::Clip::Length() const {
    return Player ? Player->Length() : 0;
}

float SpriteMonsterAnimationController::Clip::HitTime() const {
    return Player ? Player->HitTime() : 0;
}

// Art that is not found, or that holds none of the named clips, logs an error but does not stop
// construction: every action pointer is then null and the durations answer 0.
SpriteMonsterAnimationController::SpriteMonsterAnimationController(Node& body, const std::string& bodyPath,
                                                                   bool isPlayerOrBoss,
                                                                   const MonsterAnimationNames& names)
    : MonsterAnimationController(isPlayerOrBoss) {
    body.SetLocalScale(1);
    ResourcePool& pool = ResourcePool::Instance();
    if (pool.Contains(bodyPath)) {
        Node& animator = pool.InstantiateFromResource(bodyPath);
        animator.SetParent(&body, Keep::Local);
        animator.ResetLocalTransform();
        for (const std::string* name : {&names.Idle, &names.Walk, &names.Hitted, &names.Attack, &names.Dead,
                                        &names.Appear, &names.Disappear, &names.Heal}) {
            Node* node = name->empty() ? nullptr : animator.FindChild(*name);
            auto* player = node ? node->FindComponent<SpriteClip>() : nullptr;
            // Two actions may share one name. The clip is stored once, and both action pointers
            // find it below.
            if (!player || FindClip(*name))
                continue;
            node->SetActive(false);
            _clips.push_back({*name, Handle<SpriteClip>(*player),
                              Handle<SpriteClipRenderer>(node->FindComponent<SpriteClipRenderer>())});
        }
    }
    if (_clips.empty())
        Log::I().Error(bodyPath +
                       "에 해당하는 애니메이션 컨트롤러를 찾을 수 없습니다. 올바로 동작하지 않습니다. "
                       "리소스 경로 확인해주세요.");
    // Looked up only after the loop, since these point into _clips and a growing vector moves its
    // elements. Nothing is added to _clips later, so these pointers, the current clip and the
    // queue stay valid.
    _walk = FindClip(names.Walk);
    _idle = FindClip(names.Idle);
    _dead = FindClip(names.Dead);
    _hitted = FindClip(names.Hitted);
    _attack = FindClip(names.Attack);
    _appear = FindClip(names.Appear);
    _disappear = FindClip(names.Disappear);
    // Without its own clip, disappearing plays the death clip, and DisappearAnimationDuration
    // gives that clip's length.
    if (!_disappear)
        _disappear = _dead;
    _heal = FindClip(names.Heal);
    SetAnimation(_idle, 1);
}

const SpriteMonsterAnimationController::Clip* SpriteMonsterAnimationController::FindClip(
    const std::string& name) const {
    // An empty name means the action has no clip.
    if (name.empty())
        return nullptr;
    const auto found = std::ranges::find(_clips, name, &Clip::Name);
    return found == _clips.end() ? nullptr : &*found;
}

void SpriteMonsterAnimationController::ShowOnly(const Clip* shown) {
    // Read before _renderer is switched and set again further down, so that the new picture takes
    // over the sorting order of the old one.
    const int order = SortingOrder();
    for (const Clip& clip : _clips)
        if (&clip != shown && clip.Player)
            clip.Player->GetNode().SetActive(false);
    _renderer = shown ? shown->Picture.Get() : nullptr;
    if (!shown || !shown->Player)
        return;
    Node& node = shown->Player->GetNode();
    // Replaying the clip already shown needs an explicit Play, because its node is active and
    // activating it again would change nothing. A hidden clip starts by its node becoming active.
    if (node.IsActive())
        shown->Player->Play();
    else
        node.SetActive(true);
    SetSortingOrder(order);
    if (SpriteClipRenderer* picture = shown->Picture.Get()) {
        picture->FlipX = _isFlippedX;
        picture->SetAlpha(_alpha);
        picture->FillPhase = FillPhase();
        picture->FillColor = FillColor();
    }
}

void SpriteMonsterAnimationController::SetAnimation(const Clip* clip, float timeScale) {
    // Whatever was queued belonged to the action being replaced. A caller that wants a follow-up
    // has to queue it after this call.
    _animationQueue.clear();
    // With no clip the given speed is dropped too, as it was worked out for another clip. Without
    // an idle clip either, everything is hidden and the current clip is null.
    if (!clip) {
        clip = _idle;
        timeScale = 1;
    }
    _currentAnimation = clip;
    ShowOnly(clip);
    if (clip && clip->Player)
        clip->Player->Speed = timeScale;
}

void SpriteMonsterAnimationController::Update() {
    MonsterAnimationController::Update();
    const SpriteClip* playing = _currentAnimation ? _currentAnimation->Player.Get() : nullptr;
    // A current clip without a player has no length to wait for, so the next one starts right
    // away.
    if (_animationQueue.empty() || (playing && playing->Time() < playing->Length()))
        return;
    const Clip* next = _animationQueue.front();
    _animationQueue.pop_front();
    // SetAnimation empties the queue, so the remainder is set aside and put back. With walk and
    // idle queued, walk starts now and idle is still waiting behind it.
    std::deque<const Clip*> rest = std::move(_animationQueue);
    SetAnimation(next, 1);
    _animationQueue = std::move(rest);
}

void SpriteMonsterAnimationController::SetToInitialState() {
    MonsterAnimationController::SetToInitialState();
}

void SpriteMonsterAnimationController::PlayIdleAttackActionInfinitely() {
    // Idle that is already playing runs on instead of jumping back to its first frame.
    if (_idle && _currentAnimation == _idle)
        return;
    SetAnimation(_idle, 1);
}

void SpriteMonsterAnimationController::PlayMoveInfinitely(Vec2) {
    if (!_walk) {
        SetAnimation(nullptr, 1);
        return;
    }
    // Callers may ask for movement repeatedly; restarting the clip each time would hold it at its
    // start.
    if (_currentAnimation == _walk)
        return;
    // A hit reaction is allowed to finish, with the walk following from the queue. Any other clip
    // is cut off at once.
    if (_hitted && _currentAnimation == _hitted)
        ContinueAnimation(_walk);
    else
        SetAnimation(_walk, 1);
}

void SpriteMonsterAnimationController::PlayAttackForce(float attackDuration) {
    if (!_attack) {
        SetAnimation(_idle, 1);
        return;
    }
    // The speed fits the whole clip into the given time: a clip of 1.2 played in 0.6 runs at 2, in
    // 2.4 at 0.5. A duration of 0 or less means normal speed.
    SetAnimation(_attack, attackDuration > 0 ? _attack->Length() / attackDuration : 1);
}

void SpriteMonsterAnimationController::PlayAttackForceSlowwing(float attackDuration) {
    // Unlike PlayAttackForce, a missing attack clip leaves the current animation alone here.
    if (_attack)
        SetAnimation(_attack, attackDuration > 0 ? _attack->Length() / attackDuration : 1);
}

void SpriteMonsterAnimationController::StopAttack() {
    // Only a running attack is cut short, so a late stop does not break off a hit or death clip.
    // Without an attack clip the body goes to idle, as it did when the attack began.
    if (_attack && _currentAnimation != _attack)
        return;
    SetAnimation(_idle, 1);
}

void SpriteMonsterAnimationController::PlayHitted(bool continuePreviousAnimation) {
    if (IsSkipHitAnimation() || !_hitted)
        return;
    // Taken before SetAnimation replaces the current clip. The comparison keeps the hit clip from
    // being queued behind itself; a resumed clip starts over at speed 1, whatever speed it had.
    const Clip* previous = continuePreviousAnimation && _currentAnimation != _hitted ? _currentAnimation : nullptr;
    SetAnimation(_hitted, 1);
    if (previous)
        ContinueAnimation(previous);
}

void SpriteMonsterAnimationController::StopAllAndPlayDead() {
    // Without a death clip the body effect is not started either, and the current animation goes
    // on.
    if (!_dead)
        return;
    SetAnimation(_dead, 1);
    BeginDeadBodyEffect();
}

void SpriteMonsterAnimationController::PlayAppear(float appearDuration) {
    if (!_appear) {
        PlayIdleAttackActionInfinitely();
        return;
    }
    // Same fitting as for an attack: the clip's length divided by the wanted time.
    SetAnimation(_appear, appearDuration > 0 ? _appear->Length() / appearDuration : 1);
}

void SpriteMonsterAnimationController::PlayDisappear() {
    if (_disappear)
        SetAnimation(_disappear, 1);
}

void SpriteMonsterAnimationController::PlayHeal(float healDuration) {
    if (_heal)
        SetAnimation(_heal, healDuration > 0 ? _heal->Length() / healDuration : 1);
}

// Only the sign of X counts, and an X of 0 gives the unflipped, left-facing picture. Hidden clips
// are turned as well, so that a later switch shows the same facing.
void SpriteMonsterAnimationController::UpdateBodyDirectionByMoveDirection(Vec2 moveDir) {
    // The art faces left.
    _isFlippedX = moveDir.X > 0;
    for (const Clip& clip : _clips)
        if (SpriteClipRenderer* picture = clip.Picture.Get())
            picture->FlipX = _isFlippedX;
}

void SpriteMonsterAnimationController::SetBodyAlpha(float alpha) {
    if (_clips.empty()) {
        Log::I().Error("_renderer 가 null값이면 안됩니다. 로직 확인이 필요합니다.");
        return;
    }
    // Remembered so that ShowOnly can give it to whichever clip is shown next.
    _alpha = alpha;
    for (const Clip& clip : _clips)
        if (SpriteClipRenderer* picture = clip.Picture.Get())
            picture->SetAlpha(alpha);
}

// Reaches the hidden clips too, so a tint carries on when the animation changes halfway through
// it.
void SpriteMonsterAnimationController::ApplyFill(float fillingRate, Color color) {
    for (const Clip& clip : _clips)
        if (SpriteClipRenderer* picture = clip.Picture.Get()) {
            picture->FillPhase = fillingRate;
            picture->FillColor = color;
        }
}

void SpriteMonsterAnimationController::PlayAnimationDevToolMode(const std::string& animationName) {
    // An unknown name changes nothing.
    if (const Clip* clip = FindClip(animationName))
        SetAnimation(clip, 1);
}

// Lists only clips found in the art, each name once and in the constructor's order; each of them
// can be passed to PlayAnimationDevToolMode.
std::vector<std::string> SpriteMonsterAnimationController::GetAnimationNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : _clips)
        names.push_back(clip.Name);
    return names;
}

}  // namespace Vexel

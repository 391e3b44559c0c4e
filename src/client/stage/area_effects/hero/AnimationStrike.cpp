/*
 * Plays a rig's clip once per use and lets the caller claim a single hit at the clip's event.
 * Allocate comes first, because the other methods rely on the rig and clip it stores. Play then
 * records the start and arms the strike, and the first successful TakeHit disarms it.
 */
#include "client/stage/area_effects/hero/AnimationStrike.h"

#include "base/Errors.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

void AnimationStrike::Allocate(Engine::Node& effect, std::string_view bodyPath, std::string_view clipName,
                               Vec2 localPosition, std::string_view eventName) {
    _bodyPath = bodyPath;
    _body = &ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(bodyPath);
    Engine::Node& node = _body->GetNode();
    node.SetParent(&effect, Engine::Keep::Local);
    node.SetLocalPosition(localPosition);
    node.SetLocalScale(1);
    _clip = _body->FindAnimation(clipName);
    if (!_clip)
        throw InvalidOperationException(_bodyPath + " has no clip " + std::string(clipName) + ".");
    const Engine::RigEvent* hit =
        CharacterAnimationController::FindEventInAnimationTimeline(_clip, std::string(eventName));
    // A clip without the event strikes at its very start.
    _hitTime = hit ? hit->Time : 0;
    _duration = _clip->Duration;
    Reset();
}

Engine::Node& AnimationStrike::BodyNode() const {
    return _body->GetNode();
}

void AnimationStrike::Play(float now, float scale) {
    Engine::Node& node = _body->GetNode();
    node.SetActive(true);
    node.SetLocalScale(scale);
    _body->SetToSetupPose();
    _body->SetAnimation(0, _clip, false);
    _startedAt = now;
    _isArmed = true;
}

bool AnimationStrike::TakeHit(float now, bool strictlyAfterEvent) {
    // Started at 10 with the event at 0.5, a call at 10.25 fails and one at 10.5 succeeds, unless
    // strictlyAfterEvent makes it wait for a later time.
    const float hitAt = _startedAt + _hitTime;
    if (!_isArmed || now < hitAt || (strictlyAfterEvent && now == hitAt))
        return false;
    _isArmed = false;
    return true;
}

// Hiding leaves the strike armed; Reset is what disarms it.
void AnimationStrike::Hide() {
    _body->GetNode().SetActive(false);
}

void AnimationStrike::Reset() {
    _body->ClearTracks();
    _body->SetToSetupPose();
    _isArmed = false;
    Hide();
}

}  // namespace Vexel

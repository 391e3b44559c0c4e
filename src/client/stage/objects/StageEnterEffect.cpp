/*
 * Plays an entry strike with two pooled rigs, one that travels and one that goes off where it
 * lands. Launch takes and places both, MoveTowards steps the first, and Land returns it and starts
 * the burst. The two handles are the only state, and a step that finds its handle empty is
 * skipped.
 */
#include "client/stage/objects/StageEnterEffect.h"

#include <cmath>
#include <utility>

#include "base/Math.h"
#include "client/foundation/ResourcePool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// A pooled rig can still carry the parent and pose of its last use, so both are reset before it is
// placed.
Engine::Rig& Take(const char* path) {
    auto& rig = ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(path);
    rig.GetNode().SetParent(nullptr);
    rig.SetToSetupPose();
    return rig;
}

// The handle is emptied before the return, so a second call on it does nothing. Tweens are killed
// first, or they would go on moving a pooled node.
void Give(const char* path, Handle<Engine::Node>& held) {
    if (Engine::Node* node = std::exchange(held, {}).Get()) {
        Engine::Tweens::Kill(*node);
        ResourcePool::Instance().PutBackInstance(path, *node);
    }
}

}  // namespace

Vec2 StageEnterEffect::DropDirection() {
    return Vec2{0, -1}.Rotated(-10);
}

void StageEnterEffect::Launch(Vec2 target, float distance) {
    PutBack();
    const Vec2 direction = DropDirection();
    Engine::Rig& comet = Take(START_PATH);
    comet.GetNode().SetLocalScale(1);
    // Its right side leads.
    comet.GetNode().SetLocalRotation(std::atan2(direction.Y, direction.X) * Rad2Deg);
    comet.GetNode().SetPosition(target - direction * distance);
    comet.GetNode().SetActive(true);
    comet.SetAnimation(0, "animation", true);
    _comet = Handle<Engine::Node>(comet.GetNode());
    Engine::Rig& boom = Take(BOOM_PATH);
    boom.GetNode().SetLocalScale(BOOM_SCALE);
    boom.GetNode().SetPosition(target);
    boom.GetNode().SetActive(false);
    _boom = Handle<Engine::Node>(boom.GetNode());
}

void StageEnterEffect::MoveTowards(Vec2 target, float step) {
    Engine::Node* comet = _comet.Get();
    if (!comet)
        return;
    const Vec2 toTarget = target - comet->Position();
    const float distance = toTarget.Magnitude();
    // With a step of 0 or more, a zero distance takes the first branch, so the division never sees
    // it.
    comet->SetPosition(distance <= step ? target : comet->Position() + toTarget * (step / distance));
}

void StageEnterEffect::Land() {
    Give(START_PATH, _comet);
    Engine::Node* boom = _boom.Get();
    if (!boom)
        return;
    boom->SetActive(true);
    Engine::TrackEntry& burst = boom->GetComponent<Engine::Rig>().SetAnimation(0, "animation", false);
    // The callback owns a copy of the handle and does not reach back into this object.
    burst.OnComplete = [landed = _boom]() mutable { Give(BOOM_PATH, landed); };
}

void StageEnterEffect::PutBack() {
    Give(START_PATH, _comet);
    Give(BOOM_PATH, _boom);
}

void StageEnterEffect::PutBackUnlessBursting() {
    Give(START_PATH, _comet);
    // Only a landed burst is shown, and it hides by going back.
    if (const Engine::Node* boom = _boom.Get(); !boom || !boom->IsActive())
        Give(BOOM_PATH, _boom);
}

}  // namespace Vexel

/*
 * Keeps at most one pooled instance for an effect and parents it to the hero. Take fills the node
 * pointer, and the rig pointer too for a rig, so a null node means nothing is taken and a null rig
 * means a plain sprite or nothing. Calls made before Take or after PutBack therefore do nothing.
 * PutBack nulls both pointers, which leaves the object ready for another Take.
 */
#include "client/stage/conditional_effects/HeroEffectVisual.h"

#include "base/Math.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/Node.h"

namespace Vexel {

// Hands nothing back to the pool; a user that wants the instance reused calls PutBack before this
// runs.
HeroEffectVisual::~HeroEffectVisual() {
    // A pool that is gone already took its instances along.
    _node = nullptr;
    _rig = nullptr;
}

void HeroEffectVisual::Take(PlayerCharacter& owner, Vec2 localPosition, float localScale, bool isSprite) {
    // A second Take returns the earlier instance first, so its pointer is not overwritten while
    // still on loan.
    PutBack();
    if (isSprite) {
        _node = &ResourcePool::Instance().InstantiateFromResource<Engine::Node>(_path);
    } else {
        _rig = &ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(_path);
        _node = &_rig->GetNode();
    }
    _node->SetParent(&owner.GetNode(), Engine::Keep::Local);
    _node->SetLocalPosition(localPosition);
    _node->SetLocalScale(localScale);
    _node->SetActive(false);
}

bool HeroEffectVisual::IsShown() const {
    return _node && _node->IsActive();
}

void HeroEffectVisual::SetShown(bool shown) {
    if (_node && _node->IsActive() != shown)
        _node->SetActive(shown);
}

void HeroEffectVisual::Hide() {
    if (!_node)
        return;
    if (_rig)
        _rig->ClearTrack(0);
    _node->SetActive(false);
}

void HeroEffectVisual::PlayOnce(std::string_view clip) {
    if (!_rig)
        return;
    _node->SetActive(true);
    _rig->SetAnimation(0, clip, false);
}

void HeroEffectVisual::PlayOnceAndHide(std::string_view clip) {
    if (!_rig)
        return;
    _node->SetActive(true);
    // The callback holds the node itself rather than this object, so it does not depend on the
    // object's lifetime.
    Engine::Node* node = _node;
    _rig->SetAnimation(0, clip, false).OnComplete = [node] { node->SetActive(false); };
}

void HeroEffectVisual::PlayLooping(std::string_view clip) {
    if (!_rig)
        return;
    _node->SetActive(true);
    _rig->SetAnimation(0, clip, true);
}

void HeroEffectVisual::SetOrder(int order) {
    if (_node)
        if (auto* renderer = _node->FindComponent<Engine::RigRenderer>())
            renderer->Order = order;
}

void HeroEffectVisual::KeepJustBehind(const PlayerCharacter& owner) {
    // With the hero at Y 2.5 this gives -250 - 1 = -251. The order is computed once, so a moving
    // hero needs a call each frame.
    SetOrder(ToInt(owner.GetNode().Position().Y * -100.0) - 1);
}

void HeroEffectVisual::SetAlpha(float alpha) {
    if (_rig)
        _rig->SetAlpha(alpha);
}

void HeroEffectVisual::MoveTo(Vec2 worldPosition, float localScale) {
    if (!_node)
        return;
    _node->SetPosition(worldPosition);
    _node->SetLocalScale(localScale);
}

void HeroEffectVisual::PutBack() {
    if (!_node)
        return;
    // Its clip's callback ends with this use.
    if (_rig)
        _rig->ClearTracks();
    ResourcePool::Instance().PutBackInstance(_path, *_node);
    _node = nullptr;
    _rig = nullptr;
}

void TakeBuffPicture(HeroEffectVisual& picture, PlayerCharacter& owner) {
    picture.Take(owner, {0, -0.25f}, 0.5f);
}

void ShowBuffPicture(HeroEffectVisual& picture, const PlayerCharacter& owner) {
    picture.PlayLooping("animation");
    picture.KeepJustBehind(owner);
}

}  // namespace Vexel

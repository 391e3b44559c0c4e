/*
 * Routes the stage's requests for visuals to the managers that draw them. Install sets those
 * managers up and registers this object with the stage; popups and particles are then passed
 * straight on. Attached animations are the exception: they are pooled nodes kept here under an id
 * until they are detached or the scene changes.
 */
#include "client/stage/objects/StageWorldEffects.h"

#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/DeadEffects.h"
#include "engine/render/Renderer.h"

namespace Vexel {

StageWorldEffects::StageWorldEffects(Stage& stage) : _stage(stage) {}

StageWorldEffects& StageWorldEffects::Install(Stage& stage) {
    auto& effects = stage.Extension<StageWorldEffects>();
    stage.Extension<DamagePopupManager>().InitializeForStageScene();
    stage.Extension<DeadEffectManager>().InitializeForStageScene();
    stage.SetVisuals(&effects);
    return effects;
}

// The last flag has no name because it has no effect on the popup.
void StageWorldEffects::CreateDamagePopup(Character* attacker, Vec2 position, float damage, Vec2 hitVector,
                                          bool isAttack, bool) {
    _stage.Extension<DamagePopupManager>().CreateDamagePopup(attacker, position, damage, hitVector, isAttack);
}

void StageWorldEffects::CreateFatalBleedingPopup(Vec2 position) {
    _stage.Extension<DamagePopupManager>().CreateFatalBleedingPopup(position, {});
}

void StageWorldEffects::CreateAvoidPopup(Vec2 position, Vec2 hitVector) {
    _stage.Extension<DamagePopupManager>().CreateAvoidPopup(nullptr, position, hitVector);
}

int StageWorldEffects::AttachEffectAnimation(const std::string& address, Character& owner, Vec2 localPosition,
                                             float scale, float alpha) {
    Node& animation = ResourcePool::Instance().InstantiateFromResource(address);
    animation.SetParent(&owner.GetNode(), Engine::Keep::Local);
    animation.SetLocalPosition(localPosition);
    animation.SetLocalScale(scale);
    // Set, not multiplied: the pool hands the same instance to the next user with what this one left on it.
    auto* opacity = animation.FindComponent<Engine::Opacity>();
    // Full opacity needs no component of its own, but one that is already there is still
    // overwritten with 1.
    if (!opacity && alpha < 1)
        opacity = &animation.AddComponent<Engine::Opacity>();
    if (opacity)
        opacity->Value = alpha;
    // Ids count up from 1 and are not reused, so a late detach cannot hit a newer animation.
    const int id = _nextAttachedId++;
    _attached.emplace(id, Attached{address, animation});
    return id;
}

void StageWorldEffects::DetachEffectAnimation(int id) {
    const auto found = _attached.find(id);
    if (found == _attached.end())
        return;
    // Copied out, since the erase destroys the record that the put-back still needs.
    const Attached attached = found->second;
    _attached.erase(found);
    if (attached.Animation)
        ResourcePool::Instance().PutBackInstance(attached.Address, *attached.Animation);
}

void StageWorldEffects::CreateParticle(const std::string& address, Character& at, bool follow) {
    ParticleObject& particle = _stage.Extension<ParticleManager>().CreateParticle(address, at.Pos(), {1, 1});
    // Once under the character, a zero local position puts the particle on it and lets it move
    // along.
    if (follow) {
        particle.GetNode().SetParent(&at.GetNode(), Engine::Keep::Local);
        particle.GetNode().SetLocalPosition({});
    }
}

void StageWorldEffects::ClearBeforeChangingScene(Engine::Scene&) {
    // Each detach erases its entry, so the loop ends.
    while (!_attached.empty())
        DetachEffectAnimation(_attached.begin()->first);
    if (_stage.Visuals() == this)
        _stage.SetVisuals(nullptr);
}

}  // namespace Vexel

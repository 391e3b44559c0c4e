/*
 * Turns an area-effect kind into a pooled object: the kind gives a key, the key's class name a
 * registered family, and the family's builder a component on a new node. The lookup happens when
 * an object is built, so a family must be registered before that.
 */
#include "client/stage/area_effects/AreaEffectPool.h"

#include "base/Format.h"
#include "engine/render/Renderer.h"

namespace Vexel {

void AreaEffectFamilies::Register(std::string_view className, Builder builder, float weakEffectAlpha) {
    if (!_families.emplace(std::string(className), Family{std::move(builder), weakEffectAlpha}).second)
        throw LogicErrorException("The area-effect class " + std::string(className) + " is registered twice.");
}

const AreaEffectFamilies::Family* AreaEffectFamilies::Find(std::string_view className) const {
    const auto found = _families.find(className);
    return found == _families.end() ? nullptr : &found->second;
}

// The callback holds this pool's address, so the pool must not move.
AreaEffectPool::AreaEffectPool(Stage& stage)
    : _stage(stage),
      _pool([this](const AreaEffectType& type) -> AreaEffectObjectBase& { return AllocateObject(type); }) {}

AreaEffectObjectBase& AreaEffectPool::AllocateObject(AreaEffectType areaEffectType) {
    const AreaEffectKey& key = FindAreaEffectKey(areaEffectType);
    // Without a current registry, each kind fails just as an unregistered one does.
    const AreaEffectFamilies* families = AreaEffectFamilies::Current();
    const AreaEffectFamilies::Family* family = families ? families->Find(key.Class) : nullptr;
    if (!family)
        throw NotImplementedException(Format("{0} 구현 안됨. 구현해주세요.", EnumName(areaEffectType)));
    Node& node = Node::Create(EnumName(areaEffectType));
    try {
        AreaEffectObjectBase& effect = family->Build(node, key);
        // PoolKey picks the stack that the object returns to. A set-up that never stored its kind
        // would leave the default, Glutton, and the object would later be handed out as that.
        if (effect.PoolKey() != areaEffectType)
            throw LogicErrorException(node.Name() + " did not keep its kind through its set-up.");
        // The option holds for the whole stage, and the pool goes with the stage's scene: whatever the effect draws
        // below its node, now or on any later use, is multiplied once here.
        if (family->WeakEffectAlpha < 1 && _stage.IsPlayerEffectWeakActivated())
            node.AddComponent<Engine::Opacity>().Value = family->WeakEffectAlpha;
        effect.SetPool(*this);
        return effect;
    } catch (...) {
        // A failed build must not leave its half-made node behind.
        node.Destroy();
        throw;
    }
}

}  // namespace Vexel

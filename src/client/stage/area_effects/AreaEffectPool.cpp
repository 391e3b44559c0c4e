#include "client/stage/area_effects/AreaEffectPool.h"

#include "base/Format.h"

namespace Vexel {

void AreaEffectFamilies::Register(std::string_view className, Builder builder) {
    if (!_builders.emplace(std::string(className), std::move(builder)).second)
        throw LogicErrorException("The area-effect class " + std::string(className) + " is registered twice.");
}

const AreaEffectFamilies::Builder* AreaEffectFamilies::Find(std::string_view className) const {
    const auto found = _builders.find(className);
    return found == _builders.end() ? nullptr : &found->second;
}

AreaEffectPool::AreaEffectPool(Stage&)
    : _pool([this](const AreaEffectType& type) -> AreaEffectObjectBase& { return AllocateObject(type); }) {}

AreaEffectObjectBase& AreaEffectPool::AllocateObject(AreaEffectType areaEffectType) {
    const AreaEffectKey& key = FindAreaEffectKey(areaEffectType);
    const AreaEffectFamilies* families = AreaEffectFamilies::Current();
    const AreaEffectFamilies::Builder* builder = families ? families->Find(key.Class) : nullptr;
    if (!builder)
        throw NotImplementedException(Format("{0} 구현 안됨. 구현해주세요.", EnumName(areaEffectType)));
    Node& node = Node::Create(EnumName(areaEffectType));
    try {
        AreaEffectObjectBase& effect = (*builder)(node, key);
        if (effect.PoolKey() != areaEffectType)
            throw LogicErrorException(node.Name() + " did not keep its kind through its set-up.");
        effect.SetPool(*this);
        return effect;
    } catch (...) {
        node.Destroy();
        throw;
    }
}

}  // namespace Vexel

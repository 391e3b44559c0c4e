// Idle area effects for reuse, one stack per kind. Building one is where a kind meets its component class: the
// class's family registers a builder under the class's name, and a kind whose family is not registered is not built.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/ProcessWide.h"
#include "client/foundation/ObjectPool.h"
#include "client/stage/area_effects/AreaEffectKeys.h"
#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

// The builders of the area-effect classes, by class name; the app and tests own one and fill it.
class AreaEffectFamilies {
public:
    // Adds the component to the fresh node and runs its one-time set-up for the key.
    using Builder = std::function<AreaEffectObjectBase&(Node& node, const AreaEffectKey& key)>;

    AreaEffectFamilies() = default;
    static AreaEffectFamilies* Current() { return ProcessWide<AreaEffectFamilies>::TryGet(); }

    // A family of the heroes' effects names the alpha that it draws at under the player's weak-effects option; the
    // others draw as they are.
    struct Family {
        Builder Build;
        float WeakEffectAlpha = 1;
    };

    // Registering a class twice throws.
    void Register(std::string_view className, Builder builder, float weakEffectAlpha = 1);
    // A class whose one-time set-up takes nothing, the kind, or the kind and its templates, as its key says.
    template <class T>
    void Register(std::string_view className, float weakEffectAlpha = 1) {
        Register(
            className,
            [](Node& node, const AreaEffectKey& key) -> AreaEffectObjectBase& {
                T& effect = node.AddComponent<T>();
                AllocateFor(effect, key);
                return effect;
            },
            weakEffectAlpha);
    }
    const Family* Find(std::string_view className) const;

private:
    template <class T>
    static void AllocateFor(T& effect, const AreaEffectKey& key) {
        if constexpr (requires { effect.AllocateSharedResources(key.Type, key.Body, key.Piece); }) {
            if (key.Shape == AreaEffectKey::Setup::Body && !key.Piece.empty())
                return effect.AllocateSharedResources(key.Type, key.Body, key.Piece);
        }
        if constexpr (requires { effect.AllocateSharedResources(key.Type, key.Body); }) {
            if (key.Shape == AreaEffectKey::Setup::Body)
                return effect.AllocateSharedResources(key.Type, key.Body);
        }
        if constexpr (requires { effect.AllocateSharedResources(key.Type); }) {
            if (key.Shape == AreaEffectKey::Setup::Type)
                return effect.AllocateSharedResources(key.Type);
        }
        if constexpr (requires { effect.AllocateSharedResources(); }) {
            if (key.Shape == AreaEffectKey::Setup::None)
                return effect.AllocateSharedResources();
        }
        throw LogicErrorException(std::string(key.Class) + " cannot be set up for " + EnumName(key.Type) + ".");
    }

    std::map<std::string, Family, std::less<>> _families;
    ProcessWide<AreaEffectFamilies> _current{*this};
};

class AreaEffectPool final : public StageExtension {
public:
    explicit AreaEffectPool(Stage& stage);

    // The one put back last, or a new one; null when the kind's object is not a T.
    template <class T = AreaEffectObjectBase>
    T* TakeOneFromPool(AreaEffectType key) {
        AreaEffectObjectBase& effect = _pool.TakeOne(key);
        if (auto* typed = dynamic_cast<T*>(&effect))
            return typed;
        _pool.PutBack(effect);
        return nullptr;
    }
    void PutBack(AreaEffectObjectBase& areaEffect) { _pool.PutBack(areaEffect); }
    int IdleCount(AreaEffectType key) const { return _pool.IdleCount(key); }
    void ClearBeforeChangingScene(Engine::Scene& relatedScene) override { _pool.DestroyAll(relatedScene); }

private:
    AreaEffectObjectBase& AllocateObject(AreaEffectType areaEffectType);

    Stage& _stage;
    ObjectPool<AreaEffectType, AreaEffectObjectBase> _pool;
};

// For the factories of concrete effects: an object of the kind from the stage's pool, its node active, ready for the
// class's `Initialize`. Throws when the kind's class is not a T.
template <class T>
T& TakeAreaEffect(Stage& stage, AreaEffectType type) {
    T* effect = stage.Extension<AreaEffectPool>().TakeOneFromPool<T>(type);
    if (!effect)
        throw LogicErrorException(EnumName(type) + " is not built by the class that was asked for.");
    effect->GetNode().SetActive(true);
    return *effect;
}

}  // namespace Vexel

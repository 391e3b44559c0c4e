// Keeps used objects for reuse, one stack for each key. The objects are components, so their scene owns them and
// their addresses never change. Putting one back ends its use: handles to it go stale and its tweens stop.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/foundation/Log.h"
#include "engine/scene/Node.h"

namespace Vexel {

template <class Key>
class IPoolible {
public:
    virtual ~IPoolible() = default;

    virtual Key PoolKey() const = 0;
    virtual Scene& RelatedScene() const = 0;
    // Called on every return, while handles to it are still good. The pool itself deactivates nothing.
    virtual void PuttingBackToPool() {}

    bool IsInPool() const { return _isInPool; }

private:
    template <class, class, class...>
    friend class ObjectPool;

    bool _isInPool = false;
};

// The usual base of a pooled object.
template <class Key>
class PooledComponent : public Component, public IPoolible<Key> {
public:
    Scene& RelatedScene() const override { return GetNode().GetScene(); }
};

// `Element` is a Component and an IPoolible<Key>. `InitialData` is only used when an element has to be built.
template <class Key, class Element, class... InitialData>
class ObjectPool {
public:
    using Factory = std::function<Element&(const Key&, const InitialData&...)>;

    explicit ObjectPool(Factory factory) : _factory(std::move(factory)) {}

    // The one put back last, or a new one. Throws when it is not a T, and keeps it idle: the one it took goes back
    // on top of its stack as it was, a new one is put back as after a use.
    template <class T = Element>
    T& TakeOne(const Key& key, const InitialData&... initialData) {
        Element* idle = PopIdle(key);
        Element& element = idle ? *idle : _factory(key, initialData...);
        if (auto* typed = dynamic_cast<T*>(&element))
            return *typed;
        const std::string name = element.GetNode().Name();
        if (idle) {
            IsInPool(element) = true;
            _idle[key].emplace_back(element);
        } else {
            PutBack(element);
        }
        throw LogicErrorException("Pooled object '" + name + "' is not of the requested kind.");
    }

    // Builds elements until that many are idle.
    void Reserve(const Key& key, int count, const InitialData&... initialData) {
        for (int missing = count - IdleCount(key); missing > 0; --missing)
            PutBack(_factory(key, initialData...));
    }

    void PutBack(Element& element) {
        if (std::exchange(IsInPool(element), true)) {
            Log::I().Error(
                Format("{0}가 이미 ObjectPool에 있습니다. 중복 반환됨. 요청을 무시합니다. 로직 확인하고 한번만 "
                       "반환하도록 수정해주세요.",
                       element.GetNode().Name()));
            return;
        }
        const Key key = element.PoolKey();
        element.PuttingBackToPool();
        element.InvalidateHandles();
        _idle[key].emplace_back(element);
    }

    // Hands over the idle elements of that scene; those in use are not touched.
    void DestroyAll(const Scene& relatedScene, const std::function<void(Element&)>& destroyFunction = DestroyNode) {
        std::vector<Handle<Element>> leaving;
        for (auto& [key, stack] : _idle) {
            std::erase_if(stack, [&](const Handle<Element>& element) {
                const bool leaves = !element || &element->RelatedScene() == &relatedScene;
                if (leaves)
                    leaving.push_back(element);
                return leaves;
            });
        }
        std::erase_if(_idle, [](const auto& entry) { return entry.second.empty(); });
        for (const auto& element : leaving) {
            if (element)
                destroyFunction(*element);
        }
    }

    int IdleCount(const Key& key) const {
        const auto stack = _idle.find(key);
        return stack == _idle.end() ? 0 : static_cast<int>(stack->second.size());
    }

private:
    static void DestroyNode(Element& element) { element.GetNode().Destroy(); }
    static bool& IsInPool(IPoolible<Key>& element) { return element._isInPool; }

    Element* PopIdle(const Key& key) {
        for (auto& stack = _idle[key]; !stack.empty();) {
            Element* element = stack.back().Get();
            stack.pop_back();
            if (element && !element->IsDestroyed()) {
                IsInPool(*element) = false;
                return element;
            }
        }
        return nullptr;
    }

    Factory _factory;
    std::map<Key, std::vector<Handle<Element>>> _idle;
};

}  // namespace Vexel

// Assets by address, and the pools of the objects made from them. An object comes from a template registered in code
// or else from the asset library. An address means the same with and without its file ending.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/ProcessWide.h"
#include "engine/scene/Node.h"

namespace Engine {
class Renderer;
class Rig;
class RigDefinition;
class Sprite;
}  // namespace Engine

namespace Vexel {

class ResourcePool {
public:
    // Makes a new top-level node in the active scene.
    using Template = std::function<Node&()>;

    // It is the `Instance` for as long as it lives.
    ResourcePool() = default;
    static ResourcePool& Instance();

    // Its instances are named after the address. Registering an address twice throws.
    void RegisterTemplate(std::string_view fullPath, Template make);
    // A template that is one node of class T, or a node with one component T.
    template <class T>
    void RegisterTemplate(std::string_view fullPath) {
        RegisterTemplate(fullPath, []() -> Node& {
            if constexpr (std::derived_from<T, Node>)
                return Node::Create<T>({});
            else
                return Node::Create({}).AddComponent<T>().GetNode();
        });
    }
    bool Contains(std::string_view fullPath) const;

    // A `Sprite` (as a pointer) or a `RigDefinition` (as a shared pointer). None for an empty address; also none,
    // with an error logged, for one that cannot be loaded.
    template <class T>
    auto LoadResource(std::string_view fullPath) {
        static_assert(std::same_as<T, Sprite> || std::same_as<T, RigDefinition>);
        if constexpr (std::same_as<T, Sprite>)
            return LoadSprite(fullPath);
        else
            return LoadRig(fullPath);
    }

    // The instance put back last, as its last user left it, or a new one: active, at the top of the active scene.
    // With a T, that component of its root. One of the game's own components is added if the root lacks it,
    // so art from the library needs no template to carry a script.
    template <class T = Node>
    T& InstantiateFromResource(std::string_view fullPath) {
        Node& instance = Take(fullPath);
        if constexpr (IsScript<T>) {
            if (!instance.FindComponent<T>())
                return instance.AddComponent<T>();
        }
        return instance.GetComponent<T>();
    }

    // Detaches and deactivates it. That ends its use: handles to the node go stale and the node's tweens stop.
    void PutBackInstance(std::string_view fullPath, Node* instance);
    void PutBackInstance(std::string_view fullPath, Node& instance) { PutBackInstance(fullPath, &instance); }
    void PutBackInstance(std::string_view fullPath, Component& instance) {
        PutBackInstance(fullPath, instance.GetNode());
    }

    // Destroys the idle instances of that scene.
    void ClearBeforeChangingScene(const Scene& scene);

private:
    template <class T>
    static constexpr bool IsScript = std::derived_from<T, Component>&& std::default_initializable<T> &&
                                     !std::is_base_of_v<Renderer, T> && !std::same_as<T, Rig>;

    static const Sprite* LoadSprite(std::string_view fullPath);
    static std::shared_ptr<const RigDefinition> LoadRig(std::string_view fullPath);
    Node& Take(std::string_view fullPath);
    Node& Make(std::string_view fullPath);

    std::map<std::string, Template, std::less<>> _templates;
    std::map<std::string, std::vector<Handle<Node>>, std::less<>> _stacks;
    std::unordered_set<Handle<Node>> _idle;
    ProcessWide<ResourcePool> _current{*this};
};

}  // namespace Vexel

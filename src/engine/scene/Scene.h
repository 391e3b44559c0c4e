// A set of top-level nodes that are loaded and unloaded together. Several scenes may be loaded at once.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class Scene : public Tracked {
public:
    // Scenes are made by `World::CreateScene`.
    explicit Scene(std::string name);

    const std::string& Name() const { return _root.Name(); }
    bool IsUnloading() const { return _root._isDestroyed; }

    template <std::derived_from<Node> T = Node, class... Args>
    T& CreateNode(std::string name, Args&&... args) {
        return _root.AddChild<T>(std::move(name), std::forward<Args>(args)...);
    }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _root.Children(); }
    Node* FindRoot(std::string_view name) const { return _root.FindChild(name); }

private:
    friend class Node;
    friend class World;

    Node _root;
};

}  // namespace Engine

// One object of a scene: a name, an active flag, a place in the plane, children and components.
// A parent owns its children. Angles are degrees, counter-clockwise; y points up.
#pragma once

#include "base/PackedHeap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform2D.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;

// What stays as it is when a node changes parent.
enum class Keep { World, Local };

// On lines of its own, so that what a move or a look at its world transform reads lies in one of them.
class alignas(64) Node : public Behaviour, public Base::PackedAllocation {
public:
    Node();
    ~Node() override;

    // A new top-level node of the active scene. `args` go to the constructor of T.
    template <std::derived_from<Node> T = Node, class... Args>
    static T& Create(std::string name, Args&&... args) {
        return ActiveSceneRoot().AddChild<T>(std::move(name), std::forward<Args>(args)...);
    }
    // A new last child. A node may already add children and components in its constructor.
    template <std::derived_from<Node> T = Node, class... Args>
    T& AddChild(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *child;
        static_cast<Behaviour&>(result).ListOverriddenHooksOf<T>();
        Attach(std::move(child), std::move(name));
        return result;
    }

    // Stops the node and its subtree now and deletes them at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const final;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Whether it is a widget, for the walks of a canvas, which would pay a dynamic_cast at every node.
    bool IsWidget() const { return _isWidget; }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return IsRunning(); }
    void SetActive(bool isActive);

    // Hierarchy

    Scene& GetScene() const;
    // Null for a top-level node.
    Node* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    // Null makes it a top-level node of the scene it is in. It becomes the last child.
    void SetParent(Node* parent, Keep keep = Keep::World);
    void MoveToScene(Scene& scene);
    bool IsDescendantOf(const Node& ancestor) const;

    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    Node* FindChild(std::string_view name) const;
    // Depth first, inactive nodes included.
    Node* FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Placement, relative to the parent

    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    // Position zero, no rotation, scale one.
    void ResetLocalTransform();

    // Placement in the world

    Vec2 Position() const { return WorldTransform().Origin; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    float Rotation() const;
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(_localRotation + degrees); }
    // The unit x axis after rotation. Setting a zero direction turns it to +x.
    Vec2 Right() const;
    void SetRight(Vec2 direction);
    Vec2 Up() const;
    // The product of the scales up the hierarchy; negative where mirrored.
    Vec2 WorldScale() const;

    const Transform2D& WorldTransform() const {
        if (_isWorldStale)
            RefreshWorldTransform();
        return _world;
    }
    // Whether the world transform is known without working it out again.
    bool IsWorldFresh() const { return !_isWorldStale; }
    Vec2 TransformPoint(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

    // Components. Each search also answers with a node that is itself a T.

    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        static_cast<Behaviour&>(result).ListOverriddenHooksOf<T>();
        Attach(std::move(component));
        return result;
    }
    template <class T>
    T* FindComponent() {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->_isDestroyed)
                return match;
        return dynamic_cast<T*>(this);
    }
    // Throws when there is none.
    template <class T>
    T& GetComponent() {
        if (auto* match = FindComponent<T>())
            return *match;
        ThrowMissingComponent(typeid(T));
    }
    // On this node or the nearest ancestor that has one.
    template <class T>
    T* FindComponentInParents() {
        for (Node* node = this; node; node = node->Parent())
            if (auto* match = node->FindComponent<T>())
                return match;
        return nullptr;
    }
    // On this node or below it, depth first, inactive nodes included.
    template <class T>
    T* FindComponentInChildren() {
        auto* match = FindComponent<T>();
        for (std::size_t i = 0; !match && i < _children.size(); ++i)
            match = _children[i]->FindComponentInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> ComponentsInChildren() {
        std::vector<T*> matches;
        CollectComponents(matches);
        return matches;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

protected:
    // What a node's class tells about itself. One that overrides `OnLocalPositionChanged` says so, as the others'
    // moves are spared the call: a move then reads nothing but the line that holds the position.
    struct Traits {
        bool HearsLocalPosition = false;
        bool IsWidget = false;
    };
    explicit Node(Traits traits);

    // For nodes that lay themselves or their children out.
    virtual void OnParentChanged() {}
    // A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnLocalPositionChanged() {}

private:
    friend class Component;
    friend class Scene;
    friend class World;

    static Node& ActiveSceneRoot();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    template <class T>
    void CollectComponents(std::vector<T*>& matches) {
        if (auto* self = dynamic_cast<T*>(this))
            matches.push_back(self);
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->_isDestroyed)
                matches.push_back(match);
        for (const auto& child : _children)
            child->CollectComponents(matches);
    }

    void Attach(std::unique_ptr<Node> child, std::string name);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach(Node& child);
    void Reparent(Node& parent, Keep keep);
    void Delete();
    static void Delete(const std::vector<Handle<Node>>& nodes);
    bool IsLeaving() const;
    void SweepLeavingChildren(std::vector<std::unique_ptr<Node>>& gone);
    void Delete(Component& component);
    void NotifyDestroyed();
    std::vector<Handle<Node>> ChildHandles() const;
    void RefreshRunning();
    void MarkWorldStale();
    void TellWatchers();
    bool HasUntoldMove() const { return _untoldIndex >= 0; }
    void ForgetUntoldMove();
    void AddMoveWatcher(Component& watcher);
    void RemoveMoveWatcher(const Component& watcher);
    void RefreshWorldTransform() const;
    void ForgetFreshChild(const Node& child);
    bool IsParentMirrored() const;

    // Laid out so that walking a crowd of nodes touches as little memory for each as it can. Beside the base lie what
    // only a change of the hierarchy reads. The second line holds all that a move and a look at the world transform
    // read, so that a node that moves touches that line alone unless it has children whose world transform was read
    // since it last moved; its watchers hear of it later, from the world's list.
    // Children whose world transform was read since this node last moved, linked through `_nextFresh`, so that a
    // move need not visit the children that are stale already.
    mutable const Node* _firstFresh = nullptr;
    mutable const Node* _nextFresh = nullptr;
    bool _isActive = true;
    bool _isWidget = false;
    bool _isDestroyed = false;
    // Being deleted: told, and waiting for its parent's sweep.
    bool _isLeaving = false;
    bool _isSweeping = false;
    // The hidden node that holds a scene's top-level nodes, so that asking for a parent need not look further.
    bool _isSceneRoot = false;

    alignas(64) mutable bool _isWorldStale = true;
    // In its parent's list of fresh children.
    mutable bool _isListedFresh = false;
    // Whether `_firstFresh` holds a child, so that a move need not read the first line to learn that it does not.
    mutable bool _hasFreshChildren = false;
    // Whether some component watches it, and whether more than one does.
    bool _hasWatchers = false;
    bool _hasLaterWatchers = false;
    bool _hearsLocalPosition = false;
    // Its place in the world's list of nodes whose watchers have yet to hear of a move, or -1.
    std::int32_t _untoldIndex = -1;
    float _localRotation = 0;
    mutable Transform2D _world;
    Vec2 _localPosition{0, 0};
    Vec2 _localScale{1, 1};
    Node* _parent = nullptr;

    // The components that asked for `OnNodeMoved`, in the order they asked, so that a move calls on no others. The
    // first is held in the node itself, the others only once it is taken.
    Component* _firstWatcher = nullptr;
    std::vector<Component*> _laterWatchers;
    Scene* _scene = nullptr;  // set only on the scene root
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
};

}  // namespace Engine

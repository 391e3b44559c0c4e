/*
 * Keeps the tree of nodes: who owns whom, which nodes run, where they lie in the world and when
 * they are deleted. Parents own their children and components, while `Destroy` only stops a node
 * and lists it with the world, and `Delete` later tells it and frees it. World transforms are
 * worked out when read and cached; a node that has done so enters its parent's list of fresh
 * children, through which a later move marks them stale. Hooks may change the tree while it is
 * being walked, so the walks use handles, indexes or restarts.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

// Searches from the back, where short-lived objects are.
template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owned, const T& item) {
    const auto found = std::find_if(owned.rbegin(), owned.rend(), [&](const auto& p) { return p.get() == &item; });
    // The item must be in the list. A reverse iterator's base lies one past its element: for an
    // item at index 2 the base is at 3, and one step back gives 2.
    return std::prev(found.base());
}

template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owned, const T& item) {
    const auto place = FindOwned(owned, item);
    auto taken = std::move(*place);
    owned.erase(place);
    return taken;
}

// Each object has left the list before its destructor runs, so the list never holds one that is
// half destroyed.
template <class T>
void DeleteLastToFirst(std::vector<std::unique_ptr<T>>& owned) {
    while (!owned.empty())
        TakeOwned(owned, *owned.back());
}

// A parent scaled to 0 has no inverse, so the scale is kept as it is: 3 under a parent of 2
// becomes 1.5, under 0 it stays 3.
float DivideScale(float scale, float parentScale) {
    return parentScale == 0 ? scale : scale / parentScale;
}

}  // namespace

Node::Node() = default;

Node::Node(Traits traits) : _isWidget(traits.IsWidget), _hearsLocalPosition(traits.HearsLocalPosition) {}

// The links to children and watchers are plain pointers, so they are cleared before what they
// point to is deleted. Taking the node off the world's list of untold moves keeps the world from
// calling a dead node. Components go before children, the newest first.
Node::~Node() {
    _firstFresh = nullptr;
    _hasFreshChildren = false;
    ForgetUntoldMove();
    _firstWatcher = nullptr;
    _laterWatchers.clear();
    _hasWatchers = false;
    _hasLaterWatchers = false;
    DeleteLastToFirst(_components);
    DeleteLastToFirst(_children);
}

Node& Node::ActiveSceneRoot() {
    return World::Current().ActiveScene()._root;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw LogicErrorException("Node '" + _name + "' has no component of type " + type.name() + ".");
}

// Name and parent are set before the hooks, which may read them, and `Awake` comes before
// `RefreshRunning`, so that it precedes `OnEnable`. The reference holds even if a hook adds more
// children, as the vector moves only the owning pointers.
void Node::Attach(std::unique_ptr<Node> child, std::string name) {
    Node& node = *_children.emplace_back(std::move(child));
    node._name = std::move(name);
    node._parent = this;
    node.MarkWorldStale();
    node.OnParentChanged();
    node.Awake();
    node.RefreshRunning();
    OnChildrenChanged();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    attached.Awake();
    attached.RefreshRunning();
}

std::unique_ptr<Node> Node::Detach(Node& child) {
    return TakeOwned(_children, child);
}

// The flag is set first, so that a second call lists nothing twice and `SetActive` can no longer
// switch the node back on. Its hooks for stopping run now, its deletion follows later.
void Node::Destroy() {
    if (std::exchange(_isDestroyed, true))
        return;
    World::Current()._destroyedNodes.emplace_back(*this);
    SetActive(false);
}

// Stopping one child may delete or move others, so the walk goes over handles and leaves alone a
// child that has found another parent.
void Node::DestroyChildren() {
    for (const auto& child : ChildHandles())
        if (child && child->_parent == this)
            child->Destroy();
}

bool Node::IsDestroyed() const {
    return _isDestroyed || (_parent && _parent->IsDestroyed());
}

std::vector<Handle<Node>> Node::ChildHandles() const {
    std::vector<Handle<Node>> handles;
    handles.reserve(_children.size());
    for (const auto& child : _children)
        handles.emplace_back(*child);
    return handles;
}

// A hook may still rescue a child, say into its pool; that child is then left alone.
void Node::NotifyDestroyed() {
    World& world = World::Current();
    world.Guard([this] { OnDestroy(); });
    // By index, because a hook may add a component and so move the vector's storage.
    for (std::size_t i = 0; i < _components.size(); ++i)
        world.Guard([this, i] { _components[i]->OnDestroy(); });
    for (const auto& child : ChildHandles())
        if (child && child->_parent == this && !child->_isLeaving)
            child->NotifyDestroyed();
}

void Node::Delete() {
    Delete({Handle<Node>(*this)});
}

// Every node is told first, in the order given; then each parent lets all its leaving children go in one sweep, so that
// a parent that loses thousands of children at once pays once for them and not once for each.
void Node::Delete(const std::vector<Handle<Node>>& nodes) {
    std::vector<Node*> leaving;
    for (const Handle<Node>& handle : nodes) {
        Node* node = handle.Get();
        // A node below one that is already leaving was told with it and will be freed with it.
        if (!node || node->IsLeaving())
            continue;
        node->NotifyDestroyed();
        node->_isLeaving = true;
        leaving.push_back(node);
    }
    // Read after the hooks, which may have moved a node.
    std::vector<Node*> parents;
    // `_isSweeping` lets each parent in once without a search: a thousand leaving children of one
    // parent give one entry.
    for (const Node* node : leaving)
        if (!std::exchange(node->_parent->_isSweeping, true))
            parents.push_back(node->_parent);
    // Holds the nodes until the function returns, because a parent still to be asked below may be
    // among them.
    std::vector<std::unique_ptr<Node>> gone;
    for (Node* parent : parents)
        parent->SweepLeavingChildren(gone);
    for (Node* parent : parents)
        if (!parent->IsLeaving())
            parent->OnChildrenChanged();
}

bool Node::IsLeaving() const {
    for (const Node* node = this; node; node = node->_parent)
        if (node->_isLeaving)
            return true;
    return false;
}

// Closes the gaps in one pass and keeps the order: if B leaves [A, B, C], C moves from 2 to 1 and
// the list shrinks to 2. Only emptied pointers are cut off at the end.
void Node::SweepLeavingChildren(std::vector<std::unique_ptr<Node>>& gone) {
    _isSweeping = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_isLeaving) {
            gone.push_back(std::move(_children[i]));
            continue;
        }
        if (kept != i)
            _children[kept] = std::move(_children[i]);
        ++kept;
    }
    _children.resize(kept);
    // `link` is the place that holds the current pointer, so the head and the later entries are
    // unlinked alike. A leaving child left in here would be reached by the next move after its
    // deletion.
    for (const Node** link = &_firstFresh; *link;) {
        if ((*link)->_isLeaving) {
            (*link)->_isListedFresh = false;
            *link = std::exchange((*link)->_nextFresh, nullptr);
        } else {
            link = &(*link)->_nextFresh;
        }
    }
    _hasFreshChildren = _firstFresh != nullptr;
}

void Node::Delete(Component& component) {
    World::Current().Guard([&] { component.OnDestroy(); });
    // The watcher is known by plain pointer, so it must be struck off before the component is
    // freed.
    RemoveMoveWatcher(component);
    TakeOwned(_components, component);
}

void Node::SetActive(bool isActive) {
    if (_isActive == isActive || (isActive && _isDestroyed))
        return;
    _isActive = isActive;
    RefreshRunning();
    if (_parent)
        _parent->OnChildrenChanged();
}

void Node::RefreshRunning() {
    // Only a scene's root runs without a parent; any other node needs a running one. A node under
    // construction has neither and stays stopped.
    const bool shouldRun = _isActive && (_scene || (_parent && _parent->IsRunning()));
    if (shouldRun == IsRunning())
        return;
    SetRunning(shouldRun);
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->RefreshRunning();
    // A hook may move children away, which shifts the later ones; then the walk starts over.
    for (std::size_t i = 0; i < _children.size();) {
        Node* child = _children[i].get();
        child->RefreshRunning();
        // If B moves itself out of [A, B, C], slot 1 holds C and the walk returns to 0. A is
        // already switched and returns at once, then C gets its turn.
        i = i < _children.size() && _children[i].get() == child ? i + 1 : 0;
    }
}

Scene& Node::GetScene() const {
    const Node* top = this;
    while (top->_parent)
        top = top->_parent;
    if (!top->_scene)
        throw LogicErrorException("A node that is still being constructed is in no scene.");
    return *top->_scene;
}

void Node::SetParent(Node* parent, Keep keep) {
    Reparent(parent ? *parent : GetScene()._root, keep);
}

void Node::MoveToScene(Scene& scene) {
    Reparent(scene._root, Keep::World);
}

void Node::Reparent(Node& parent, Keep keep) {
    if (&parent == _parent)
        return;
    // A root has no parent to leave, and a node placed below itself would make a loop cut off from
    // its scene.
    if (!_parent || &parent == this || parent.IsDescendantOf(*this))
        throw LogicErrorException("Node '" + _name + "' cannot become a child of '" + parent._name + "'.");

    // Read before the move, as afterwards the same local values would be worked out against the
    // new parent.
    const Vec2 position = Position(), scale = WorldScale();
    const float rotation = Rotation();
    Node& oldParent = *_parent;
    // The child's link belongs to the old parent's list, so it must come out before the child can
    // enter the new parent's.
    oldParent.ForgetFreshChild(*this);
    parent._children.push_back(oldParent.Detach(*this));
    _parent = &parent;
    MarkWorldStale();
    OnParentChanged();
    if (keep == Keep::World) {
        const Vec2 parentScale = parent.WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale({DivideScale(scale.X, parentScale.X), DivideScale(scale.Y, parentScale.Y)});
    }
    // Comes after the transform is restored, so that `OnEnable` finds the node in its final place.
    RefreshRunning();
    oldParent.OnChildrenChanged();
    parent.OnChildrenChanged();
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsDescendantOf(ancestor));
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name && !child->_isDestroyed)
            return child.get();
    return nullptr;
}

// Goes depth first, so a match below the first child wins over a later child of that name. Nothing
// below a destroyed child is looked at.
Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_isDestroyed)
            continue;
        if (Node* match = child->_name == name ? child.get() : child->FindDescendant(name))
            return match;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(FindOwned(_parent->_children, *this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto self = _parent->Detach(*this);
    auto& siblings = _parent->_children;
    // The node is already out, so the count is one less: of 4 children, any index above 2 puts it
    // last, at 3.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->OnChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetLocalPosition(Vec2 position) {
    if (_localPosition == position)
        return;
    _localPosition = position;
    MarkWorldStale();
    if (_hearsLocalPosition)
        OnLocalPositionChanged();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees)
        MarkWorldStale();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkWorldStale();
}

void Node::ResetLocalTransform() {
    SetLocalPosition(Vec2::Zero);
    SetLocalRotation(0);
    SetLocalScale(1);
}

void Node::SetPosition(Vec2 position) {
    const Node* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

bool Node::IsParentMirrored() const {
    return _parent && _parent->WorldTransform().Determinant() < 0;
}

float Node::Rotation() const {
    const Node* parent = Parent();
    // Below a mirrored parent a turn runs the other way: with the parent at 10 degrees and a local
    // 30, the result is -20. `SetRotation` undoes it: -20 less 10 is -30, which is negated to 30.
    return parent ? parent->Rotation() + (IsParentMirrored() ? -_localRotation : _localRotation) : _localRotation;
}

void Node::SetRotation(float degrees) {
    const Node* parent = Parent();
    const float turn = parent ? degrees - parent->Rotation() : degrees;
    SetLocalRotation(IsParentMirrored() ? -turn : turn);
}

Vec2 Node::Right() const {
    return Vec2::FromAngle(Rotation());
}

void Node::SetRight(Vec2 direction) {
    SetRotation(SignedAngle(Vec2::Right, direction));
}

Vec2 Node::Up() const {
    return Right().Perpendicular();
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

// Whatever lies below a stale node is stale too, so repeated moves within a frame stop here. The watchers are not
// called now but listed, so that a crowd that moves reads none of them until someone asks where things are.
void Node::MarkWorldStale() {
    if (std::exchange(_isWorldStale, true))
        return;
    // A node already listed is not listed again, so several moves give its watchers one notice.
    if (_hasWatchers && _untoldIndex < 0)
        World::Current().ListUntoldMove(*this);
    if (!std::exchange(_hasFreshChildren, false))
        return;
    // Only children that have read their transform since the last move are listed here. Each is
    // unlinked before the call, so `next` must be read first.
    for (const Node* child = std::exchange(_firstFresh, nullptr); child;) {
        const Node* next = std::exchange(child->_nextFresh, nullptr);
        child->_isListedFresh = false;
        const_cast<Node*>(child)->MarkWorldStale();
        child = next;
    }
}

void Node::TellWatchers() {
    // Reset before the calls, so that a watcher that moves the node can have it listed anew.
    _untoldIndex = -1;
    if (_firstWatcher)
        _firstWatcher->OnNodeMoved();
    // Most nodes have one watcher at most, so most moves need not look at the list of the later ones.
    if (_hasLaterWatchers)
        for (std::size_t i = 0; i < _laterWatchers.size(); ++i)
            _laterWatchers[i]->OnNodeMoved();
}

void Node::ForgetUntoldMove() {
    if (_untoldIndex < 0)
        return;
    // Nodes may be destroyed when there is no world left; then only the index is reset.
    if (World* world = ProcessWide<World>::TryGet())
        world->ForgetUntoldMove(*this);
    _untoldIndex = -1;
}

void Node::AddMoveWatcher(Component& watcher) {
    if (_firstWatcher == &watcher || std::ranges::find(_laterWatchers, &watcher) != _laterWatchers.end())
        return;
    if (!_firstWatcher)
        _firstWatcher = &watcher;
    else
        _laterWatchers.push_back(&watcher);
    _hasWatchers = true;
    _hasLaterWatchers = !_laterWatchers.empty();
}

// The later watchers move up, so that the order stays the order in which they asked.
void Node::RemoveMoveWatcher(const Component& watcher) {
    if (_firstWatcher != &watcher) {
        std::erase(_laterWatchers, &watcher);
    } else if (_laterWatchers.empty()) {
        _firstWatcher = nullptr;
    } else {
        _firstWatcher = _laterWatchers.front();
        _laterWatchers.erase(_laterWatchers.begin());
    }
    _hasWatchers = _firstWatcher != nullptr;
    _hasLaterWatchers = !_laterWatchers.empty();
}

void Node::RefreshWorldTransform() const {
    const auto local = Transform2D::From(_localPosition, _localRotation, _localScale);
    const Node* parent = Parent();
    _world = parent ? parent->WorldTransform() * local : local;
    _isWorldStale = false;
    // Asking the parent first brings it up to date, and listing this node there keeps the rule
    // that `MarkWorldStale` relies on: a child with a valid transform can be found from its
    // parent. The flag stops a second entry, which would break the chain.
    if (parent && !std::exchange(_isListedFresh, true)) {
        _nextFresh = std::exchange(parent->_firstFresh, this);
        parent->_hasFreshChildren = true;
    }
}

void Node::ForgetFreshChild(const Node& child) {
    if (!std::exchange(child._isListedFresh, false))
        return;
    for (const Node** link = &_firstFresh; *link; link = &(*link)->_nextFresh)
        if (*link == &child) {
            *link = std::exchange(child._nextFresh, nullptr);
            _hasFreshChildren = _firstFresh != nullptr;
            return;
        }
}

Scene::Scene(std::string name) {
    _root._name = std::move(name);
    // Must be set before `RefreshRunning`, since without a parent the scene is what lets the root
    // run.
    _root._scene = this;
    _root._isSceneRoot = true;
    _root.RefreshRunning();
}

}  // namespace Engine

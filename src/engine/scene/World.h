// The frame: owns time, the loaded scenes, physics and tweens, and steps them in one fixed order.
// It needs no window. One world exists at a time.
#pragma once

#include "base/ILogger.h"
#include "base/ProcessWide.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace Engine {

class Physics;
class Tweener;
class UpdateList;

class World {
public:
    // Starts with one scene, "Persistent", which is active and is never unloaded.
    explicit World(ILogger& logger);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return ProcessWide<World>::Get("World"); }

    // One frame: the clocks advance, then
    //   1. `readInput`   2. physics   3. `Update`   4. `Animate` (rigs and sprite clips)
    //   5. tweens        6. `LateUpdate`            7. deletion of what was destroyed.
    // The caller draws afterwards. An exception from one hook or tween is logged and the frame goes on.
    void Step(float realSeconds = FrameClock::TargetDelta, const std::function<void()>& readInput = {});
    // As many frames of the target length as fill the time.
    void Run(float realSeconds);
    // Runs `action`; an exception is logged as an error instead of passed on. Returns whether it ran through.
    bool Guard(const std::function<void()>& action);

    FrameClock& Clock() { return _clock; }
    Physics& GetPhysics() { return *_physics; }
    Tweener& GetTweener() { return *_tweener; }
    ILogger& Logger() { return _logger; }

    Scene& CreateScene(std::string name);
    // Stops its nodes now and deletes them at the end of the frame.
    void UnloadScene(Scene& scene);
    // In the order of loading.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene& PersistentScene() { return *_scenes.front(); }
    // Where `Node::Create` puts new nodes.
    Scene& ActiveScene() { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    // Deletes every node at once, for a shutdown while the services they use still exist. Not from within a frame.
    void Clear();

    // Calls `OnNodeMoved` of the watchers of every node that moved since they last heard, in the order the nodes moved.
    // Whatever asks where watched things are calls it first.
    void TellMoves();

    // Marks the node for this frame as scaling through sizes that do not come back on its way to or from its resting
    // scale of 1, as a popup does while it opens and closes: its texts are then drawn from glyphs of their size at
    // rest, or of sizes already made, rather than rasterised at each new size.
    void NoteScalePassing(const Node& node);
    // The node or the nearest of its ancestors that is so marked, or null.
    const Node* ScalePassingInHierarchy(const Node& node) const;

private:
    friend class Behaviour;
    friend class Component;
    friend class Node;

    UpdateList& ListOf(std::size_t phase);
    void DeleteDestroyed();
    bool DeleteUnloadedScene();
    void ListUntoldMove(Node& node);
    void ForgetUntoldMove(const Node& node);

    ProcessWide<World> _current{*this};
    ILogger& _logger;
    FrameClock _clock;
    std::vector<UpdateList> _updateLists;
    std::unique_ptr<Physics> _physics;
    std::unique_ptr<Tweener> _tweener;
    // Nodes whose watchers have yet to hear of a move; null where one was forgotten. Before the scenes, whose nodes
    // take themselves off it as they go.
    std::vector<Node*> _untoldMoves;
    std::size_t _forgottenCount = 0;
    bool _isTellingMoves = false;
    // Of this frame, few at a time: the roots of the popups opening and closing.
    std::vector<const Node*> _scalesPassing;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::vector<Handle<Node>> _destroyedNodes;
    std::vector<Handle<Component>> _destroyedComponents;
};

}  // namespace Engine

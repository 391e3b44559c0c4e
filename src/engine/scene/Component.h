// A piece of looks or logic attached to a node, made with `Node::AddComponent`.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class Node;

class Component : public Behaviour {
public:
    // Valid from `Awake` on, not in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    // Stops the component now and removes it from its node at the end of the frame.
    void Destroy();
    bool IsDestroyed() const final;

protected:
    // Asks for `OnNodeMoved`, which comes once the node's world transform changed after it was last read, at the next
    // `World::TellMoves`.
    void WatchNodeMoves();
    virtual void OnNodeMoved() {}
    // Whether the node moved after it was last read, and its watchers have yet to hear of it.
    bool HasUntoldNodeMove() const;
    // For a watcher that has caught up with its node's place by itself. When it is the node's only watcher, the node's
    // moves so far are not told.
    void CatchUpWithNodeMoves();

private:
    friend class Node;

    void RefreshRunning();

    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isDestroyed = false;
};

}  // namespace Engine

// What a tween belongs to and ends with: a node, a component, or one use of any other tracked object.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class TweenOwner {
public:
    TweenOwner(const Tracked& owner) : _lifetime(owner.CurrentLifetime()) {}
    TweenOwner(const Behaviour& owner) : _lifetime(owner.CurrentLifetime()), _behaviour(&owner) {}

    // A destroyed node counts as gone at once, though it is only deleted at the end of the frame.
    bool IsAlive() const {
        return _lifetime.IsAlive() && (!_behaviour || _behaviour->IsRunning() || !_behaviour->IsDestroyed());
    }
    bool Is(const Tracked& owner) const { return _lifetime == owner.CurrentLifetime(); }

private:
    Lifetime _lifetime;
    const Behaviour* _behaviour = nullptr;
};

}  // namespace Engine

// The pause of a screen's timed routine, kept by the screen itself. When the screen goes, the pause ends at once, so
// the routine wakes, finds its screen gone and returns, instead of sleeping on a timer nobody will ever fire.
#pragma once

#include "base/Handle.h"
#include "base/async/Task.h"
#include "engine/tween/TweenOwner.h"

namespace Vexel {

// Completes after that many seconds of the unscaled clock, or within the frame its owner is destroyed in, whichever
// comes first. The caller checks its owner after each wait.
Task<> WaitUnscaled(const TweenOwner& owner, float seconds);

// False from the moment the node is destroyed, though it is deleted only at the end of the frame.
template <class T>
bool IsHere(const Handle<T>& node) {
    const T* here = node.Get();
    return here && !here->IsDestroyed();
}

}  // namespace Vexel

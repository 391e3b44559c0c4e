#include "client/stage/runtime/DelayedCalls.h"

#include <algorithm>

namespace Vexel {

void DelayedCalls::At(float at, const Tracked& owner, std::function<void()> call) {
    const auto after = std::upper_bound(_calls.begin(), _calls.end(), at,
                                        [](float time, const Call& scheduled) { return time < scheduled.At; });
    _calls.insert(after, Call{at, owner.CurrentLifetime(), std::move(call)});
}

void DelayedCalls::Update(float now) {
    // Each call leaves the queue before it runs, so it may schedule more or clear the queue.
    while (!_calls.empty() && _calls.front().At <= now) {
        Call due = std::move(_calls.front());
        _calls.erase(_calls.begin());
        if (due.Owner.IsAlive())
            due.Run();
    }
}

}  // namespace Vexel

// Calls that a stage makes later, on game time: each has an owner (one use of a character, an object, or the stage
// itself) and is dropped when that use ends. The queue belongs to the stage, so nothing outlives it.
#pragma once

#include <functional>
#include <vector>

#include "base/Handle.h"

namespace Vexel {

using namespace Base;

class DelayedCalls {
public:
    DelayedCalls() = default;
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Runs `call` at the first update at or after `at`, unless the owner's use has ended by then.
    void At(float at, const Tracked& owner, std::function<void()> call);
    // Calls due together run in the order they were asked for.
    void Update(float now);
    void Clear() { _calls.clear(); }
    int PendingCount() const { return static_cast<int>(_calls.size()); }

private:
    struct Call {
        float At;
        Lifetime Owner;
        std::function<void()> Run;
    };

    std::vector<Call> _calls;
};

}  // namespace Vexel

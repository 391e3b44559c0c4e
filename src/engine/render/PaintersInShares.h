// Counts the painters of a frame in software that are inside a share of its rows. A painter that the system held up
// can go on painting a frame that was handed back without it, still reading the frame's pictures; a picture that
// such a frame drew waits here before it is written.
#pragma once

#include <atomic>

namespace Engine {

class PaintersInShares {
public:
    // Before a painter looks for a share: the fields of the frame it may take stay as they are until it leaves.
    void Enter() { _count.fetch_add(1, std::memory_order_relaxed); }
    // Once the painter is done with what it read of the frame.
    void Leave() {
        if (_count.fetch_sub(1, std::memory_order_release) == 1)
            _count.notify_all();
    }
    // Returns once no painter is inside a share; what they read happened before.
    void WaitUntilNone() const {
        for (int inside = _count.load(std::memory_order_acquire); inside != 0;
             inside = _count.load(std::memory_order_acquire))
            _count.wait(inside, std::memory_order_acquire);
    }

private:
    std::atomic<int> _count = 0;
};

}  // namespace Engine

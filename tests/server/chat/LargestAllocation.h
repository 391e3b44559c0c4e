// Watches the largest single allocation that the program makes, so that a test can show that a size a peer claims is
// never simply believed.
#pragma once

#include <cstddef>

namespace Server {

// One at a time. Every thread's allocations count while it lives, and those above the limit fail, so that a fault shows
// at once rather than after the machine has run out of memory.
class LargestAllocation {
public:
    explicit LargestAllocation(std::size_t limit);
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;
    ~LargestAllocation();

    // The largest request, also one that failed.
    std::size_t Bytes() const;
};

}  // namespace Server

/*
 * Allocates objects of several sizes from the packed heap and checks their addresses: each must
 * start on a 64-byte line and overlap no other live object. A second test frees two objects of
 * different sizes and expects the next ones to get the same places back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "base/PackedHeap.h"

namespace Base {
namespace {

struct Part : PackedAllocation {
    virtual ~Part() = default;
    std::uint64_t Value = 1;
};

// Of another size, so kept apart from the parts.
struct LargerPart : Part {
    char Payload[200] = {};
};

// 20 floats take 80 bytes, which the alignment rounds up to 128, so each object spans two lines.
struct alignas(64) LinePart : PackedAllocation {
    float Values[20] = {};
};

struct HugePart : PackedAllocation {
    char Payload[5000] = {};
};

bool IsOnALine(const void* place) {
    return reinterpret_cast<std::uintptr_t>(place) % 64 == 0;
}

TEST(PackedHeap, GivesPlacesOnLinesThatNoOtherLiveObjectHolds) {
    std::vector<std::unique_ptr<Part>> parts;
    // Every third object is a larger one, 1000 of the 3000, so both sizes are requested in turn.
    for (int i = 0; i < 3000; ++i)
        parts.push_back(i % 3 ? std::make_unique<Part>() : std::make_unique<LargerPart>());
    std::vector<std::unique_ptr<LinePart>> lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back(std::make_unique<LinePart>());
    const auto huge = std::make_unique<HugePart>();

    // Where each object begins, and where it ends.
    std::map<std::uintptr_t, std::uintptr_t> taken;
    const auto take = [&](const void* place, std::size_t size) {
        EXPECT_TRUE(IsOnALine(place));
        const auto begin = reinterpret_cast<std::uintptr_t>(place), end = begin + size;
        // The first object starting at or after this one. It must not start before this one ends,
        // and the object before it must have ended by now; a repeated address fails the first
        // check.
        const auto after = taken.lower_bound(begin);
        if (after != taken.end()) {
            EXPECT_GE(after->first, end);
        }
        if (after != taken.begin()) {
            EXPECT_LE(std::prev(after)->second, begin);
        }
        taken.emplace(begin, end);
    };
    // The pointer's type is the base, so the real size has to be found by a cast.
    for (const auto& part : parts)
        take(part.get(), dynamic_cast<LargerPart*>(part.get()) ? sizeof(LargerPart) : sizeof(Part));
    for (const auto& line : lines)
        take(line.get(), sizeof(LinePart));
    take(huge.get(), sizeof(HugePart));
    // The map ignores a repeated key, so a shared address would also make this count fall short of
    // 3101.
    EXPECT_EQ(taken.size(), parts.size() + lines.size() + 1);
}

TEST(PackedHeap, TakesAFreedPlaceAgainForTheNextObjectOfItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "objects come from the ordinary heap under the address sanitizer";
#endif
    // Freed through the base, so the delete must be told the derived class's size.
    std::unique_ptr<Part> larger = std::make_unique<LargerPart>();
    auto part = std::make_unique<Part>();
    // Noted before the objects are freed, for comparison only.
    const void* largerPlace = larger.get();
    const void* partPlace = part.get();
    larger.reset();
    part.reset();
    const auto nextPart = std::make_unique<Part>();
    const auto nextLarger = std::make_unique<LargerPart>();
    EXPECT_EQ(nextPart.get(), partPlace);
    EXPECT_EQ(nextLarger.get(), largerPlace);
}

}  // namespace
}  // namespace Base

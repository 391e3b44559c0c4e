#include "base/PackedHeap.h"

#include <array>
#include <mutex>
#include <utility>
#include <vector>

namespace Base {

namespace {

constexpr std::size_t Line = 64;
// Larger objects are few enough to come from the ordinary heap.
constexpr std::size_t LargestPacked = 4096;
constexpr std::size_t BlockBytes = 256 * 1024;
constexpr std::align_val_t LineAlignment{Line};

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer watches each object only when it comes from the ordinary heap.
constexpr bool IsPacking = false;
#else
constexpr bool IsPacking = true;
#endif

struct FreePlace {
    FreePlace* Next;
};

class PackedHeap {
public:
    void* Take(std::size_t sizeClass) {
        const std::lock_guard lock(_mutex);
        Kind& kind = _kinds[sizeClass];
        if (FreePlace* place = kind.Free) {
            kind.Free = place->Next;
            return place;
        }
        const std::size_t size = (sizeClass + 1) * Line;
        if (kind.Next == kind.End) {
            auto* block = static_cast<std::byte*>(::operator new(BlockBytes, LineAlignment));
            _blocks.push_back(block);
            kind.Next = block;
            kind.End = block + BlockBytes / size * size;
        }
        return std::exchange(kind.Next, kind.Next + size);
    }

    void GiveBack(void* place, std::size_t sizeClass) {
        const std::lock_guard lock(_mutex);
        Kind& kind = _kinds[sizeClass];
        kind.Free = new (place) FreePlace{kind.Free};
    }

private:
    struct Kind {
        FreePlace* Free = nullptr;
        std::byte* Next = nullptr;
        std::byte* End = nullptr;
    };

    std::mutex _mutex;
    std::array<Kind, LargestPacked / Line> _kinds{};
    // Kept until the process ends, when nothing made here is used any more.
    std::vector<std::byte*> _blocks;
};

// Made at the first use and never destroyed, so that objects freed while the process ends find it still there.
PackedHeap& Heap() {
    static auto* heap = new PackedHeap;
    return *heap;
}

std::size_t SizeClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / Line;
}

}  // namespace

void* TakePacked(std::size_t size) {
    if (!IsPacking || size > LargestPacked)
        return ::operator new(size, LineAlignment);
    return Heap().Take(SizeClassOf(size));
}

void GiveBackPacked(void* place, std::size_t size) {
    if (!place)
        return;
    if (!IsPacking || size > LargestPacked) {
        ::operator delete(place, size, LineAlignment);
        return;
    }
    Heap().GiveBack(place, SizeClassOf(size));
}

}  // namespace Base

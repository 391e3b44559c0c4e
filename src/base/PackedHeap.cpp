#include "base/PackedHeap.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <utility>

#include <sys/mman.h>

namespace Base {

namespace {

constexpr std::size_t Line = 64;
// Larger objects are few enough to come from the ordinary heap.
constexpr std::size_t LargestPacked = 4096;
constexpr std::size_t BlockBytes = 64 * 1024;
// The blocks of every size are cut from chunks of one huge page each, so that a horde's thousands of objects are
// reached through a few page-table entries, not one for each four kilobytes of them.
constexpr std::size_t ChunkBytes = 2 * 1024 * 1024;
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
            std::byte* block = NewBlock();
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
    std::byte* NewBlock() {
        if (_chunkNext == _chunkEnd) {
            _chunkNext = NewChunk();
            _chunkEnd = _chunkNext + ChunkBytes;
        }
        return std::exchange(_chunkNext, _chunkNext + BlockBytes);
    }

    // On a huge page's boundary; the system may still back it with small pages, which only costs the speed.
    static std::byte* NewChunk() {
        void* mapped = mmap(nullptr, 2 * ChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        auto* begin = static_cast<std::byte*>(mapped);
        const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(begin) % ChunkBytes;
        std::byte* chunk = misalignment ? begin + (ChunkBytes - misalignment) : begin;
        if (chunk != begin)
            munmap(begin, static_cast<std::size_t>(chunk - begin));
        if (std::byte* end = chunk + ChunkBytes; end != begin + 2 * ChunkBytes)
            munmap(end, static_cast<std::size_t>(begin + 2 * ChunkBytes - end));
        madvise(chunk, ChunkBytes, MADV_HUGEPAGE);
        return chunk;
    }

    struct Kind {
        FreePlace* Free = nullptr;
        std::byte* Next = nullptr;
        std::byte* End = nullptr;
    };

    std::mutex _mutex;
    std::array<Kind, LargestPacked / Line> _kinds{};
    // The chunks are kept until the process ends, when nothing made here is used any more.
    std::byte* _chunkNext = nullptr;
    std::byte* _chunkEnd = nullptr;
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

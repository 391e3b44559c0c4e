// Keeps the objects that a frame walks by the thousand side by side, each kind of size with its own: a pass over a
// horde's bodies then reads a few pages of bodies, not one page of each monster's scattered parts. Freed places are
// taken again before new ones, and the blocks are kept for the rest of the process, as the pools that hold these
// objects fill again in the next scene.
#pragma once

#include <cstddef>
#include <new>

namespace Base {

// At least `size` bytes on a 64-byte boundary; `size` is what `GiveBackPacked` is told.
void* TakePacked(std::size_t size);
void GiveBackPacked(void* place, std::size_t size);

// A class that derives from it, and every class derived from that, is made in the packed heap. The sized delete is
// told the size of the object's own class through its virtual destructor.
class PackedAllocation {
public:
    static void* operator new(std::size_t size) { return TakePacked(size); }
    static void* operator new(std::size_t size, std::align_val_t) { return TakePacked(size); }
    static void operator delete(void* place, std::size_t size) { GiveBackPacked(place, size); }
    static void operator delete(void* place, std::size_t size, std::align_val_t) { GiveBackPacked(place, size); }
};

}  // namespace Base

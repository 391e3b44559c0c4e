// A bitmap squeezed for keeping, to be unpacked whole when it is wanted again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/Bitmap.h"

namespace Engine {

// The stand-in art is mostly clear pixels and flat colour, which pack to a small part of their size.
class PackedBitmap {
public:
    PackedBitmap() = default;
    explicit PackedBitmap(const Bitmap& bitmap);

    Bitmap Unpacked() const;
    // Unpacks it row by row onto a larger bitmap whose rows lie `rowPixels` apart, its top left at `topLeft`, as onto
    // an atlas page, which saves a bitmap of its own and copying it.
    void UnpackOnto(Pixel* topLeft, std::ptrdiff_t rowPixels) const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }
    // What it holds in memory.
    std::int64_t PackedBytes() const { return static_cast<std::int64_t>(_bytes.capacity()); }

private:
    int _width = 0;
    int _height = 0;
    std::string _bytes;
};

}  // namespace Engine

// Where a picture's texels are not all clear, and where they are all one opaque colour: a picture leaning as it idles
// over a backdrop paints nothing where its texels are clear, and damages only the tiles where they are not.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

class Texture;

// By blocks of `Block` texels square, as sums over the blocks above and left of each block's corner.
struct TexelCover {
    static constexpr int Block = 4;
    std::weak_ptr<const Texture> Source;
    std::uint64_t Writes = 0;
    int Columns = 0, Rows = 0;
    // Per block, 1 where any texel of it is not clear.
    std::vector<std::uint8_t> Shows;
    std::vector<int> Sums;
    // Per block, its colour where every texel of it is that one opaque colour.
    std::vector<std::optional<Pixel>> Uniform;

    // Whether any texel from (`left`, `top`) to (`right`, `bottom`), both included, is not clear.
    bool AnyIn(int left, int top, int right, int bottom) const;
    // The one opaque colour of every texel there, if they have one.
    std::optional<Pixel> OneColourIn(int left, int top, int right, int bottom) const;
};

// The covers of the pictures drawn from lately, each made once and then made again only where its picture is written:
// a page that glyphs and pictures are put on one at a time would otherwise be gone over whole after each of them.
class TexelCovers {
public:
    // None where the picture has no pixels here or has been written since `anyWrites`, its count of every write when
    // the triangles were drawn from it.
    const TexelCover* Of(const Texture* source, std::uint64_t anyWrites);

private:
    std::vector<TexelCover> _covers;
};

}  // namespace Engine

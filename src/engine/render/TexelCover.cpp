#include "engine/render/TexelCover.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

bool TexelCover::AnyIn(int left, int top, int right, int bottom) const {
    const int first = left / Block, end = right / Block + 1, upper = top / Block, lower = bottom / Block + 1;
    const auto at = [&](int row, int column) { return Sums[static_cast<std::size_t>(row * (Columns + 1) + column)]; };
    return at(lower, end) - at(upper, end) - at(lower, first) + at(upper, first) > 0;
}

std::optional<Pixel> TexelCover::OneColourIn(int left, int top, int right, int bottom) const {
    const std::size_t first = static_cast<std::size_t>(top / Block * Columns + left / Block);
    const std::optional<Pixel> colour = Uniform[first];
    if (!colour)
        return std::nullopt;
    for (int row = top / Block; row <= bottom / Block; ++row)
        for (int column = left / Block; column <= right / Block; ++column)
            if (Uniform[static_cast<std::size_t>(row * Columns + column)] != colour)
                return std::nullopt;
    return colour;
}

const TexelCover* TexelCovers::Of(const Texture* source, std::uint64_t anyWrites) {
    if (!source || !source->HasPixels() || source->AnyWriteCount() != anyWrites)
        return nullptr;
    const auto found = std::ranges::find_if(_covers, [&](const TexelCover& cover) {
        return cover.Source.lock().get() == source && cover.Writes == anyWrites;
    });
    if (found != _covers.end())
        return &*found;
    // Covers go with their pictures, and all at once past a few dozen.
    std::erase_if(_covers, [&](const TexelCover& cover) {
        return cover.Source.expired() || cover.Source.lock().get() == source;
    });
    if (_covers.size() >= 32)
        _covers.clear();
    const Bitmap& pixels = source->Pixels();
    TexelCover& cover = _covers.emplace_back();
    cover.Source = source->weak_from_this();
    cover.Writes = anyWrites;
    cover.Columns = (pixels.Width() + TexelCover::Block - 1) / TexelCover::Block;
    cover.Rows = (pixels.Height() + TexelCover::Block - 1) / TexelCover::Block;
    const auto stride = static_cast<std::size_t>(cover.Columns + 1);
    cover.Sums.assign(stride * static_cast<std::size_t>(cover.Rows + 1), 0);
    // A block is of one colour until a texel of another is met in it; only opaque ones count.
    cover.Uniform.assign(static_cast<std::size_t>(cover.Columns * cover.Rows), std::nullopt);
    std::vector<std::uint8_t> isMixed(cover.Uniform.size(), 0);
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) {
            const Pixel texel = pixels.At(x, y);
            const auto block = static_cast<std::size_t>(y / TexelCover::Block * cover.Columns + x / TexelCover::Block);
            if (x % TexelCover::Block == 0 && y % TexelCover::Block == 0)
                cover.Uniform[block] = texel;
            else if (cover.Uniform[block] != texel)
                isMixed[block] = 1;
            if (texel.A != 0)
                cover.Sums[static_cast<std::size_t>(y / TexelCover::Block + 1) * stride +
                           static_cast<std::size_t>(x / TexelCover::Block + 1)] = 1;
        }
    for (std::size_t block = 0; block < cover.Uniform.size(); ++block)
        if (isMixed[block] || cover.Uniform[block]->A != 255)
            cover.Uniform[block].reset();
    for (int row = 1; row <= cover.Rows; ++row)
        for (int column = 1; column <= cover.Columns; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column);
            cover.Sums[at] += cover.Sums[at - 1] + cover.Sums[at - stride] - cover.Sums[at - stride - 1];
        }
    return &cover;
}

}  // namespace Engine

#include "engine/render/TexelCover.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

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

namespace {

// Works out the blocks of `cover` from column `first` up to `end` in block row `row`, from the texels that lie there:
// a block shows where any of its texels is not clear, and is of one colour where they all are the same opaque one.
void CoverBlocks(TexelCover& cover, const Bitmap& pixels, int row, int first, int end) {
    constexpr int Block = TexelCover::Block;
    constexpr std::uint32_t Alpha = std::bit_cast<std::uint32_t>(Pixel{0, 0, 0, 255});
    using Row = std::uint32_t __attribute__((vector_size(sizeof(std::uint32_t) * Block)));
    const int top = row * Block, bottom = std::min(top + Block, pixels.Height());
    const int wholeEnd = std::min(end, pixels.Width() / Block);
    for (int column = first; column < end; ++column) {
        const int left = column * Block, right = std::min(left + Block, pixels.Width());
        const std::uint32_t firstTexel = std::bit_cast<std::uint32_t>(pixels.At(left, top));
        // Every texel's bits or-ed together, and every bit in which a texel differs from the block's first.
        std::uint32_t any = 0, differs = 0;
        // Four columns' texels of a row at once, where the block has them.
        if (column < wholeEnd) {
            Row anyRow{}, differsRow{};
            for (int y = top; y < bottom; ++y) {
                Row texels;
                std::memcpy(&texels, &pixels.At(left, y), sizeof texels);
                anyRow |= texels;
                differsRow |= texels ^ firstTexel;
            }
            for (int x = 0; x < Block; ++x) {
                any |= anyRow[x];
                differs |= differsRow[x];
            }
        } else
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const auto texel = std::bit_cast<std::uint32_t>(pixels.At(x, y));
                    any |= texel;
                    differs |= texel ^ firstTexel;
                }
        const auto block = static_cast<std::size_t>(row * cover.Columns + column);
        cover.Shows[block] = (any & Alpha) != 0;
        if (differs == 0 && (firstTexel & Alpha) == Alpha)
            cover.Uniform[block] = std::bit_cast<Pixel>(firstTexel);
        else
            cover.Uniform[block].reset();
    }
}

// The sums over the blocks above and left of each corner, from block row `first` down: those above it stay.
void AddUpSums(TexelCover& cover, int first) {
    const auto stride = static_cast<std::size_t>(cover.Columns + 1);
    for (int row = first + 1; row <= cover.Rows; ++row)
        for (int column = 1; column <= cover.Columns; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column);
            cover.Sums[at] = cover.Shows[static_cast<std::size_t>((row - 1) * cover.Columns + column - 1)] +
                             cover.Sums[at - 1] + cover.Sums[at - stride] - cover.Sums[at - stride - 1];
        }
}

// As the cover of a picture all clear.
void CoverClear(TexelCover& cover, const Bitmap& pixels) {
    cover.Columns = (pixels.Width() + TexelCover::Block - 1) / TexelCover::Block;
    cover.Rows = (pixels.Height() + TexelCover::Block - 1) / TexelCover::Block;
    const auto blocks = static_cast<std::size_t>(cover.Columns * cover.Rows);
    cover.Shows.assign(blocks, 0);
    cover.Uniform.assign(blocks, std::nullopt);
    cover.Sums.assign(static_cast<std::size_t>((cover.Columns + 1) * (cover.Rows + 1)), 0);
}

void CoverWhole(TexelCover& cover, const Bitmap& pixels) {
    CoverClear(cover, pixels);
    for (int row = 0; row < cover.Rows; ++row)
        CoverBlocks(cover, pixels, row, 0, cover.Columns);
    AddUpSums(cover, 0);
}

// Only the blocks that the writes reached, and the sums from the first of their rows down.
void CoverWritten(TexelCover& cover, const Bitmap& pixels, std::span<const Texture::Area> written) {
    constexpr int Block = TexelCover::Block;
    int firstRow = cover.Rows;
    for (const Texture::Area& area : written) {
        if (area.Left >= area.Right || area.Top >= area.Bottom)
            continue;
        const int first = area.Left / Block, end = (area.Right - 1) / Block + 1;
        for (int row = area.Top / Block; row <= (area.Bottom - 1) / Block; ++row)
            CoverBlocks(cover, pixels, row, first, end);
        firstRow = std::min(firstRow, area.Top / Block);
    }
    AddUpSums(cover, firstRow);
}

// A page that started clear and still keeps where each of its writes went is covered from those alone: the rest of it
// is the zeros it was made of, and mostly memory the system has not yet mapped in.
void CoverFirst(TexelCover& cover, const Texture& source) {
    const auto written = source.StartedClear() ? source.WrittenSince(0) : std::nullopt;
    if (!written) {
        CoverWhole(cover, source.Pixels());
        return;
    }
    CoverClear(cover, source.Pixels());
    CoverWritten(cover, source.Pixels(), *written);
}

}  // namespace

const TexelCover* TexelCovers::Of(const Texture* source, std::uint64_t anyWrites) {
    if (!source || !source->HasPixels() || source->AnyWriteCount() != anyWrites)
        return nullptr;
    const auto found =
        std::ranges::find_if(_covers, [&](const TexelCover& cover) { return cover.Source.lock().get() == source; });
    if (found != _covers.end()) {
        if (found->Writes != anyWrites) {
            if (const auto written = source->WrittenSince(found->Writes))
                CoverWritten(*found, source->Pixels(), *written);
            else
                CoverWhole(*found, source->Pixels());
            found->Writes = anyWrites;
        }
        return &*found;
    }
    // Covers go with their pictures, and all at once past a few dozen.
    std::erase_if(_covers, [&](const TexelCover& cover) { return cover.Source.expired(); });
    if (_covers.size() >= 32)
        _covers.clear();
    TexelCover& cover = _covers.emplace_back();
    cover.Source = source->weak_from_this();
    cover.Writes = anyWrites;
    CoverFirst(cover, *source);
    return &cover;
}

}  // namespace Engine

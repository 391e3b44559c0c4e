// Where a frame differs from the one before it, so that a frame kept from one draw to the next is painted again only
// there. A lobby stands mostly still under a few moving things, and painting all of it in software costs more than
// the rest of the frame together.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

// The pixels to paint again, in whole tiles: per band of `TileSize` rows, runs of columns. A pixel outside them is
// covered by the same triangles, in the same order and from the same pixels, in both frames, so it comes out the same;
// but for a picture that changed and paints nothing there, its texels being clear, or paints there the one opaque
// colour that it painted there before.
struct FrameDamage {
    static constexpr int TileSize = 16;

    bool IsWhole = true;
    // Per band, [first, end) columns in pixels, from the left.
    std::vector<std::vector<std::pair<int, int>>> Runs;
    // Round all the runs; empty when nothing changed.
    DrawList::PixelRect Bounds;
    int DamagedTiles = 0;
    // A scrolled list whose content only moved up or down by whole rows: before the damage is painted, each pixel of
    // `Region` is taken from the frame before, `Rows` rows above it (below it where negative).
    struct Moved {
        DrawList::PixelRect Region;
        int Rows = 0;
    };
    std::optional<Moved> Shifted;
    // Where a band's rows are painted only in pieces of its runs, as under a still layer that lets what lies below
    // show through in a few pixels of each tile: row `row`'s [first, end) columns are `RowRuns` from `RowStarts[row]`
    // to `RowStarts[row + 1]`, each inside its band's runs. Empty where every row paints all of its band's runs.
    std::vector<std::pair<int, int>> RowRuns;
    std::vector<int> RowStarts;

    // The runs of `row`, which lies in a band with runs.
    std::span<const std::pair<int, int>> RunsOf(int row) const {
        if (RowStarts.empty())
            return Runs[static_cast<std::size_t>(row / TileSize)];
        const auto at = static_cast<std::size_t>(row);
        return std::span(RowRuns).subspan(static_cast<std::size_t>(RowStarts[at]),
                                          static_cast<std::size_t>(RowStarts[at + 1] - RowStarts[at]));
    }

    // Whether nothing inside `box` is to be painted.
    bool Misses(const DrawList::PixelRect& box) const {
        if (IsWhole)
            return false;
        if (box.Right <= Bounds.Left || box.Left >= Bounds.Right || box.Bottom <= Bounds.Top ||
            box.Top >= Bounds.Bottom)
            return true;
        const int endBand = std::min((box.Bottom - 1) / TileSize + 1, static_cast<int>(Runs.size()));
        for (int band = std::max(box.Top, 0) / TileSize; band < endBand; ++band)
            for (const auto& [first, end] : Runs[static_cast<std::size_t>(band)])
                if (first < box.Right && end > box.Left)
                    return false;
        return true;
    }
};

// One flag a tile of a frame, by bands from the top and tiles from the left.
struct TileMask {
    int Columns = 0, Bands = 0;
    std::vector<std::uint8_t> Tiles;

    // All clear, or all set, for a frame of the given size.
    void Reset(int width, int height, bool isSet = false);
    std::uint8_t& At(int band, int column) { return Tiles[static_cast<std::size_t>(band * Columns + column)]; }
    std::uint8_t At(int band, int column) const { return Tiles[static_cast<std::size_t>(band * Columns + column)]; }
    // Sets the tiles that `box` reaches and returns how many of them were clear.
    int Mark(const DrawList::PixelRect& box);
    // Whether every tile that `box` reaches is set, as `Mark` sets it.
    bool IsMarked(const DrawList::PixelRect& box) const;
    // Gives each clear tile that lies wholly inside one of `boxes` the flag `value`.
    void MarkWhollyInside(std::span<const DrawList::PixelRect> boxes, std::uint8_t value);
    int Count() const;
    // The marked tiles as the damage of a frame `width` pixels wide.
    void ToDamage(int width, int height, FrameDamage& damage) const;
};

// A batch of a list as the painters read it.
struct PaintBatch {
    const Texture* Source = nullptr;
    BlendMode Blend = BlendMode::Normal;
    DrawList::PixelRect Clip;
    int FirstIndex = 0;
    int IndexCount = 0;
    // Its first run of triangles in the list's `Runs`.
    int FirstRun = 0;
};

// The triangles of a list as the painters read them, in batches of whole triangles.
struct PaintedList {
    // A batch's triangles go in runs of this many, the last one shorter, each with the box of the pixels that its
    // triangles may paint: where a frame is painted again only in pieces, a painter passes over a run that misses
    // them without reading its triangles. A still lobby page draws some fifty thousand triangles and changes a few.
    static constexpr int RunTriangles = 64;

    std::span<const DrawList::Vertex> Vertices;
    std::span<const int> Indices;
    std::span<const PaintBatch> Batches;
    // Empty where the list has no runs, and every triangle is read.
    std::span<const DrawList::PixelRect> Runs;
};

// A triangle of a list, with what its batch paints it with.
struct TileTriangle {
    std::array<DrawList::Vertex, 3> Corners;
    DrawList::PixelRect Clip;
    const Texture* Source = nullptr;
    // The picture's count of every write when the list was drawn from it.
    std::uint64_t AnyWrites = 0;
    BlendMode Blend = BlendMode::Normal;
};

// The pixels in both boxes; none where they do not meet.
inline DrawList::PixelRect Intersection(const DrawList::PixelRect& one, const DrawList::PixelRect& other) {
    const DrawList::PixelRect both{std::max(one.Left, other.Left), std::max(one.Top, other.Top),
                                   std::min(one.Right, other.Right), std::min(one.Bottom, other.Bottom)};
    return both.Left < both.Right && both.Top < both.Bottom ? both : DrawList::PixelRect{};
}
// The pixels that a triangle may paint, with a pixel to spare, inside its clip.
DrawList::PixelRect TriangleBox(const std::array<DrawList::Vertex, 3>& corners, const DrawList::PixelRect& clip);
// The box `rows` rows lower, higher where negative.
inline DrawList::PixelRect MovedDown(DrawList::PixelRect box, int rows) {
    box.Top += rows;
    box.Bottom += rows;
    return box;
}

}  // namespace Engine

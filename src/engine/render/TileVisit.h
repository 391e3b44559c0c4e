// The tiles of a frame that a triangle may paint, and of a picture only where it would filter texels that are not
// all clear: a picture leaning as it idles damages the tiles it reaches, rather than its upright box, which holds
// twice its pixels. Only the frame memory's marking of tiles includes it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/TexelCover.h"
#include "engine/render/Texture.h"

namespace Engine {

// Calls `visit(piece, tile, colour)` for each tile that the triangle may paint, the tiles numbered by bands of a frame
// `outputWidth` pixels wide, with the one colour that it paints there where `findsFlat` asks for it and there is one;
// false as soon as `visit` is.
//
// Each tile is tested with a pixel to spare all round, which holds whatever the painters' rounding: against the
// triangle's edges, and for a picture against the texels that the tile's corners reach, two more to spare, as a
// pixel filters between four.
template <class Visit>
bool VisitTiles(TexelCovers& covers, const TileTriangle& triangle, int outputWidth, bool findsFlat,
                const Visit& visit) {
    const auto& corners = triangle.Corners;
    const DrawList::PixelRect box = TriangleBox(corners, triangle.Clip);
    constexpr int Tile = FrameDamage::TileSize;
    if (box.Left >= box.Right || box.Top >= box.Bottom)
        return true;
    const int firstColumn = std::max(box.Left, 0) / Tile, endColumn = (box.Right - 1) / Tile + 1;
    const int firstBand = std::max(box.Top, 0) / Tile, endBand = (box.Bottom - 1) / Tile + 1;
    const auto& [a, b, c] = corners;
    const double area = (double{b.X} - a.X) * (double{c.Y} - a.Y) - (double{c.X} - a.X) * (double{b.Y} - a.Y);
    // A few tiles cost less to paint than to sort out.
    if ((endColumn - firstColumn) * (endBand - firstBand) <= 4 || !(std::abs(area) >= 1))
        return visit(box, -1, std::optional<Pixel>{});
    const TexelCover* cover = covers.Of(triangle.Source, triangle.AnyWrites);
    // Where every texel that a pixel filters is one opaque colour, an opaque white picture blended normally paints
    // that colour whatever the fractions: the filter and the blend are then off by some thousandths of a level at
    // most, which the rounding to whole levels takes away.
    constexpr Pixel OpaqueWhite{255, 255, 255, 255};
    findsFlat =
        findsFlat && cover && triangle.Blend == BlendMode::Normal &&
        std::ranges::all_of(corners, [&](const DrawList::Vertex& corner) { return corner.Tint == OpaqueWhite; });
    // A value that changes evenly over the triangle, and its least and most over a box: at the corners that its
    // slopes point away from and towards.
    struct Even {
        double At = 0, PerX = 0, PerY = 0;

        std::pair<double, double> Over(double left, double top, double right, double bottom) const {
            const auto [lowX, highX] = PerX < 0 ? std::pair{right, left} : std::pair{left, right};
            const auto [lowY, highY] = PerY < 0 ? std::pair{bottom, top} : std::pair{top, bottom};
            return {At + PerX * lowX + PerY * lowY, At + PerX * highX + PerY * highY};
        }
    };
    // Each edge as a value that is at least 0 on the triangle's side of it.
    const double sign = area > 0 ? 1 : -1;
    const auto edge = [&](const DrawList::Vertex& from, const DrawList::Vertex& to) {
        const double across = (double{to.X} - from.X) * sign, down = (double{to.Y} - from.Y) * sign;
        return Even{down * from.X - across * from.Y, -down, across};
    };
    const std::array<Even, 3> edges{edge(a, b), edge(b, c), edge(c, a)};
    const auto slope = [&](float ofA, float ofB, float ofC) {
        const double perX =
            ((double{ofB} - ofA) * (double{c.Y} - a.Y) - (double{ofC} - ofA) * (double{b.Y} - a.Y)) / area;
        const double perY =
            ((double{ofC} - ofA) * (double{b.X} - a.X) - (double{ofB} - ofA) * (double{c.X} - a.X)) / area;
        return Even{ofA - perX * a.X - perY * a.Y, perX, perY};
    };
    const Even u = slope(a.U, b.U, c.U), v = slope(a.V, b.V, c.V);
    const int width = cover ? triangle.Source->Pixels().Width() : 0,
              height = cover ? triangle.Source->Pixels().Height() : 0;
    const auto texelRange = [](std::pair<double, double> range, int size) {
        const double most = size - 1;
        const int first = static_cast<int>(std::clamp(std::floor(range.first * size - 0.5) - 1, 0.0, most));
        const int last = static_cast<int>(std::clamp(std::floor(range.second * size - 0.5) + 2, 0.0, most));
        return std::pair{first, std::max(last, std::min(first + 1, size - 1))};
    };
    const int columns = (outputWidth + Tile - 1) / Tile;
    for (int band = firstBand; band < endBand; ++band)
        for (int column = firstColumn; column < endColumn; ++column) {
            const DrawList::PixelRect piece =
                Intersection(box, {column * Tile, band * Tile, (column + 1) * Tile, (band + 1) * Tile});
            if (piece == DrawList::PixelRect{})
                continue;
            const double left = piece.Left - 1.0, top = piece.Top - 1.0, right = piece.Right + 1.0,
                         bottom = piece.Bottom + 1.0;
            if (std::ranges::any_of(edges, [&](const Even& e) { return e.Over(left, top, right, bottom).second < 0; }))
                continue;
            std::optional<Pixel> flat;
            if (cover) {
                const auto us = u.Over(left, top, right, bottom), vs = v.Over(left, top, right, bottom);
                if (std::isfinite(us.first + us.second + vs.first + vs.second)) {
                    const auto [first, last] = texelRange(us, width);
                    const auto [upper, lower] = texelRange(vs, height);
                    if (!cover->AnyIn(first, upper, last, lower))
                        continue;
                    // Only where the triangle covers the whole tile, clipped alike in either frame.
                    if (findsFlat && std::ranges::all_of(edges, [&](const Even& e) {
                            return e.Over(left, top, right, bottom).first >= 0;
                        }))
                        flat = cover->OneColourIn(first, upper, last, lower);
                }
            }
            if (!visit(piece, band * columns + column, flat))
                return false;
        }
    return true;
}

// The same for a triangle that changed in place: `mark` takes each piece of a tile that it reaches and is false once
// too much is damaged.
template <class Mark>
bool MarkTriangle(TexelCovers& covers, const TileTriangle& triangle, int outputWidth, const Mark& mark) {
    return VisitTiles(covers, triangle, outputWidth, false,
                      [&](const DrawList::PixelRect& piece, int, const std::optional<Pixel>&) { return mark(piece); });
}

}  // namespace Engine

// The software path of a draw list. SDL's own software renderer does not filter textured triangles, and pictures
// made without a window have to look like the window.
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/RasterizerPixels.h"
#include "engine/render/RasterizerShares.h"

namespace Engine {

using namespace Raster;

namespace {

// Written four pixels to a store: filled member by member, a pixel costs three.
void FillPixels(Pixel* first, std::ptrdiff_t count, Pixel color) {
    const auto word = std::bit_cast<std::uint32_t>(color);
    std::ptrdiff_t i = 0;
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(static_cast<int>(word));
    for (; i + 3 < count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i), four);
#endif
    for (; i < count; ++i)
        std::memcpy(static_cast<void*>(first + i), &word, sizeof word);
}

float EdgeAt(const Vertex& upper, const Vertex& lower, float y) {
    return upper.X + (lower.X - upper.X) * (y - upper.Y) / (lower.Y - upper.Y);
}

// Calls `paint(row, y, firstColumn, endColumn)` for each of the triangle's rows in `rows` that `reach` holds, its
// corners sorted from the top down; outside a whole frame only for the damaged pieces of those rows.
template <class Paint>
void ForEachSpan(const std::array<Vertex, 3>& corners, const DrawList::PixelRect& clip, const RowShare& rows,
                 const FrameDamage& damage, RowSpan reach, [[maybe_unused]] bool widePixels, Paint paint) {
    const auto& [a, b, c] = corners;
    [[maybe_unused]] EightSpans spans;
#ifdef VEXEL_WIDE_PIXEL_LOOPS
    if (widePixels && damage.IsWhole) {
        // A frame painted whole, as under a popup: eight rows' spans at a time, each eight within one band of this
        // painter's, and nothing else asked of a row, as a sliver's rows are many and hold a pixel or none.
        for (int row = reach.First; row < reach.End; row = rows.GoesOnAt(row)) {
            SpansFrom(row, corners, clip, spans);
            const int stop =
                std::min({reach.End, row + EightSpans::Rows, (row / RowShare::BandRows + 1) * RowShare::BandRows});
            for (std::size_t i = 0; row < stop; ++row, ++i)
                paint(row, row + 0.5f, spans.First[i], spans.End[i]);
        }
        return;
    }
#endif
    for (int row = reach.First; row < reach.End;) {
        if (!damage.IsWhole) {
            if (damage.Runs[static_cast<std::size_t>(row / FrameDamage::TileSize)].empty()) {
                // On to this painter's first row past the tile.
                row = rows.FirstAtOrAfter((row / FrameDamage::TileSize + 1) * FrameDamage::TileSize);
                continue;
            }
        }
        const float y = row + 0.5f;
        int first = 0, end = 0;
#ifdef VEXEL_WIDE_PIXEL_LOOPS
        if (widePixels) {
            if (row >= spans.EndRow)
                SpansFrom(row, corners, clip, spans);
            first = spans.First[static_cast<std::size_t>(row - spans.FromRow)];
            end = spans.End[static_cast<std::size_t>(row - spans.FromRow)];
        } else
#endif
        {
            const float longEdge = EdgeAt(a, c, y), shortEdge = y < b.Y ? EdgeAt(a, b, y) : EdgeAt(b, c, y);
            first = FirstPixel(std::min(longEdge, shortEdge), clip.Left, clip.Right);
            end = FirstPixel(std::max(longEdge, shortEdge), clip.Left, clip.Right);
        }
        if (damage.IsWhole)
            paint(row, y, first, end);
        else
            for (const auto& [runFirst, runEnd] : damage.RunsOf(row))
                if (std::max(first, runFirst) < std::min(end, runEnd))
                    paint(row, y, std::max(first, runFirst), std::min(end, runEnd));
        row = rows.NextAfter(row);
    }
}

// Spans of at least this many pixels of shaded colour are painted eight at a time, shorter ones in pairs; and of
// plain colour of one tint, shorter ones a pixel at a time, as the rows of a sliver of a rounded shape's edge are.
constexpr int ShadedEightsFrom = 4;
constexpr int EvenEightsFrom = 4;

// Plain colour of one tint, the backgrounds, panels and dimming: the colour is the same at every pixel, and where it
// is opaque it simply replaces what lies below.
void DrawEvenTriangle(Bitmap& target, const std::array<Vertex, 3>& corners, const PaintBatch& batch,
                      const RowShare& rows, const FrameDamage& damage, RowSpan reach, PaintCount& count,
                      [[maybe_unused]] bool widePixels) {
    const Pixel tint = corners[0].Tint;
    if (tint.A == 255 && batch.Blend == BlendMode::Normal) {
        const Pixel opaque{tint.R, tint.G, tint.B, 255};
        ForEachSpan(
            corners, batch.Clip, rows, damage, reach,
            widePixels, [&](int row, float, int first, int end) __attribute__((always_inline)) {
                if (first >= end)
                    return;
                count.PlainPixels += end - first;
                FillPixels(&target.At(first, row), end - first, opaque);
            });
        return;
    }
    // `Blend` leaves a pixel alone under a tint this faint, alpha included.
    if (tint.A < 1)
        return;
    if (Recording) {
        const Channels color = ToChannels(tint);
        ForEachSpan(corners, batch.Clip, rows, damage, reach, false, [&](int row, float, int first, int end) {
            for (int column = first; column < end; ++column)
                Blend(target.At(column, row), color, batch.Blend);
        });
        return;
    }
#ifdef VEXEL_WIDE_PIXEL_LOOPS
    if (widePixels) {
        const Channels color = ToChannels(tint);
        ForEachSpan(
            corners, batch.Clip, rows, damage, reach,
            widePixels, [&](int row, float, int first, int end) __attribute__((always_inline)) {
                if (first >= end)
                    return;
                count.PlainPixels += end - first;
                Pixel* const pixels = &target.At(first, row);
                if (end - first < EvenEightsFrom)
                    for (int i = 0; i < end - first; ++i)
                        BlendWithoutNoting(pixels[i], color, batch.Blend);
                else
                    BlendEvenly(pixels, end - first, color, batch.Blend);
            });
        return;
    }
#endif
    // Each channel of the result depends on that channel below alone, so one blend of every value below, made by
    // `Blend` itself, gives the same bytes as blending each pixel. Triangles of one tint come in runs, so the table
    // is kept for the next.
    struct Table {
        Pixel Tint;
        BlendMode Mode = BlendMode::Normal;
        bool IsMade = false;
        std::array<std::array<std::uint8_t, 256>, 3> Channel;
    };
    thread_local Table table;
    if (!table.IsMade || table.Tint != tint || table.Mode != batch.Blend) {
        const Channels color = ToChannels(tint);
        for (int value = 0; value < 256; ++value) {
            const auto below = static_cast<std::uint8_t>(value);
            Pixel blended{below, below, below, 255};
            Blend(blended, color, batch.Blend);
            table.Channel[0][below] = blended.R;
            table.Channel[1][below] = blended.G;
            table.Channel[2][below] = blended.B;
        }
        table.Tint = tint;
        table.Mode = batch.Blend;
        table.IsMade = true;
    }
    ForEachSpan(
        corners, batch.Clip, rows, damage, reach,
        widePixels, [&](int row, float, int first, int end) __attribute__((always_inline)) {
            // An empty span may start just past the bitmap's last pixel.
            if (first >= end)
                return;
            count.PlainPixels += end - first;
            Pixel* const spanEnd = &target.At(first, row) + (end - first);
            // Written as one word, or the compiler stores each byte on its own.
            for (Pixel* pixel = &target.At(first, row); pixel < spanEnd; ++pixel) {
                const Pixel below = *pixel;
                *pixel = std::bit_cast<Pixel>(
                    std::uint32_t{table.Channel[0][below.R]} | std::uint32_t{table.Channel[1][below.G]} << 8 |
                    std::uint32_t{table.Channel[2][below.B]} << 16 | std::uint32_t{0xff} << 24);
            }
        });
}

// Plain colour whose tint changes over the triangle: smooth edges, fades and glows. Worked out in the same steps as
// for a picture, less the texels.
void DrawShadedTriangle(Bitmap& target, const std::array<Vertex, 3>& corners, const PaintBatch& batch,
                        const RowShare& rows, const FrameDamage& damage, RowSpan reach, const Plane<Channels>& tints,
                        [[maybe_unused]] bool isTintedDownwards, PaintCount& count, [[maybe_unused]] bool widePixels) {
    const Vertex& a = corners[0];
    ForEachSpan(
        corners, batch.Clip, rows, damage, reach,
        widePixels, [&](int row, float y, int first, int end) __attribute__((always_inline)) {
            if (first >= end)
                return;
            count.PlainPixels += end - first;
            const Channels down = tints.PerY * (y - a.Y);
            Pixel* const pixels = &target.At(first, row);
            // A local, or it would be read again after every pixel written.
            const BlendMode mode = batch.Blend;
            int i = 0;
#ifdef VEXEL_WIDE_PIXEL_LOOPS
            if (widePixels && isTintedDownwards) {
                // The same tint all along the row, as a gradient from the top down gives.
                const float dx = static_cast<float>(first) + 0.5f - a.X;
                const Channels color = tints.AtCorner + tints.PerX * dx + down;
                if (IsFaint(color[3] / 255))
                    return;
                BlendEvenly(pixels, end - first, color, mode);
                return;
            }
            // A sliver's rows are mostly a pixel wide, which the pairs would leave to the loop below.
            if (widePixels && end - first >= ShadedEightsFrom) {
                ShadeInEights(pixels, end - first, first, a.X, tints, y - a.Y, mode);
                return;
            }
            if (widePixels && end - first > 1)
                i = ShadeInPairs(pixels, end - first, first, a.X, tints, down, mode);
#endif
            for (; i < end - first; ++i) {
                const float dx = static_cast<float>(first + i) + 0.5f - a.X;
                if (widePixels)
                    BlendWithoutNoting(pixels[i], tints.AtCorner + tints.PerX * dx + down, mode);
                else
                    Blend(pixels[i], tints.AtCorner + tints.PerX * dx + down, mode);
            }
        });
}

// A picture that is neither turned nor slanted, which is nearly every sprite, tile and glyph, under a tint that
// changes from the top down if at all: the texture's column then follows from the pixel's column alone, and its row
// and the tint from the pixel's row, so each is worked out once for the triangle or the row instead of at every
// pixel, in the same steps as `TapsAt` and `Filter`, which keeps every byte the same.
void DrawUprightTriangle(Bitmap& target, const std::array<Vertex, 3>& corners, const PaintBatch& batch,
                         const RowShare& rows, const FrameDamage& damage, RowSpan reach, const Plane<float>& u,
                         const Plane<float>& v, const Plane<Channels>& tints, PaintCount& count, bool widePixels) {
    const Bitmap& source = batch.Source->Pixels();
    const Vertex& a = corners[0];
    const DrawList::PixelRect box = TriangleBox(corners, batch.Clip);
    thread_local std::vector<TexelPair> columns;
    columns.resize(static_cast<std::size_t>(std::max(box.Right - box.Left, 0)));
    // Only the columns of this painter's rows are worked out, from `madeFirst` to `madeEnd`: a tall picture reaches
    // every painter's rows, and each would make the whole table.
    int madeFirst = 0, madeEnd = 0;
    const auto make = [&](int from, int to) {
        for (int column = from; column < to; ++column)
            columns[static_cast<std::size_t>(column - box.Left)] =
                TexelsAt(u.At(column + 0.5f - a.X, 0), source.Width());
    };
    ForEachSpan(
        corners, batch.Clip, rows, damage, reach,
        widePixels, [&](int row, float y, int first, int end) __attribute__((always_inline)) {
            if (first >= end)
                return;
            if (madeFirst == madeEnd)
                madeFirst = madeEnd = first;
            if (first < madeFirst) {
                make(first, madeFirst);
                madeFirst = first;
            }
            if (end > madeEnd) {
                make(madeEnd, end);
                madeEnd = end;
            }
            count.TexturedPixels += end - first;
            const TexelPair texelRows = TexelsAt(v.At(0, y - a.Y), source.Height());
            const Channels tint = tints.At(0, y - a.Y);
            const Pixel* const upperRow = &source.At(0, texelRows.First);
            const Pixel* const lowerRow = &source.At(0, texelRows.Second);
            const float down = texelRows.Across, up = texelRows.Rest;
            const TexelPair* const spanColumns = columns.data() + (first - box.Left);
            Pixel* const pixels = &target.At(first, row);
            const UprightRow span{.Columns = spanColumns,
                                  .Upper = upperRow,
                                  .Lower = lowerRow,
                                  .Down = down,
                                  .Up = up,
                                  .Tint = tint,
                                  .Mode = batch.Blend,
                                  .Pixels = pixels,
                                  .Count = end - first};
            const std::int64_t clear =
                widePixels ? PaintUprightRowInEights(span) : PaintRow<UprightRow, PaintUprightPixel>(span);
            count.ClearTexels += clear;
        });
}

// Draws the triangle's pixels in the rows of `rows` that `reach` holds.
void DrawTriangle(Bitmap& target, std::array<Vertex, 3> corners, const PaintBatch& batch, const RowShare& rows,
                  const FrameDamage& damage, RowSpan reach, PaintCount& count, bool widePixels) {
    SortFromTheTop(corners);
    const auto& [a, b, c] = corners;
    const float area = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
    if (!std::isnormal(area))
        return;
    const bool isEven = a.Tint == b.Tint && b.Tint == c.Tint;
    if (isEven && !batch.Source)
        return DrawEvenTriangle(target, corners, batch, rows, damage, reach, count, widePixels);
    const Plane<Channels> tint(corners, area, ToChannels(a.Tint), ToChannels(b.Tint), ToChannels(c.Tint));
    const bool isTintedDownwards =
        std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int channel) { return tint.PerX[channel] == 0; });
    if (!batch.Source)
        return DrawShadedTriangle(target, corners, batch, rows, damage, reach, tint, isTintedDownwards, count,
                                  widePixels);
    const Plane<float> u(corners, area, a.U, b.U, c.U), v(corners, area, a.V, b.V, c.V);
    if (u.PerY == 0 && v.PerX == 0 && isTintedDownwards)
        return DrawUprightTriangle(target, corners, batch, rows, damage, reach, u, v, tint, count, widePixels);
    const Texels source(batch.Source->Pixels());
    ForEachSpan(
        corners, batch.Clip, rows, damage, reach,
        widePixels, [&](int row, float y, int first, int end) __attribute__((always_inline)) {
            if (first >= end)
                return;
            count.TexturedPixels += end - first;
            const TurnedRow span{.Source = source,
                                 .U = u,
                                 .V = v,
                                 .Tints = tint,
                                 .IsEven = isEven,
                                 .Dy = y - a.Y,
                                 .Left = a.X,
                                 .Mode = batch.Blend,
                                 .Pixels = &target.At(first, row),
                                 .First = first,
                                 .Count = end - first};
            count.ClearTexels +=
                widePixels ? PaintTurnedRowInEights(span) : PaintRow<TurnedRow, PaintTurnedPixel>(span);
        });
}

constexpr Pixel Black{0, 0, 0, 255};

// The painter's rows go back to black before they are painted again, or to the frame as it stood after the batches
// that `start` holds: where only the damage is painted, its pieces of them, else the whole rows, by the painter that
// paints them rather than by one thread before all the others.
void ClearShare(Bitmap& frame, const RowShare& rows, const FrameDamage& damage, const FrameStart& start,
                PaintCount& count) {
    const auto reset = [&](int row, int first, int end) {
        if (start.Pixels)
            std::memcpy(&frame.At(first, row), &start.Pixels->At(first, row),
                        sizeof(Pixel) * static_cast<std::size_t>(end - first));
        else
            FillPixels(&frame.At(first, row), end - first, Black);
    };
    for (int row = rows.FirstAtOrAfter(0); row < frame.Height(); row = rows.FirstAtOrAfter(row + 1)) {
        if (damage.IsWhole) {
            reset(row, 0, frame.Width());
            continue;
        }
        if (damage.Runs[static_cast<std::size_t>(row / FrameDamage::TileSize)].empty())
            continue;
        for (const auto& [first, end] : damage.RunsOf(row)) {
            count.RepaintedPixels += end - first;
            reset(row, first, end);
        }
    }
}

// Whether a batch is left out of the painting altogether: `boxes` holds what each batch may paint, where only the
// damage is painted.
bool SkipsBatch(const PaintBatch& batch, std::size_t index, const FrameDamage& damage,
                std::span<const DrawList::PixelRect> boxes) {
    // Only a window lets pixels go, and it draws on the graphics card.
    return (batch.Source && !batch.Source->HasPixels()) || (!boxes.empty() && damage.Misses(boxes[index]));
}

// Whether the batch's `triangle` opens a run whose box lies wholly outside the pieces of the frame that are painted
// again, so that the painter passes over the run.
bool MissesRun(const PaintedList& list, const PaintBatch& batch, std::size_t triangle, const FrameDamage& damage) {
    constexpr auto RunTriangles = static_cast<std::size_t>(PaintedList::RunTriangles);
    return !damage.IsWhole && !list.Runs.empty() && triangle % RunTriangles == 0 &&
           damage.Misses(list.Runs[static_cast<std::size_t>(batch.FirstRun) + triangle / RunTriangles]);
}

}  // namespace

namespace Raster {

// The damaged tiles of a frame painted in pieces, a bit a tile, so that a triangle whose rows and columns miss them
// all is passed over before its corners are sorted.
class DamagedTiles {
public:
    explicit DamagedTiles(const FrameDamage& damage) {
        if (damage.IsWhole)
            return;
        int end = 0;
        for (const auto& runs : damage.Runs)
            if (!runs.empty())
                end = std::max(end, runs.back().second);
        _words = (end + FrameDamage::TileSize - 1) / FrameDamage::TileSize / 64 + 1;
        _bits.assign(damage.Runs.size() * static_cast<std::size_t>(_words), 0);
        for (std::size_t band = 0; band < damage.Runs.size(); ++band)
            for (const auto& [first, runEnd] : damage.Runs[band])
                for (int tile = first / FrameDamage::TileSize; tile <= (runEnd - 1) / FrameDamage::TileSize; ++tile)
                    _bits[band * static_cast<std::size_t>(_words) + static_cast<std::size_t>(tile / 64)] |=
                        std::uint64_t{1} << (tile % 64);
    }

    // Whether the triangle with these corners, of rows `first` to `end` inside `clip`, paints no damaged tile: the
    // columns of its rows' spans lie within a pixel of its corners, and a pixel more is kept to spare.
    bool Misses(const std::array<const Vertex*, 3>& corners, int first, int end,
                const DrawList::PixelRect& clip) const {
        const auto [left, right] = std::minmax({corners[0]->X, corners[1]->X, corners[2]->X});
        const int firstColumn = FirstPixel(left - 2, clip.Left, clip.Right);
        const int endColumn = FirstPixel(right + 2, clip.Left, clip.Right);
        if (firstColumn >= endColumn || first >= end)
            return true;
        const int firstTile = firstColumn / FrameDamage::TileSize;
        const int lastTile = std::min((endColumn - 1) / FrameDamage::TileSize, 64 * _words - 1);
        const int endBand =
            std::min((end - 1) / FrameDamage::TileSize + 1, static_cast<int>(_bits.size()) / std::max(_words, 1));
        for (int band = first / FrameDamage::TileSize; band < endBand; ++band)
            for (int word = firstTile / 64; word <= lastTile / 64; ++word) {
                std::uint64_t reach = ~std::uint64_t{0};
                if (word == firstTile / 64)
                    reach &= ~std::uint64_t{0} << (firstTile % 64);
                if (word == lastTile / 64)
                    reach &= ~std::uint64_t{0} >> (63 - lastTile % 64);
                if ((_bits[static_cast<std::size_t>(band * _words + word)] & reach) != 0)
                    return false;
            }
        return true;
    }

private:
    int _words = 0;
    std::vector<std::uint64_t> _bits;
};

thread_local BlendRecorder* Recording = nullptr;

void CopyShare(const Bitmap& frame, const RowShare& rows, Bitmap& copy) {
    for (int row = rows.FirstAtOrAfter(0); row < frame.Height(); row = rows.FirstAtOrAfter(row + 1))
        std::memcpy(&copy.At(0, row), &frame.At(0, row), sizeof(Pixel) * static_cast<std::size_t>(frame.Width()));
}

ShareMarks::ShareMarks() : _tiles(std::make_unique<DamagedTiles>(FrameDamage{})) {}
ShareMarks::ShareMarks(ShareMarks&&) noexcept = default;
ShareMarks& ShareMarks::operator=(ShareMarks&&) noexcept = default;
ShareMarks::~ShareMarks() = default;

void ShareMarks::Mark(const PaintedList& list, int shares, const FrameDamage& damage,
                      std::span<const DrawList::PixelRect> boxes, int firstBatch) {
    const int pieces = Prepare(list, shares, damage, boxes, firstBatch);
    for (int piece = 0; piece < pieces; ++piece)
        MarkPiece(piece);
    for (int share = 0; share < shares; ++share)
        Gather(share);
}

int ShareMarks::Prepare(const PaintedList& list, int shares, const FrameDamage& damage,
                        std::span<const DrawList::PixelRect> boxes, int firstBatch) {
    _list = list;
    _damage = &damage;
    _boxes = boxes;
    _firstBatch = firstBatch;
    if (_shares != shares)
        _shareOfBand.clear();
    _shares = shares;
    const std::size_t triangles = list.Indices.size() / 3;
    if (_reaching.size() != static_cast<std::size_t>(shares) || _room < triangles) {
        _room = std::max(triangles, _room);
        _reaching.clear();
        for (int share = 0; share < shares; ++share)
            _reaching.push_back(std::make_unique_for_overwrite<ShareReach[]>(_room));
    }
    _marked.assign(static_cast<std::size_t>(shares), 0);
    *_tiles = DamagedTiles(damage);
    // Clips lie inside the frame, and the share of each of its bands is looked up rather than divided out.
    int bottom = 0;
    for (const PaintBatch& batch : list.Batches)
        bottom = std::max(bottom, batch.Clip.Bottom);
    for (std::size_t band = _shareOfBand.size(); band < static_cast<std::size_t>(bottom / RowShare::BandRows + 1);
         ++band)
        _shareOfBand.push_back(static_cast<std::uint8_t>(band % static_cast<std::size_t>(shares)));
    // A piece ends inside a batch only a whole number of runs into it, where a run that misses the damage is passed
    // over whole.
    _pieces.clear();
    // Each piece but the last holds at least all but a run's less one of its triangles.
    constexpr auto Run = static_cast<std::uint32_t>(PaintedList::RunTriangles);
    const std::uint32_t pieceTriangles =
        std::max(PieceTriangles, (static_cast<std::uint32_t>(triangles) / (MostPieces - 1) + 2 * Run) / Run * Run);
    Piece piece{.Batch = 0, .BatchStart = 0, .First = 0, .End = 0};
    std::uint32_t batchStart = 0;
    for (std::size_t index = 0; index < list.Batches.size(); ++index) {
        const auto batchTriangles = static_cast<std::uint32_t>(list.Batches[index].IndexCount / 3);
        for (;;) {
            const std::uint32_t reach = piece.First + pieceTriangles - batchStart;
            if (reach >= batchTriangles)
                break;
            const std::uint32_t end = batchStart + reach - reach % Run;
            if (end > piece.First) {
                piece.End = end;
                _pieces.push_back(piece);
            }
            piece = {.Batch = static_cast<std::uint32_t>(index), .BatchStart = batchStart, .First = end, .End = end};
        }
        batchStart += batchTriangles;
    }
    if (batchStart > piece.First) {
        piece.End = batchStart;
        _pieces.push_back(piece);
    }
    _pieceMarks.resize(_pieces.size() * static_cast<std::size_t>(shares));
    return static_cast<int>(_pieces.size());
}

void ShareMarks::MarkPiece(int pieceIndex) {
    const Piece& piece = _pieces[static_cast<std::size_t>(pieceIndex)];
    const PaintedList& list = _list;
    const FrameDamage& damage = *_damage;
    const DamagedTiles& tiles = *_tiles;
    const auto vertices = list.Vertices;
    const auto batches = list.Batches;
    const int shares = _shares;
    std::array<ShareReach*, MostShares> next;
    for (std::size_t share = 0; share < static_cast<std::size_t>(shares); ++share)
        next[share] = _reaching[share].get() + piece.First;
    std::uint32_t batchStart = piece.BatchStart;
    for (std::size_t index = piece.Batch; index < batches.size() && batchStart < piece.End; ++index) {
        const PaintBatch& batch = batches[index];
        const auto batchTriangles = static_cast<std::uint32_t>(batch.IndexCount / 3);
        const std::uint32_t firstTriangle = batchStart;
        batchStart += batchTriangles;
        if (static_cast<int>(index) < _firstBatch || SkipsBatch(batch, index, damage, _boxes))
            continue;
        const int* const indices = list.Indices.data() + batch.FirstIndex;
        const std::uint32_t end = std::min(piece.End, batchStart) - firstTriangle;
        for (std::uint32_t triangle = std::max(piece.First, firstTriangle) - firstTriangle; triangle < end;
             ++triangle) {
            if (MissesRun(list, batch, triangle, damage)) {
                triangle += PaintedList::RunTriangles - 1;
                continue;
            }
            const int* const at = indices + 3 * std::size_t{triangle};
            const std::array corners{&vertices[at[0]], &vertices[at[1]], &vertices[at[2]]};
            const auto [top, bottom] = std::minmax({corners[0]->Y, corners[1]->Y, corners[2]->Y});
            const int first = FirstPixel(top, batch.Clip.Top, batch.Clip.Bottom);
            const int last = FirstPixel(bottom, batch.Clip.Top, batch.Clip.Bottom);
            if (first >= last || (!damage.IsWhole && tiles.Misses(corners, first, last, batch.Clip)))
                continue;
            const int firstBand = first / RowShare::BandRows, lastBand = (last - 1) / RowShare::BandRows;
            const std::uint32_t counted = firstTriangle + triangle;
            // A triangle taller than a round of the shares reaches every share once, at its first band there.
            const int reached = std::min(lastBand - firstBand + 1, shares);
            std::size_t share = _shareOfBand[static_cast<std::size_t>(firstBand)];
            *next[share]++ = {.Triangle = counted, .Rows = {first, last}};
            for (int band = firstBand + 1; band < firstBand + reached; ++band) {
                share = share + 1 == static_cast<std::size_t>(shares) ? 0 : share + 1;
                *next[share]++ = {.Triangle = counted, .Rows = {band * RowShare::BandRows, last}};
            }
        }
    }
    std::size_t* const marked =
        _pieceMarks.data() + static_cast<std::size_t>(pieceIndex) * static_cast<std::size_t>(shares);
    for (std::size_t share = 0; share < static_cast<std::size_t>(shares); ++share)
        marked[share] = static_cast<std::size_t>(next[share] - (_reaching[share].get() + piece.First));
}

void ShareMarks::Gather(int share) {
    ShareReach* const marks = _reaching[static_cast<std::size_t>(share)].get();
    std::size_t gathered = 0;
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
        const std::size_t count =
            _pieceMarks[piece * static_cast<std::size_t>(_shares) + static_cast<std::size_t>(share)];
        if (count > 0 && gathered != _pieces[piece].First)
            std::memmove(marks + gathered, marks + _pieces[piece].First, sizeof(ShareReach) * count);
        gathered += count;
    }
    _marked[static_cast<std::size_t>(share)] = gathered;
}

void DrawShare(const PaintedList& list, Bitmap& frame, const RowShare& rows, const FrameDamage& damage,
               PaintCount& count, const std::optional<Keeping>& kept, bool widePixels) {
    if (kept)
        ClearShare(frame, rows, damage, kept->Start, count);
    const std::span<const DrawList::PixelRect> boxes = kept ? kept->Boxes : std::span<const DrawList::PixelRect>{};
    const ShareMarks* const marks = kept ? kept->Marks : nullptr;
    const std::size_t firstBatch = kept ? static_cast<std::size_t>(kept->Start.Batches) : 0;
    Bitmap* const copy = kept ? kept->Copy : nullptr;
    const std::size_t copyAfter = copy ? static_cast<std::size_t>(kept->CopyAfter) : 0;
    const auto vertices = list.Vertices;
    const auto batches = list.Batches;
    // With marks, this share's triangles through the whole list, of which `next` is the first not yet reached.
    const std::span<const ShareReach> reaching = marks ? marks->Reaching(rows.Share) : std::span<const ShareReach>{};
    std::size_t next = 0;
    // Made for the first batch that is walked triangle by triangle.
    std::optional<DamagedTiles> tiles;
    std::size_t firstTriangle = 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        if (copy && index == copyAfter)
            CopyShare(frame, rows, *copy);
        const PaintBatch& batch = batches[index];
        const std::size_t batchTriangles = static_cast<std::size_t>(batch.IndexCount / 3);
        const std::size_t batchStart = firstTriangle;
        firstTriangle += batchTriangles;
        if (marks) {
            // Marks hold nothing of the batches left out.
            std::size_t end = next;
            while (end < reaching.size() && reaching[end].Triangle < firstTriangle)
                ++end;
            if (index < firstBatch) {
                next = end;
                continue;
            }
            const int* const indices = list.Indices.data() + batch.FirstIndex;
            for (; next < end; ++next) {
                const auto& [triangle, reach] = reaching[next];
                const int* const corners = indices + 3 * (triangle - batchStart);
                DrawTriangle(frame, {vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]}, batch, rows,
                             damage, reach, count, widePixels);
            }
            continue;
        }
        if (index < firstBatch || SkipsBatch(batch, index, damage, boxes))
            continue;
        if (!tiles)
            tiles.emplace(damage);
        const int* const indices = list.Indices.data() + batch.FirstIndex;
        for (std::size_t triangle = 0; triangle < batchTriangles; ++triangle) {
            if (MissesRun(list, batch, triangle, damage)) {
                triangle += PaintedList::RunTriangles - 1;
                continue;
            }
            const int* const at = indices + 3 * triangle;
            const std::array corners{&vertices[at[0]], &vertices[at[1]], &vertices[at[2]]};
            const auto [top, bottom] = std::minmax({corners[0]->Y, corners[1]->Y, corners[2]->Y});
            RowSpan reach{FirstPixel(top, batch.Clip.Top, batch.Clip.Bottom),
                          FirstPixel(bottom, batch.Clip.Top, batch.Clip.Bottom)};
            if (!damage.IsWhole && tiles->Misses(corners, reach.First, reach.End, batch.Clip))
                continue;
            reach.First = rows.FirstAtOrAfter(reach.First);
            if (reach.First < reach.End)
                DrawTriangle(frame, {*corners[0], *corners[1], *corners[2]}, batch, rows, damage, reach, count,
                             widePixels);
        }
    }
    if (copy && copyAfter == batches.size())
        CopyShare(frame, rows, *copy);
}

Bitmap BlankFrame(const DrawList& list) {
    return Bitmap(list.Output().OutputWidth, list.Output().OutputHeight, Black);
}

}  // namespace Raster

Bitmap Rasterize(const DrawList& list, PixelLoops loops) {
    Bitmap frame = BlankFrame(list);
    std::vector<PaintBatch> batches;
    batches.reserve(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches())
        batches.push_back({.Source = batch.Source.get(),
                           .Blend = batch.Blend,
                           .Clip = batch.Clip,
                           .FirstIndex = batch.FirstIndex,
                           .IndexCount = batch.IndexCount});
    PaintCount count;
    DrawShare({list.Vertices(), list.Indices(), batches}, frame, {}, {}, count, std::nullopt,
              loops == PixelLoops::Fastest && PairsPixels());
    return frame;
}

Bitmap Rasterize(const DrawList& list) {
    return Rasterize(list, PixelLoops::Fastest);
}

PaintCount& PaintCount::operator+=(const PaintCount& other) {
    Triangles += other.Triangles;
    RepaintedPixels += other.RepaintedPixels;
    PlainPixels += other.PlainPixels;
    TexturedPixels += other.TexturedPixels;
    ClearTexels += other.ClearTexels;
    KeptBatches += other.KeptBatches;
    MovedPixels += other.MovedPixels;
    StillBatches += other.StillBatches;
    SharesPaintedAgain += other.SharesPaintedAgain;
    ListsMarkedAgain += other.ListsMarkedAgain;
    UnderlayPixels += other.UnderlayPixels;
    return *this;
}

}  // namespace Engine

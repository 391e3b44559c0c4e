/*
 * Compares two recorded frames, `_last` and `_now`, and gathers the tiles in which they differ
 * into runs of columns per band. `Measure` gives the batches of `_now` the boxes by which later
 * steps pass over what cannot matter. The marking functions share `_tiles` and its running count
 * `_damagedTiles`, and return false once too large a share is damaged, so that a caller can stop
 * comparing. A changed pair of triangles is narrowed tile by tile, with the visits of the frame
 * before reused where they still hold. `FindStillPart` describes the batches from the first
 * unchanged one after a change, and `AddDamage` merges further tiles into damage already found.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/FrameMemory.h"
#include "engine/render/Texture.h"
#include "engine/render/TileVisit.h"

namespace Engine {
namespace {

// Clamped while still a float, since converting a float beyond the range of int is undefined. The
// bounds also leave room for the pixel that callers add or take away.
int ToPixel(float value) {
    return static_cast<int>(std::clamp(value, -1.0f, 1e6f));
}

// The pixels that the triangles of `indices` may paint, as `TriangleBox` finds them for each one, inside `clip`.
DrawList::PixelRect RunBox(std::span<const DrawList::Vertex> vertices, std::span<const int> indices,
                           const DrawList::PixelRect& clip) {
    // Reads the first index unasked, so `indices` must not be empty; `Measure` only passes runs of
    // at least one index.
    float left = vertices[static_cast<std::size_t>(indices[0])].X, right = left;
    float top = vertices[static_cast<std::size_t>(indices[0])].Y, bottom = top;
    for (const int index : indices) {
        const DrawList::Vertex& vertex = vertices[static_cast<std::size_t>(index)];
        left = std::min(left, vertex.X);
        right = std::max(right, vertex.X);
        top = std::min(top, vertex.Y);
        bottom = std::max(bottom, vertex.Y);
    }
    // Rounded outwards and widened by a pixel: x from 10.3 to 20.2 gives the columns [9, 22). A
    // run that lies outside the clip comes out with its edges crossed, which `Intersection` turns
    // into the empty box.
    return {std::max(clip.Left, ToPixel(std::floor(left)) - 1), std::max(clip.Top, ToPixel(std::floor(top)) - 1),
            std::min(clip.Right, ToPixel(std::ceil(right)) + 1), std::min(clip.Bottom, ToPixel(std::ceil(bottom)) + 1)};
}

// The pixels that the vertices may paint inside `clip`, with a pixel to spare; for none, a box of no pixels.
DrawList::PixelRect VertexBox(std::span<const DrawList::Vertex> vertices, const DrawList::PixelRect& clip) {
    // Crossed edges stand for no pixels here, so that nothing meets the box of a batch without
    // vertices.
    if (vertices.empty())
        return {clip.Right, clip.Bottom, clip.Left, clip.Top};
    float left = vertices[0].X, right = left, top = vertices[0].Y, bottom = top;
    for (const DrawList::Vertex& vertex : vertices) {
        left = std::min(left, vertex.X);
        right = std::max(right, vertex.X);
        top = std::min(top, vertex.Y);
        bottom = std::max(bottom, vertex.Y);
    }
    // Each edge is held between both edges of the clip, unlike in `RunBox`: for a clip of columns
    // [0, 100) and vertices from x 500 on, left and right both become 100, a box of no width.
    return {std::max(clip.Left, std::min(clip.Right, ToPixel(std::floor(left)) - 1)),
            std::max(clip.Top, std::min(clip.Bottom, ToPixel(std::floor(top)) - 1)),
            std::min(clip.Right, std::max(clip.Left, ToPixel(std::ceil(right)) + 1)),
            std::min(clip.Bottom, std::max(clip.Top, ToPixel(std::ceil(bottom)) + 1))};
}

}  // namespace

// The edges are rounded as in `RunBox`. A triangle outside the clip gives crossed edges, which
// `Mark` counts as nothing, `IsMarked` as already marked and `Intersection` as empty.
DrawList::PixelRect TriangleBox(const std::array<DrawList::Vertex, 3>& corners, const DrawList::PixelRect& clip) {
    // With a braced list `std::minmax` returns values and not references, so the pair outlives the
    // list.
    const auto [left, right] = std::minmax({corners[0].X, corners[1].X, corners[2].X});
    const auto [top, bottom] = std::minmax({corners[0].Y, corners[1].Y, corners[2].Y});
    return {std::max(clip.Left, ToPixel(std::floor(left)) - 1), std::max(clip.Top, ToPixel(std::floor(top)) - 1),
            std::min(clip.Right, ToPixel(std::ceil(right)) + 1), std::min(clip.Bottom, ToPixel(std::ceil(bottom)) + 1)};
}

void TileMask::Reset(int width, int height, bool isSet) {
    // Rounded up, so that a last tile cut by the frame's edge has a flag too: a width of 1000
    // gives 63 columns, the last one 8 pixels wide.
    Columns = (width + FrameDamage::TileSize - 1) / FrameDamage::TileSize;
    Bands = (height + FrameDamage::TileSize - 1) / FrameDamage::TileSize;
    Tiles.assign(static_cast<std::size_t>(Columns * Bands), isSet ? 1 : 0);
}

// Only tiles that were clear are counted, so a caller can add up the results of overlapping boxes
// without counting a tile twice. A flag of another value, as `MarkWhollyInside` may give, becomes
// 1 but is not counted.
int TileMask::Mark(const DrawList::PixelRect& box) {
    if (box.Left >= box.Right || box.Top >= box.Bottom)
        return 0;
    const int firstBand = std::max(box.Top, 0) / FrameDamage::TileSize;
    // The box's right and bottom edges are exclusive, hence the step back by one: a bottom of 32
    // ends after band 1, a bottom of 33 after band 2. The cap at `Bands` keeps `At` within the
    // vector.
    const int endBand = std::min((box.Bottom - 1) / FrameDamage::TileSize + 1, Bands);
    const int firstColumn = std::max(box.Left, 0) / FrameDamage::TileSize;
    const int endColumn = std::min((box.Right - 1) / FrameDamage::TileSize + 1, Columns);
    int marked = 0;
    for (int band = firstBand; band < endBand; ++band)
        for (int column = firstColumn; column < endColumn; ++column) {
            std::uint8_t& tile = At(band, column);
            marked += tile == 0;
            tile = 1;
        }
    return marked;
}

// A box of no pixels counts as marked, since there is nothing left to mark for it. The flag must
// be exactly 1: a tile that holds another value from `MarkWhollyInside` is not taken as marked.
bool TileMask::IsMarked(const DrawList::PixelRect& box) const {
    if (box.Left >= box.Right || box.Top >= box.Bottom)
        return true;
    const int firstBand = std::max(box.Top, 0) / FrameDamage::TileSize;
    const int endBand = std::min((box.Bottom - 1) / FrameDamage::TileSize + 1, Bands);
    const int firstColumn = std::max(box.Left, 0) / FrameDamage::TileSize;
    const int endColumn = std::min((box.Right - 1) / FrameDamage::TileSize + 1, Columns);
    for (int band = firstBand; band < endBand; ++band)
        for (int column = firstColumn; column < endColumn; ++column)
            if (At(band, column) != 1)
                return false;
    return true;
}

// Rounds inwards where `Mark` rounds outwards: a box over columns 10 to 50 holds only tiles 1 and
// 2, pixels 16 to 48. Flags already set keep their value, so the order of calls with different
// values matters.
void TileMask::MarkWhollyInside(std::span<const DrawList::PixelRect> boxes, std::uint8_t value) {
    constexpr int Tile = FrameDamage::TileSize;
    for (const DrawList::PixelRect& box : boxes)
        for (int band = (std::max(box.Top, 0) + Tile - 1) / Tile; band < std::min(box.Bottom / Tile, Bands); ++band)
            for (int column = (std::max(box.Left, 0) + Tile - 1) / Tile; column < std::min(box.Right / Tile, Columns);
                 ++column)
                if (At(band, column) == 0)
                    At(band, column) = value;
}

// Counts flags of any value but zero, not only those that `Mark` sets.
int TileMask::Count() const {
    return static_cast<int>(std::ranges::count_if(Tiles, [](std::uint8_t tile) { return tile != 0; }));
}

// Any flag but zero is damage here. All of `damage` is written anew except `Shifted`, which stays
// as the caller left it.
void TileMask::ToDamage(int width, int height, FrameDamage& damage) const {
    damage.IsWhole = false;
    damage.Runs.resize(static_cast<std::size_t>(Bands));
    // With `RowStarts` empty, `RunsOf` gives each row the runs of its band; pieces left from an
    // earlier frame would not fit the new runs.
    damage.RowRuns.clear();
    damage.RowStarts.clear();
    damage.Bounds = {};
    damage.DamagedTiles = 0;
    bool isEmpty = true;
    for (int band = 0; band < Bands; ++band) {
        auto& runs = damage.Runs[static_cast<std::size_t>(band)];
        runs.clear();
        for (int column = 0; column < Columns; ++column) {
            if (!At(band, column))
                continue;
            ++damage.DamagedTiles;
            const int first = column * FrameDamage::TileSize;
            const int end = std::min(first + FrameDamage::TileSize, width);
            // Neighbouring tiles join into one run: tiles 2, 3 and 5 give [32, 64) and [80, 96).
            // Only the last column can be cut short by `width`, and none follows it, so a cut end
            // never hinders a join.
            if (!runs.empty() && runs.back().second == first)
                runs.back().second = end;
            else
                runs.emplace_back(first, end);
        }
        if (runs.empty())
            continue;
        const DrawList::PixelRect box{runs.front().first, band * FrameDamage::TileSize, runs.back().second,
                                      std::min((band + 1) * FrameDamage::TileSize, height)};
        // Bands come from the top, so the first box with runs sets the top for good and each later
        // one the bottom; only left and right need comparing.
        damage.Bounds = isEmpty ? box
                                : DrawList::PixelRect{std::min(box.Left, damage.Bounds.Left), damage.Bounds.Top,
                                                      std::max(box.Right, damage.Bounds.Right), box.Bottom};
        isEmpty = false;
    }
}

// A batch that draws as the last frame's batch of the same place, or as one an insertion or removal before it moved,
// has its boxes: at rest, nearly every batch.
void FrameMemory::Measure() {
    Frame& frame = _now;
    frame.Boxes.clear();
    frame.Runs.clear();
    const int lastCount = _hasLast ? static_cast<int>(_last.Batches.size()) : 0;
    const int count = static_cast<int>(frame.Batches.size());
    // How far the matching batch of the last frame lies from this one, kept from one match to the
    // next. With 10 batches before and 11 now, one inserted at 4, batch 5 fails at 5 + 0 and
    // matches at 5 + 10 - 11 = 4; from there on the shift is -1 and the first guess fits.
    int shift = 0;
    for (int batch = 0; batch < count; ++batch) {
        const BatchKey& key = frame.Batches[static_cast<std::size_t>(batch)];
        PaintBatch& painted = frame.Painted[static_cast<std::size_t>(batch)];
        // Taken before either path below adds runs, so it is where this batch's runs start. Both
        // paths also add exactly one box, which keeps `Boxes` in step with `Batches`.
        painted.FirstRun = static_cast<int>(frame.Runs.size());
        int same = -1;
        for (const int candidate : {batch + shift, batch + lastCount - count})
            if (candidate >= 0 && candidate < lastCount && IsSameBatchMemo(candidate, batch)) {
                same = candidate;
                break;
            }
        // Rounded up for a shorter last run: 600 indices are 200 triangles, in 4 runs. The copy
        // below must take as many runs as the loop further down would make.
        const int runs = (key.IndexCount / 3 + PaintedList::RunTriangles - 1) / PaintedList::RunTriangles;
        if (same >= 0) {
            shift = same - batch;
            const auto first = _last.Runs.begin() + _last.Painted[static_cast<std::size_t>(same)].FirstRun;
            frame.Runs.insert(frame.Runs.end(), first, first + runs);
            frame.Boxes.push_back(_last.Boxes[static_cast<std::size_t>(same)]);
            continue;
        }
        const auto indices =
            std::span(frame.Indices)
                .subspan(static_cast<std::size_t>(key.FirstIndex), static_cast<std::size_t>(key.IndexCount));
        constexpr std::size_t RunIndices = PaintedList::RunTriangles * 3;
        for (std::size_t first = 0; first < indices.size(); first += RunIndices)
            frame.Runs.push_back(
                RunBox(frame.Vertices, indices.subspan(first, std::min(RunIndices, indices.size() - first)), key.Clip));
        frame.Boxes.push_back(VertexBox(std::span(frame.Vertices)
                                            .subspan(static_cast<std::size_t>(key.FirstVertex),
                                                     static_cast<std::size_t>(key.EndVertex - key.FirstVertex)),
                                        key.Clip));
    }
}

// The batch's clip, picture and blend go into the result beside the corners, so it can be kept and
// compared later without the frame's lists.
TileTriangle FrameMemory::TriangleOf(const Frame& frame, int triangle) const {
    const BatchKey& batch = frame.Batches[static_cast<std::size_t>(frame.BatchOf[static_cast<std::size_t>(triangle)])];
    return {.Corners = frame.Corners(triangle),
            .Clip = batch.Clip,
            .Source = batch.Source,
            .AnyWrites = batch.AnyWrites,
            .Blend = batch.Blend};
}

// The share is taken of `_shownTiles` while `_isMatchingUnder` is set, and of all tiles otherwise,
// so the same count of damaged tiles can pass in one case and fail in the other.
bool FrameMemory::IsWithinShare() const {
    const std::size_t tiles = _isMatchingUnder ? static_cast<std::size_t>(_shownTiles) : _tiles.Tiles.size();
    return _damagedTiles <= MostDamagedShare * static_cast<float>(tiles);
}

// The watched box is tested before the tiles are marked and apart from them, so a hit is noted
// even where the piece damages no new tile.
bool FrameMemory::MarkDamaged(const DrawList::PixelRect& box) {
    if (_watched && Intersection(box, *_watched) != DrawList::PixelRect{})
        _isWatchedHit = true;
    _damagedTiles += _tiles.Mark(box);
    return IsWithinShare();
}

// A triangle that may reach the watched box is never passed over, even if its tiles are all
// marked: its box is wider than what it paints, and only a visit to its pieces tells whether
// `_isWatchedHit` is due.
bool FrameMemory::IsDamagedAlready(const Frame& frame, int triangle) const {
    const DrawList::PixelRect box =
        TriangleBox(frame.Corners(triangle),
                    frame.Batches[static_cast<std::size_t>(frame.BatchOf[static_cast<std::size_t>(triangle)])].Clip);
    return _tiles.IsMarked(box) && !(_watched && Intersection(box, *_watched) != DrawList::PixelRect{});
}

// Without a shift the triangle is visited piece by piece and only what it covers is marked; with
// one, its whole box is.
bool FrameMemory::MarkDamaged(const Frame& frame, int triangle, const Shift* shift) {
    if (!shift && IsDamagedAlready(frame, triangle))
        return IsWithinShare();
    _visitedTriangles += shift ? 0 : 1;
    if (!shift)
        return MarkTriangle(_covers, TriangleOf(frame, triangle), _now.Output.OutputWidth,
                            [this](const DrawList::PixelRect& piece) { return MarkDamaged(piece); });
    const DrawList::PixelRect box =
        TriangleBox(frame.Corners(triangle),
                    frame.Batches[static_cast<std::size_t>(frame.BatchOf[static_cast<std::size_t>(triangle)])].Clip);
    // What the last frame drew is carried along by the shift, so it is marked where it lands: with
    // `Rows` 20, rows 100 to 140 become 120 to 160, cut to the region. The frame is told by its
    // address, so a caller must pass `_last` itself and not a copy.
    if (&frame == &_last)
        return MarkDamaged(Intersection(MovedDown(box, shift->Rows), shift->Region));
    return MarkDamaged(box);
}

bool FrameMemory::MarkChangedPair(int before, int now) {
    // A popup's triangles change as it scales, a few thousand of them over tiles that the first have damaged.
    if (IsDamagedAlready(_last, before) && IsDamagedAlready(_now, now))
        return IsWithinShare();
    _flatTiles.clear();
    _visitedTriangles += 2;
    // A piece without a single colour is damaged at once. A flat one waits until the tiles of both
    // triangles are known, since the other may paint the same colour there.
    const auto markOrNote = [&](const DrawList::PixelRect& piece, int tile, const std::optional<Pixel>& flat) {
        if (!flat)
            return MarkDamaged(piece);
        _flatTiles.push_back({tile, *flat, piece});
        return true;
    };
    const TileTriangle beforeTriangle = TriangleOf(_last, before);
    if (const VisitedTriangle* kept = VisitedBefore(before, beforeTriangle)) {
        for (std::size_t tile = kept->First; tile < kept->End; ++tile) {
            const Visited& visited = _lastVisits.Tiles[tile];
            if (!markOrNote(visited.Piece, visited.Tile, visited.Flat))
                return false;
        }
    } else if (!VisitTiles(_covers, beforeTriangle, _now.Output.OutputWidth, true, markOrNote)) {
        return false;
    }
    // Kept as an index, because the visits below add to `_flatTiles` and may move its storage; the
    // iterator is taken once it has stopped growing.
    const std::size_t beforeFlat = _flatTiles.size();
    const TileTriangle nowTriangle = TriangleOf(_now, now);
    const std::size_t firstVisited = _nowVisits.Tiles.size();
    if (!VisitTiles(_covers, nowTriangle, _now.Output.OutputWidth, true,
                    [&](const DrawList::PixelRect& piece, int tile, const std::optional<Pixel>& flat) {
                        _nowVisits.Tiles.push_back({piece, tile, flat});
                        return markOrNote(piece, tile, flat);
                    }))
        return false;
    // Added only after a complete visit, so tiles of one that broke off belong to no entry.
    // `VisitedBefore` searches such a list by triangle number, which needs the entries in rising
    // order.
    _nowVisits.Triangles.push_back({now, nowTriangle, firstVisited, _nowVisits.Tiles.size()});
    // A tile that both cover in one colour stays as it was; one that only one of them does is damaged.
    const auto order = [](const FlatTile& one, const FlatTile& other) { return one.Tile < other.Tile; };
    const auto middle = _flatTiles.begin() + static_cast<std::ptrdiff_t>(beforeFlat);
    std::sort(_flatTiles.begin(), middle, order);
    std::sort(middle, _flatTiles.end(), order);
    auto one = _flatTiles.begin(), other = middle;
    // Walks both sorted halves together. If red covers tiles 3 to 5 before and 4 to 6 now, 3 and 6
    // are damaged while 4 and 5 are passed over. A tile flat for only one triangle finds no
    // partner and is damaged as well.
    while (one != middle || other != _flatTiles.end()) {
        // The tests for an end come before the tiles are compared, so neither iterator is read
        // past its half.
        if (other == _flatTiles.end() || (one != middle && one->Tile < other->Tile)) {
            if (!MarkDamaged(one++->Piece))
                return false;
        } else if (one == middle || other->Tile < one->Tile) {
            if (!MarkDamaged(other++->Piece))
                return false;
        } else {
            if (one->Colour != other->Colour && (!MarkDamaged(one->Piece) || !MarkDamaged(other->Piece)))
                return false;
            ++one;
            ++other;
        }
    }
    return true;
}

// Starts from where the last search ended, so triangles asked for in rising order are mostly found
// without a search. Null means that the triangle was not visited or no longer paints the same, and
// the caller must visit it itself.
const FrameMemory::VisitedTriangle* FrameMemory::VisitedBefore(int triangle, const TileTriangle& of) {
    const auto& kept = _lastVisits.Triangles;
    // The list may have become shorter since the cursor was set.
    auto at = kept.begin() + static_cast<std::ptrdiff_t>(std::min(_lastVisitAt, kept.size()));
    if (at == kept.end() || at->Triangle != triangle) {
        const auto isBefore = [](const VisitedTriangle& visited, int other) { return visited.Triangle < other; };
        // If the entry before the cursor has a lower number, the triangle can only lie at the
        // cursor or after it; otherwise only before it. With entries 10, 20 and 30 and the cursor
        // at 20, a search for 30 goes ahead and one for 10 goes back.
        const bool isAhead = at == kept.begin() || std::prev(at)->Triangle < triangle;
        at = isAhead ? std::lower_bound(at, kept.end(), triangle, isBefore)
                     : std::lower_bound(kept.begin(), at, triangle, isBefore);
    }
    _lastVisitAt = static_cast<std::size_t>(at - kept.begin());
    if (at == kept.end() || at->Triangle != triangle)
        return nullptr;
    ++_lastVisitAt;
    // The same bytes are the same sums, which a float's equality would not tell for a zero of either sign.
    const bool isSame = std::memcmp(at->Of.Corners.data(), of.Corners.data(), sizeof of.Corners) == 0 &&
                        at->Of.Clip == of.Clip && at->Of.Source == of.Source && at->Of.AnyWrites == of.AnyWrites &&
                        at->Of.Blend == of.Blend;
    // A triangle with a picture also needs `_covers` to have an entry for that picture at the same
    // count of writes; one without a picture needs only the same values.
    return isSame && (!of.Source || _covers.Of(of.Source, of.AnyWrites)) ? &*at : nullptr;
}

// Whatever lies over the moved region, in either frame, is painted again there: where it lay before, the pixels
// taken from below it carry it along.
bool FrameMemory::MarkOverShifted(int before, int now, const Shift& shift) {
    // The place in the last frame from which the region's pixels come: a region of rows 100 to 300
    // moved by 20 is taken from rows 80 to 280.
    const DrawList::PixelRect takenFrom = MovedDown(shift.Region, -shift.Rows);
    const auto mark = [&](const Frame& frame, int fromBatch, const DrawList::PixelRect& reach, int rows) {
        for (int batch = fromBatch; batch < static_cast<int>(frame.Batches.size()); ++batch) {
            if (Intersection(frame.Boxes[static_cast<std::size_t>(batch)], reach) == DrawList::PixelRect{})
                continue;
            // Only triangles of batches whose box meets the region are read, so `Boxes` must be
            // filled for both frames by now.
            for (int triangle = FirstTriangle(frame, batch); triangle < FirstTriangle(frame, batch + 1); ++triangle) {
                const DrawList::PixelRect box = Intersection(
                    TriangleBox(frame.Corners(triangle), frame.Batches[static_cast<std::size_t>(batch)].Clip), reach);
                if (box != DrawList::PixelRect{} && !MarkDamaged(MovedDown(box, rows)))
                    return false;
            }
        }
        return true;
    };
    // The last frame's triangles are marked `Rows` lower, where their pixels arrive, and those of
    // this frame where they stand. The second pass is left out once the first has damaged too
    // much.
    return mark(_last, before, takenFrom, shift.Rows) && mark(_now, now, shift.Region, 0);
}

// A batch that draws as before, changed only where its triangles differ: a timer's digit in a batch of all the page's
// text, or a badge that pulses in the batch of all the page's shapes, its rounded face coming with more or fewer
// triangles as it grows and shrinks.
void FrameMemory::AddChangedTriangles(int batch) {
    const BatchKey& before = _last.Batches[static_cast<std::size_t>(batch)];
    const BatchKey& now = _now.Batches[static_cast<std::size_t>(batch)];
    // Batches that draw differently may change every pixel they paint, so both whole boxes count,
    // the old one for what it uncovers.
    if (!before.DrawsLike(now)) {
        _stillPart.Changed.push_back(_last.Boxes[static_cast<std::size_t>(batch)]);
        _stillPart.Changed.push_back(_now.Boxes[static_cast<std::size_t>(batch)]);
        return;
    }
    if (before.IndexCount != now.IndexCount)
        return AddUnpaired(before, now, _stillPart.Changed);
    for (int triangle = 0; triangle < now.IndexCount / 3; ++triangle) {
        // Index positions become triangle numbers: a batch that starts at index 300 has its
        // triangle 5 at 105 in the frame.
        const int beforeTriangle = before.FirstIndex / 3 + triangle, nowTriangle = now.FirstIndex / 3 + triangle;
        if (IsSame(beforeTriangle, nowTriangle))
            continue;
        _stillPart.Changed.push_back(TriangleBox(_last.Corners(beforeTriangle), before.Clip));
        _stillPart.Changed.push_back(TriangleBox(_now.Corners(nowTriangle), now.Clip));
    }
}

// Batches are compared place by place, which needs equal counts. With batches 2, 3 and 5 of 7
// changed, the still part starts at 4, and batch 5 adds its changes to `Changed`. There is none
// when nothing changed or when no unchanged batch follows the first change.
void FrameMemory::FindStillPart(const TileMask* damaged) {
    const int count = static_cast<int>(_now.Batches.size());
    // Cleared first and set only at the end, so no early return leaves the still part of an
    // earlier frame in force.
    _hasStillPart = false;
    if (count != static_cast<int>(_last.Batches.size()))
        return;
    int first = 0;
    while (first < count && IsSameBatchMemo(first, first))
        ++first;
    int still = first;
    while (still < count && !IsSameBatchMemo(still, still))
        ++still;
    if (still == count)
        return;
    _stillPart.FirstBatch = still;
    _stillPart.Changed.clear();
    for (int batch = still; batch < count; ++batch)
        if (!IsSameBatchMemo(batch, batch))
            AddChangedTriangles(batch);
    // The damage holds what the batches before the still part changed, and what it changed itself, which is little.
    if (damaged)
        _stillPart.Moved = *damaged;
    else
        MarkMoved(still);
    _hasStillPart = true;
}

// Writes to a mask of its own, so neither `_tiles` nor the damaged count changes, and no share
// ends the marking early.
void FrameMemory::MarkMoved(int stillBatch) {
    TileMask& moved = _stillPart.Moved;
    moved.Reset(_now.Output.OutputWidth, _now.Output.OutputHeight);
    const auto mark = [&](const DrawList::PixelRect& piece) {
        moved.Mark(piece);
        return true;
    };
    for (int batch = 0; batch < stillBatch; ++batch) {
        if (IsSameBatchMemo(batch, batch))
            continue;
        const BatchKey& before = _last.Batches[static_cast<std::size_t>(batch)];
        const BatchKey& now = _now.Batches[static_cast<std::size_t>(batch)];
        if (!before.DrawsLike(now) || before.IndexCount != now.IndexCount) {
            // Without triangles to pair, every tile is taken as moved; later batches could add
            // nothing to a full mask.
            moved.Reset(_now.Output.OutputWidth, _now.Output.OutputHeight, true);
            return;
        }
        for (int triangle = 0; triangle < now.IndexCount / 3; ++triangle) {
            const int beforeTriangle = before.FirstIndex / 3 + triangle, nowTriangle = now.FirstIndex / 3 + triangle;
            if (IsSame(beforeTriangle, nowTriangle))
                continue;
            MarkTriangle(_covers, TriangleOf(_last, beforeTriangle), _now.Output.OutputWidth, mark);
            MarkTriangle(_covers, TriangleOf(_now, nowTriangle), _now.Output.OutputWidth, mark);
        }
    }
}

// Whole damage stays whole. Otherwise the flags are merged into `_tiles` and the runs are built
// again from all of them, so row pieces set earlier are dropped while a shift is kept.
const FrameDamage& FrameMemory::AddDamage(const TileMask& tiles) {
    if (_damage.IsWhole)
        return _damage;
    for (std::size_t tile = 0; tile < tiles.Tiles.size() && tile < _tiles.Tiles.size(); ++tile) {
        // Counted before the merge on the next line, after which a new tile could not be told from
        // an old one.
        _damagedTiles += tiles.Tiles[tile] != 0 && _tiles.Tiles[tile] == 0;
        _tiles.Tiles[tile] |= tiles.Tiles[tile];
    }
    if (_damagedTiles > MostDamagedShare * static_cast<float>(_tiles.Tiles.size())) {
        _damage.IsWhole = true;
        // A frame painted whole takes no pixels from the one before.
        _damage.Shifted.reset();
        return _damage;
    }
    // The list compared last is `_last` by now.
    _tiles.ToDamage(_last.Output.OutputWidth, _last.Output.OutputHeight, _damage);
    _damage.DamagedTiles = _damagedTiles;
    return _damage;
}

}  // namespace Engine

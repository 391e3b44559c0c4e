#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// How far ahead a triangle is looked for when the two frames part, to tell an insertion or a removal from a change.
constexpr int LookAhead = 32;

int ToPixel(float value) {
    return static_cast<int>(std::clamp(value, -1.0f, 1e6f));
}

// The pixels that the triangles of `indices` may paint, as `TriangleBox` finds them for each one, inside `clip`.
DrawList::PixelRect RunBox(std::span<const DrawList::Vertex> vertices, std::span<const int> indices,
                           const DrawList::PixelRect& clip) {
    float left = vertices[static_cast<std::size_t>(indices[0])].X, right = left;
    float top = vertices[static_cast<std::size_t>(indices[0])].Y, bottom = top;
    for (const int index : indices) {
        const DrawList::Vertex& vertex = vertices[static_cast<std::size_t>(index)];
        left = std::min(left, vertex.X);
        right = std::max(right, vertex.X);
        top = std::min(top, vertex.Y);
        bottom = std::max(bottom, vertex.Y);
    }
    return {std::max(clip.Left, ToPixel(std::floor(left)) - 1), std::max(clip.Top, ToPixel(std::floor(top)) - 1),
            std::min(clip.Right, ToPixel(std::ceil(right)) + 1), std::min(clip.Bottom, ToPixel(std::ceil(bottom)) + 1)};
}

bool AreSame(const DrawList::Vertex& one, const DrawList::Vertex& other) {
    return std::memcmp(&one, &other, sizeof one) == 0;
}

}  // namespace

DrawList::PixelRect TriangleBox(const std::array<DrawList::Vertex, 3>& corners, const DrawList::PixelRect& clip) {
    const auto [left, right] = std::minmax({corners[0].X, corners[1].X, corners[2].X});
    const auto [top, bottom] = std::minmax({corners[0].Y, corners[1].Y, corners[2].Y});
    return {std::max(clip.Left, ToPixel(std::floor(left)) - 1), std::max(clip.Top, ToPixel(std::floor(top)) - 1),
            std::min(clip.Right, ToPixel(std::ceil(right)) + 1), std::min(clip.Bottom, ToPixel(std::ceil(bottom)) + 1)};
}

std::array<DrawList::Vertex, 3> FrameMemory::Frame::Corners(int triangle) const {
    const std::size_t first = static_cast<std::size_t>(triangle) * 3;
    return {Vertices[static_cast<std::size_t>(Indices[first])], Vertices[static_cast<std::size_t>(Indices[first + 1])],
            Vertices[static_cast<std::size_t>(Indices[first + 2])]};
}

void FrameMemory::Remember(const DrawList& list, Frame& frame) const {
    frame.Output = list.Output();
    frame.Batches.clear();
    frame.Painted.clear();
    frame.Boxes.clear();
    frame.Runs.clear();
    frame.Textures.clear();
    frame.BatchOf.clear();
    frame.Vertices.assign(list.Vertices().begin(), list.Vertices().end());
    frame.Indices.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount - batch.IndexCount % 3);
        const Texture* source = batch.Source.get();
        BatchKey key{.Source = source,
                     .Writes = source ? source->WriteCount() : 0,
                     .HasPixels = !source || source->HasPixels(),
                     .Blend = batch.Blend,
                     .Clip = batch.Clip,
                     .FirstIndex = static_cast<int>(frame.Indices.size()),
                     .IndexCount = static_cast<int>(indices.size())};
        DrawList::PixelRect box{batch.Clip.Right, batch.Clip.Bottom, batch.Clip.Left, batch.Clip.Top};
        if (!indices.empty()) {
            const auto [lowest, highest] = std::ranges::minmax(indices);
            key.FirstVertex = lowest;
            key.EndVertex = highest + 1;
            for (const DrawList::Vertex& vertex : list.Vertices().subspan(lowest, highest + 1 - lowest)) {
                box = {std::min(box.Left, ToPixel(std::floor(vertex.X)) - 1),
                       std::min(box.Top, ToPixel(std::floor(vertex.Y)) - 1),
                       std::max(box.Right, ToPixel(std::ceil(vertex.X)) + 1),
                       std::max(box.Bottom, ToPixel(std::ceil(vertex.Y)) + 1)};
            }
            box = {std::max(box.Left, batch.Clip.Left), std::max(box.Top, batch.Clip.Top),
                   std::min(box.Right, batch.Clip.Right), std::min(box.Bottom, batch.Clip.Bottom)};
        }
        frame.BatchOf.insert(frame.BatchOf.end(), indices.size() / 3, static_cast<int>(frame.Batches.size()));
        frame.Indices.insert(frame.Indices.end(), indices.begin(), indices.end());
        frame.Batches.push_back(key);
        frame.Painted.push_back({.Source = source,
                                 .Blend = key.Blend,
                                 .Clip = key.Clip,
                                 .FirstIndex = key.FirstIndex,
                                 .IndexCount = key.IndexCount,
                                 .FirstRun = static_cast<int>(frame.Runs.size())});
        constexpr std::size_t RunIndices = PaintedList::RunTriangles * 3;
        for (std::size_t first = 0; first < indices.size(); first += RunIndices)
            frame.Runs.push_back(RunBox(
                list.Vertices(), indices.subspan(first, std::min(RunIndices, indices.size() - first)), batch.Clip));
        frame.Boxes.push_back(box);
        if (batch.Source)
            frame.Textures.push_back(batch.Source);
    }
}

bool FrameMemory::IsSame(int before, int now) const {
    const BatchKey& beforeBatch =
        _last.Batches[static_cast<std::size_t>(_last.BatchOf[static_cast<std::size_t>(before)])];
    const BatchKey& nowBatch = _now.Batches[static_cast<std::size_t>(_now.BatchOf[static_cast<std::size_t>(now)])];
    if (!beforeBatch.DrawsLike(nowBatch))
        return false;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const int beforeIndex = _last.Indices[static_cast<std::size_t>(before) * 3 + corner];
        const int nowIndex = _now.Indices[static_cast<std::size_t>(now) * 3 + corner];
        if (!AreSame(_last.Vertices[static_cast<std::size_t>(beforeIndex)],
                     _now.Vertices[static_cast<std::size_t>(nowIndex)]))
            return false;
    }
    return true;
}

bool FrameMemory::IsSameBatch(int before, int now) const {
    const BatchKey& one = _last.Batches[static_cast<std::size_t>(before)];
    const BatchKey& other = _now.Batches[static_cast<std::size_t>(now)];
    if (!one.DrawsLike(other) || one.IndexCount != other.IndexCount ||
        one.EndVertex - one.FirstVertex != other.EndVertex - other.FirstVertex)
        return false;
    const int shift = other.FirstVertex - one.FirstVertex;
    const int* oneIndex = _last.Indices.data() + one.FirstIndex;
    const int* otherIndex = _now.Indices.data() + other.FirstIndex;
    bool indicesAgree = true;
    for (int i = 0; i < one.IndexCount; ++i)
        indicesAgree &= oneIndex[i] + shift == otherIndex[i];
    return indicesAgree &&
           std::memcmp(_last.Vertices.data() + one.FirstVertex, _now.Vertices.data() + other.FirstVertex,
                       sizeof(DrawList::Vertex) * static_cast<std::size_t>(one.EndVertex - one.FirstVertex)) == 0;
}

void TileMask::Reset(int width, int height, bool isSet) {
    Columns = (width + FrameDamage::TileSize - 1) / FrameDamage::TileSize;
    Bands = (height + FrameDamage::TileSize - 1) / FrameDamage::TileSize;
    Tiles.assign(static_cast<std::size_t>(Columns * Bands), isSet ? 1 : 0);
}

int TileMask::Mark(const DrawList::PixelRect& box) {
    if (box.Left >= box.Right || box.Top >= box.Bottom)
        return 0;
    const int firstBand = std::max(box.Top, 0) / FrameDamage::TileSize;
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

int TileMask::Count() const {
    return static_cast<int>(std::ranges::count_if(Tiles, [](std::uint8_t tile) { return tile != 0; }));
}

void TileMask::ToDamage(int width, int height, FrameDamage& damage) const {
    damage.IsWhole = false;
    damage.Runs.resize(static_cast<std::size_t>(Bands));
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
            if (!runs.empty() && runs.back().second == first)
                runs.back().second = end;
            else
                runs.emplace_back(first, end);
        }
        if (runs.empty())
            continue;
        const DrawList::PixelRect box{runs.front().first, band * FrameDamage::TileSize, runs.back().second,
                                      std::min((band + 1) * FrameDamage::TileSize, height)};
        damage.Bounds = isEmpty ? box
                                : DrawList::PixelRect{std::min(box.Left, damage.Bounds.Left), damage.Bounds.Top,
                                                      std::max(box.Right, damage.Bounds.Right), box.Bottom};
        isEmpty = false;
    }
}

bool FrameMemory::MarkDamaged(const Frame& frame, int triangle) {
    _damagedTiles += _tiles.Mark(
        TriangleBox(frame.Corners(triangle),
                    frame.Batches[static_cast<std::size_t>(frame.BatchOf[static_cast<std::size_t>(triangle)])].Clip));
    return _damagedTiles <= MostDamagedShare * static_cast<float>(_tiles.Tiles.size());
}

// Matches the triangles that both frames draw in the same order; each of the others damages the tiles it covers in
// the frame that draws it. False when that is too much.
bool FrameMemory::Match() {
    const int beforeCount = _last.TriangleCount(), nowCount = _now.TriangleCount();
    const auto findAhead = [](int from, int count, const auto& matches) {
        for (int at = from + 1; at < std::min(count, from + 1 + LookAhead); ++at)
            if (matches(at))
                return at - from;
        return 0;
    };
    int before = 0, now = 0;
    while (before < beforeCount && now < nowCount) {
        // Whole batches that start together and draw the same are passed over at once.
        const int beforeBatch = _last.BatchOf[static_cast<std::size_t>(before)];
        const int nowBatch = _now.BatchOf[static_cast<std::size_t>(now)];
        const int triangles = _last.Batches[static_cast<std::size_t>(beforeBatch)].IndexCount / 3;
        if (before * 3 == _last.Batches[static_cast<std::size_t>(beforeBatch)].FirstIndex &&
            now * 3 == _now.Batches[static_cast<std::size_t>(nowBatch)].FirstIndex &&
            IsSameBatch(beforeBatch, nowBatch)) {
            before += triangles;
            now += triangles;
            continue;
        }
        if (IsSame(before, now)) {
            ++before;
            ++now;
            continue;
        }
        const int inserted = findAhead(now, nowCount, [&](int at) { return IsSame(before, at); });
        const int removed = findAhead(before, beforeCount, [&](int at) { return IsSame(at, now); });
        if (inserted && (!removed || inserted <= removed)) {
            for (const int end = now + inserted; now < end;)
                if (!MarkDamaged(_now, now++))
                    return false;
        } else if (removed) {
            for (const int end = before + removed; before < end;)
                if (!MarkDamaged(_last, before++))
                    return false;
        } else if (!MarkDamaged(_last, before++) || !MarkDamaged(_now, now++)) {
            return false;
        }
    }
    for (; before < beforeCount; ++before)
        if (!MarkDamaged(_last, before))
            return false;
    for (; now < nowCount; ++now)
        if (!MarkDamaged(_now, now))
            return false;
    return true;
}

int FrameMemory::CountSameLeadingBatches() const {
    const int count = static_cast<int>(std::min(_last.Batches.size(), _now.Batches.size()));
    int same = 0;
    while (same < count && IsSameBatch(same, same))
        ++same;
    return same;
}

// A batch that draws as before, with as many triangles, changed only where its triangles differ: a timer's digit in a
// batch of all the page's text.
void FrameMemory::AddChangedTriangles(int batch) {
    const BatchKey& before = _last.Batches[static_cast<std::size_t>(batch)];
    const BatchKey& now = _now.Batches[static_cast<std::size_t>(batch)];
    if (!before.DrawsLike(now) || before.IndexCount != now.IndexCount) {
        _stillPart.Changed.push_back(_last.Boxes[static_cast<std::size_t>(batch)]);
        _stillPart.Changed.push_back(_now.Boxes[static_cast<std::size_t>(batch)]);
        return;
    }
    for (int triangle = 0; triangle < now.IndexCount / 3; ++triangle) {
        const int beforeTriangle = before.FirstIndex / 3 + triangle, nowTriangle = now.FirstIndex / 3 + triangle;
        if (IsSame(beforeTriangle, nowTriangle))
            continue;
        _stillPart.Changed.push_back(TriangleBox(_last.Corners(beforeTriangle), before.Clip));
        _stillPart.Changed.push_back(TriangleBox(_now.Corners(nowTriangle), now.Clip));
    }
}

void FrameMemory::FindStillPart() {
    const int count = static_cast<int>(_now.Batches.size());
    _hasStillPart = false;
    if (count != static_cast<int>(_last.Batches.size()))
        return;
    int first = 0;
    while (first < count && IsSameBatch(first, first))
        ++first;
    int still = first;
    while (still < count && !IsSameBatch(still, still))
        ++still;
    if (still == count)
        return;
    _stillPart.FirstBatch = still;
    _stillPart.Changed.clear();
    for (int batch = still; batch < count; ++batch)
        if (!IsSameBatch(batch, batch))
            AddChangedTriangles(batch);
    _hasStillPart = true;
}

const FrameDamage& FrameMemory::Compare(const DrawList& list) {
    Remember(list, _now);
    const Viewport& output = _now.Output;
    _damage.IsWhole =
        !_hasLast || _last.Output.OutputWidth != output.OutputWidth || _last.Output.OutputHeight != output.OutputHeight;
    _sameLeadingBatches = _damage.IsWhole ? 0 : CountSameLeadingBatches();
    _hasStillPart = false;
    if (!_damage.IsWhole) {
        _tiles.Reset(output.OutputWidth, output.OutputHeight);
        _damagedTiles = 0;
        _damage.IsWhole = !Match();
        if (_damage.IsWhole)
            FindStillPart();
        else
            _tiles.ToDamage(output.OutputWidth, output.OutputHeight, _damage);
        _damage.DamagedTiles = _damagedTiles;
    }
    std::swap(_last, _now);
    _hasLast = true;
    return _damage;
}

}  // namespace Engine

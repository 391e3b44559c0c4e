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

// The pixels that the vertices may paint inside `clip`, with a pixel to spare; for none, a box of no pixels.
DrawList::PixelRect VertexBox(std::span<const DrawList::Vertex> vertices, const DrawList::PixelRect& clip) {
    if (vertices.empty())
        return {clip.Right, clip.Bottom, clip.Left, clip.Top};
    float left = vertices[0].X, right = left, top = vertices[0].Y, bottom = top;
    for (const DrawList::Vertex& vertex : vertices) {
        left = std::min(left, vertex.X);
        right = std::max(right, vertex.X);
        top = std::min(top, vertex.Y);
        bottom = std::max(bottom, vertex.Y);
    }
    return {std::max(clip.Left, std::min(clip.Right, ToPixel(std::floor(left)) - 1)),
            std::max(clip.Top, std::min(clip.Bottom, ToPixel(std::floor(top)) - 1)),
            std::min(clip.Right, std::max(clip.Left, ToPixel(std::ceil(right)) + 1)),
            std::min(clip.Bottom, std::max(clip.Top, ToPixel(std::ceil(bottom)) + 1))};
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

void FrameMemory::Remember(const DrawList& list) {
    Frame& frame = _now;
    frame.Output = list.Output();
    frame.Batches.clear();
    frame.Painted.clear();
    frame.Textures.clear();
    frame.BatchOf.clear();
    frame.Replays.clear();
    // Copied as plain bytes, which the vector does not do for a vertex, as its colour has a default.
    frame.Vertices.resize(list.Vertices().size());
    if (!frame.Vertices.empty())
        std::memcpy(frame.Vertices.data(), list.Vertices().data(), list.Vertices().size_bytes());
    frame.Indices.clear();
    const auto replays = list.Replays();
    std::size_t replay = 0;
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
        if (!indices.empty()) {
            const auto [lowest, highest] = std::ranges::minmax(indices);
            key.FirstVertex = lowest;
            key.EndVertex = highest + 1;
        }
        // A replay lies inside one batch; one cut short by the leftover indices of its batch is compared as any.
        key.FirstReplay = static_cast<int>(frame.Replays.size());
        for (; replay < replays.size() && replays[replay].FirstIndex < batch.FirstIndex + batch.IndexCount; ++replay) {
            const DrawList::Replay& added = replays[replay];
            const int end = added.FirstIndex + static_cast<int>(added.From->Indices.size());
            if (added.FirstIndex >= batch.FirstIndex && end <= batch.FirstIndex + static_cast<int>(indices.size()))
                frame.Replays.push_back(
                    {added.From, added.FirstVertex, added.FirstIndex - batch.FirstIndex + key.FirstIndex});
        }
        key.EndReplay = static_cast<int>(frame.Replays.size());
        frame.BatchOf.insert(frame.BatchOf.end(), indices.size() / 3, static_cast<int>(frame.Batches.size()));
        frame.Indices.insert(frame.Indices.end(), indices.begin(), indices.end());
        frame.Batches.push_back(key);
        frame.Painted.push_back({.Source = source,
                                 .Blend = key.Blend,
                                 .Clip = key.Clip,
                                 .FirstIndex = key.FirstIndex,
                                 .IndexCount = key.IndexCount});
        if (batch.Source)
            frame.Textures.push_back(batch.Source);
    }
    frame.SameAs.assign(frame.Batches.size(), {});
}

// A batch that draws as the last frame's batch of the same place, or as one an insertion or removal before it moved,
// has its boxes: at rest, nearly every batch.
void FrameMemory::Measure() {
    Frame& frame = _now;
    frame.Boxes.clear();
    frame.Runs.clear();
    const int lastCount = _hasLast ? static_cast<int>(_last.Batches.size()) : 0;
    const int count = static_cast<int>(frame.Batches.size());
    int shift = 0;
    for (int batch = 0; batch < count; ++batch) {
        const BatchKey& key = frame.Batches[static_cast<std::size_t>(batch)];
        PaintBatch& painted = frame.Painted[static_cast<std::size_t>(batch)];
        painted.FirstRun = static_cast<int>(frame.Runs.size());
        int same = -1;
        for (const int candidate : {batch + shift, batch + lastCount - count})
            if (candidate >= 0 && candidate < lastCount && IsSameBatchMemo(candidate, batch)) {
                same = candidate;
                break;
            }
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

std::optional<bool> FrameMemory::IsSameAroundReplays(const BatchKey& one, const BatchKey& other) const {
    const int count = one.EndReplay - one.FirstReplay;
    if (count == 0 || count != other.EndReplay - other.FirstReplay)
        return std::nullopt;
    const auto oneReplays =
        std::span(_last.Replays).subspan(static_cast<std::size_t>(one.FirstReplay), static_cast<std::size_t>(count));
    const auto otherReplays =
        std::span(_now.Replays).subspan(static_cast<std::size_t>(other.FirstReplay), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const DrawList::Replay& a = oneReplays[static_cast<std::size_t>(i)];
        const DrawList::Replay& b = otherReplays[static_cast<std::size_t>(i)];
        if (a.From != b.From || a.FirstIndex - one.FirstIndex != b.FirstIndex - other.FirstIndex ||
            a.FirstVertex - one.FirstVertex != b.FirstVertex - other.FirstVertex)
            return std::nullopt;
    }
    // The same recording in both is the same vertices and the same indices from its first vertex on: only what lies
    // between the replays is read.
    const int shift = other.FirstVertex - one.FirstVertex;
    int index = one.FirstIndex, vertex = one.FirstVertex;
    const auto sameUpTo = [&](int endIndex, int endVertex) {
        for (; index < endIndex; ++index)
            if (_last.Indices[static_cast<std::size_t>(index)] + shift !=
                _now.Indices[static_cast<std::size_t>(index - one.FirstIndex + other.FirstIndex)])
                return false;
        endVertex = std::clamp(endVertex, vertex, one.EndVertex);
        const bool isSame = endVertex == vertex ||
                            std::memcmp(_last.Vertices.data() + vertex, _now.Vertices.data() + vertex + shift,
                                        sizeof(DrawList::Vertex) * static_cast<std::size_t>(endVertex - vertex)) == 0;
        vertex = endVertex;
        return isSame;
    };
    for (const DrawList::Replay& replay : oneReplays) {
        if (!sameUpTo(replay.FirstIndex, replay.FirstVertex))
            return false;
        index = replay.FirstIndex + static_cast<int>(replay.From->Indices.size());
        vertex = std::clamp(replay.FirstVertex + static_cast<int>(replay.From->Vertices.size()), vertex, one.EndVertex);
    }
    return sameUpTo(one.FirstIndex + one.IndexCount, one.EndVertex);
}

bool FrameMemory::IsSameBatch(int before, int now) const {
    const BatchKey& one = _last.Batches[static_cast<std::size_t>(before)];
    const BatchKey& other = _now.Batches[static_cast<std::size_t>(now)];
    if (!one.DrawsLike(other) || one.IndexCount != other.IndexCount ||
        one.EndVertex - one.FirstVertex != other.EndVertex - other.FirstVertex)
        return false;
    if (const std::optional<bool> isSame = IsSameAroundReplays(one, other))
        return *isSame;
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

bool FrameMemory::IsSameBatchMemo(int before, int now) {
    Frame::Pairing& pairing = _now.SameAs[static_cast<std::size_t>(now)];
    if (pairing.Before != before)
        pairing = {before, IsSameBatch(before, now)};
    return pairing.IsSame;
}

int FrameMemory::SameReplayAt(int before, int now) {
    const auto startingAt = [](const std::vector<DrawList::Replay>& replays, std::size_t& at, int triangle) {
        while (at < replays.size() && replays[at].FirstIndex < triangle * 3)
            ++at;
        return at < replays.size() && replays[at].FirstIndex == triangle * 3 ? &replays[at] : nullptr;
    };
    const DrawList::Replay* one = startingAt(_last.Replays, _lastReplay, before);
    const DrawList::Replay* other = one ? startingAt(_now.Replays, _nowReplay, now) : nullptr;
    if (!other || one->From != other->From)
        return 0;
    const BatchKey& oneBatch = _last.Batches[static_cast<std::size_t>(_last.BatchOf[static_cast<std::size_t>(before)])];
    const BatchKey& otherBatch = _now.Batches[static_cast<std::size_t>(_now.BatchOf[static_cast<std::size_t>(now)])];
    return oneBatch.DrawsLike(otherBatch) ? static_cast<int>(one->From->Indices.size() / 3) : 0;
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

// An animated picture, or a page whose shapes change where they stand, keeps its triangles' order: pairing them so
// costs no search ahead, which a run of changed triangles would make for every one of them.
bool FrameMemory::MatchInPlace(int before, int now, int triangles) {
    for (int triangle = 0; triangle < triangles;) {
        if (const int same = SameReplayAt(before + triangle, now + triangle)) {
            triangle += same;
            continue;
        }
        if (!IsSame(before + triangle, now + triangle) &&
            (!MarkDamaged(_last, before + triangle) || !MarkDamaged(_now, now + triangle)))
            return false;
        ++triangle;
    }
    return true;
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
    _lastReplay = _nowReplay = 0;
    while (before < beforeCount && now < nowCount) {
        // Whole batches that start together and draw the same are passed over at once; those that draw alike with
        // as many triangles are paired triangle by triangle.
        const int beforeBatch = _last.BatchOf[static_cast<std::size_t>(before)];
        const int nowBatch = _now.BatchOf[static_cast<std::size_t>(now)];
        const BatchKey& beforeKey = _last.Batches[static_cast<std::size_t>(beforeBatch)];
        const BatchKey& nowKey = _now.Batches[static_cast<std::size_t>(nowBatch)];
        const int triangles = beforeKey.IndexCount / 3;
        if (before * 3 == beforeKey.FirstIndex && now * 3 == nowKey.FirstIndex) {
            const bool isSame = IsSameBatchMemo(beforeBatch, nowBatch);
            if (isSame || (beforeKey.DrawsLike(nowKey) && beforeKey.IndexCount == nowKey.IndexCount)) {
                if (!isSame && !MatchInPlace(before, now, triangles))
                    return false;
                before += triangles;
                now += triangles;
                continue;
            }
        }
        if (const int same = SameReplayAt(before, now)) {
            before += same;
            now += same;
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

int FrameMemory::CountSameLeadingBatches() {
    const int count = static_cast<int>(std::min(_last.Batches.size(), _now.Batches.size()));
    int same = 0;
    while (same < count && IsSameBatchMemo(same, same))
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
    _hasStillPart = true;
}

const FrameDamage& FrameMemory::Compare(const DrawList& list) {
    Remember(list);
    Measure();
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

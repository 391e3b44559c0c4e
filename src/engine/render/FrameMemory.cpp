#include "engine/render/FrameMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// How far ahead a triangle is looked for when the two frames part, to tell an insertion or a removal from a change.
constexpr int LookAhead = 32;
// And how many batches ahead, for the rows of a scrolled list that come into view or go out of it.
constexpr int BatchLookAhead = 48;

bool AreSame(const DrawList::Vertex& one, const DrawList::Vertex& other) {
    return std::memcmp(&one, &other, sizeof one) == 0;
}

// Exactly `rows` lower, and alike in all else: the painters then paint it the same pixels that many rows lower, as
// they work a row out from its distance to the corners alone.
bool IsMovedDown(const DrawList::Vertex& one, const DrawList::Vertex& other, int rows) {
    return static_cast<double>(other.Y) - static_cast<double>(one.Y) == rows &&
           std::memcmp(&one.X, &other.X, sizeof one.X) == 0 && one.Tint == other.Tint &&
           std::memcmp(&one.U, &other.U, sizeof one.U) == 0 && std::memcmp(&one.V, &other.V, sizeof one.V) == 0;
}

// How far ahead of `from`, within `most` and before `end`, the first place lies that `matches`; 0 where none does.
// Each place looked at is counted in `looked`.
template <class Matches>
int FindAhead(int from, int end, int most, std::int64_t& looked, const Matches& matches) {
    for (int at = from + 1; at < std::min(end, from + 1 + most); ++at) {
        ++looked;
        if (matches(at))
            return at - from;
    }
    return 0;
}

}  // namespace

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
    frame.Scrolled.assign(list.ScrolledParts().begin(), list.ScrolledParts().end());
    const auto replays = list.Replays();
    std::size_t replay = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount - batch.IndexCount % 3);
        const Texture* source = batch.Source.get();
        BatchKey key{.Source = source,
                     .Writes = source ? source->WriteCount() : 0,
                     .AnyWrites = source ? source->AnyWriteCount() : 0,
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
    frame.HasHashes = false;
    const std::optional<int> overlay = list.FirstOverlayBatch();
    frame.HasOverlay = overlay.has_value();
    frame.Covers.assign(list.OverlayCovers().begin(), list.OverlayCovers().end());
    frame.Under =
        std::min(overlay.value_or(static_cast<int>(frame.Batches.size())), static_cast<int>(frame.Batches.size()));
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

std::uint32_t FrameMemory::HashAnew(Frame& frame, int triangle) {
    if (!frame.HasHashes) {
        frame.Hashes.assign(static_cast<std::size_t>(frame.TriangleCount()), 0);
        frame.HasHashes = true;
    }
    std::uint32_t& hash = frame.Hashes[static_cast<std::size_t>(triangle)];
    if (hash != 0)
        return hash;
    std::uint64_t mixed = 0x9E3779B97F4A7C15u;
    for (const DrawList::Vertex& corner : frame.Corners(triangle)) {
        std::array<std::uint32_t, sizeof corner / sizeof(std::uint32_t)> words;
        std::memcpy(words.data(), &corner, sizeof words);
        for (const std::uint32_t word : words)
            mixed = (mixed ^ word) * 0x100000001B3u;
    }
    hash = static_cast<std::uint32_t>(mixed ^ (mixed >> 32)) | 1;
    return hash;
}

template <class Matches>
int FrameMemory::FindAheadByHash(AheadWindow& window, Frame& frame, int from, int end, std::uint32_t hash,
                                 const Matches& matches) {
    const int first = from + 1, limit = std::min(end, first + LookAhead);
    if (first >= limit)
        return 0;
    // Past half its room the window starts again from here, and so it does where it is looked into from behind.
    if (first < window.From || first - window.From > LookAhead) {
        window.Triangles.fill(-1);
        window.From = window.To = first;
    }
    for (const int last = std::min(frame.TriangleCount(), first + LookAhead); window.To < last; ++window.To) {
        const std::uint32_t added = HashOf(frame, window.To);
        std::size_t slot = added & (AheadWindow::Slots - 1);
        while (window.Triangles[slot] >= 0)
            slot = (slot + 1) & (AheadWindow::Slots - 1);
        window.Triangles[slot] = window.To;
        window.Hashes[slot] = added;
    }
    // Triangles of one hash lie along its slots in their order, so the first that matches is the nearest.
    for (std::size_t slot = hash & (AheadWindow::Slots - 1); window.Triangles[slot] >= 0;
         slot = (slot + 1) & (AheadWindow::Slots - 1)) {
        ++_lookedAhead;
        const int at = window.Triangles[slot];
        if (window.Hashes[slot] == hash && at >= first && at < limit && matches(at))
            return at - from;
    }
    return 0;
}

int FrameMemory::CountChangeAt(int before, int beforeEnd, int now, int nowEnd) const {
    const BatchKey& one = _last.Batches[static_cast<std::size_t>(_last.BatchOf[static_cast<std::size_t>(before)])];
    const BatchKey& other = _now.Batches[static_cast<std::size_t>(_now.BatchOf[static_cast<std::size_t>(now)])];
    const int oneEnd = (one.FirstIndex + one.IndexCount) / 3, otherEnd = (other.FirstIndex + other.IndexCount) / 3;
    // Where one frame has come to its next batch and the other has not, the rest of the other's batch differs.
    const bool oneStarts = before * 3 == one.FirstIndex, otherStarts = now * 3 == other.FirstIndex;
    if (otherStarts && !oneStarts)
        return oneEnd < beforeEnd && IsSame(oneEnd, now) ? oneEnd - before : 0;
    if (oneStarts && !otherStarts)
        return otherEnd < nowEnd && IsSame(before, otherEnd) ? now - otherEnd : 0;
    if (!one.DrawsLike(other) || one.IndexCount == other.IndexCount)
        return 0;
    const int passed = (before - one.FirstIndex / 3) - (now - other.FirstIndex / 3);
    const int moved = (one.IndexCount - other.IndexCount) / 3 - passed;
    if (moved > 0 && before + moved < std::min(beforeEnd, oneEnd) && IsSame(before + moved, now))
        return moved;
    if (moved < 0 && now - moved < std::min(nowEnd, otherEnd) && IsSame(before, now - moved))
        return moved;
    return 0;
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

bool FrameMemory::DrawsLikeShifted(int before, int now, const Shift& shift) const {
    const BatchKey& one = _last.Batches[static_cast<std::size_t>(before)];
    const BatchKey& other = _now.Batches[static_cast<std::size_t>(now)];
    return one.Source == other.Source && one.Writes == other.Writes && one.HasPixels == other.HasPixels &&
           one.Blend == other.Blend &&
           Intersection(MovedDown(one.Clip, shift.Rows), shift.Region) == Intersection(other.Clip, shift.Region);
}

bool FrameMemory::IsShifted(int before, int now, const Shift& shift) const {
    if (!DrawsLikeShifted(_last.BatchOf[static_cast<std::size_t>(before)], _now.BatchOf[static_cast<std::size_t>(now)],
                          shift))
        return false;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const int beforeIndex = _last.Indices[static_cast<std::size_t>(before) * 3 + corner];
        const int nowIndex = _now.Indices[static_cast<std::size_t>(now) * 3 + corner];
        if (!IsMovedDown(_last.Vertices[static_cast<std::size_t>(beforeIndex)],
                         _now.Vertices[static_cast<std::size_t>(nowIndex)], shift.Rows))
            return false;
    }
    return true;
}

bool FrameMemory::IsShiftedBatch(int before, int now, const Shift& shift) const {
    const BatchKey& one = _last.Batches[static_cast<std::size_t>(before)];
    const BatchKey& other = _now.Batches[static_cast<std::size_t>(now)];
    if (!DrawsLikeShifted(before, now, shift) || one.IndexCount != other.IndexCount ||
        one.EndVertex - one.FirstVertex != other.EndVertex - other.FirstVertex)
        return false;
    const int shiftIndex = other.FirstVertex - one.FirstVertex;
    const int* oneIndex = _last.Indices.data() + one.FirstIndex;
    const int* otherIndex = _now.Indices.data() + other.FirstIndex;
    for (int i = 0; i < one.IndexCount; ++i)
        if (oneIndex[i] + shiftIndex != otherIndex[i])
            return false;
    for (int i = 0; i < one.EndVertex - one.FirstVertex; ++i)
        if (!IsMovedDown(_last.Vertices[static_cast<std::size_t>(one.FirstVertex + i)],
                         _now.Vertices[static_cast<std::size_t>(other.FirstVertex + i)], shift.Rows))
            return false;
    return true;
}

// An animated picture, or a page whose shapes change where they stand, keeps its triangles' order: pairing them so
// costs no search ahead, which a run of changed triangles would make for every one of them.
bool FrameMemory::MatchInPlace(int before, int now, int triangles) {
    for (int triangle = 0; triangle < triangles;) {
        if (const int same = SameReplayAt(before + triangle, now + triangle)) {
            triangle += same;
            continue;
        }
        if (!IsSame(before + triangle, now + triangle) && !MarkChangedPair(before + triangle, now + triangle))
            return false;
        ++triangle;
    }
    return true;
}

bool FrameMemory::IsHiddenInOther(const Frame& frame, int triangle, const Frame& other) const {
    const std::array<DrawList::Vertex, 3> corners = frame.Corners(triangle);
    return std::ranges::any_of(other.Covers, [&](const DrawList::PixelRect& cover) {
        return std::ranges::all_of(corners, [&](const DrawList::Vertex& corner) {
            return corner.X >= static_cast<float>(cover.Left) && corner.X <= static_cast<float>(cover.Right) &&
                   corner.Y >= static_cast<float>(cover.Top) && corner.Y <= static_cast<float>(cover.Bottom);
        });
    });
}

// Matches the triangles that both frames draw in the same order; each of the others damages the tiles it covers in
// the frame that draws it. False when that is too much.
bool FrameMemory::Match(int before, int beforeCount, int now, int nowCount) {
    while (before < beforeCount && now < nowCount) {
        // Whole batches that start together and draw the same are passed over at once; those that draw alike with
        // as many triangles are paired triangle by triangle.
        const int beforeBatch = _last.BatchOf[static_cast<std::size_t>(before)];
        const int nowBatch = _now.BatchOf[static_cast<std::size_t>(now)];
        const BatchKey& beforeKey = _last.Batches[static_cast<std::size_t>(beforeBatch)];
        const BatchKey& nowKey = _now.Batches[static_cast<std::size_t>(nowBatch)];
        const int triangles = beforeKey.IndexCount / 3;
        if (before * 3 == beforeKey.FirstIndex && now * 3 == nowKey.FirstIndex && before + triangles <= beforeCount &&
            now + triangles <= nowCount) {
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
        // A panel that comes, grows or shrinks leaves out of what lies under it thousands of triangles at a time,
        // or brings them back, more than a search ahead reaches: each is passed over on its own, and the page after
        // them is paired as before.
        if (_isMatchingUnder && IsHiddenInOther(_last, before, _now)) {
            if (!MarkDamaged(_last, before++))
                return false;
            continue;
        }
        if (_isMatchingUnder && IsHiddenInOther(_now, now, _last)) {
            if (!MarkDamaged(_now, now++))
                return false;
            continue;
        }
        // Each of the two is looked up among the triangles ahead of the other.
        const auto ahead = [&](int one, int oneEnd, int other, int otherEnd) {
            const int inserted = FindAheadByHash(_nowAhead, _now, other, otherEnd, HashOf(_last, one),
                                                 [&](int at) { return IsSame(one, at); });
            const int removed = FindAheadByHash(_lastAhead, _last, one, oneEnd, HashOf(_now, other),
                                                [&](int at) { return IsSame(at, other); });
            return std::pair{inserted, removed};
        };
        if (!PassChange(before, beforeCount, now, nowCount, ahead, nullptr,
                        [&] { return CountChangeAt(before, beforeCount, now, nowCount); }))
            return false;
    }
    return DamageRest(before, beforeCount, now, nowCount, nullptr);
}

// Past triangles that differ: an insertion or a removal found ahead, or one that `farther` finds further on, or else
// one changed triangle in each frame.
template <class Ahead, class Farther>
bool FrameMemory::PassChange(int& before, int beforeEnd, int& now, int nowEnd, const Ahead& ahead, const Shift* shift,
                             const Farther& farther) {
    auto [inserted, removed] = ahead(before, beforeEnd, now, nowEnd);
    if (!inserted && !removed) {
        const int moved = farther();
        inserted = std::max(-moved, 0);
        removed = std::max(moved, 0);
    }
    if (inserted && (!removed || inserted <= removed)) {
        for (const int end = now + inserted; now < end;)
            if (!MarkDamaged(_now, now++, shift))
                return false;
    } else if (removed) {
        for (const int end = before + removed; before < end;)
            if (!MarkDamaged(_last, before++, shift))
                return false;
    } else if (!MarkDamaged(_last, before++, shift) || !MarkDamaged(_now, now++, shift)) {
        return false;
    }
    return true;
}

bool FrameMemory::DamageRest(int before, int beforeEnd, int now, int nowEnd, const Shift* shift) {
    for (; before < beforeEnd; ++before)
        if (!MarkDamaged(_last, before, shift))
            return false;
    for (; now < nowEnd; ++now)
        if (!MarkDamaged(_now, now, shift))
            return false;
    return true;
}

void FrameMemory::AddUnpaired(const BatchKey& one, const BatchKey& other,
                              std::vector<DrawList::PixelRect>& boxes) const {
    int before = one.FirstIndex / 3, now = other.FirstIndex / 3;
    int beforeEnd = before + one.IndexCount / 3, nowEnd = now + other.IndexCount / 3;
    // What both end with alike is passed over first, so that one shape of another count leaves nothing else unpaired.
    while (before < beforeEnd && now < nowEnd && IsSame(beforeEnd - 1, nowEnd - 1)) {
        --beforeEnd;
        --nowEnd;
    }
    const auto unpaired = [&](const Frame& frame, int triangle, const DrawList::PixelRect& clip) {
        boxes.push_back(TriangleBox(frame.Corners(triangle), clip));
    };
    while (before < beforeEnd && now < nowEnd) {
        if (IsSame(before, now)) {
            ++before;
            ++now;
            continue;
        }
        const int inserted =
            FindAhead(now, nowEnd, LookAhead, _lookedAhead, [&](int at) { return IsSame(before, at); });
        const int removed =
            FindAhead(before, beforeEnd, LookAhead, _lookedAhead, [&](int at) { return IsSame(at, now); });
        if (inserted && (!removed || inserted <= removed)) {
            for (const int end = now + inserted; now < end; ++now)
                unpaired(_now, now, other.Clip);
        } else if (removed) {
            for (const int end = before + removed; before < end; ++before)
                unpaired(_last, before, one.Clip);
        } else {
            unpaired(_last, before++, one.Clip);
            unpaired(_now, now++, other.Clip);
        }
    }
    for (; before < beforeEnd; ++before)
        unpaired(_last, before, one.Clip);
    for (; now < nowEnd; ++now)
        unpaired(_now, now, other.Clip);
}

// Pairs the triangles of a scrolled list's batches under the shift, looking ahead for those inserted or removed.
bool FrameMemory::MatchShiftedTriangles(int before, int beforeEnd, int now, int nowEnd, const Shift& shift) {
    const auto ahead = [&](int one, int oneEnd, int other, int otherEnd) {
        return std::pair{
            FindAhead(other, otherEnd, LookAhead, _lookedAhead, [&](int at) { return IsShifted(one, at, shift); }),
            FindAhead(one, oneEnd, LookAhead, _lookedAhead, [&](int at) { return IsShifted(at, other, shift); })};
    };
    while (before < beforeEnd && now < nowEnd) {
        if (IsShifted(before, now, shift)) {
            ++before;
            ++now;
        } else if (!PassChange(before, beforeEnd, now, nowEnd, ahead, &shift, [] { return 0; })) {
            return false;
        }
    }
    return DamageRest(before, beforeEnd, now, nowEnd, &shift);
}

int FrameMemory::FirstTriangle(const Frame& frame, int batch) const {
    return batch < static_cast<int>(frame.Batches.size())
               ? frame.Batches[static_cast<std::size_t>(batch)].FirstIndex / 3
               : frame.TriangleCount();
}

// Rows go out of view at one end and come in at the other, each some batches long, so the batches are matched
// first, looking ahead for the next that matches, and only a pair that draws alike is matched triangle by triangle.
bool FrameMemory::MatchShifted(int before, int beforeEnd, int now, int nowEnd, const Shift& shift) {
    const auto damageBatch = [&](const Frame& frame, int batch) {
        for (int triangle = FirstTriangle(frame, batch); triangle < FirstTriangle(frame, batch + 1); ++triangle)
            if (!MarkDamaged(frame, triangle, &shift))
                return false;
        return true;
    };
    const auto findAhead = [this](int from, int end, const auto& matches) {
        return FindAhead(from, end, BatchLookAhead, _lookedAhead, matches);
    };
    while (before < beforeEnd && now < nowEnd) {
        if (IsShiftedBatch(before, now, shift)) {
            ++before;
            ++now;
            continue;
        }
        const int inserted = findAhead(now, nowEnd, [&](int at) { return IsShiftedBatch(before, at, shift); });
        const int removed = findAhead(before, beforeEnd, [&](int at) { return IsShiftedBatch(at, now, shift); });
        if (inserted && (!removed || inserted <= removed)) {
            for (const int end = now + inserted; now < end;)
                if (!damageBatch(_now, now++))
                    return false;
        } else if (removed) {
            for (const int end = before + removed; before < end;)
                if (!damageBatch(_last, before++))
                    return false;
        } else if (DrawsLikeShifted(before, now, shift)) {
            if (!MatchShiftedTriangles(FirstTriangle(_last, before), FirstTriangle(_last, before + 1),
                                       FirstTriangle(_now, now), FirstTriangle(_now, now + 1), shift))
                return false;
            ++before;
            ++now;
        } else if (!damageBatch(_last, before++) || !damageBatch(_now, now++)) {
            return false;
        }
    }
    for (; before < beforeEnd; ++before)
        if (!damageBatch(_last, before))
            return false;
    for (; now < nowEnd; ++now)
        if (!damageBatch(_now, now))
            return false;
    return true;
}

void FrameMemory::BeginUnder() {
    // What the overlay's panels hide need not be painted until it shows again, so how much of what lies under
    // changed is counted only where it shows: as a popup shrinks off a page, or the reveal over the page that hid it
    // closes, the page is painted only where the popup leaves it. Those tiles are flagged apart while they are matched,
    // and counted again, as any others, once what lies under is passed.
    _tiles.MarkWhollyInside(_nowCovers, HiddenTile);
    _shownTiles =
        static_cast<int>(_tiles.Tiles.size() - static_cast<std::size_t>(std::ranges::count(_tiles.Tiles, HiddenTile)));
    _isMatchingUnder = true;
}

bool FrameMemory::IsUnderShownAgain() const {
    // The tiles that the last list's panels hid: what lies under them is painted again wherever it shows now.
    TileMask hiddenBefore;
    hiddenBefore.Reset(_now.Output.OutputWidth, _now.Output.OutputHeight);
    hiddenBefore.MarkWhollyInside(_last.Covers, 1);
    int shown = 0, shownBefore = 0;
    for (std::size_t tile = 0; tile < _tiles.Tiles.size(); ++tile) {
        if (_tiles.Tiles[tile] == HiddenTile)
            continue;
        ++shown;
        shownBefore += hiddenBefore.Tiles[tile] == 0;
    }
    const bool isMostlyBack = !_last.HasOverlay || shown - shownBefore >= shownBefore;
    return isMostlyBack &&
           static_cast<float>(shownBefore) <= MostShownAlikeUnder * static_cast<float>(_tiles.Tiles.size());
}

bool FrameMemory::TakeUnderAsShownAgain() {
    if (_watched || !IsUnderShownAgain())
        return false;
    int shown = 0;
    for (std::uint8_t& tile : _tiles.Tiles)
        if (tile != HiddenTile) {
            tile = 1;
            ++shown;
        }
    _damagedTiles = shown;
    return true;
}

bool FrameMemory::EndUnder() {
    _isMatchingUnder = false;
    _underEnd.reset();
    std::ranges::replace(_tiles.Tiles, HiddenTile, std::uint8_t{0});
    _damagedTiles = _tiles.Count();
    return IsWithinShare();
}

bool FrameMemory::MatchAround(int before, int beforeEnd, int now, int nowEnd) {
    if (!_underEnd)
        return Match(before, beforeEnd, now, nowEnd);
    const UnderEnd end = *_underEnd;
    const bool holdsEnd = end.Before >= before && end.Before <= beforeEnd && end.Now >= now && end.Now <= nowEnd;
    const bool isUnder = end.Before >= beforeEnd && end.Now >= nowEnd;
    // A part that reaches past the end in one list alone is matched as a whole, and what lies under is not kept.
    if (!holdsEnd && !isUnder)
        return EndUnder() && Match(before, beforeEnd, now, nowEnd);
    // The parts of the page before the end, as those before and in a scrolled list of it, are matched as what
    // lies under: a panel that comes or goes brings or takes away thousands of them.
    if (!_isMatchingUnder)
        BeginUnder();
    if (!holdsEnd)
        return Match(before, beforeEnd, now, nowEnd);
    const bool isUnderMatched =
        (before == 0 && now == 0 && TakeUnderAsShownAgain()) || Match(before, end.Before, now, end.Now);
    const bool isWithinShare = EndUnder();
    if (!isUnderMatched)
        return false;
    _hasUnderlay = true;
    _underlay.Batches = _now.Under;
    _underlay.IsAllOfLast = !_last.HasOverlay;
    _underlay.Changed = _tiles;
    return isWithinShare && MatchOver(end.Before, beforeEnd, end.Now, nowEnd);
}

bool FrameMemory::MatchOver(int before, int beforeEnd, int now, int nowEnd) {
    const bool isScaling =
        _last.HasOverlay && _now.HasOverlay && !_now.Covers.empty() && !std::ranges::equal(_last.Covers, _now.Covers);
    _isOverGivenUp = (isScaling && _wasOverGivenUp) || !Match(before, beforeEnd, now, nowEnd);
    return !_isOverGivenUp;
}

// Where both lists draw the same scrolled list under the same clip, its content is matched apart, under the shift
// between the two, and what lies under it and over it on its own. What lies under an overlay is matched apart too,
// but for a scrolled list under it whose content moved.
bool FrameMemory::MatchAll() {
    _hasScrolled = false;
    _damage.Shifted.reset();
    _lastReplay = _nowReplay = 0;
    const DrawList::ScrolledPart* beforePart = nullptr;
    const DrawList::ScrolledPart* nowPart = nullptr;
    for (const DrawList::ScrolledPart& part : _now.Scrolled) {
        const auto found = std::ranges::find_if(_last.Scrolled, [&](const DrawList::ScrolledPart& other) {
            return other.Owner == part.Owner && other.Clip == part.Clip;
        });
        if (found != _last.Scrolled.end() && part.FirstBatch < part.EndBatch && found->FirstBatch < found->EndBatch) {
            beforePart = &*found;
            nowPart = &part;
            break;
        }
    }
    // A scrolled list of the page that comes back from under a shrinking panel comes back with the rest of it, and
    // is taken as changed where it shows along with the page, instead of the page being matched round it.
    if (nowPart && _underEnd && FirstTriangle(_last, beforePart->EndBatch) <= _underEnd->Before &&
        FirstTriangle(_now, nowPart->EndBatch) <= _underEnd->Now) {
        BeginUnder();
        if (IsUnderShownAgain())
            nowPart = nullptr;
    }
    if (!nowPart)
        return MatchAround(0, _last.TriangleCount(), 0, _now.TriangleCount());

    _watched = nowPart->Clip;
    _isWatchedHit = false;
    const bool under =
        MatchAround(0, FirstTriangle(_last, beforePart->FirstBatch), 0, FirstTriangle(_now, nowPart->FirstBatch));
    _watched.reset();
    if (!under)
        return false;
    _hasScrolled = true;
    _scrolled = {.Owner = nowPart->Owner,
                 .Clip = nowPart->Clip,
                 .FirstBatch = nowPart->FirstBatch,
                 .IsUnderSame = !_isWatchedHit};

    const int rows = nowPart->ShiftY - beforePart->ShiftY;
    const DrawList::PixelRect& clip = nowPart->Clip;
    const int beforeEnd = FirstTriangle(_last, beforePart->EndBatch), nowEnd = FirstTriangle(_now, nowPart->EndBatch);
    if (rows == 0 || nowPart->ShiftX != beforePart->ShiftX || !_scrolled.IsUnderSame ||
        std::abs(rows) >= clip.Bottom - clip.Top) {
        return MatchAround(FirstTriangle(_last, beforePart->FirstBatch), beforeEnd,
                           FirstTriangle(_now, nowPart->FirstBatch), nowEnd) &&
               MatchAround(beforeEnd, _last.TriangleCount(), nowEnd, _now.TriangleCount());
    }
    // Content that moved under the overlay would leave what is kept of what lies under it behind.
    if (_underEnd && !EndUnder())
        return false;
    // The rows that come into view are painted; the rest is taken from the frame before.
    const Shift shift{.Rows = rows, .Region = Intersection(clip, MovedDown(clip, rows))};
    const DrawList::PixelRect comingIn =
        rows > 0 ? DrawList::PixelRect{clip.Left, clip.Top, clip.Right, clip.Top + rows}
                 : DrawList::PixelRect{clip.Left, clip.Bottom + rows, clip.Right, clip.Bottom};
    if (!MarkDamaged(comingIn) ||
        !MatchShifted(beforePart->FirstBatch, beforePart->EndBatch, nowPart->FirstBatch, nowPart->EndBatch, shift) ||
        !MarkOverShifted(beforePart->EndBatch, nowPart->EndBatch, shift) ||
        !Match(beforeEnd, _last.TriangleCount(), nowEnd, _now.TriangleCount()))
        return false;
    _damage.Shifted = FrameDamage::Moved{.Region = shift.Region, .Rows = rows};
    return true;
}

int FrameMemory::CountSameLeadingBatches() {
    const int count = static_cast<int>(std::min(_last.Batches.size(), _now.Batches.size()));
    int same = 0;
    while (same < count && IsSameBatchMemo(same, same))
        ++same;
    return same;
}

const FrameDamage& FrameMemory::Compare(const DrawList& list) {
    // What the list before was visited in, which is now the last list.
    std::swap(_lastVisits, _nowVisits);
    _nowVisits.Triangles.clear();
    _nowVisits.Tiles.clear();
    _lastVisitAt = 0;
    _lookedAhead = 0;
    _visitedTriangles = 0;
    _lastAhead = {};
    _nowAhead = {};
    _wasOverGivenUp = std::exchange(_isOverGivenUp, false);
    Remember(list);
    _nowCovers = list.OverlayCovers();
    Measure();
    const Viewport& output = _now.Output;
    _damage.IsWhole =
        !_hasLast || _last.Output.OutputWidth != output.OutputWidth || _last.Output.OutputHeight != output.OutputHeight;
    _damage.Shifted.reset();
    _hasScrolled = false;
    _sameLeadingBatches = _damage.IsWhole ? 0 : CountSameLeadingBatches();
    _hasStillPart = false;
    _hasUnderlay = false;
    _isMatchingUnder = false;
    _underEnd.reset();
    if (!_damage.IsWhole && (_last.HasOverlay || _now.HasOverlay))
        _underEnd = UnderEnd{.Before = FirstTriangle(_last, _last.Under), .Now = FirstTriangle(_now, _now.Under)};
    if (!_damage.IsWhole) {
        _tiles.Reset(output.OutputWidth, output.OutputHeight);
        _damagedTiles = 0;
        _damage.IsWhole = !MatchAll();
        if (_damage.IsWhole) {
            _damage.Shifted.reset();
            FindStillPart();
        } else {
            _tiles.ToDamage(output.OutputWidth, output.OutputHeight, _damage);
            if (!_damage.Shifted && _damagedTiles > LeastStillPartDamage * static_cast<float>(_tiles.Tiles.size()))
                FindStillPart(&_tiles);
        }
        _damage.DamagedTiles = _damagedTiles;
    }
    // Visited in the order of the pairs' triangles, but for a frame whose matching paired them otherwise.
    if (!std::ranges::is_sorted(_nowVisits.Triangles, {}, &VisitedTriangle::Triangle))
        std::ranges::stable_sort(_nowVisits.Triangles, {}, &VisitedTriangle::Triangle);
    _nowCovers = {};
    std::swap(_last, _now);
    _hasLast = true;
    return _damage;
}

}  // namespace Engine

// The last frame's triangles, against which the next frame's are compared to find where a frame kept from one draw
// to the next must be painted again, and what of it stands still or lies under a popup's overlay.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/TexelCover.h"

namespace Engine {

// Remembers the last frame's triangles and compares the next frame's with them.
class FrameMemory {
public:
    // Past this share of the tiles the whole frame is painted: finding the pieces would cost more than it saves.
    static constexpr float MostDamagedShare = 0.6f;

    // Where `list` differs from the list of the last call, which it then remembers in its place. Whole for the first
    // list, after `Forget` and when the size of the output changes.
    const FrameDamage& Compare(const DrawList& list);
    void Forget() { _hasLast = false; }
    // The pixels that each batch of the list last compared may paint.
    const std::vector<DrawList::PixelRect>& BatchBoxes() const { return _last.Boxes; }
    // The list last compared, as the memory's own copy holds it until the next call: a painter may read it after
    // the list itself has changed, and the pictures it draws from stay.
    PaintedList LastList() const { return {_last.Vertices, _last.Indices, _last.Painted, _last.Runs}; }
    // How many of the first batches of the list last compared draw the same triangles as the first batches of the
    // list before it, from the same pixels: painted in order from black, the frame stands the same in both after them.
    int SameLeadingBatches() const { return _sameLeadingBatches; }

    // Where a list that is painted whole because its first batches move holds still after them: the first batch after
    // the first run of batches that differ from the list before, with the pixels where the batches from there on
    // differ, in either list. A page whose background drifts under still cards paints the cards once, and then only
    // what moves under them.
    struct StillPart {
        int FirstBatch = 0;
        std::vector<DrawList::PixelRect> Changed;
        // The tiles where the batches before it differ, as the damage marks them, in either list: where a logo's
        // texels are clear, what it drifts over stays as it was.
        TileMask Moved;
    };
    // Only for a list of as many batches as the one before, painted whole or damaged past `LeastStillPartDamage` of
    // its tiles, as the two are then compared batch by batch, and none where a scrolled list's content moved.
    const StillPart* StillAfterMoving() const { return _hasStillPart ? &_stillPart : nullptr; }
    // A still part painted again over so much of the frame costs more than laying it over what moved.
    static constexpr float LeastStillPartDamage = 0.25f;

    // The scrolled list that both of the last two lists drew, the first one that they share, in the list last
    // compared. Its content is taken shifted from the frame before only where what lies under it does not change
    // with the shift, which the painters tell apart: each pixel of the frame painted with the batches before the
    // content alone, for as long as those batches draw the same under the list's clip.
    struct ScrolledList {
        const void* Owner = nullptr;
        DrawList::PixelRect Clip;
        int FirstBatch = 0;
        bool IsUnderSame = false;
    };
    const ScrolledList* Scrolled() const { return _hasScrolled ? &_scrolled : nullptr; }

    // A list that lays an overlay over what came before it, as a popup's dimmer and the popup over the page, or the
    // list after one: what lies under its overlay, against what lay under the last list's, all of a list without one.
    struct Underlay {
        // The batches under the overlay of the list last compared; all of them where it has none.
        int Batches = 0;
        // The tiles where they differ from those under the last list's overlay.
        TileMask Changed;
        // The last list had no overlay, so that the frame painted from it is what lay under.
        bool IsAllOfLast = false;
    };
    // None where neither list has an overlay, where what lies under them differs past `MostDamagedShare`, or where a
    // scrolled list's content under the overlay moved, as what is kept of it would have to move too.
    const Underlay* UnderOverlay() const { return _hasUnderlay ? &_underlay : nullptr; }
    // Two counts of the last compare's work, kept for the tests alone, which hold the compare to what it costs;
    // nothing in the game reads them.
    //
    // How many places the last compare looked at ahead for a triangle or batch of one list in the other, where the
    // two part: what its matching costs beyond a look at each triangle.
    std::int64_t LookedAhead() const { return _lookedAhead; }
    // How many triangles' tiles the last compare visited to mark them damaged.
    std::int64_t VisitedTriangles() const { return _visitedTriangles; }
    // Adds the marked tiles to the damage of the last compare, which is painted whole past `MostDamagedShare`.
    const FrameDamage& AddDamage(const TileMask& tiles);

private:
    // What a batch draws with, as far as it decides the pixels.
    struct BatchKey {
        const Texture* Source = nullptr;
        std::uint64_t Writes = 0;
        // Every write, to tell whether the picture's pixels are still those the batch was drawn from.
        std::uint64_t AnyWrites = 0;
        bool HasPixels = true;
        BlendMode Blend = BlendMode::Normal;
        DrawList::PixelRect Clip;
        int FirstIndex = 0;
        int IndexCount = 0;
        // The vertices that its indices reach.
        int FirstVertex = 0;
        int EndVertex = 0;
        // Its replays in the frame's `Replays`.
        int FirstReplay = 0;
        int EndReplay = 0;

        bool DrawsLike(const BatchKey& other) const {
            return Source == other.Source && Writes == other.Writes && HasPixels == other.HasPixels &&
                   Blend == other.Blend && Clip == other.Clip;
        }
    };
    struct Frame {
        Viewport Output;
        std::vector<BatchKey> Batches;
        std::vector<PaintBatch> Painted;
        std::vector<DrawList::PixelRect> Boxes;
        std::vector<DrawList::PixelRect> Runs;
        // Keeps the textures alive, so that no other texture takes one's address before the next frame is compared.
        std::vector<std::shared_ptr<const Texture>> Textures;
        std::vector<DrawList::ScrolledPart> Scrolled;
        std::vector<DrawList::Vertex> Vertices;
        std::vector<int> Indices;
        // The batch of each triangle.
        std::vector<int> BatchOf;
        // Per batch, the batch of the frame before last compared with it, and whether the two draw the same.
        struct Pairing {
            int Before = -1;
            bool IsSame = false;
        };
        std::vector<Pairing> SameAs;
        // With their first indices in `Indices`. Holding the recordings keeps them alive, so that no other recording
        // takes one's address before the next frame is compared: the same recording in both frames is the same
        // triangles.
        std::vector<DrawList::Replay> Replays;
        // Per triangle, a hash of its corners, 0 until it is asked for: where the frames part, each changed triangle
        // looks for itself some way ahead in the other frame.
        std::vector<std::uint32_t> Hashes;
        bool HasHashes = false;
        // The batches under the list's overlay, all of them where it has none.
        int Under = 0;
        bool HasOverlay = false;
        // The pixels that its overlay's opaque panels paint over whole: what lay under them was left out of it.
        std::vector<DrawList::PixelRect> Covers;

        int TriangleCount() const { return static_cast<int>(BatchOf.size()); }
        std::array<DrawList::Vertex, 3> Corners(int triangle) const {
            const std::size_t first = static_cast<std::size_t>(triangle) * 3;
            return {Vertices[static_cast<std::size_t>(Indices[first])],
                    Vertices[static_cast<std::size_t>(Indices[first + 1])],
                    Vertices[static_cast<std::size_t>(Indices[first + 2])]};
        }
    };

    // The tiles that the changed triangles of a list visited, with the one colour each paints there, kept while the
    // list is the last one compared: a logo that drifts changes in every frame, and what it reached as a triangle of
    // one frame it reaches again as the triangle of the frame before in the next.
    struct Visited {
        DrawList::PixelRect Piece;
        int Tile = 0;
        std::optional<Pixel> Flat;
    };
    struct VisitedTriangle {
        int Triangle = 0;
        TileTriangle Of;
        std::size_t First = 0, End = 0;
    };
    struct Visits {
        std::vector<VisitedTriangle> Triangles;
        std::vector<Visited> Tiles;
    };
    // The visit of triangle `triangle` of the last frame as it was kept, none where it was not visited, where `of`
    // differs from what it was visited with, or where its picture has been written since, as a visit now would find
    // every tile of its box.
    const VisitedTriangle* VisitedBefore(int triangle, const TileTriangle& of);

    // A tile that a changed triangle covers whole in one opaque colour.
    struct FlatTile {
        int Tile;
        Pixel Colour;
        DrawList::PixelRect Piece;
    };

    // Scrolled content that moved by `Rows` whole rows: what the frame before drew at a pixel is what this one draws
    // `Rows` rows further down, inside `Region`.
    struct Shift {
        int Rows = 0;
        DrawList::PixelRect Region;
    };

    // Into `_now`, all but the boxes, which `Measure` then finds.
    void Remember(const DrawList& list);
    void Measure();
    bool IsSame(int before, int now) const;
    // Never 0; the same for triangles of the same corners.
    std::uint32_t HashOf(Frame& frame, int triangle) {
        const auto at = static_cast<std::size_t>(triangle);
        return frame.HasHashes && frame.Hashes[at] != 0 ? frame.Hashes[at] : HashAnew(frame, triangle);
    }
    std::uint32_t HashAnew(Frame& frame, int triangle);
    // The triangles of a frame from `From` to `To`, by their hashes: a popup that scales changes every one of its
    // triangles, and each then looks itself up ahead in the other frame instead of being compared with every one of
    // the triangles there, which finds the same place.
    struct AheadWindow {
        static constexpr std::size_t Slots = 256;
        std::array<int, Slots> Triangles;
        std::array<std::uint32_t, Slots> Hashes;
        // None until it is first looked into, from wherever that is.
        int From = std::numeric_limits<int>::max(), To = 0;
    };
    // As the search ahead: how far ahead of `from`, within the search and before `end`, the nearest triangle of
    // `frame` lies that has the hash `hash` and `matches`; 0 where none does.
    template <class Matches>
    int FindAheadByHash(AheadWindow& window, Frame& frame, int from, int end, std::uint32_t hash,
                        const Matches& matches);
    // A shape that comes with another count of triangles, as a rounded one does as it grows, leaves the triangles
    // after it as many places further on, more than the search ahead may reach: how many more triangles of the frame
    // before (fewer, where negative) lie between `before` and `now` and where the two frames meet again, after the
    // difference in count of the two batches or at the end of the batch that one of them has not yet left; 0 where
    // they do not meet there.
    int CountChangeAt(int before, int beforeEnd, int now, int nowEnd) const;
    // Whether batch `before` of the last frame and batch `now` of this one draw the same triangles.
    bool IsSameBatch(int before, int now) const;
    // The same, asked once for each pair.
    bool IsSameBatchMemo(int before, int now);
    // For two batches of as many indices and vertices that hold the same recordings in the same places, whether their
    // triangles between those are the same; none where they do not hold them alike.
    std::optional<bool> IsSameAroundReplays(const BatchKey& one, const BatchKey& other) const;
    // How many triangles, from triangle `before` of the last frame and `now` of this one, both frames add from one
    // recording into batches that draw alike; 0 where neither starts one there. The calls come in order.
    int SameReplayAt(int before, int now);
    // The same under a shift: the same triangles moved by exactly its rows, clipped alike inside its region.
    bool IsShifted(int before, int now, const Shift& shift) const;
    bool IsShiftedBatch(int before, int now, const Shift& shift) const;
    bool DrawsLikeShifted(int before, int now, const Shift& shift) const;
    // Whether what is damaged so far is still worth painting in pieces: at most `MostDamagedShare` of the frame's
    // tiles, and while what lies under an overlay is matched, of the tiles of it that show. A popup that scales in
    // under another, as the guild does under its daily reward, changes most of what shows of what lies under, and
    // painting that again apart, then its dimmed copy, then the frame over them, cost more than the frame painted
    // whole at once, besides the match of every triangle of the popup that goes on scaling.
    bool IsWithinShare() const;
    // False once too much is damaged to go on. A triangle of the frame before under a shift damages where its
    // pixels were taken to.
    bool MarkDamaged(const Frame& frame, int triangle, const Shift* shift = nullptr);
    bool MarkDamaged(const DrawList::PixelRect& box);
    // Whether every tile that a triangle of `frame` may paint is damaged already, where no scrolled list is watched:
    // marking it again would change nothing.
    bool IsDamagedAlready(const Frame& frame, int triangle) const;
    // The triangle with what its batch paints it with, as the tile visit reads it.
    TileTriangle TriangleOf(const Frame& frame, int triangle) const;
    // A triangle changed in place, as a picture leans: a tile that both its shapes cover whole in the same colour
    // stays as it was, and the rest of what either may paint is damaged.
    bool MarkChangedPair(int before, int now);
    void MarkMoved(int stillBatch);
    // Pairs the triangles of two batches that draw alike, from `before` and `now` on, in order; false as `Match`.
    bool MatchInPlace(int before, int now, int triangles);
    // Matches the triangles from `before` and `now` to the ends given.
    bool Match(int before, int beforeEnd, int now, int nowEnd);
    // While what lies under the overlays is matched: the triangle of one frame that lies wholly inside a panel's
    // cover of the other, which left it out there or had it left out, and so has nothing to pair with.
    bool IsHiddenInOther(const Frame& frame, int triangle, const Frame& other) const;
    bool MatchAll();
    // `Match`, but where the part lies under the two lists' overlays, matched as what lies under, and where the ends
    // hold the place at which that ends, matched there in two and the damage of what lies under taken in between.
    // The parts come in order.
    bool MatchAround(int before, int beforeEnd, int now, int nowEnd);
    // Into and out of matching what lies under the overlays; false where what is damaged by then is too much.
    void BeginUnder();
    // A popup that shrinks off the page it hid, as the reveal does as it closes, brings back from under its panel
    // thousands of the page's triangles, each to be matched, where nearly every tile that shows of the page is
    // painted again anyway, as the last list's panels hid it or the last list had no overlay. There, every tile
    // that shows under the overlay is taken as changed instead, and true; false, and nothing taken, where fewer tiles
    // come back than showed in the last list as well, or where those are more than `MostShownAlikeUnder` of all.
    // Past `MostDamagedShare` the frame is then painted whole, as the popup that shrinks over it is in any case: the
    // reveal at half its size brings back half the page, and the page painted again whole costs less than matching
    // it. `IsUnderShownAgain` is the test alone, once the panels' tiles are flagged.
    bool TakeUnderAsShownAgain();
    bool IsUnderShownAgain() const;
    static constexpr float MostShownAlikeUnder = 1.0f / 3;
    bool EndUnder();
    // What lies over the end of what lies under, matched, but for a popup that goes on scaling: where its opaque
    // panels moved since the last list, whose match of the same part was given up, every triangle of it has moved
    // again, and the frame is painted whole as it was. Matching them took the guild's daily reward 3.5 to 10 ms a
    // frame on the calling thread alone, before the painters could start.
    bool MatchOver(int before, int beforeEnd, int now, int nowEnd);
    // The content of a scrolled list, batch by batch as rows come into view and go, and triangle by triangle in a
    // pair of batches that draw alike.
    bool MatchShifted(int before, int beforeEnd, int now, int nowEnd, const Shift& shift);
    bool MatchShiftedTriangles(int before, int beforeEnd, int now, int nowEnd, const Shift& shift);
    // `ahead(before, beforeEnd, now, nowEnd)` is how far ahead each of the two lies in the other frame, 0 where not
    // within the search: the inserted triangles, then the removed.
    template <class Ahead, class Farther>
    bool PassChange(int& before, int beforeEnd, int& now, int nowEnd, const Ahead& ahead, const Shift* shift,
                    const Farther& farther);
    bool DamageRest(int before, int beforeEnd, int now, int nowEnd, const Shift* shift);
    // What either frame draws over the moved content, from batch `before` and `now` on, damages it there.
    bool MarkOverShifted(int before, int now, const Shift& shift);
    int FirstTriangle(const Frame& frame, int batch) const;
    int CountSameLeadingBatches();
    // With the tiles that the list's damage marks, where it has them, or else finding what the first batches moved.
    void FindStillPart(const TileMask* damaged = nullptr);
    void AddChangedTriangles(int batch);
    // Adds the boxes of the triangles of two batches that draw alike, `one` of the last frame and `other` of this
    // one, that are not paired with the same triangle in the other, pairing them in order and looking ahead where
    // the two part.
    void AddUnpaired(const BatchKey& one, const BatchKey& other, std::vector<DrawList::PixelRect>& boxes) const;

    Frame _last;
    Frame _now;
    bool _hasLast = false;
    int _sameLeadingBatches = 0;
    bool _hasStillPart = false;
    StillPart _stillPart;
    // Where what lies under the overlays ends, in triangles of each list, while it is still to be passed.
    struct UnderEnd {
        int Before = 0, Now = 0;
    };
    std::optional<UnderEnd> _underEnd;
    // A tile that the panels over the overlay of the list being compared hide, while what lies under is matched.
    static constexpr std::uint8_t HiddenTile = 2;
    bool _hasUnderlay = false;
    Underlay _underlay;
    // The opaque panels' pixels over the overlay of the list being compared, while it is.
    std::span<const DrawList::PixelRect> _nowCovers;
    bool _isMatchingUnder = false;
    // The tiles that the panels do not hide, while what lies under is matched.
    int _shownTiles = 0;
    // Whether the match of what lies over what lies under was given up, in this compare and the last.
    bool _isOverGivenUp = false;
    bool _wasOverGivenUp = false;
    int _damagedTiles = 0;
    mutable std::int64_t _lookedAhead = 0;
    std::int64_t _visitedTriangles = 0;
    AheadWindow _lastAhead, _nowAhead;
    // The replays of each frame at or after the triangles that `SameReplayAt` was last asked about.
    std::size_t _lastReplay = 0, _nowReplay = 0;
    bool _hasScrolled = false;
    ScrolledList _scrolled;
    // While the batches under a scrolled list are matched, whether any damage reached its clip.
    std::optional<DrawList::PixelRect> _watched;
    bool _isWatchedHit = false;
    TileMask _tiles;
    FrameDamage _damage;
    TexelCovers _covers;
    std::vector<FlatTile> _flatTiles;
    // Of `_last` and of `_now`.
    Visits _lastVisits, _nowVisits;
    // Where the last look into `_lastVisits` ended: the pairs come in the order of their triangles, but where a
    // search ahead pairs them otherwise, and the next is most often the one after it.
    std::size_t _lastVisitAt = 0;
};

}  // namespace Engine

// How the rasteriser deals a frame's rows out to its painters, and what a painter needs to paint its share into a
// frame that is kept from one drawing to the next. Only the rasteriser's own files include it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Rasterizer.h"

namespace Engine::Raster {

// The rows that one painter draws: bands of `BandRows`, dealt out in turn, so that each painter has some of every
// part of the screen.
struct RowShare {
    int Share = 0;
    int Shares = 1;
    static constexpr int BandRows = 16;

    int FirstAtOrAfter(int row) const {
        if (Shares == 1)
            return row;
        const int band = row / BandRows;
        // `(Share - band % Shares + Shares) % Shares`, with one division instead of two.
        int bandsToWait = Share - band % Shares;
        if (bandsToWait < 0)
            bandsToWait += Shares;
        else if (bandsToWait >= Shares)
            bandsToWait -= Shares;
        return bandsToWait == 0 ? row : (band + bandsToWait) * BandRows;
    }

    // Where a walk down these rows goes on at `row`, the row before it being one of them: within a band there, past
    // it a round of the shares further down. Without a division, as every band of every triangle takes it.
    int GoesOnAt(int row) const { return row % BandRows != 0 || Shares == 1 ? row : row + (Shares - 1) * BandRows; }

    // The row after `row`, one of these rows.
    int NextAfter(int row) const { return GoesOnAt(row + 1); }
};

// The order in which a frame's shares are handed out: the slowest of the last such frame first, so that the long
// shares are taken while every painter is still at work, and the frame does not wait at its end for the one painter
// that took a long share last. `lastTimes` holds each share's time, negative where it is not known; those come after
// the known ones, and ties keep the shares' own order, as do all of them without a time for each.
void OrderByLastTimes(std::span<const std::int64_t> lastTimes, std::span<int> order);

// The rows of a triangle that a painter draws: from the first in its share to the triangle's end.
struct RowSpan {
    int First, End;
};

// A frame as it stood after its first batches, painted in order from black: where a frame's list begins with the
// same batches, its painting starts from it and goes on from there.
struct FrameStart {
    const Bitmap* Pixels = nullptr;
    int Batches = 0;
};

// A triangle of a list, counted through all its batches, and the rows of it that one share paints: from its first row
// in the share to the triangle's end.
struct ShareReach {
    std::uint32_t Triangle;
    RowSpan Rows;
};

// The tiles of a frame painted in pieces, which a triangle must reach to be painted.
class DamagedTiles;

// The triangles that reach each share of rows, binned once a frame in the list's order, so that a painter reads only
// its own and never one that lies wholly in the others' rows. They are marked a piece of the list at a time, each
// piece by whichever painter takes it, and gathered for a share by the painter that paints it.
struct ShareMarks {
    // More shares than this are dealt out without marks.
    static constexpr int MostShares = 64;
    // A piece holds about this many of the list's triangles, some 40 microseconds of marking: a frame painted whole
    // under the hero's reveal has some 28 of them, dealt out among seven painters. Pieces end at a batch's end or at
    // a whole number of runs into it.
    static constexpr std::uint32_t PieceTriangles = 2048;
    // And a list has at most this many pieces, larger ones where it has more triangles.
    static constexpr int MostPieces = 64;

    ShareMarks();
    ShareMarks(ShareMarks&&) noexcept;
    ShareMarks& operator=(ShareMarks&&) noexcept;
    ~ShareMarks();

    // All at once, on one thread. The batches before `firstBatch` are not painted, so they get no mark.
    void Mark(const PaintedList& list, int shares, const FrameDamage& damage,
              std::span<const DrawList::PixelRect> boxes, int firstBatch);
    // The same in steps: `Prepare` on one thread, then `MarkPiece` for each of the pieces that it returns, on any
    // threads, and once every piece is marked, `Gather` for each share, by the one thread that reads that share.
    // The list, damage and boxes hold until then.
    int Prepare(const PaintedList& list, int shares, const FrameDamage& damage,
                std::span<const DrawList::PixelRect> boxes, int firstBatch);
    void MarkPiece(int piece);
    void Gather(int share);
    // How many of the list's triangles reach a share, once every piece is marked and before the share is gathered.
    std::size_t MarkedFor(int share) const {
        std::size_t marked = 0;
        for (std::size_t at = static_cast<std::size_t>(share); at < _pieceMarks.size();
             at += static_cast<std::size_t>(_shares))
            marked += _pieceMarks[at];
        return marked;
    }
    // Those of a share, in order.
    std::span<const ShareReach> Reaching(int share) const {
        return {_reaching[static_cast<std::size_t>(share)].get(), _marked[static_cast<std::size_t>(share)]};
    }

private:
    // Triangles `First` to `End` of the list, counted through all its batches; the first lies in batch `Batch`,
    // whose first triangle is `BatchStart`.
    struct Piece {
        std::uint32_t Batch, BatchStart, First, End;
    };

    PaintedList _list;
    const FrameDamage* _damage = nullptr;
    std::span<const DrawList::PixelRect> _boxes;
    int _firstBatch = 0;
    std::unique_ptr<DamagedTiles> _tiles;
    std::vector<Piece> _pieces;
    // The share of each band of rows, for this many shares.
    std::vector<std::uint8_t> _shareOfBand;
    int _shares = 0;
    // A share's marks are written into a buffer of its own, as long as the list has triangles, which reach a share
    // once at most: a piece's from the place of its first triangle on, so that pieces marked at once never meet, and
    // moved up behind the pieces before it as they are gathered. Nearly every triangle of a frame painted whole is
    // marked, so they are written through cursors, and the buffers are left unwritten until a frame marks that far.
    std::size_t _room = 0;
    std::vector<std::unique_ptr<ShareReach[]>> _reaching;
    // Of each piece, the marks that it wrote for each share, a row of shares a piece.
    std::vector<std::size_t> _pieceMarks;
    std::vector<std::size_t> _marked;
};

// What a painter is to paint into a frame it keeps. `Marks`, where given, tells which triangles reach its rows at all.
// The painting starts from `Start`, past its batches; with `Copy`, the painter's rows are copied into it as they stand
// after the first `CopyAfter` batches.
struct Keeping {
    std::span<const DrawList::PixelRect> Boxes;
    const ShareMarks* Marks = nullptr;
    FrameStart Start;
    Bitmap* Copy = nullptr;
    int CopyAfter = 0;
};

// Copies the painter's rows of `frame` into `copy`.
void CopyShare(const Bitmap& frame, const RowShare& rows, Bitmap& copy);

// Paints the list's triangles in the painter's rows of the frame; without `kept` the frame is new, and black already.
void DrawShare(const PaintedList& list, Bitmap& frame, const RowShare& rows, const FrameDamage& damage,
               PaintCount& count, const std::optional<Keeping>& kept, bool widePixels);

// Black, the size of the list's output.
Bitmap BlankFrame(const DrawList& list);

}  // namespace Engine::Raster

// How the rasteriser deals a frame's rows out to its painters, and what a painter needs to paint its share into a
// frame that is kept from one drawing to the next. Only the rasteriser's own files include it.
#pragma once

#include <cstdint>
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

    // The row after `row`, one of these rows: within a band simply the next.
    int NextAfter(int row) const { return (row + 1) % BandRows != 0 ? row + 1 : FirstAtOrAfter(row + 1); }
};

// The rows of a triangle that a painter draws: from the first in its share to the triangle's end.
struct RowSpan {
    int First = 0, End = 0;
};

// A frame as it stood after its first batches, painted in order from black: where a frame's list begins with the
// same batches, its painting starts from it and goes on from there.
struct FrameStart {
    const Bitmap* Pixels = nullptr;
    int Batches = 0;
};

// Which shares of rows each triangle of a frame reaches, one bit a share, and the same for each batch as a whole, so
// that a painter walks past what lies wholly in the others' rows without reading a corner, and the rows that each
// triangle covers. Worked out once a frame, rather than by every painter whose rows a triangle reaches.
struct ShareMarks {
    static constexpr int MostShares = 64;
    std::vector<std::uint64_t> Triangles;
    std::vector<std::uint64_t> Batches;
    // From the triangle's first row to its end; only for the triangles with a mark.
    std::vector<RowSpan> Reaches;

    // The batches before `firstBatch` are not painted, so they get no mark.
    void Mark(const PaintedList& list, int shares, const FrameDamage& damage,
              std::span<const DrawList::PixelRect> boxes, int firstBatch);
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

// Draws a list in software on several threads at once, for a window whose only OpenGL is itself software.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace Engine {

class FrameMemory;
struct FrameDamage;
struct PaintedList;
namespace Raster {
class StillLayer;
struct StillLayerPass;
struct FrameStart;
struct Keeping;
}  // namespace Raster

// What the last drawing of a frame painted, to tell where a slow frame's time went.
struct PaintCount {
    int Triangles = 0;
    // Pixels cleared and painted again: the damaged tiles, or the whole frame.
    std::int64_t RepaintedPixels = 0;
    // Pixels covered by triangles, each time one covers them: of plain colour, and of a picture.
    std::int64_t PlainPixels = 0;
    std::int64_t TexturedPixels = 0;
    // Of the textured pixels, those whose four texels were all clear, so that nothing was blended there.
    std::int64_t ClearTexels = 0;
    // The first batches of the list, which were not painted again: the frame started from a copy kept after them.
    int KeptBatches = 0;
    // Pixels of a scrolled list taken from the frame before, moved, instead of painted.
    std::int64_t MovedPixels = 0;
    // The last batches of the list, which lay still over a moving first part and were laid over it from the layer
    // kept of them instead of painted.
    int StillBatches = 0;
    // The shares of rows that the first painter painted again, as the painter that had them was held back.
    int SharesPaintedAgain = 0;
    // The hand-outs whose triangles the first painter marked for the shares itself, as a painter was held back in
    // the middle of marking a piece of them, or of a share that it then painted again.
    int ListsMarkedAgain = 0;
    // Pixels of what lies under an overlay, such as a popup's dimmer, painted again in the frame kept of it; the
    // pixels that this painting covered are counted with the frame's.
    std::int64_t UnderlayPixels = 0;

    PaintCount& operator+=(const PaintCount& other);
};

// Which pixel loops a drawing in software paints with. Both give the same bytes; the portable ones run on any
// processor, and the fastest where it has the instructions for them.
enum class PixelLoops : std::uint8_t { Fastest, Portable };

// `Rasterize` with the given loops.
Bitmap Rasterize(const DrawList& list, PixelLoops loops);

// Each painter draws whole shares of the frame's rows, so the pixels are exactly those that `Rasterize` gives. The
// painters wait between frames; where there are several, the first of them, a thread of its own, takes each list
// handed out, compares it and hands its shares out to the others, and paints with them, so that a window's main
// thread can go on while its frame is painted. The frame is kept, and only where the list differs from the last one
// is it painted again. A painter that the system holds back in the middle of a share may go on after `Finish` has
// returned, but it reads only the rasteriser's own copy of the list and the pictures that it keeps, and paints a
// frame that is not the one handed back; the next hand-out waits for it, and so does the next write of any picture
// that the frame drew.
class ParallelRasterizer {
public:
    // `beforeShare` and `beforeMarking`, for tests, run on a painter (0 for the one that hands the shares out) as it
    // takes each share and each piece of the list to mark; `beforeTaking` on the first painter's own thread as it
    // wakes for a frame handed out, before it takes it on.
    explicit ParallelRasterizer(int painters, std::function<void(int painter)> beforeShare = {},
                                std::function<void(int painter)> beforeMarking = {},
                                std::function<void()> beforeTaking = {});
    ParallelRasterizer(const ParallelRasterizer&) = delete;
    ParallelRasterizer& operator=(const ParallelRasterizer&) = delete;
    ~ParallelRasterizer();

    // The frame is kept for the next, so it holds until then.
    const Bitmap& Draw(const DrawList& list) {
        HandOut(list);
        return Finish();
    }
    // Starts painting the list and returns at once, where there are painters besides the calling thread: one of them
    // compares it with the last and hands its shares out, as `Draw` does, while the calling thread goes on. Until
    // `Finish`, the list and every picture that it draws stay as they are, and nothing else of the rasteriser is
    // asked. With one painter the list is painted before it returns.
    void HandOut(const DrawList& list);
    // Waits until the frame handed out is painted and returns it; the frame last painted where none is handed out.
    // Where the first painter has not yet taken the frame on, as the system holds it back, the calling thread paints
    // it instead, as `Draw` did before it handed frames out.
    const Bitmap& Finish();
    bool IsHandedOut() const { return _isHandedOut; }
    // How long the last frame finished took from its hand-out to its last share, by the clock and by the work of
    // every thread of the process meanwhile.
    struct PaintTime {
        double Ms = 0;
        double ProcessorMs = 0;
    };
    const PaintTime& LastPaintTime() const { return _paintTime; }
    // This and the last change are the last frame finished's, and are not to be asked while one is handed out.
    const PaintCount& LastPaint() const { return _painted; }
    // The pixels of the last frame that may differ from the frame drawn before it, empty where none do; none where
    // the frame is new, which the first frame and one of a new size are.
    const std::optional<DrawList::PixelRect>& LastChange() const { return _lastChange; }
    // Boxes within `LastChange` that hold every pixel of it that may differ, where the painters know them finer than
    // the one box; empty where they do not.
    const std::vector<DrawList::PixelRect>& LastChangeBoxes() const { return _lastChangeBoxes; }
    // A damage of at most this part of the frame is painted by the first painter alone. Past it the lobby's pages
    // paint their damage under some 50,000 triangles, as the main page does where its hero idles: 40,000 pixels of it
    // on one thread are the frame's slowest part on a busy machine. Below it, sharing out costs more than it saves.
    static constexpr int SmallDamageParts = 16;
    // And so is one of at most this part that at most `FewTriangles` of the list's triangles may reach: the identity
    // popup's portrait and kit figures idle over some 80,000 pixels a frame under 12,000 of its 23,000 triangles,
    // which one thread paints in 2 ms, where sharing them out to seven painters took a fifth more of the processor.
    static constexpr int FewTrianglesDamageParts = 4;
    static constexpr int FewTriangles = 16'384;
    // What lies under a popup's overlay is painted again where it changes and shows, before the frame over it, so
    // the frame waits for it: under the guild ranking the guild popup and the main page idle over 79 to 95 tiles in
    // every frame, small, but reached by more than `FewTriangles` of the page's triangles, which took the calling
    // thread alone 3 to 4 ms. It is painted alone only where at most `FewTriangles` of its own triangles reach it.
    enum class PaintsAlone : std::uint8_t { WhereSmall, WhereFewReach };
    // The frame's rows are dealt out in this many shares a painter.
    static constexpr int SharesPerPainter = 3;
    // A frame's first batches are kept, to start the next frames from while their lists begin with the same, only
    // where their boxes reach at least this many frames' worth of pixels: more than the backdrop that a frame begins
    // with, which costs no more to fill than to copy.
    static constexpr double KeptStartShare = 1.5;
    // A share still unpainted after this many times the usual time of the painted ones, and at least this long, is
    // painted again by the first painter: its painter has been stopped by the system.
    static constexpr std::int64_t StalledShareTimes = 4;
    static constexpr std::chrono::microseconds StalledShareLeast{1000};
    // A still part over a moving one is kept painted apart while at most this share of its tiles changes a frame:
    // painting it again costs three times as much as painting it in the frame.
    static constexpr float MostChangedStillShare = 0.25f;

private:
    struct Crew;
    // The thread that paints a frame handed out, as the calling thread of `Draw` did.
    struct Conductor;
    const Bitmap& DrawNow(const DrawList& list);
    // Returns once the thread that took the frame handed out on has painted it.
    void WaitForPainting();
    // Paints a list whose first batches move under a still rest: the moving part again where the kept still part
    // lets it show, and the still part laid over it. False where the list has no such parts, or the still one is
    // new or changes too much, and the frame is to be painted as usual, as it is where `damage` holds nothing.
    bool DrawUnderStillLayer(Bitmap& frame, const Raster::FrameStart& start, const FrameDamage& damage);
    // Whether the batches from `from` to `end` of the list last compared reach enough pixels to keep.
    bool IsWorthKeeping(int from, int end) const;
    // Whether at most `FewTriangles` of the triangles of `list`, a list last compared or its first batches, may reach
    // the damage, by their runs.
    bool IsReachedByFew(const PaintedList& list, const FrameDamage& damage) const;
    // Brings the frame kept of what lies under the list's overlay up to date where that changed, taking it from the
    // frame shown where the last list had no overlay, and returns where the frame is to start from; none where
    // nothing is kept that holds, or where the frame, painted whole, is to paint it all again and keep it.
    Raster::FrameStart PaintUnderlay(const Bitmap& shown, const DrawList& list, const FrameDamage& damage);
    // Brings the frame kept of the page with the overlay's dimmer over it up to date, where the page was painted
    // again or, where the dimmer is new or changed, whole, and returns it as the start; none where the overlay has
    // no dimmer apart from what lies over it. `wasKept` where the last frame kept it over the same page.
    Raster::FrameStart PaintDimmed(const DrawList& list, int underBatches, bool wasKept);
    // Paints the list's damage into `target`, on the first painter alone where it is small. Only a frame that is
    // shown may have a share painted again: it goes to the other frame, which is then shown.
    void Paint(const PaintedList& list, Bitmap& target, const FrameDamage& damage, const Raster::Keeping& kept,
               bool mayPaintAgain, PaintsAlone alone = PaintsAlone::WhereSmall);
    // Takes a scrolled list's content that only moved from the frame before, where what lies under it lets it, and
    // returns the damage left to paint.
    const FrameDamage& MoveScrolled(Bitmap& frame, const FrameDamage& damage);
    // Waits until every share of the frame handed out is painted, and paints again itself those whose painters are
    // held back, into the other frame, from what the shown one has of the rest, which it then shows. True where it
    // did, and a painter may still be reading the frame's pictures.
    bool FinishFrame(std::int64_t handedOut, bool mayPaintAgain);
    // Paints the damage of `list` into `frame` with the crew, as `FinishFrame` does, and holds the next write of its
    // pictures where a share was painted again. `boxes` are those of the list's batches, those of the list last
    // compared where none are given; with `passes`, the shares paint a still layer's paintings in turn instead of
    // the frame.
    void HandToCrew(const PaintedList& list, const FrameDamage& damage, const Raster::FrameStart& start, Bitmap* copy,
                    int copyAfter, Bitmap& frame, bool mayPaintAgain, std::span<const DrawList::PixelRect> boxes = {},
                    std::span<const Raster::StillLayerPass> passes = {});

    int _painters;
    // The one shown, and the other, which a share painted again goes to while its held-back painter finishes.
    std::array<Bitmap, 2> _frames;
    int _shown = 0;
    // The frame as it stood after its first `_startBatches` batches; none while 0. Popups dim a world that stands
    // still under them, and the world then need not be painted again while the dimmer fades and the popup opens.
    Bitmap _start;
    int _startBatches = 0;
    // What lies under the overlay of the last list, as a popup's dimmer over the page, painted apart: a popup that
    // grows or shrinks over a page that changes only here and there costs its own pixels, not the page's.
    struct Underlay;
    std::unique_ptr<Underlay> _underlay;
    PaintCount _underlayPaint;
    std::unique_ptr<FrameMemory> _memory;
    std::unique_ptr<Raster::StillLayer> _stillLayer;
    // The first batch of the still part of the last list.
    int _stillFrom = -1;
    bool _isStillDeclined = false;
    // The frame painted under a scrolled list's clip with the batches before its content alone, as long as they
    // draw the same there.
    struct UnderScrolled {
        const void* Owner = nullptr;
        DrawList::PixelRect Clip;
        bool IsPainted = false;
        Bitmap Pixels;
    };
    UnderScrolled _under;
    std::unique_ptr<Crew> _crew;
    std::unique_ptr<Conductor> _conductor;
    bool _isHandedOut = false;
    PaintTime _paintTime;
    PaintCount _painted;
    std::optional<DrawList::PixelRect> _lastChange;
    std::vector<DrawList::PixelRect> _lastChangeBoxes;
};

}  // namespace Engine

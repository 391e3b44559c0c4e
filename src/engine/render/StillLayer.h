// The still part of a frame that moves only underneath, kept painted from one frame to the next: a page whose
// backdrop drifts under every card would otherwise be painted whole in every frame. Only the rasteriser's own files
// include it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/RasterizerPixels.h"
#include "engine/render/RasterizerShares.h"

namespace Engine::Raster {

// One of the paintings of a still layer's step: the list from `From` into `Target`, where `Damage` says if given and
// else where the handing out's damage does, noting its blends where `Notes` is given, then `Then` on the rows just
// painted, before the next painting of those rows. A painting's own damage lies within the handing out's.
struct StillLayerPass {
    const Bitmap* From = nullptr;
    Bitmap* Target = nullptr;
    const FrameDamage* Damage = nullptr;
    // Recorders like the one it holds, as many as the painters like, each noting the blends of some of the rows,
    // handed back in it.
    std::vector<BlendRecorder>* Notes = nullptr;
    std::function<void(const RowShare& rows)> Then;
};

// The batches of a list from its still part on, painted over nothing. Each pixel is one of three: left bare, so that
// what lies below shows as it is; covered, so that it is the same whatever lies below; or seen through, where the
// blends that the layer makes there are kept, to be made again over each new frame below. Laid over the moving part,
// it gives the very bytes that painting the whole list gives.
class StillLayer {
public:
    using Pass = StillLayerPass;
    // Paints `list` where `damage` says, each batch where its box in `boxes` reaches the damage, once for each of
    // `passes`, as a frame is painted: each share of the rows goes through the passes in order. The frame's painters
    // paint a layer's steps between them, but for a sample that few triangles reach, as a popup's dimmer's over a
    // moving page, which the calling thread paints alone as `PaintAlone` does; without them, it paints them all.
    using Painters = std::function<void(const PaintedList& list, std::span<const DrawList::PixelRect> boxes,
                                        const FrameDamage& damage, std::span<const Pass> passes)>;
    static void PaintAlone(const PaintedList& list, std::span<const DrawList::PixelRect> boxes,
                           const FrameDamage& damage, std::span<const Pass> passes);

    // Whether it holds a list's batches from `firstBatch` on, out of `batchCount`, at the given size.
    bool Holds(int firstBatch, int batchCount, int width, int height) const {
        return _firstBatch == firstBatch && _batchCount == batchCount && _overBlack.Width() == width &&
               _overBlack.Height() == height;
    }
    // Lets go of its noted blends, up to one a pixel, which a new layer notes afresh: the shop's, kept as the player
    // goes on to other pages, held megabytes for nothing. The pictures over black and white are kept, as a layer of
    // the same size paints over them.
    void Forget();

    // Takes in the tiles where the still part changed since the last frame: `still` is the list's batches from its
    // still part on, `boxes` the pixels that each may paint. A tile that changed goes stale, to be painted with the
    // whole list in the frame, as a ticking timer or a bobbing icon changes the same few tiles in every frame; the
    // layer is painted again in a stale tile once a frame leaves it alone, in its band's turn. A layer that held
    // something else is started afresh, and a layer is painted one step a frame until it is whole. `repainted` is
    // set to the tiles where it was painted.
    void Paint(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, int firstBatch, int batchCount,
               int width, int height, const TileMask& changed, TileMask& repainted, const Painters& painters = {});
    // Whether every tile is painted, so that the layer can be laid over a frame.
    bool IsWhole() const { return _step >= PaintingSteps; }
    const TileMask& Stale() const { return _stale; }
    // The tiles where something below shows through.
    const TileMask& SeenThrough() const { return _seenThrough; }
    // Whether laying it over costs less than painting it in the frame: past some share of the frame that shows
    // through it, as a dimmer over the whole frame does, the blends made again cost more than it saves.
    bool IsWorthKeeping() const;
    // At most these shares of the tiles seen through and of the pixels blended again, one blend counting one. The
    // foot of the shop's list, small cards whose soft shadows blend over the drift, notes some 0.6 blends a pixel,
    // and making them again where the drift changed costs a quarter of painting the cards there again.
    static constexpr float MostSeenThroughTiles = 0.75f;
    static constexpr float MostStepsAPixel = 1.0f;
    // Painting a layer costs some three paintings of what it holds, on one thread: several times a frame painted
    // whole, and wasted on the popups whose still part lasts a frame or two. So a new layer is painted in this many
    // steps, a frame each, each as many of its tiles; its first steps paint a band in every `SampledBands`, spread
    // over the frame, which tells whether the rest is worth painting, and each of the others a run of every other
    // band. The sample's blends are noted with the first `SampleNotingSteps` of the others, a run of each of its
    // bands with each: noted all at once in the step that judges it, they made that step's frame the slowest of
    // the layer, 9 to 15 ms on the shop's page.
    static constexpr int PaintingSteps = 16;
    static constexpr int SampledBands = 8;
    static constexpr int SampleNotingSteps = 7;
    // Where the moving part is to be painted again in the tiles of `redone`: in each row, the pixels that show it.
    // A pixel that the layer covers keeps what the frame before showed there, which is what the layer covers it with
    // but in the stale tiles and in those painted into the layer again, where it is laid over whole. It holds until
    // the next call.
    const FrameDamage& BelowDamage(const TileMask& redone);
    // Lays the layer over the frame, whose moving part was painted again in its `BelowDamage` of the tiles `redone`:
    // in the tiles of `refreshed` all of it, elsewhere its blends over what was painted again. Elsewhere the frame is
    // left as it was, which is right where neither part changed.
    void LayOver(Bitmap& frame, const TileMask& refreshed, const TileMask& redone);

private:
    enum Kind : std::uint8_t { Bare, SeenThroughPixel, Covered };
    // Eight pixels seen through, whose blends are made again together, lane by lane, with what lay below them last
    // and what they came out as: much of a drifting backdrop is of one colour, and the blends need not be made
    // again over the same pixels. Clear below, which no frame is, until then; the lanes past `Lanes` hold nothing.
    struct SeenEight {
        std::array<std::uint32_t, 8> Index{};
        std::uint32_t FirstStep = 0;
        int Steps = 0;
        std::uint8_t Lanes = 0;
        // Whether any of its steps adds.
        bool Adds = false;
        std::array<Pixel, 8> LastBelow{}, LastResult{};
    };
    struct CoveredRun {
        int Row, First, End;
    };
    struct Tile {
        // The pixels seen through, eight at a time, those of the most steps first, so that few lanes wait on
        // another's; each eight's steps follow one another.
        std::vector<SeenEight> Eights;
        std::vector<EightBlends> Steps;
        // The blends noted in it, one a pixel's step.
        std::size_t NotedSteps = 0;
        // Where the tile is covered, in a tile seen through.
        std::vector<CoveredRun> Covered;
    };

    // The tiles of the given step.
    TileMask StepTiles(int step) const;
    // Paints the layer over black and over white in `tiles` and sorts their pixels, then, with `noted`, paints it
    // once more over anything in them and in the tiles of `noted`, painted and sorted before, noting its blends into
    // the pixels seen through, all in one handing out.
    void PaintTiles(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, const TileMask& tiles,
                    const Painters& painters, const TileMask* noted);
    // The tiles of the sample whose blends are to be noted with this step, past the sample, painting `repainted`:
    // a run of each of its bands, or all that are left with the last of `SampleNotingSteps` or once the layer is
    // whole. They are no longer left to note, nor are those painted again, nor those gone stale, which are noted
    // when they are painted again.
    TileMask SampleToNote(const TileMask& repainted);
    // Sorts the pixels of the tiles of `changed` in the given rows.
    void Classify(const TileMask& changed, const RowShare& rows);
    void FindBelowRuns(int band);
    // Notes the steps in `tiles`, painted and sorted before.
    void NoteSteps(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, const TileMask& tiles,
                   const Painters& painters);
    // The tiles whose steps are to be noted with `repainted`'s: the sample's not yet noted, but for those that have
    // changed since, which are noted when they are painted again.
    TileMask Unnoted(const TileMask& repainted) const;
    // How many more steps the layer may note before it is worth less than it costs.
    std::int64_t StepsLeft() const;
    // A recorder of the noting painting, drawing its steps from `left`.
    BlendRecorder Recorder(std::atomic<std::int64_t>& left) const;
    // What a share runs once it has noted its steps into its recorder of `notes`: it gives back the steps it did not
    // note and keeps the rest, adding their count to `kept`.
    std::function<void(const RowShare& rows)> Keeper(std::vector<BlendRecorder>& notes, std::atomic<std::size_t>& kept);
    // Counts the `kept` steps noted, and turns the layer down where they came to more than it is worth.
    void TakeNotes(std::span<const BlendRecorder> notes, std::size_t kept);
    // Makes the eights of the tiles that the steps noted fall in, which hold every step of a pixel, in order, in one
    // of them, and returns how many steps it kept.
    std::size_t KeepSteps(std::span<const BlendRecorder> notes);

    int _firstBatch = -1;
    int _batchCount = 0;
    // The layer over clear black and over clear white; a pixel that the layer paints at all comes out opaque.
    Bitmap _overBlack;
    Bitmap _overWhite;
    // What each of them is painted from.
    Bitmap _clearBlack;
    Bitmap _clearWhite;
    std::vector<std::uint8_t> _kinds;
    std::vector<Tile> _tiles;
    TileMask _seenThrough;
    TileMask _stale;
    // The tiles painted so far, the next step to paint, `PaintingSteps` once the layer is whole, and whether the
    // sampled bands have been judged.
    TileMask _painted;
    // The tiles of the sample painted before it was judged, whose blends are yet to be noted.
    TileMask _unnoted;
    int _step = 0;
    // Whether the sample's blends are all noted, and so judged.
    bool _isSampleNoted = false;
    // The band of tiles, of every `PaintingSteps`, whose stale tiles are painted again this frame.
    int _staleTurn = 0;
    bool _isSampleJudged = false;
    // Per band of tiles, the columns where some pixel shows what lies below; per row, those pixels.
    std::vector<std::vector<std::pair<int, int>>> _belowRuns;
    std::vector<std::vector<std::pair<int, int>>> _rowRuns;
    // The last `BelowDamage`, kept for the room it holds.
    FrameDamage _below;
    std::size_t _steps = 0;
    bool _isWorthKeeping = false;
};

}  // namespace Engine::Raster

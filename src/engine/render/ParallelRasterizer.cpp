// The painters of a window's frames in software: the first painter, a thread that takes each frame handed out, and a
// crew of threads that it wakes for each frame, each painting its shares of the rows.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "base/ProcessorTime.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameMemory.h"
#include "engine/render/PaintersInShares.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerPixels.h"
#include "engine/render/RasterizerShares.h"
#include "engine/render/StillLayer.h"
#include "engine/render/Texture.h"

namespace Engine {

using namespace Raster;

namespace {

using Steady = std::chrono::steady_clock;

std::int64_t Nanoseconds(Steady::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

void PauseASpin() {
#ifdef __SSE2__
    _mm_pause();
#endif
}

// Copies `from` into `to` but for the rows of `left` where this frame paints them: the whole rows on a frame painted
// whole, else their damaged pieces.
void CopyAllBut(const Bitmap& from, Bitmap& to, const std::vector<bool>& left, int shares, const FrameDamage& damage) {
    const auto copy = [&](int row, int first, int end) {
        if (first < end)
            std::memcpy(&to.At(first, row), &from.At(first, row),
                        sizeof(Pixel) * static_cast<std::size_t>(end - first));
    };
    for (int row = 0; row < from.Height(); ++row) {
        const int band = row / RowShare::BandRows;
        if (!left[static_cast<std::size_t>(band % shares)]) {
            copy(row, 0, from.Width());
            continue;
        }
        if (damage.IsWhole)
            continue;
        int column = 0;
        for (const auto& [first, end] : damage.Runs[static_cast<std::size_t>(band)]) {
            copy(row, column, first);
            column = end;
        }
        copy(row, column, from.Width());
    }
}

// The damage's runs as boxes, a run of a band and the same run of the bands below it in one.
void ChangeBoxes(const FrameDamage& damage, int height, std::vector<DrawList::PixelRect>& boxes) {
    boxes.clear();
    // The boxes that end at the band before, from `open` on.
    std::size_t open = 0;
    for (std::size_t band = 0; band < damage.Runs.size(); ++band) {
        const int top = static_cast<int>(band) * FrameDamage::TileSize;
        const int bottom = std::min(top + FrameDamage::TileSize, height);
        const std::size_t opened = boxes.size();
        for (const auto& [first, end] : damage.Runs[band]) {
            const auto above =
                std::find_if(boxes.begin() + static_cast<std::ptrdiff_t>(open),
                             boxes.begin() + static_cast<std::ptrdiff_t>(opened), [&](const DrawList::PixelRect& box) {
                                 return box.Left == first && box.Right == end && box.Bottom == top;
                             });
            if (above != boxes.begin() + static_cast<std::ptrdiff_t>(opened))
                above->Bottom = bottom;
            else
                boxes.push_back({first, top, end, bottom});
        }
        // Only those that reach this band may go on below it.
        std::stable_partition(boxes.begin() + static_cast<std::ptrdiff_t>(open), boxes.end(),
                              [&](const DrawList::PixelRect& box) { return box.Bottom != bottom; });
        open = static_cast<std::size_t>(
            std::find_if(boxes.begin() + static_cast<std::ptrdiff_t>(open), boxes.end(),
                         [&](const DrawList::PixelRect& box) { return box.Bottom == bottom; }) -
            boxes.begin());
    }
}

// Copies the rows of one share of `shares`.
void CopyShareRows(const Bitmap& from, Bitmap& to, int share, int shares) {
    CopyShare(from, {.Share = share, .Shares = shares}, to);
}

}  // namespace

void Raster::OrderByLastTimes(std::span<const std::int64_t> lastTimes, std::span<int> order) {
    for (std::size_t share = 0; share < order.size(); ++share)
        order[share] = static_cast<int>(share);
    if (lastTimes.size() != order.size())
        return;
    std::stable_sort(order.begin(), order.end(), [&](int one, int other) {
        return lastTimes[static_cast<std::size_t>(one)] > lastTimes[static_cast<std::size_t>(other)];
    });
}

// The first painter hands out a frame's shares of rows and waits only until each share is painted, not until every
// painter has woken: on a busy machine a painter can wake several milliseconds after the others, which then paint its
// shares, and one that wakes to find nothing left costs the frame nothing. A painter that the system stops in the
// middle of a share would still hold the frame back, so the first painter paints such a share again itself, in the
// other of two frames, and hands that one back; the painter finishes into the frame it had, which is not shown. It
// still reads the frame's pictures meanwhile, so each of them holds its next write until that painter has left.
// Before the shares, the painters mark which triangles reach each share, a piece of the list each: on the calling
// thread alone that took a millisecond of a frame painted whole under the hero's reveal before any painter started. A
// painter stopped in the middle of a piece would hold back every share, so after a while the first painter marks the
// whole list apart for them, as it did before, where it may paint a share again.
struct ParallelRasterizer::Crew {
    struct ShareState {
        // Steady nanoseconds at which a painter took it; 0 until one has.
        std::atomic<std::int64_t> TakenAt = 0;
        // How long its painter took, once it has painted it; -1 until then.
        std::atomic<std::int64_t> PaintedIn = -1;
    };

    // A painter that takes a piece or a share of a frame is sure of the frame's fields until it has left `Inside`, as
    // the next frame waits for that, and so is a picture's next write; one that finds every share taken leaves them
    // alone. The tasks are counted as the pieces up to `MostPieces`, the last of them first, and then the shares, so
    // that a count left over from the frame before is past every task whatever the pieces of the next.
    std::atomic<int> NextTask = ShareMarks::MostPieces;
    std::atomic<int> PiecesMarked = 0;
    std::atomic<bool> AreSpareMarksMade = false;
    // How a hand-out's shares go out, decided once: by this frame's marks where the painters mark every piece
    // before the first painter makes the spare marks, else by the last frame's times. No share is taken before.
    enum Ordering : int { Undecided, ByMarks, ByLastTimes };
    std::atomic<int> OrderedBy = Undecided;
    std::shared_ptr<PaintersInShares> Inside = std::make_shared<PaintersInShares>();
    std::atomic<int> PaintedShares = 0;
    // Counts the frames handed out, and is what the painters sleep on between them. A condition variable made the
    // first painter wait, as it woke them, until each painter woken for the frame before had come out of its wait,
    // which on a busy machine took milliseconds while the painters already awake painted its frame alone.
    std::atomic<int> FramesHandedOut = 0;
    std::atomic<bool> IsLeaving = false;

    PaintedList List;
    const FrameDamage* Damage = nullptr;
    // But for the marks, which are the crew's own.
    Keeping Kept;
    Bitmap* Frame = nullptr;
    int Shares = 1;
    // None where there are more shares than marks have bits.
    bool UsesMarks = false;
    int Pieces = 0;
    ShareMarks OwnMarks;
    // Marked whole by the first painter where a piece of `OwnMarks` is late, or a share is painted again.
    ShareMarks SpareMarks;
    // Whether the first painter may make them: only where a share may be painted again does a painter go on after
    // the frame that it read is handed back.
    bool MayMakeSpareMarks = false;
    // When the frame was handed out, in steady nanoseconds, for the first painter.
    std::int64_t HandedOut = 0;
    std::unique_ptr<ShareState[]> States;
    // The shares in the order they are handed out, task by task: by the last frame's times, and by this frame's
    // marks, the most first. A popup's scaling frames change from one to the next, so that the last frame's times
    // put a long share last as often as not.
    std::vector<int> Order;
    std::vector<int> MarksOrder;
    std::vector<std::int64_t> Marked;
    // Each share's time in the last frame handed out into a target, for the few targets that a frame paints into:
    // the frame, what lies under an overlay and its dimmed copy, a still layer's steps. The painting of one target
    // changes little from a frame to the next, where the others' shares cost otherwise.
    struct LastTimes {
        const Bitmap* Target = nullptr;
        std::uint64_t HandedOut = 0;
        std::vector<std::int64_t> PaintedIn;
    };
    std::array<LastTimes, 6> Last;
    std::uint64_t HandOuts = 0;
    // Each share's own, so that a share painted again is counted once.
    std::vector<PaintCount> Counts;
    std::function<void(int)> BeforeShare;
    std::function<void(int)> BeforeMarking;
    std::vector<std::thread> Helpers;
    // A still layer's paintings, which each share goes through in turn instead of painting the frame; those that
    // note their blends, with the one-pixel loops, as only `Blend` notes them, do so into a recorder a share.
    std::span<const StillLayer::Pass> Passes;

    // With `OwnMarks`, only by the painter that took the share, which gathers them.
    void Draw(int share, Bitmap& frame, PaintCount& count, ShareMarks* marks) {
        if (marks == &OwnMarks)
            OwnMarks.Gather(share);
        Keeping kept = Kept;
        kept.Marks = marks;
        const RowShare rows{.Share = share, .Shares = Shares};
        if (Passes.empty())
            return DrawShare(List, frame, rows, *Damage, count, kept, PairsPixels());
        for (const StillLayer::Pass& pass : Passes) {
            kept.Start.Pixels = pass.From;
            Recording = pass.Notes ? &(*pass.Notes)[static_cast<std::size_t>(share)] : nullptr;
            DrawShare(List, *pass.Target, rows, pass.Damage ? *pass.Damage : *Damage, count, kept,
                      !pass.Notes && PairsPixels());
            Recording = nullptr;
            if (pass.Then)
                pass.Then(rows);
        }
    }

    void MakeSpareMarks() {
        if (AreSpareMarksMade.load(std::memory_order_relaxed))
            return;
        int undecided = Undecided;
        OrderedBy.compare_exchange_strong(undecided, ByLastTimes, std::memory_order_acq_rel);
        SpareMarks.Mark(List, Shares, *Damage, Kept.Boxes, Kept.Start.Batches);
        AreSpareMarksMade.store(true, std::memory_order_release);
    }

    // The marks to paint a share with, once the painters have marked every piece, or the spare ones are made; the
    // first painter makes those itself once the pieces are late.
    ShareMarks* ReadyMarks(int painter) {
        if (!UsesMarks)
            return nullptr;
        constexpr std::int64_t Least = std::chrono::nanoseconds(StalledShareLeast).count();
        for (int spins = 0;; ++spins) {
            if (PiecesMarked.load(std::memory_order_acquire) == Pieces &&
                OrderedBy.load(std::memory_order_acquire) != Undecided)
                return &OwnMarks;
            if (AreSpareMarksMade.load(std::memory_order_acquire))
                return &SpareMarks;
            if (painter == 0 && MayMakeSpareMarks && Nanoseconds(Steady::now()) - HandedOut > Least) {
                MakeSpareMarks();
                return &SpareMarks;
            }
            if (spins < 4096)
                PauseASpin();
            else
                std::this_thread::yield();
        }
    }

    // Marks pieces and then paints shares of the frame last handed out while any are left.
    void Paint(int painter) {
        for (;;) {
            Inside->Enter();
            const int task = NextTask.fetch_add(1, std::memory_order_acq_rel);
            if (task >= ShareMarks::MostPieces + Shares)
                return Inside->Leave();
            if (task < ShareMarks::MostPieces) {
                if (BeforeMarking)
                    BeforeMarking(painter);
                OwnMarks.MarkPiece(task - (ShareMarks::MostPieces - Pieces));
                // The painter of the last piece sees every piece's marks.
                if (PiecesMarked.fetch_add(1, std::memory_order_acq_rel) + 1 == Pieces)
                    OrderByMarks();
                Inside->Leave();
                continue;
            }
            ShareMarks* const marks = ReadyMarks(painter);
            const std::vector<int>& order = OrderedBy.load(std::memory_order_acquire) == ByMarks ? MarksOrder : Order;
            const int share = order[static_cast<std::size_t>(task - ShareMarks::MostPieces)];
            ShareState& state = States[static_cast<std::size_t>(share)];
            const Steady::time_point taken = Steady::now();
            state.TakenAt.store(Nanoseconds(taken), std::memory_order_relaxed);
            if (BeforeShare)
                BeforeShare(painter);
            Draw(share, *Frame, Counts[static_cast<std::size_t>(share)], marks);
            state.PaintedIn.store(Nanoseconds(Steady::now()) - Nanoseconds(taken), std::memory_order_release);
            if (PaintedShares.fetch_add(1, std::memory_order_release) + 1 == Shares)
                PaintedShares.notify_one();
            Inside->Leave();
        }
    }

    void OrderByMarks() {
        for (int share = 0; share < Shares; ++share)
            Marked[static_cast<std::size_t>(share)] = static_cast<std::int64_t>(OwnMarks.MarkedFor(share));
        OrderByLastTimes(Marked, MarksOrder);
        int undecided = Undecided;
        OrderedBy.compare_exchange_strong(undecided, ByMarks, std::memory_order_acq_rel);
    }

    LastTimes* LastTimesOf(const Bitmap& target) {
        const auto found =
            std::find_if(Last.begin(), Last.end(), [&](const LastTimes& last) { return last.Target == &target; });
        return found != Last.end() && found->PaintedIn.size() == static_cast<std::size_t>(Shares) ? &*found : nullptr;
    }

    // Once every share is painted, for the next frame into the same target; the target that went longest without a
    // frame makes room.
    void KeepTimes() {
        LastTimes* kept = LastTimesOf(*Frame);
        if (!kept)
            kept = &*std::min_element(Last.begin(), Last.end(), [](const LastTimes& one, const LastTimes& other) {
                return one.HandedOut < other.HandedOut;
            });
        kept->Target = Frame;
        kept->HandedOut = ++HandOuts;
        kept->PaintedIn.resize(static_cast<std::size_t>(Shares));
        for (int share = 0; share < Shares; ++share)
            kept->PaintedIn[static_cast<std::size_t>(share)] =
                States[static_cast<std::size_t>(share)].PaintedIn.load(std::memory_order_relaxed);
    }

    // On the first painter, once the frame's fields are set: hands the frame out and paints shares of it while any
    // are left. Returns when it handed the frame out, in steady nanoseconds.
    std::int64_t HandOut() {
        if (const LastTimes* last = LastTimesOf(*Frame))
            OrderByLastTimes(last->PaintedIn, Order);
        else
            OrderByLastTimes({}, Order);
        for (int share = 0; share < Shares; ++share) {
            States[static_cast<std::size_t>(share)].TakenAt.store(0, std::memory_order_relaxed);
            States[static_cast<std::size_t>(share)].PaintedIn.store(-1, std::memory_order_relaxed);
            Counts[static_cast<std::size_t>(share)] = {};
        }
        PaintedShares.store(0, std::memory_order_relaxed);
        PiecesMarked.store(0, std::memory_order_relaxed);
        AreSpareMarksMade.store(false, std::memory_order_relaxed);
        OrderedBy.store(UsesMarks && Pieces > 0 ? Undecided : ByLastTimes, std::memory_order_relaxed);
        HandedOut = Nanoseconds(Steady::now());
        NextTask.store(ShareMarks::MostPieces - Pieces, std::memory_order_release);
        const std::int64_t handedOut = HandedOut;
        FramesHandedOut.fetch_add(1, std::memory_order_release);
        FramesHandedOut.notify_all();
        Paint(0);
        return handedOut;
    }

    void WaitForEveryShare() {
        for (int painted = PaintedShares.load(std::memory_order_acquire); painted != Shares;
             painted = PaintedShares.load(std::memory_order_acquire))
            PaintedShares.wait(painted, std::memory_order_acquire);
    }

    // How long a share may take before its painter counts as stopped: some times the usual time of the painted ones.
    static std::int64_t Patience(std::vector<std::int64_t>& paintedIn) {
        constexpr std::int64_t Least = std::chrono::nanoseconds(StalledShareLeast).count();
        if (paintedIn.empty())
            return Least;
        const auto middle = paintedIn.begin() + static_cast<std::ptrdiff_t>(paintedIn.size() / 2);
        std::nth_element(paintedIn.begin(), middle, paintedIn.end());
        return std::max(Least, *middle * StalledShareTimes);
    }

    // Whether the share has been in hand for longer than `patience`; one taken but not yet stamped counts from the
    // handing out.
    bool IsLate(int share, std::int64_t now, std::int64_t patience, std::int64_t handedOut) const {
        const std::int64_t taken = States[static_cast<std::size_t>(share)].TakenAt.load(std::memory_order_relaxed);
        return now - (taken != 0 ? taken : handedOut) > patience;
    }

    void Help(int painter) {
        for (int seen = 0;;) {
            FramesHandedOut.wait(seen, std::memory_order_acquire);
            // Read before the leaving flag: a count that already holds the leaving's own step then shows the flag
            // too, where read after it, it would be waited on again with nothing left to move it.
            seen = FramesHandedOut.load(std::memory_order_acquire);
            if (IsLeaving.load(std::memory_order_acquire))
                return;
            Paint(painter);
        }
    }
};

struct ParallelRasterizer::Underlay {
    Bitmap Pixels;
    bool IsKept = false;
    // Its tiles that lay wholly under the overlay's opaque panels, which are not painted again while they stay
    // hidden there, and are painted again once they show.
    TileMask Hidden;
    FrameDamage Damage;

    // The same with the overlay's dimmer over it, painted again where what lies under it was, and whole where the
    // dimmer is new or draws otherwise than the last list's. It too holds its pixels everywhere but in `Hidden`.
    Bitmap Dimmed;
    bool IsDimmedKept = false;
    // The dimmer's batches as the frame kept of it drew them.
    struct DimmerBatch {
        std::shared_ptr<const Texture> Source;
        std::uint64_t Writes = 0;
        BlendMode Blend = BlendMode::Normal;
        DrawList::PixelRect Clip;
        std::vector<DrawList::Vertex> Corners;
    };
    std::vector<DimmerBatch> Dimmer;

    static DimmerBatch DimmerBatchOf(const DrawList& list, int batch) {
        const DrawList::Batch& drawn = list.Batches()[static_cast<std::size_t>(batch)];
        DimmerBatch taken{.Source = drawn.Source,
                          .Writes = drawn.Source ? drawn.Source->AnyWriteCount() : 0,
                          .Blend = drawn.Blend,
                          .Clip = drawn.Clip};
        for (const int index : list.Indices().subspan(static_cast<std::size_t>(drawn.FirstIndex),
                                                      static_cast<std::size_t>(drawn.IndexCount)))
            taken.Corners.push_back(list.Vertices()[static_cast<std::size_t>(index)]);
        return taken;
    }

    // Whether the batches from `first` to `end` of the list draw as the dimmer kept.
    bool IsSameDimmer(const DrawList& list, int first, int end) const {
        if (static_cast<std::size_t>(end - first) != Dimmer.size())
            return false;
        for (int batch = first; batch < end; ++batch) {
            const DimmerBatch& kept = Dimmer[static_cast<std::size_t>(batch - first)];
            const DimmerBatch now = DimmerBatchOf(list, batch);
            if (kept.Source != now.Source || kept.Writes != now.Writes || kept.Blend != now.Blend ||
                kept.Clip != now.Clip || kept.Corners.size() != now.Corners.size() ||
                std::memcmp(kept.Corners.data(), now.Corners.data(), sizeof(DrawList::Vertex) * now.Corners.size()) !=
                    0)
                return false;
        }
        return true;
    }

    void TakeDimmer(const DrawList& list, int first, int end) {
        Dimmer.clear();
        for (int batch = first; batch < end; ++batch)
            Dimmer.push_back(DimmerBatchOf(list, batch));
    }
};

// Takes each list handed out and paints it, as `Draw` on the calling thread did: a window's main thread hands its
// frame out and sleeps until the next is due while this thread and the crew paint it, then waits only for what is
// left of it. Painted on the main thread, the lobby's popups' frames painted whole as they scaled in and out took it
// 4 to 8 ms of their 10. The system can hold this thread back too, and on a busy machine it came to a frame up to
// 11 ms after its hand-out, while the main thread then sat waiting for it: a frame that it has not taken on by the
// time the main thread finishes it is taken on by the main thread instead, as `Draw` did, one or the other.
struct ParallelRasterizer::Conductor {
    // Counts the lists handed out, and is what this thread sleeps on between them; the last one taken on by a thread
    // to paint it, and the last one painted.
    std::atomic<int> HandedOut = 0;
    std::atomic<int> Taken = 0;
    std::atomic<int> Painted = 0;
    std::atomic<bool> IsLeaving = false;
    // Set before each hand-out, for the thread that takes it on.
    const DrawList* List = nullptr;
    std::chrono::steady_clock::time_point HandedOutAt;
    double HandedOutProcessorMs = 0;
    // Of the last one painted.
    std::exception_ptr Failure;
    PaintTime Time;
    std::function<void()> BeforeTaking;
    std::thread Thread;

    // Whether the calling thread is the one to paint hand-out `number`: no thread has taken it on.
    bool Take(int number) {
        for (int taken = Taken.load(std::memory_order_acquire); taken < number;)
            if (Taken.compare_exchange_weak(taken, number, std::memory_order_acq_rel))
                return true;
        return false;
    }

    void Paint(ParallelRasterizer& painters, int number) {
        try {
            painters.DrawNow(*List);
        } catch (...) {
            Failure = std::current_exception();
        }
        Time = {.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - HandedOutAt).count(),
                .ProcessorMs = Base::ProcessProcessorMs() - HandedOutProcessorMs};
        Painted.store(number, std::memory_order_release);
        Painted.notify_all();
    }

    void Run(ParallelRasterizer& painters) {
        for (int seen = 0;;) {
            HandedOut.wait(seen, std::memory_order_acquire);
            // As a helper of the crew reads them: the count before the leaving flag.
            seen = HandedOut.load(std::memory_order_acquire);
            if (IsLeaving.load(std::memory_order_acquire))
                return;
            if (BeforeTaking)
                BeforeTaking();
            if (Take(seen))
                Paint(painters, seen);
        }
    }
};

ParallelRasterizer::ParallelRasterizer(int painters, std::function<void(int painter)> beforeShare,
                                       std::function<void(int painter)> beforeMarking,
                                       std::function<void()> beforeTaking)
    : _painters(std::max(painters, 1)),
      _underlay(std::make_unique<Underlay>()),
      _memory(std::make_unique<FrameMemory>()),
      _stillLayer(std::make_unique<StillLayer>()) {
    if (_painters == 1)
        return;
    _crew = std::make_unique<Crew>();
    _crew->Shares = _painters * SharesPerPainter;
    _crew->States = std::make_unique<Crew::ShareState[]>(static_cast<std::size_t>(_crew->Shares));
    _crew->Order.resize(static_cast<std::size_t>(_crew->Shares));
    _crew->MarksOrder.resize(static_cast<std::size_t>(_crew->Shares));
    _crew->Marked.resize(static_cast<std::size_t>(_crew->Shares));
    _crew->Counts.resize(static_cast<std::size_t>(_crew->Shares));
    _crew->BeforeShare = std::move(beforeShare);
    _crew->BeforeMarking = std::move(beforeMarking);
    for (int painter = 1; painter < _painters; ++painter)
        _crew->Helpers.emplace_back([this, painter] { _crew->Help(painter); });
    _conductor = std::make_unique<Conductor>();
    _conductor->BeforeTaking = std::move(beforeTaking);
    _conductor->Thread = std::thread([this] { _conductor->Run(*this); });
}

ParallelRasterizer::~ParallelRasterizer() {
    if (!_crew)
        return;
    // A frame handed out that no thread has taken on is left unpainted.
    if (_isHandedOut && !_conductor->Take(_conductor->HandedOut.load(std::memory_order_relaxed)))
        WaitForPainting();
    _conductor->IsLeaving.store(true, std::memory_order_release);
    _conductor->HandedOut.fetch_add(1, std::memory_order_release);
    _conductor->HandedOut.notify_all();
    _conductor->Thread.join();
    _crew->IsLeaving.store(true, std::memory_order_release);
    _crew->FramesHandedOut.fetch_add(1, std::memory_order_release);
    _crew->FramesHandedOut.notify_all();
    for (std::thread& helper : _crew->Helpers)
        helper.join();
}

bool ParallelRasterizer::IsWorthKeeping(int from, int end) const {
    const auto boxes =
        std::span(_memory->BatchBoxes()).subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(end - from));
    std::int64_t reach = 0;
    for (const DrawList::PixelRect& box : boxes)
        if (box.Right > box.Left && box.Bottom > box.Top)
            reach += std::int64_t{box.Right - box.Left} * (box.Bottom - box.Top);
    const Bitmap& frame = _frames[_shown];
    return static_cast<double>(reach) >= KeptStartShare * static_cast<double>(frame.Width()) * frame.Height();
}

const FrameDamage& ParallelRasterizer::MoveScrolled(Bitmap& frame, const FrameDamage& damage) {
    const FrameMemory::ScrolledList* scrolled = _memory->Scrolled();
    // What lay under a list that is gone is painted afresh for the next, so its frame is let go at once.
    if (!scrolled || !scrolled->IsUnderSame || _under.Owner != scrolled->Owner || _under.Clip != scrolled->Clip)
        _under = {};
    if (!scrolled || damage.IsWhole || !damage.Shifted)
        return damage;
    const int width = frame.Width(), height = frame.Height();
    if (!_under.IsPainted) {
        _under = {.Owner = scrolled->Owner, .Clip = scrolled->Clip, .IsPainted = true};
        _under.Pixels = Bitmap(width, height, Pixel{0, 0, 0, 255});
        PaintedList lower = _memory->LastList();
        lower.Batches = lower.Batches.subspan(0, static_cast<std::size_t>(scrolled->FirstBatch));
        TileMask tiles;
        tiles.Reset(width, height);
        tiles.Mark(scrolled->Clip);
        FrameDamage clip;
        tiles.ToDamage(width, height, clip);
        PaintCount count;
        DrawShare(lower, _under.Pixels, {}, clip, count, std::nullopt, PairsPixels());
    }
    // Where what lies under a pixel differs from what lay under the pixel it would be taken from, it is painted.
    const auto [region, rows] = *damage.Shifted;
    TileMask differs;
    differs.Reset(width, height);
    for (int row = region.Top; row < region.Bottom; ++row) {
        for (int first = region.Left; first < region.Right;) {
            const int end = std::min(region.Right, (first / FrameDamage::TileSize + 1) * FrameDamage::TileSize);
            if (std::memcmp(&_under.Pixels.At(first, row), &_under.Pixels.At(first, row - rows),
                            sizeof(Pixel) * static_cast<std::size_t>(end - first)) != 0)
                differs.Mark({first, row, end, row + 1});
            first = end;
        }
    }
    const FrameDamage& left = differs.Count() > 0 ? _memory->AddDamage(differs) : damage;
    if (left.IsWhole || !left.Shifted)
        return left;
    const auto move = [&](int row) {
        std::memmove(&frame.At(region.Left, row), &frame.At(region.Left, row - rows),
                     sizeof(Pixel) * static_cast<std::size_t>(region.Right - region.Left));
    };
    if (rows > 0)
        for (int row = region.Bottom - 1; row >= region.Top; --row)
            move(row);
    else
        for (int row = region.Top; row < region.Bottom; ++row)
            move(row);
    return left;
}

void ParallelRasterizer::Paint(const PaintedList& list, Bitmap& target, const FrameDamage& damage, const Keeping& kept,
                               bool mayPaintAgain, PaintsAlone alone) {
    // Waking the other painters costs more than a small piece of the frame, or a larger one that few triangles reach.
    constexpr int TileArea = FrameDamage::TileSize * FrameDamage::TileSize;
    const int damaged = damage.IsWhole ? 0 : damage.DamagedTiles * TileArea, area = target.Width() * target.Height();
    const bool isSmall =
        !damage.IsWhole && ((alone == PaintsAlone::WhereSmall && damaged <= area / SmallDamageParts) ||
                            (damaged <= area / FewTrianglesDamageParts &&
                             IsReachedByFew(alone == PaintsAlone::WhereSmall ? _memory->LastList() : list, damage)));
    if (!_crew || isSmall) {
        DrawShare(list, target, {}, damage, _painted, kept, PairsPixels());
        return;
    }
    HandToCrew(list, damage, kept.Start, kept.Copy, kept.CopyAfter, target, mayPaintAgain);
}

FrameStart ParallelRasterizer::PaintUnderlay(const Bitmap& shown, const DrawList& list, const FrameDamage& damage) {
    const FrameMemory::Underlay* under = _memory->UnderOverlay();
    const bool wasKept = _underlay->IsKept, wasDimmedKept = _underlay->IsDimmedKept;
    _underlay->IsKept = false;
    _underlay->IsDimmedKept = false;
    if (!under || (!wasKept && !under->IsAllOfLast))
        return {};
    // The frame shown is the whole painting of the last list, which had no overlay.
    if (under->IsAllOfLast) {
        _underlay->Pixels = shown;
        _underlay->Hidden.Reset(shown.Width(), shown.Height());
    }
    if (_underlay->Hidden.Tiles.size() != under->Changed.Tiles.size())
        return {};
    // Painted again where it changed and where it shows again from under a panel, but not where a panel hides it
    // wholly now, as the panel paints every pixel there over whatever lies under it.
    TileMask hidden;
    hidden.Reset(shown.Width(), shown.Height());
    hidden.MarkWhollyInside(list.OverlayCovers(), 1);
    TileMask redone = under->Changed;
    for (std::size_t tile = 0; tile < redone.Tiles.size(); ++tile) {
        redone.Tiles[tile] =
            (redone.Tiles[tile] | _underlay->Hidden.Tiles[tile]) & static_cast<std::uint8_t>(!hidden.Tiles[tile]);
        _underlay->Hidden.Tiles[tile] = hidden.Tiles[tile];
    }
    // Painted again everywhere under a frame painted whole, as where a reveal shrinks off the page at half its size:
    // the frame paints it in the same pass instead, and keeps it as it goes.
    if (damage.IsWhole && redone.Count() == static_cast<int>(redone.Tiles.size()))
        return {};
    redone.ToDamage(shown.Width(), shown.Height(), _underlay->Damage);
    PaintCount count;
    std::swap(count, _painted);
    if (_underlay->Damage.DamagedTiles > 0) {
        PaintedList lower = _memory->LastList();
        lower.Batches = lower.Batches.subspan(0, static_cast<std::size_t>(under->Batches));
        Paint(lower, _underlay->Pixels, _underlay->Damage, Keeping{.Boxes = _memory->BatchBoxes()}, false,
              PaintsAlone::WhereFewReach);
    }
    const FrameStart dimmed = PaintDimmed(list, under->Batches, wasDimmedKept && !under->IsAllOfLast);
    std::swap(count, _painted);
    _underlayPaint = count;
    _underlayPaint.UnderlayPixels = count.RepaintedPixels;
    _underlayPaint.RepaintedPixels = 0;
    _underlay->IsKept = list.FirstOverlayBatch().has_value();
    return dimmed.Pixels ? dimmed : FrameStart{.Pixels = &_underlay->Pixels, .Batches = under->Batches};
}

FrameStart ParallelRasterizer::PaintDimmed(const DrawList& list, int underBatches, bool wasKept) {
    Underlay& under = *_underlay;
    const std::optional<int> over = list.FirstOverDimmerBatch();
    if (!over || *over <= underBatches || !list.FirstOverlayBatch())
        return {};
    const Bitmap& page = under.Pixels;
    const bool isSame = wasKept && under.Dimmed.Width() == page.Width() && under.Dimmed.Height() == page.Height() &&
                        under.IsSameDimmer(list, underBatches, *over);
    if (!isSame) {
        under.TakeDimmer(list, underBatches, *over);
        if (under.Dimmed.Width() != page.Width() || under.Dimmed.Height() != page.Height())
            under.Dimmed = Bitmap(page.Width(), page.Height());
    }
    if (!isSame || under.Damage.DamagedTiles > 0) {
        static const FrameDamage whole;
        PaintedList lower = _memory->LastList();
        lower.Batches = lower.Batches.subspan(0, static_cast<std::size_t>(*over));
        Paint(lower, under.Dimmed, isSame ? under.Damage : whole,
              Keeping{.Boxes = _memory->BatchBoxes(), .Start = {.Pixels = &page, .Batches = underBatches}}, false);
    }
    under.IsDimmedKept = true;
    return {.Pixels = &under.Dimmed, .Batches = *over};
}

void ParallelRasterizer::HandOut(const DrawList& list) {
    if (_isHandedOut)
        static_cast<void>(Finish());
    if (!_conductor) {
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = Base::ProcessProcessorMs();
        DrawNow(list);
        _paintTime = {.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                      .ProcessorMs = Base::ProcessProcessorMs() - startProcessor};
        return;
    }
    _isHandedOut = true;
    _conductor->List = &list;
    _conductor->HandedOutAt = std::chrono::steady_clock::now();
    _conductor->HandedOutProcessorMs = Base::ProcessProcessorMs();
    _conductor->HandedOut.fetch_add(1, std::memory_order_release);
    _conductor->HandedOut.notify_one();
}

void ParallelRasterizer::WaitForPainting() {
    _isHandedOut = false;
    Conductor& conductor = *_conductor;
    const int asked = conductor.HandedOut.load(std::memory_order_relaxed);
    for (int painted = conductor.Painted.load(std::memory_order_acquire); painted != asked;
         painted = conductor.Painted.load(std::memory_order_acquire))
        conductor.Painted.wait(painted, std::memory_order_acquire);
}

const Bitmap& ParallelRasterizer::Finish() {
    if (!_isHandedOut)
        return _frames[_shown];
    Conductor& conductor = *_conductor;
    const int asked = conductor.HandedOut.load(std::memory_order_relaxed);
    if (conductor.Take(asked)) {
        _isHandedOut = false;
        conductor.Paint(*this, asked);
    } else {
        WaitForPainting();
    }
    _paintTime = conductor.Time;
    if (conductor.Failure)
        std::rethrow_exception(std::exchange(conductor.Failure, nullptr));
    return _frames[_shown];
}

const Bitmap& ParallelRasterizer::DrawNow(const DrawList& list) {
    // Before the frame's fields change: no painter is still in the last frame.
    if (_crew)
        _crew->Inside->WaitUntilNone();
    const Viewport& output = list.Output();
    Bitmap& frame = _frames[_shown];
    const FrameDamage& compared = _memory->Compare(list);
    const std::optional<int> overlayFrom = list.FirstOverlayBatch();
    _underlayPaint = {};
    // Taken before a scrolled list's content moves in the frame shown.
    const FrameStart underlay = PaintUnderlay(frame, list, compared);
    const FrameDamage& damage = MoveScrolled(frame, compared);
    _lastChange = damage.IsWhole ? std::nullopt : std::optional(damage.Bounds);
    _lastChangeBoxes.clear();
    if (!damage.IsWhole && damage.Shifted) {
        const DrawList::PixelRect& moved = damage.Shifted->Region;
        const DrawList::PixelRect& bounds = damage.Bounds;
        _lastChange =
            bounds.Right <= bounds.Left
                ? moved
                : DrawList::PixelRect{std::min(bounds.Left, moved.Left), std::min(bounds.Top, moved.Top),
                                      std::max(bounds.Right, moved.Right), std::max(bounds.Bottom, moved.Bottom)};
    } else if (!damage.IsWhole) {
        // The main page's hero, its side buttons' badges and the navigation bar's change a few tiles each, far
        // apart: the box round them is most of the frame, copied and handed to the display for some 26,000 pixels.
        ChangeBoxes(damage, output.OutputHeight, _lastChangeBoxes);
    }
    if (frame.Width() != output.OutputWidth || frame.Height() != output.OutputHeight)
        frame = Bitmap(output.OutputWidth, output.OutputHeight);
    // The kept start holds while every list since it was copied has begun with its batches. Under an overlay the
    // frame starts from what is kept of what lies under it instead, and keeps that where it has to paint it whole.
    const int same = _memory->SameLeadingBatches();
    if (_startBatches > same)
        _startBatches = 0;
    const FrameStart kept{.Pixels = _startBatches > 0 ? &_start : nullptr, .Batches = _startBatches};
    const FrameStart start = underlay.Pixels ? underlay : kept;
    // A still layer lets what lies under it show through where it is clear, so it goes over a start that holds what
    // lies under the overlay everywhere, not one left as it was under a panel.
    if (DrawUnderStillLayer(frame, underlay.Pixels && _underlay->Hidden.Count() > 0 ? kept : start, damage)) {
        _painted += _underlayPaint;
        return frame;
    }
    // Only a frame painted whole holds its start everywhere.
    const bool keepsUnderlay = damage.IsWhole && overlayFrom && !underlay.Pixels && *overlayFrom >= start.Batches;
    const bool copies = !overlayFrom && !underlay.Pixels && damage.IsWhole && same > _startBatches &&
                        IsWorthKeeping(_startBatches, same);
    Bitmap& copy = keepsUnderlay ? _underlay->Pixels : _start;
    if ((copies || keepsUnderlay) && (copy.Width() != frame.Width() || copy.Height() != frame.Height()))
        copy = Bitmap(frame.Width(), frame.Height());
    _painted = {.Triangles = static_cast<int>(list.Indices().size() / 3),
                .RepaintedPixels = damage.IsWhole ? std::int64_t{frame.Width()} * frame.Height() : 0,
                .KeptBatches = start.Batches,
                .MovedPixels = damage.IsWhole || !damage.Shifted
                                   ? 0
                                   : std::int64_t{damage.Shifted->Region.Right - damage.Shifted->Region.Left} *
                                         (damage.Shifted->Region.Bottom - damage.Shifted->Region.Top)};
    // A painter still copying its rows of the start would be racing a share painted again.
    Paint(_memory->LastList(), frame, damage,
          Keeping{.Boxes = _memory->BatchBoxes(),
                  .Start = start,
                  .Copy = copies || keepsUnderlay ? &copy : nullptr,
                  .CopyAfter = keepsUnderlay ? *overlayFrom : same},
          !copies && !keepsUnderlay);
    _painted += _underlayPaint;
    if (copies)
        _startBatches = same;
    if (keepsUnderlay) {
        _underlay->IsKept = true;
        _underlay->Hidden.Reset(frame.Width(), frame.Height());
    }
    return _frames[_shown];
}

void ParallelRasterizer::HandToCrew(const PaintedList& list, const FrameDamage& damage, const FrameStart& start,
                                    Bitmap* copy, int copyAfter, Bitmap& frame, bool mayPaintAgain,
                                    std::span<const DrawList::PixelRect> boxes,
                                    std::span<const StillLayer::Pass> passes) {
    // No painter is still in what was handed out before.
    _crew->Inside->WaitUntilNone();
    _crew->List = list;
    _crew->Damage = &damage;
    _crew->Kept = {.Boxes = boxes.empty() ? std::span(_memory->BatchBoxes()) : boxes,
                   .Start = start,
                   .Copy = copy,
                   .CopyAfter = copyAfter};
    _crew->Frame = &frame;
    _crew->Passes = passes;
    for (const StillLayer::Pass& pass : passes)
        if (pass.Notes)
            pass.Notes->resize(static_cast<std::size_t>(_crew->Shares), pass.Notes->front());
    _crew->UsesMarks = _crew->Shares <= ShareMarks::MostShares;
    _crew->Pieces = _crew->UsesMarks
                        ? _crew->OwnMarks.Prepare(_crew->List, _crew->Shares, damage, _crew->Kept.Boxes, start.Batches)
                        : 0;
    _crew->MayMakeSpareMarks = mayPaintAgain;
    const bool paintedAgain = FinishFrame(_crew->HandOut(), mayPaintAgain);
    _crew->KeepTimes();
    const bool markedAgain = _crew->AreSpareMarksMade.load(std::memory_order_relaxed);
    _painted.ListsMarkedAgain += markedAgain ? 1 : 0;
    // A painter held in a share painted again, or in a piece whose marks were made again, still reads the pictures.
    if (paintedAgain || markedAgain)
        for (const PaintBatch& batch : _crew->List.Batches)
            if (batch.Source)
                batch.Source->HoldWritesFor(_crew->Inside);
}

bool ParallelRasterizer::IsReachedByFew(const PaintedList& list, const FrameDamage& damage) const {
    if (list.Runs.empty())
        return false;
    // A batch's runs follow the batch before's; a list of the last batches, as a still layer's, starts at its first.
    std::size_t first = 0, runs = 0;
    if (!list.Batches.empty()) {
        const PaintBatch& last = list.Batches.back();
        first = static_cast<std::size_t>(list.Batches.front().FirstRun);
        runs =
            static_cast<std::size_t>(last.FirstRun) +
            static_cast<std::size_t>((last.IndexCount / 3 + PaintedList::RunTriangles - 1) / PaintedList::RunTriangles);
    }
    runs = std::min(runs, list.Runs.size());
    int reaching = 0;
    for (const DrawList::PixelRect& run : list.Runs.subspan(std::min(first, runs), runs - std::min(first, runs)))
        if (!damage.Misses(run) && (reaching += PaintedList::RunTriangles) > FewTriangles)
            return false;
    return true;
}

bool ParallelRasterizer::DrawUnderStillLayer(Bitmap& frame, const FrameStart& start, const FrameDamage& damage) {
    const FrameMemory::StillPart* still = _memory->StillAfterMoving();
    // A frame that changes nothing, as one drawn again before the logos have moved, leaves the layer as it was:
    // painting the layer again cost sixteen frames of painting it whole and more.
    if (!still && !damage.IsWhole && !damage.Shifted && damage.DamagedTiles == 0)
        return false;
    if (!still) {
        _stillLayer->Forget();
        _stillFrom = -1;
        _isStillDeclined = false;
        return false;
    }
    const PaintedList list = _memory->LastList();
    const int batchCount = static_cast<int>(list.Batches.size());
    const int width = frame.Width(), height = frame.Height();
    // A still part is painted apart from the second frame in a row that has it, a step a frame, while it changes
    // little since the last, and laid over once whole: not for a single frame that moves, nor while what is to lie
    // still scrolls, nor again once found not worth it.
    const bool isNew = _stillFrom != still->FirstBatch;
    // A layer kept of the same batches before a frame that had its still part elsewhere has missed that frame's
    // changes.
    if (isNew)
        _stillLayer->Forget();
    _stillFrom = still->FirstBatch;
    _isStillDeclined = _isStillDeclined && !isNew;
    TileMask changed;
    changed.Reset(width, height);
    for (const DrawList::PixelRect& box : still->Changed)
        changed.Mark(box);
    if (changed.Count() > MostChangedStillShare * static_cast<float>(changed.Tiles.size())) {
        _stillLayer->Forget();
        return false;
    }
    if (!_stillLayer->Holds(still->FirstBatch, batchCount, width, height) && (isNew || _isStillDeclined))
        return false;
    PaintedList upper = list;
    upper.Batches = list.Batches.subspan(static_cast<std::size_t>(still->FirstBatch));
    TileMask repainted;
    // A layer's steps are painted by the painters, as a frame is: over black, over white and once more noting its
    // blends pixel by pixel with the one-pixel loops, they took the calling thread alone as long as the frame. So is
    // its sample, the one handing out that notes nothing, which the shop's cards made 4 to 6 ms of the calling
    // thread a step; but a sample that few triangles reach, as a popup's dimmer's over a moving page, turned down
    // after it, wakes no painter.
    const auto paintLayer = [this](const PaintedList& layer, std::span<const DrawList::PixelRect> boxes,
                                   const FrameDamage& damage, std::span<const StillLayer::Pass> passes) {
        if (std::ranges::none_of(passes, &StillLayer::Pass::Notes) && IsReachedByFew(layer, damage))
            return StillLayer::PaintAlone(layer, boxes, damage, passes);
        HandToCrew(layer, damage, {}, nullptr, 0, *passes.front().Target, false, boxes, passes);
    };
    _stillLayer->Paint(upper, std::span(_memory->BatchBoxes()).subspan(static_cast<std::size_t>(still->FirstBatch)),
                       still->FirstBatch, batchCount, width, height, changed, repainted,
                       _crew ? StillLayer::Painters(paintLayer) : StillLayer::Painters());
    if (!_stillLayer->IsWorthKeeping()) {
        _stillLayer->Forget();
        _isStillDeclined = true;
        return false;
    }
    if (!_stillLayer->IsWhole())
        return false;
    // Laid over again where it was painted again, and wherever the moving part shows through it; but for the stale
    // tiles, which are painted with the whole list. The moving part is painted again where it changed, and under
    // what is laid over again. Elsewhere the frame shown holds the whole painting of the last list, which the layer
    // gives where neither part changed, so the first frame it lies over is laid together as the next ones are: laid
    // over the whole frame, it took the calling thread 4 to 5 ms more in the frame of the layer's last step.
    const TileMask& stale = _stillLayer->Stale();
    TileMask refreshed = repainted;
    TileMask redone = still->Moved;
    TileMask change = refreshed;
    for (std::size_t tile = 0; tile < refreshed.Tiles.size(); ++tile) {
        redone.Tiles[tile] |= refreshed.Tiles[tile];
        refreshed.Tiles[tile] &= static_cast<std::uint8_t>(~stale.Tiles[tile]);
        change.Tiles[tile] |= stale.Tiles[tile] | (_stillLayer->SeenThrough().Tiles[tile] & redone.Tiles[tile]);
    }
    FrameDamage staleDamage, changeDamage;
    const FrameDamage& underDamage = _stillLayer->BelowDamage(redone);
    stale.ToDamage(width, height, staleDamage);
    change.ToDamage(width, height, changeDamage);
    PaintedList lower = list;
    lower.Batches = list.Batches.subspan(0, static_cast<std::size_t>(still->FirstBatch));
    const FrameStart lowerStart = start.Batches <= still->FirstBatch ? start : FrameStart{};
    _painted = {.Triangles = static_cast<int>(list.Indices.size() / 3),
                .KeptBatches = lowerStart.Batches,
                .StillBatches = batchCount - still->FirstBatch};
    const Keeping kept{.Boxes = _memory->BatchBoxes(), .Start = lowerStart};
    DrawShare(lower, frame, {}, underDamage, _painted, kept, PairsPixels());
    _stillLayer->LayOver(frame, refreshed, redone);
    // The stale tiles are painted with the whole list as a frame painted without the layer would be, by the painters
    // where a badge pops in over the cards, by the calling thread alone where few triangles reach them, as the
    // navigation bar's pulsing badges do; the layer is already laid over the rest. None of them is painted again
    // elsewhere, as the frame shown holds the layer.
    if (staleDamage.DamagedTiles > 0)
        Paint(list, frame, staleDamage, kept, false);
    _lastChange = changeDamage.Bounds;
    ChangeBoxes(changeDamage, height, _lastChangeBoxes);
    return true;
}

// Spins rather than sleeps while it waits, as a thread that sleeps can come back late.
bool ParallelRasterizer::FinishFrame(std::int64_t handedOut, bool mayPaintAgain) {
    Crew& crew = *_crew;
    const auto shares = static_cast<std::size_t>(crew.Shares);
    const Bitmap& from = _frames[_shown];
    Bitmap& to = _frames[1 - _shown];
    std::vector<bool> isFinished(shares, false), isOpen(shares, false);
    std::vector<std::int64_t> paintedIn;
    bool paintsAgain = false;
    for (std::size_t left = shares;;) {
        paintedIn.clear();
        for (std::size_t share = 0; share < shares; ++share) {
            const std::int64_t took = crew.States[share].PaintedIn.load(std::memory_order_acquire);
            if (took >= 0)
                paintedIn.push_back(took);
            if (isFinished[share] || took < 0)
                continue;
            isFinished[share] = true;
            --left;
            _painted += crew.Counts[share];
            if (paintsAgain)
                CopyShareRows(from, to, static_cast<int>(share), crew.Shares);
        }
        if (left == 0)
            break;
        const std::int64_t now = Nanoseconds(Steady::now());
        const std::int64_t patience = Crew::Patience(paintedIn);
        // The painters that wait for a piece's marks go on with the spare ones.
        if (mayPaintAgain && crew.UsesMarks && now - handedOut > std::chrono::nanoseconds(StalledShareLeast).count() &&
            crew.PiecesMarked.load(std::memory_order_acquire) != crew.Pieces)
            crew.MakeSpareMarks();
        if (!mayPaintAgain) {
            if (now - handedOut > patience)
                crew.WaitForEveryShare();
            else
                PauseASpin();
            continue;
        }
        for (std::size_t share = 0; share < shares; ++share) {
            if (isFinished[share] || !crew.IsLate(static_cast<int>(share), now, patience, handedOut))
                continue;
            if (!paintsAgain) {
                paintsAgain = true;
                for (std::size_t other = 0; other < shares; ++other)
                    isOpen[other] = !isFinished[other];
                if (to.Width() != from.Width() || to.Height() != from.Height())
                    to = Bitmap(from.Width(), from.Height());
                CopyAllBut(from, to, isOpen, crew.Shares, *crew.Damage);
            }
            if (crew.UsesMarks)
                crew.MakeSpareMarks();
            crew.Draw(static_cast<int>(share), to, _painted, crew.UsesMarks ? &crew.SpareMarks : nullptr);
            isFinished[share] = true;
            --left;
            ++_painted.SharesPaintedAgain;
        }
        PauseASpin();
    }
    if (paintsAgain)
        _shown = 1 - _shown;
    return paintsAgain;
}

}  // namespace Engine

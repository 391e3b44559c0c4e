/*
 * Fills the kept frames' painting figures in after the fact, then turns the rows into a
 * tab-separated table or a paragraph of statistics. A row goes in through `Add` while its painting
 * may still be under way, and `Painted` completes it by its index, so both outputs are whole only
 * once the last row is filled in. The three summaries walk the same rows and leave out those with
 * no drawing time. They share the helpers at the top, which take a frame as slow when it is over
 * `SlowMs`.
 */
#include "drive/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/Format.h"

namespace Vexel {
namespace {

// The value below which that share of the sorted times lies.
double Percentile(const std::vector<double>& sorted, double share) {
    // The nearest rank, with no blending of neighbours: of 4 times the median is ceil(2) - 1 = 1,
    // the lower of the middle two, and of 50 the 99th percentile is ceil(49.5) - 1 = 49, the worst
    // itself. The times must be in ascending order and not empty, as the size less one would wrap
    // round at 0; the callers return early when they have no frames.
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

std::size_t CountSlow(const std::vector<double>& times) {
    // Strictly over, so a frame of exactly `SlowMs` is not counted. The order of the times does
    // not matter here.
    return static_cast<std::size_t>(std::ranges::count_if(times, [](double ms) { return ms > FrameTimes::SlowMs; }));
}

// The median, 99th percentile and worst of some times, and how many were slow.
std::string Spread(std::vector<double> times) {
    // Sorts its own copy, taken by value, so the caller's times stay in the order of the frames.
    // Both `Percentile` and `back()` as the worst rely on it.
    std::ranges::sort(times);
    return Format("median {0:F2} ms, 99th percentile {1:F2} ms, worst {2:F2} ms, {3} over {4} ms",
                  Percentile(times, 0.5), Percentile(times, 0.99), times.back(), CountSlow(times), FrameTimes::SlowMs);
}

std::string MedianAndWorst(std::vector<double> times) {
    std::ranges::sort(times);
    return Format("{0:F2} and {1:F2}", Percentile(times, 0.5), times.back());
}

}  // namespace

void FrameTimes::Painted(std::size_t row, const Engine::PaintCount& painted, const Engine::FramePhases& phases) {
    // Throws std::out_of_range for a row that was not added.
    Frame& frame = _frames.at(row);
    frame.Painted = painted;
    // Only the painting and the handing over are taken: the list's times and count stay as the
    // frame was added with them, and `WorkMs` adds up both halves.
    frame.Phases.Painting = phases.Painting;
    frame.Phases.HandOver = phases.HandOver;
}

void FrameTimes::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << "frame\tin_stage\tstep_ms\tdraw_ms\ttriangles\trepainted_px\tplain_px\ttextured_px\tclear_texels\tshares_"
           "again\tshown\tloaded\tstep_cpu_ms\tlist_ms\tlist_cpu_ms\tpaint_ms\tpaint_cpu_ms\thand_over_ms\thand_over_"
           "cpu_ms\tlists\twait_ms\tpage\tpopup\tscrolling\n";
    // Frames that were not drawn get a line too, so the first column is the same row number that
    // `Painted` takes. The header's 24 names must keep the order of the three Format calls below,
    // which write 12, 9 and 3 columns.
    for (std::size_t index = 0; index < _frames.size(); ++index) {
        const Frame& frame = _frames[index];
        const Engine::PaintCount& painted = frame.Painted;
        const Engine::FramePhases& phases = frame.Phases;
        out << Format("{0}\t{1}\t{2:F3}\t{3:F3}\t{4}\t{5}\t{6}\t{7}\t{8}\t{9}\t{10}\t{11}", index,
                      frame.InStage ? 1 : 0, frame.StepMs, frame.DrawMs, painted.Triangles, painted.RepaintedPixels,
                      painted.PlainPixels, painted.TexturedPixels, painted.ClearTexels, painted.SharesPaintedAgain,
                      frame.Shown ? 1 : 0, frame.Loaded ? 1 : 0)
            << Format("\t{0:F3}\t{1:F3}\t{2:F3}\t{3:F3}\t{4:F3}\t{5:F3}\t{6:F3}\t{7}\t{8:F3}", frame.StepProcessorMs,
                      phases.List.Ms, phases.List.ProcessorMs, phases.Painting.Ms, phases.Painting.ProcessorMs,
                      phases.HandOver.Ms, phases.HandOver.ProcessorMs, phases.Lists, frame.WaitMs)
            << Format("\t{0}\t{1}\t{2}\n", frame.Page, frame.Popup, frame.Scrolling ? 1 : 0);
    }
    // A stream that could not be opened, or that failed at a line, stays failed, so one look after
    // the loop stands for a check at every line.
    if (!out)
        throw std::runtime_error("Cannot write " + file.string());
}

std::string FrameTimes::Summary() const {
    // The stage's part always has text, while the other two start with a space or are empty, so
    // they join without separators.
    return StageSummary() + LobbySummary() + SlowLobbyFrames();
}

std::string FrameTimes::SlowLobbyFrames() const {
    struct Group {
        std::string Name;
        std::vector<double> Times, Work;
        std::size_t SlowTimes = 0, SlowWork = 0;
    };
    // A list in the order in which the pages were first seen, searched from the front; the stable
    // sort below keeps that order among equals.
    std::vector<Group> groups;
    for (const Frame& frame : _frames) {
        if (frame.InStage || frame.DrawMs <= 0)
            continue;
        const std::string name = frame.Page + "/" + frame.Popup;
        auto group = std::ranges::find(groups, name, &Group::Name);
        // Inserting may move the whole list, so the iterator is taken anew from what insert
        // returns.
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{.Name = name});
        // Two measures of one frame: the main thread's time by the clock, and the processor time
        // of every thread. A frame can be over by one alone, as when painters share 16 ms of work
        // within 8 ms, or when the main thread waits long for little work.
        group->Times.push_back(frame.StepMs + frame.DrawMs);
        group->Work.push_back(frame.WorkMs());
    }
    if (groups.empty())
        return {};
    for (Group& group : groups) {
        group.SlowTimes = CountSlow(group.Times);
        group.SlowWork = CountSlow(group.Work);
    }
    // One slow frame by either measure keeps a group. The groups left empty here mean that frames
    // were drawn and none was slow, which gets a sentence of its own, unlike no frames at all
    // above.
    std::erase_if(groups, [](const Group& group) { return group.SlowTimes == 0 && group.SlowWork == 0; });
    if (groups.empty())
        return Format(" No frame outside a stage took over {0} ms, by the clock or by its work.", SlowMs);
    // The most frames over by the clock first, then by their work; the order of the first frame seen among equals.
    std::ranges::stable_sort(groups, [](const Group& one, const Group& other) {
        // Pairs compare by their first part, then their second: 3 by the clock and 0 by work comes
        // before 2 and 9.
        return std::pair(one.SlowTimes, one.SlowWork) > std::pair(other.SlowTimes, other.SlowWork);
    });
    std::string summary =
        Format(" Frames outside a stage over {0} ms by page/popup, the most by the clock first:", SlowMs);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const Group& group = groups[index];
        summary += Format(
            "{0} {1} {2} by the clock and {3} by their work of {4} drawn, the median and worst {5} ms by "
            "the clock, {6} by their work",
            index == 0 ? "" : ";", group.Name, group.SlowTimes, group.SlowWork, group.Times.size(),
            MedianAndWorst(group.Times), MedianAndWorst(group.Work));
    }
    return summary + ".";
}

std::string FrameTimes::LobbySummary() const {
    // These grow together, one entry a drawn frame, so the one check of `times` below vouches for
    // all of them before their medians are taken.
    std::vector<double> times, work, steps, lists, paintings, handOvers;
    double listsMs = 0;
    std::size_t listedTwice = 0;
    for (const Frame& frame : _frames) {
        if (frame.InStage || frame.DrawMs <= 0)
            continue;
        listsMs += frame.Phases.List.ProcessorMs;
        listedTwice += frame.Phases.Lists > 1 ? 1 : 0;
        times.push_back(frame.StepMs + frame.DrawMs);
        work.push_back(frame.WorkMs());
        steps.push_back(frame.StepProcessorMs);
        lists.push_back(frame.Phases.List.ProcessorMs);
        paintings.push_back(frame.Phases.Painting.ProcessorMs);
        handOvers.push_back(frame.Phases.HandOver.ProcessorMs);
    }
    if (times.empty())
        return {};
    return Format(
        " Drawn frames outside a stage: {0}, {1}. Their work on the processor, every thread's: {2}; the median and "
        "worst of the update {3} ms, of making the draw list {4} ({5:F0} ms in all, twice over in {6} of them), "
        "of painting {7} and of handing over {8}.",
        times.size(), Spread(times), Spread(work), MedianAndWorst(steps), MedianAndWorst(lists), listsMs, listedTwice,
        MedianAndWorst(paintings), MedianAndWorst(handOvers));
}

std::string FrameTimes::StageSummary() const {
    std::vector<double> times, loaded;
    Engine::PaintCount painted;
    double slowestStep = 0, slowestDrawing = 0;
    for (const Frame& frame : _frames) {
        // Ahead of the check for a drawing, so the slowest update may be that of a frame that was
        // not drawn, and need not belong to the frame with the slowest drawing.
        if (frame.InStage && frame.Loaded) {
            slowestStep = std::max(slowestStep, frame.StepMs);
            slowestDrawing = std::max(slowestDrawing, frame.DrawMs);
        }
        if (!frame.InStage || frame.DrawMs <= 0)
            continue;
        times.push_back(frame.StepMs + frame.DrawMs);
        painted += frame.Painted;
        if (frame.Loaded)
            loaded.push_back(frame.StepMs + frame.DrawMs);
    }
    if (times.empty())
        return "No frame of a running stage was drawn.";
    std::ranges::sort(times);
    std::ranges::sort(loaded);
    const auto slow = [](const std::vector<double>& sorted) {
        return std::ranges::count_if(sorted, [](double ms) { return ms > SlowMs; });
    };
    // Whole numbers, rounded down: 1000 triangles over 3 frames give 333. It divides by the number
    // of drawn frames, so it may be called only after the return for none above.
    const auto perFrame = [&](std::int64_t total) { return total / static_cast<std::int64_t>(times.size()); };
    std::string summary = Format(
        "Drawn frames in a stage: {0}, median {1:F2} ms, 99th percentile {2:F2} ms, worst {3:F2} ms, "
        "{4} over {5} ms. Each painted on average {6} triangles, {7} pixels again, {8} of plain colour and "
        "{9} of pictures, {10} of them clear.",
        times.size(), Percentile(times, 0.5), Percentile(times, 0.99), times.back(), slow(times), SlowMs,
        perFrame(painted.Triangles), perFrame(painted.RepaintedPixels), perFrame(painted.PlainPixels),
        perFrame(painted.TexturedPixels), perFrame(painted.ClearTexels));
    if (loaded.empty())
        return summary + " None was drawn once the stage had loaded.";
    return summary +
           Format(
               " Once the stage had loaded: {0}, median {1:F2} ms, 99th percentile {2:F2} ms, worst {3:F2} ms, {4} "
               "over {5} ms; the slowest update {6:F2} ms, the slowest drawing {7:F2} ms.",
               loaded.size(), Percentile(loaded, 0.5), Percentile(loaded, 0.99), loaded.back(), slow(loaded), SlowMs,
               slowestStep, slowestDrawing);
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    // Reads up to the first space, which is the one-minute figure on Linux. Where the file cannot
    // be opened the text stays empty and the answer is "unknown".
    std::string oneMinute;
    in >> oneMinute;
    return oneMinute.empty() ? "unknown" : oneMinute;
}

}  // namespace Vexel

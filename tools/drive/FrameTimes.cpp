#include "drive/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/Format.h"

namespace Vexel {
namespace {

// The value below which that share of the sorted times lies.
double Percentile(const std::vector<double>& sorted, double share) {
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

void FrameTimes::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << "frame\tin_stage\tstep_ms\tdraw_ms\ttriangles\trepainted_px\tplain_px\ttextured_px\tclear_texels\tshares_"
           "again\tshown\tloaded\n";
    for (std::size_t index = 0; index < _frames.size(); ++index) {
        const Frame& frame = _frames[index];
        const Engine::PaintCount& painted = frame.Painted;
        out << Format("{0}\t{1}\t{2:F3}\t{3:F3}\t{4}\t{5}\t{6}\t{7}\t{8}\t{9}\t{10}\t{11}\n", index,
                      frame.InStage ? 1 : 0, frame.StepMs, frame.DrawMs, painted.Triangles, painted.RepaintedPixels,
                      painted.PlainPixels, painted.TexturedPixels, painted.ClearTexels, painted.SharesPaintedAgain,
                      frame.Shown ? 1 : 0, frame.Loaded ? 1 : 0);
    }
    if (!out)
        throw std::runtime_error("Cannot write " + file.string());
}

std::string FrameTimes::Summary() const {
    std::vector<double> times, loaded;
    Engine::PaintCount painted;
    double slowestStep = 0, slowestDrawing = 0;
    for (const Frame& frame : _frames) {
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
    std::string oneMinute;
    in >> oneMinute;
    return oneMinute.empty() ? "unknown" : oneMinute;
}

}  // namespace Vexel

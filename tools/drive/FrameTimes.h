// How long each frame of a script in a window took to play and to draw, and what its drawing painted, to find the
// frames that a player would see stutter.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Host.h"
#include "engine/render/Rasterizer.h"

namespace Vexel {

class FrameTimes {
public:
    struct Frame {
        // Whether a stage had been running since the frame before, so that the frame that loads it is left out.
        bool InStage = false;
        // Whether the stage had loaded before this frame: its scene had come in from behind the loading screen and
        // the window had shown its first frame, which it holds back until the frame is whole.
        bool Loaded = false;
        double StepMs = 0;
        // 0 for a frame that was not drawn. Of the main thread: finishing the frame before, which is waiting for what
        // its painters had left, checking it where asked and presenting it, then making this frame's list and handing
        // it out. Its painting is on the painters, filled in with `Painted` once it is finished.
        double DrawMs = 0;
        // Whether the drawing reached the window. A frame held as unfinished is drawn and not shown: the window goes
        // on showing the frame before, and it paints nothing.
        bool Shown = false;
        Engine::PaintCount Painted;
        // The main thread's own processor time in the update, and the drawing's steps; the phases are empty for a
        // frame that was not drawn.
        double StepProcessorMs = 0;
        Engine::FramePhases Phases;
        // Of `DrawMs`, how long the main thread waited for the painters to finish the frame before.
        double WaitMs = 0;
        // What the player saw: the lobby's page and the topmost popup by their widget names, "-" for none, and
        // whether a list was moving.
        std::string Page = "-";
        std::string Popup = "-";
        bool Scrolling = false;

        // The processor time that the frame cost, every painter's included: what it would take on a quiet machine
        // at most, as some thread of the game works on it all the while.
        double WorkMs() const {
            return StepProcessorMs + Phases.List.ProcessorMs + Phases.Painting.ProcessorMs +
                   Phases.HandOver.ProcessorMs;
        }
    };
    // A frame over this long is one that a player notices.
    static constexpr double SlowMs = 10;

    void Add(const Frame& frame) { _frames.push_back(frame); }
    std::size_t Count() const { return _frames.size(); }
    // Once the frame handed out in that row is painted: what it painted, and its painting's and presenting's times.
    void Painted(std::size_t row, const Engine::PaintCount& painted, const Engine::FramePhases& phases);
    // One tab-separated line a frame, with a header.
    void Write(const std::filesystem::path& file) const;
    // The drawn frames of running stages: how many, their median, 99th percentile and worst, and how many were slow,
    // with what a drawn frame painted on average; then the same for the drawn frames once the stage had loaded, with
    // the slowest update and the slowest drawing of its frames apart. Then the drawn frames outside a stage, the
    // lobby's, the same way and by their work on the processor, with each step's median and worst; last, for each
    // page and popup over it that had any, the lobby's frames over SlowMs by the clock and by their work.
    std::string Summary() const;

private:
    std::string StageSummary() const;
    std::string LobbySummary() const;
    std::string SlowLobbyFrames() const;

    std::vector<Frame> _frames;
};

// The machine's load average over the last minute, as the system gives it.
std::string LoadAverage();

}  // namespace Vexel

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "base/Text.h"
#include "drive/FrameTimes.h"
#include "drive/TestHomes.h"

namespace Vexel {
namespace {

using testing::HasSubstr;
using testing::Not;

FrameTimes::Frame Drawn(double stepMs, double drawMs, bool loaded, bool shown = true) {
    return {.InStage = true, .Loaded = loaded, .StepMs = stepMs, .DrawMs = drawMs, .Shown = shown};
}

// The frames that a stage draws behind the loading screen, held until its first frame is whole, count among a stage's
// frames but not among those once it has loaded; the loaded frames' update and drawing are given apart, the frames
// that were not drawn included.
TEST(FrameTimes, SumsUpTheFramesOnceTheStageHasLoadedApart) {
    FrameTimes frames;
    frames.Add({.StepMs = 30, .DrawMs = 30, .Shown = true});  // the lobby
    frames.Add(Drawn(0.1, 11.2, false, false));
    frames.Add(Drawn(0.1, 8.9, false, false));
    frames.Add(Drawn(0.2, 4, false));
    for (int frame = 0; frame < 7; ++frame)
        frames.Add(Drawn(0.5, 2, true));
    frames.Add(Drawn(7.5, 0, true));
    frames.Add(Drawn(1, 10.5, true));
    const std::string summary = frames.Summary();
    EXPECT_THAT(summary, HasSubstr("Drawn frames in a stage: 11, median 2.50 ms, 99th percentile 11.50 ms, worst "
                                   "11.50 ms, 2 over 10 ms."));
    EXPECT_THAT(summary,
                HasSubstr("Once the stage had loaded: 8, median 2.50 ms, 99th percentile 11.50 ms, worst "
                          "11.50 ms, 1 over 10 ms; the slowest update 7.50 ms, the slowest drawing 10.50 ms."));
}

TEST(FrameTimes, SaysSoWhenNoFrameWasDrawnOnceTheStageHadLoaded) {
    FrameTimes frames;
    EXPECT_EQ(frames.Summary(), "No frame of a running stage was drawn.");
    frames.Add(Drawn(0.1, 11.2, false, false));
    EXPECT_THAT(frames.Summary(), HasSubstr("1 over 10 ms"));
    EXPECT_THAT(frames.Summary(), HasSubstr("None was drawn once the stage had loaded."));
    EXPECT_THAT(frames.Summary(), Not(HasSubstr("Once the stage had loaded")));
}

TEST(FrameTimes, WritesWhetherEachFrameWasShownWhetherItsStageHadLoadedAndWhatItShowed) {
    FrameTimes frames;
    frames.Add(Drawn(0.1, 11.2, false, false));
    FrameTimes::Frame shown = Drawn(0.25, 3, true);
    shown.Page = "_shopPage";
    shown.Popup = "ConfirmPurchasePopup";
    shown.Scrolling = true;
    shown.Phases = {.List = {.Ms = 1.25, .ProcessorMs = 1}, .Lists = 2};
    shown.WaitMs = 1.5;
    frames.Add(shown);
    // Its painting comes once the next frame has finished it; what was listed stays as the frame listed it.
    frames.Painted(1, {.Triangles = 9000},
                   {.List = {.Ms = 7, .ProcessorMs = 7},
                    .Painting = {.Ms = 4, .ProcessorMs = 12},
                    .HandOver = {.Ms = 0.5, .ProcessorMs = 0.25}});
    const std::filesystem::path home = FreshHome("frame-times");
    std::filesystem::create_directories(home);
    const std::filesystem::path file = home / "frames.tsv";
    frames.Write(file);
    std::ifstream in(file);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(Split(line, "\t"));
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> header = lines[0];
    ASSERT_EQ(header.size(), 24u);
    EXPECT_EQ(header[0], "frame");
    EXPECT_EQ(header[10], "shown");
    EXPECT_EQ(header[11], "loaded");
    EXPECT_EQ(header[12], "step_cpu_ms");
    EXPECT_EQ(header[16], "paint_cpu_ms");
    EXPECT_EQ(header[18], "hand_over_cpu_ms");
    EXPECT_EQ((std::vector(header.begin() + 19, header.end())),
              (std::vector<std::string>{"lists", "wait_ms", "page", "popup", "scrolling"}));
    EXPECT_EQ(lines[1],
              (std::vector<std::string>{"0",     "1",     "0.100", "11.200", "0",     "0",     "0",     "0",
                                        "0",     "0",     "0",     "0",      "0.000", "0.000", "0.000", "0.000",
                                        "0.000", "0.000", "0.000", "0",      "0.000", "-",     "-",     "0"}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{"1",
                                                  "1",
                                                  "0.250",
                                                  "3.000",
                                                  "9000",
                                                  "0",
                                                  "0",
                                                  "0",
                                                  "0",
                                                  "0",
                                                  "1",
                                                  "1",
                                                  "0.000",
                                                  "1.250",
                                                  "1.000",
                                                  "4.000",
                                                  "12.000",
                                                  "0.500",
                                                  "0.250",
                                                  "2",
                                                  "1.500",
                                                  "_shopPage",
                                                  "ConfirmPurchasePopup",
                                                  "1"}));
}

FrameTimes::Frame LobbyFrame(double stepMs, double drawMs, double updateWork, double listWork, double paintWork,
                             int lists = 1) {
    return {.StepMs = stepMs,
            .DrawMs = drawMs,
            .Shown = true,
            .StepProcessorMs = updateWork,
            .Phases = {.List = {.Ms = listWork, .ProcessorMs = listWork},
                       .Lists = lists,
                       .Painting = {.Ms = drawMs - listWork, .ProcessorMs = paintWork},
                       .HandOver = {.Ms = 0.1, .ProcessorMs = 0.1}}};
}

// A lobby frame that waited for a core is slow on the clock and not in its work; one whose painters worked for
// longer than a frame is slow in both, however they shared it out.
TEST(FrameTimes, SumsUpTheLobbysFramesByTheClockAndByTheirWork) {
    FrameTimes frames;
    for (int frame = 0; frame < 8; ++frame)
        frames.Add(LobbyFrame(0.5, 3, 0.5, 1, 1.9));
    frames.Add(LobbyFrame(0.5, 24, 0.5, 1, 2.4));     // waited
    frames.Add(LobbyFrame(0.5, 6, 0.5, 1, 12.4, 2));  // seven painters, 12.4 ms between them, its list made twice
    frames.Add(LobbyFrame(0.5, 0, 0.5, 0, 0));        // not drawn
    frames.Add(Drawn(0.2, 40, true));                 // in a stage
    const std::string summary = frames.Summary();
    EXPECT_THAT(summary, HasSubstr("Drawn frames outside a stage: 10, median 3.50 ms, 99th percentile 24.50 ms, "
                                   "worst 24.50 ms, 1 over 10 ms."));
    EXPECT_THAT(summary,
                HasSubstr("Their work on the processor, every thread's: median 3.50 ms, 99th percentile "
                          "14.00 ms, worst 14.00 ms, 1 over 10 ms; the median and worst of the update 0.50 "
                          "and 0.50 ms, of making the draw list 1.00 and 1.00 (10 ms in all, twice over in 1 of "
                          "them), of painting 1.90 and 12.40 "
                          "and of handing over 0.10 and 0.10."));
}

FrameTimes::Frame Seen(const char* page, const char* popup, double stepMs, double drawMs, double work) {
    return {.StepMs = stepMs, .DrawMs = drawMs, .Shown = true, .StepProcessorMs = work, .Page = page, .Popup = popup};
}

// The slow frames are told by the page and the popup over it that showed, the groups with the most over 10 ms by the
// clock first, then by their work; a group with none over either way is left out, and so are the frames of a stage
// and those not drawn.
TEST(FrameTimes, CountsTheLobbysSlowFramesByPageAndPopup) {
    FrameTimes frames;
    for (int frame = 0; frame < 4; ++frame)
        frames.Add(Seen("_mainLobbyPage", "-", 0.5, 3, 3));
    frames.Add(Seen("_mainLobbyPage", "GuildPopup", 1, 13, 15));
    frames.Add(Seen("_mainLobbyPage", "GuildPopup", 1, 5, 11));
    frames.Add(Seen("_mainLobbyPage", "GuildPopup", 1, 3, 4));
    frames.Add(Seen("_shopPage", "-", 1, 11, 9));
    frames.Add(Seen("_shopPage", "-", 1, 21, 8));
    frames.Add(Seen("_shopPage", "-", 1, 0, 40));  // not drawn
    frames.Add(Seen("_evolutionPage", "-", 1, 2, 12));
    FrameTimes::Frame inStage = Seen("-", "PausePopup", 1, 30, 30);
    inStage.InStage = true;
    frames.Add(inStage);
    const std::string summary = frames.Summary();
    EXPECT_THAT(summary,
                HasSubstr(" Frames outside a stage over 10 ms by page/popup, the most by the clock first: "
                          "_shopPage/- 2 by the clock and 0 by their work of 2 drawn, the median and worst "
                          "12.00 and 22.00 ms by the clock, 8.00 and 9.00 by their work; "
                          "_mainLobbyPage/GuildPopup 1 by the clock and 2 by their work of 3 drawn, the median "
                          "and worst 6.00 and 14.00 ms by the clock, 11.00 and 15.00 by their work; "
                          "_evolutionPage/- 0 by the clock and 1 by their work of 1 drawn, the median and "
                          "worst 3.00 and 3.00 ms by the clock, 12.00 and 12.00 by their work."));
    EXPECT_THAT(summary, Not(HasSubstr("_mainLobbyPage/- ")));
    EXPECT_THAT(summary, Not(HasSubstr("PausePopup")));

    FrameTimes quick;
    quick.Add(Seen("_mainLobbyPage", "-", 0.5, 3, 3));
    EXPECT_THAT(quick.Summary(), HasSubstr(" No frame outside a stage took over 10 ms, by the clock or by its work."));
}

}  // namespace
}  // namespace Vexel

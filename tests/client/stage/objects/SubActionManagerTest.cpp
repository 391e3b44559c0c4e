/*
 * Feeds a timeline of timed steps with chosen clock readings and compares the calls it makes, in
 * order, with what is expected. One-off, durational and periodic steps are added through a small
 * recorder that writes down each call with its reading. Since the clock is passed in by hand, a
 * long frame is simply a large jump between two readings. The later tests cover changes during an
 * update: steps that add steps, clearing, and steps that throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/stage/objects/SubActionManager.h"

namespace Vexel {
namespace {

struct Frame {
    float Now = 0;
};

// Runs the manager at the given clock readings and notes which step ran at which reading.
struct Script {
    SubActionManager<Frame> Timeline;
    std::vector<std::string> Calls;

    // The step captures this, so the script must stay in place for as long as its timeline holds
    // the step. Labels keep four characters of the reading: 1.1 becomes "1.10", while 10.02
    // becomes "10.0".
    SubActionManager<Frame>::Step Note(std::string name) {
        return
            [this, name](const Frame& frame) { Calls.push_back(name + "@" + std::to_string(frame.Now).substr(0, 4)); };
    }
    // Each reading serves both as the clock and as the frame handed to the steps, so the labels
    // show the time of the update and not the time a step was due.
    void Run(std::initializer_list<float> clock) {
        for (float now : clock)
            Timeline.Update(now, {now});
    }
};

TEST(SubActionManager, RunsAStepOnlyOnceTheClockHasPassedItsTime) {
    Script script;
    EXPECT_FLOAT_EQ(script.Timeline.AddOneOffSubAction(10, script.Note("once")), 10);
    // A step due at exactly 10 does not run at reading 10, as it must be passed first. It runs at
    // the next reading and is not called again at 10.04.
    script.Run({10, 10.02f, 10.04f});
    EXPECT_EQ(script.Calls, (std::vector<std::string>{"once@10.0"}));
}

TEST(SubActionManager, CallsADurationalStepEachFrameUntilItsEndAndAShortOneOnce) {
    Script script;
    EXPECT_FLOAT_EQ(script.Timeline.AddDurationalSubAction(1, 0.5f, script.Note("long")), 1.5f);
    // The window runs from 1 to 1.5 with its end left out, so the reading of 1.5 brings no further
    // call.
    script.Run({0.9f, 1.1f, 1.3f, 1.5f, 1.7f});
    EXPECT_EQ(script.Calls, (std::vector<std::string>{"long@1.10", "long@1.30"}));

    Script shortWindow;
    shortWindow.Timeline.AddDurationalSubAction(1, 0.01f, shortWindow.Note("short"));
    // The window from 1 to 1.01 falls wholly between two frames, yet its step still gets one call.
    shortWindow.Run({1.05f, 1.1f});
    EXPECT_EQ(shortWindow.Calls, (std::vector<std::string>{"short@1.05"}));
}

TEST(SubActionManager, ExpandsAPeriodicStepWithItsEndAndCatchesUpInOrderAfterALongFrame) {
    Script script;
    EXPECT_FLOAT_EQ(script.Timeline.AddPeriodicSubAction(2, 1, 0.5f, script.Note("tick")), 3);
    script.Timeline.AddOneOffSubAction(2.7f, script.Note("between"));
    // The ticks are due at 2, 2.5 and 3, the end included. A single frame at 3.2 finds all of them
    // overdue and runs them by due time, so the step of 2.7 falls between the second and third
    // tick.
    script.Run({3.2f, 3.4f});
    EXPECT_EQ(script.Calls, (std::vector<std::string>{"tick@3.20", "tick@3.20", "between@3.20", "tick@3.20"}));

    Script none;
    // A negative duration adds nothing but still returns start plus duration, 2 - 1 = 1. A
    // duration of zero adds the single step at the start.
    EXPECT_FLOAT_EQ(none.Timeline.AddPeriodicSubAction(2, -1, 0.5f, none.Note("never")), 1);
    EXPECT_EQ(none.Timeline.PendingCount(), 0);
    EXPECT_EQ(none.Timeline.AddPeriodicSubAction(2, 0, 0.5f, none.Note("one")), 2);
    EXPECT_EQ(none.Timeline.PendingCount(), 1);
    // A period of zero or less could never reach the end. It is refused before anything is added,
    // so the pending count stays at 1.
    for (float period : {0.f, -0.5f})
        EXPECT_THROW(none.Timeline.AddPeriodicSubAction(2, 1, period, none.Note("bad")), ArgumentException);
    EXPECT_EQ(none.Timeline.PendingCount(), 1);
}

TEST(SubActionManager, KeepsTheOrderOfAddingForEqualTimesAndRunsRunningStepsFirst) {
    Script script;
    script.Timeline.AddOneOffSubAction(1, script.Note("a"));
    script.Timeline.AddDurationalSubAction(0.5f, 2, script.Note("running"));
    script.Timeline.AddOneOffSubAction(1, script.Note("b"));
    // At 1.2 the durational step goes first although "a" was added before it, because it has been
    // running since 0.6. "a" and "b" are due together and keep the order in which they were added.
    script.Run({0.6f, 1.2f});
    EXPECT_EQ(script.Calls, (std::vector<std::string>{"running@0.60", "running@1.20", "a@1.20", "b@1.20"}));
}

TEST(SubActionManager, RunsAStepAddedByAStepInTheSameUpdateWhenItIsAlreadyDue) {
    Script script;
    script.Timeline.AddOneOffSubAction(1, [&](const Frame& frame) {
        script.Calls.push_back("first");
        script.Timeline.AddOneOffSubAction(frame.Now - 0.1f, script.Note("late"));
        script.Timeline.AddDurationalSubAction(frame.Now - 0.1f, 1, script.Note("window"));
        script.Timeline.AddOneOffSubAction(frame.Now, script.Note("next"));
    });
    // At reading 2 the two steps due at 1.9 are already passed and run within the same update. The
    // one due at exactly 2 has to wait for 2.5, where the window, by then running, goes before it.
    script.Run({2, 2.5f});
    EXPECT_EQ(script.Calls,
              (std::vector<std::string>{"first", "late@2.00", "window@2.00", "window@2.50", "next@2.50"}));
}

TEST(SubActionManager, ClearDropsPendingAndRunningSteps) {
    Script script;
    script.Timeline.AddDurationalSubAction(0, 5, script.Note("running"));
    script.Timeline.AddOneOffSubAction(3, script.Note("pending"));
    script.Run({1});
    script.Timeline.Clear();
    // Without the clearing, the running step would be called at both readings and the pending one
    // at 4.
    script.Run({2, 4});
    EXPECT_EQ(script.Calls, (std::vector<std::string>{"running@1.00"}));
}

TEST(SubActionManager, LeavesAFailingRunningStepToBeCalledAgainAndDropsAFailingDueOne) {
    SubActionManager<Frame> timeline;
    int runningCalls = 0, dueCalls = 0;
    timeline.AddDurationalSubAction(0, 5, [&](const Frame&) {
        ++runningCalls;
        if (runningCalls == 2)
            throw LogicErrorException("running");
    });
    timeline.AddOneOffSubAction(1.5f, [&](const Frame&) {
        ++dueCalls;
        throw LogicErrorException("due");
    });
    timeline.Update(1, {1});
    // The running step throws on its second call, which ends this update before the step due at
    // 1.5 is reached. That one therefore stays pending until the next update.
    EXPECT_THROW(timeline.Update(2, {2}), LogicErrorException);
    EXPECT_THROW(timeline.Update(3, {3}), LogicErrorException);  // the due step, reached now
    timeline.Update(4, {4});
    // The running step is called in all four updates, its own failure included. The due step was
    // taken off before it threw, so it is not tried again at 4.
    EXPECT_EQ(runningCalls, 4);
    EXPECT_EQ(dueCalls, 1);
}

}  // namespace
}  // namespace Vexel

/*
 * Checks how a character's current action begins, runs its timed sub-actions, ends and is
 * replaced. A test fills in a recording timeline and hands it to the monster with ChangeTo, which
 * begins it at once; the stage's steps then update it, and the recorded names show what ran and in
 * what order. The monster owns the action from then on, so a test keeps a plain pointer, which is
 * good only until the step after the action has been replaced.
 */
#include "client/stage/support/StageTest.h"

#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/characters/actions/SmartAction.h"

namespace Vexel {
namespace {

class ActionsTest : public StageTest {};

// A timeline whose sub-actions write down when they ran.
class RecordingTimeline final : public TimelineAction {
public:
    RecordingTimeline(float duration, CharacterAnimationController& animator) {
        InitializeBase(ActionType::Skill, duration, &animator);
    }

    // Begin calls this, so it must be set before the action is handed over; an empty std::function
    // throws when called.
    std::function<void(RecordingTimeline&, float now)> Schedule;
    std::vector<std::string> Runs;

    // The base begins first, then the test adds its sub-actions. Their times are points on the
    // game clock, not offsets from the start, which is why now is passed along.
    void Begin(Stage* stage, float now) override {
        TimelineAction::Begin(stage, now);
        Schedule(*this, now);
    }
    float OneOff(float at, std::string name) {
        // The name is captured by value because the parameter is gone by the time the sub-action
        // runs.
        return AddOneOffSubAction(at, [this, name](Stage*, float, float) { Runs.push_back(name); });
    }
    // Writes one entry per update within the span, so the length of Runs tells how many steps it
    // covered.
    float Spanning(float at, float span, std::string name) {
        return AddDurationalSubAction(at, span, [this, name](Stage*, float, float) { Runs.push_back(name); });
    }
    float Periodic(float at, float span, float period) {
        return AddPeriodicSubAction(at, span, period, [this](Stage*, float, float) { Runs.push_back("tick"); });
    }
};

TEST_F(ActionsTest, AnActionOfNoLengthUpdatesOnceThenGivesWayToIdle) {
    TestMonster& monster = SpawnMonster({0, 0});
    Step();
    auto action = std::make_unique<RecordingTimeline>(0, monster.AnimationController());
    auto* timeline = action.get();
    timeline->Schedule = [](RecordingTimeline& self, float now) { self.OneOff(now, "now"); };
    monster.Action().ChangeTo(TheStage.get(), std::move(action));
    EXPECT_TRUE(monster.Action().IsSkilling());
    // With a length of 0 the end is already due at this step, yet the sub-action due at the same
    // moment must still run before idle takes over.
    Step();
    EXPECT_TRUE(monster.Action().IsIdle());
    EXPECT_EQ(timeline->Runs, std::vector<std::string>{"now"}) << "the action ran in the frame in which it ended";
}

TEST_F(ActionsTest, SubActionsRunInTimeOrderAndInTheOrderAdded) {
    TestMonster& monster = SpawnMonster({0, 0});
    Step();
    auto action = std::make_unique<RecordingTimeline>(5, monster.AnimationController());
    auto* timeline = action.get();
    timeline->Schedule = [](RecordingTimeline& self, float now) {
        // Added first but due last, so the expected list can come only from sorting by time. The
        // two at 0.1 s share a time and must keep the order in which they were added.
        self.OneOff(now + 0.2f, "2");
        self.OneOff(now + 0.1f, "1a");
        self.OneOff(now + 0.1f, "1b");
    };
    monster.Action().ChangeTo(TheStage.get(), std::move(action));
    RunFor(0.3f);
    EXPECT_EQ(timeline->Runs, (std::vector<std::string>{"1a", "1b", "2"}));
}

TEST_F(ActionsTest, PeriodicSubActionsIncludeTheirEndAndRefuseNoPeriod) {
    TestMonster& monster = SpawnMonster({0, 0});
    Step();
    auto action = std::make_unique<RecordingTimeline>(10, monster.AnimationController());
    auto* timeline = action.get();
    float end = 0, shorter = 0;
    timeline->Schedule = [&](RecordingTimeline& self, float) {
        end = self.Periodic(2.0f, 1.0f, 0.5f);
        // The span ends between ticks: they fall at 20 and 20.5, and the next, at 21, would be
        // past 20.9. The value returned is start plus span, not the time of the last tick.
        shorter = self.Periodic(20, 0.9f, 0.5f);
        // A period of 0 would never move on to a next tick. The count of 5 below also shows that
        // the refused call left nothing behind.
        EXPECT_THROW(self.Periodic(2, 1, 0), ArgumentException);
    };
    monster.Action().ChangeTo(TheStage.get(), std::move(action));
    // Both ends are already filled in without a step, since ChangeTo begins the action itself.
    EXPECT_FLOAT_EQ(end, 3);
    EXPECT_FLOAT_EQ(shorter, 20.9f);
    // Game time starts at 100 s, so the ticks at 2, 2.5 and 3 and those at 20 and 20.5 are all due at once.
    Step();
    EXPECT_EQ(timeline->Runs.size(), 5u);
}

TEST_F(ActionsTest, ASpanningSubActionStopsAtItsEndAndACanceledActionRunsNoMore) {
    TestMonster& monster = SpawnMonster({0, 0});
    Step();
    auto action = std::make_unique<RecordingTimeline>(10, monster.AnimationController());
    auto* timeline = action.get();
    timeline->Schedule = [](RecordingTimeline& self, float now) {
        self.Spanning(now, 0.1f, "span");
        self.OneOff(now + 1, "late");
    };
    monster.Action().ChangeTo(TheStage.get(), std::move(action));
    RunFor(0.3f);
    const auto runs = timeline->Runs.size();
    // About five steps fit into 0.1 s; the bounds allow one either way for rounding at the edges
    // of the span.
    EXPECT_GE(runs, 4u);
    EXPECT_LE(runs, 6u);
    monster.Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(monster.AnimationController()));
    // Has to be read before the next step, while the replaced action still exists.
    EXPECT_TRUE(timeline->IsCanceled());
    Step();  // the replaced action is freed here
    RunFor(1);
    EXPECT_TRUE(monster.Action().IsIdle());
}

TEST_F(ActionsTest, InitialisingTwiceOrBeginningUninitialisedIsAnError) {
    TestMonster& monster = SpawnMonster({0, 0});
    struct Raw final : ActionBase {
        void Update(Stage*, float, float) override {}
        std::unique_ptr<ActionBase> End(Stage*) override { return nullptr; }
        // Lets the test initialise at a moment of its choosing, and a second time.
        void Again(CharacterAnimationController& animator) { InitializeBase(ActionType::Attack, 1, &animator); }
    };
    Raw raw;
    EXPECT_THROW(raw.Begin(TheStage.get(), 0), LogicErrorException);
    raw.Again(monster.AnimationController());
    EXPECT_THROW(raw.Again(monster.AnimationController()), LogicErrorException);
    // The two refused calls leave the action usable: begun at 1 with a length of 1, it ends at 2.
    raw.Begin(TheStage.get(), 1);
    EXPECT_FLOAT_EQ(raw.EndAt(), 2);
    // The result tells whether this call did the canceling, so a repeat gives false.
    EXPECT_TRUE(raw.Cancel(TheStage.get()));
    EXPECT_FALSE(raw.Cancel(TheStage.get()));
}

TEST_F(ActionsTest, ADeathTurnsTheBodyToFaceTheBlow) {
    TestMonster& left = SpawnMonster({0, 0});
    TestMonster& still = SpawnMonster({3, 0});
    Step();
    // The vector is the way the blow pushes, here to the right, so the body must look left to face
    // it. The zero vector below names no side and leaves the body unflipped.
    left.Dead(*TheStage, {1, 0});  // struck from the left
    still.Dead(*TheStage, {0, 0});
    EXPECT_FALSE(left.AnimationController().IsFlippedX()) << "the art faces left";
    EXPECT_TRUE(left.IsImmuneToHit());
    EXPECT_FALSE(still.AnimationController().IsFlippedX());
}

}  // namespace
}  // namespace Vexel

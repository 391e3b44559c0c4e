/*
 * Checks the timed assignments of a defence stage, from counting through success or failure to the
 * rewards. A checker takes its starting point when it is constructed, so the order of `Kill` and
 * construction decides which kills count. The tests pass the stage time to `Update` themselves,
 * and can thereby jump to a deadline without running the stage. Only the rewards need the stage to
 * run, as they land a while after success.
 */
#include <gtest/gtest.h>

#include "client/stage/events/DefenceAssignments.h"
#include "client/stage/monsters/MonsterFixture.h"

namespace Vexel {
namespace {

using Shared::DefenceAssignmentType;

class DefenceAssignmentTest : public MonsterStageTest {
protected:
    void Kill(int count) {
        for (int i = 0; i < count; ++i)
            TheStage->IncreaseMonsterKillCount(false, false);
    }

    // Starting at 10 with a limit of 5 puts the deadline at stage time 15. Tests that need other
    // numbers change a copy.
    DefenceAssignmentStaticData Eliminate{.DefenceAssignmentType = DefenceAssignmentType::EliminateMonsters,
                                          .TargetAmount = 3,
                                          .StartAt = 10,
                                          .TimeLimit = 5,
                                          .RewardEquipmentElements = 2};
};

TEST_F(DefenceAssignmentTest, CountsOnlyWhatIsDoneAfterItsStartAndPaysOnReachingTheTarget) {
    SpawnHero();
    // Ten times the target, so the assignment would be achieved at once if earlier kills counted.
    Kill(30);
    DefenceAssignmentChecker checker(*TheStage, Eliminate);
    Kill(2);
    checker.Update(*TheStage, 11);
    EXPECT_FLOAT_EQ(checker.AchievedAmount(), 2);
    EXPECT_TRUE(checker.IsInProgress());
    // Seven kills in all, but the amount stops at the target of 3.
    Kill(5);
    checker.Update(*TheStage, 12);
    EXPECT_FLOAT_EQ(checker.AchievedAmount(), 3);
    EXPECT_EQ(checker.Outcome(), DefenceAssignmentOutcome::Achieved);
    // Success is also counted on the hero, where other effects can read it as a parameter.
    EXPECT_FLOAT_EQ(
        TheStage->PC()->CustomParameters().GetParameterValue(CustomParameterType::CompletedDefenceAssignments), 1);
}

TEST_F(DefenceAssignmentTest, ItsRewardsComeDownASecondLaterWhereTheHeroStoodWithTheSupportBoxFirst) {
    PlayerCharacter& hero = SpawnHero({3, 4});
    DefenceAssignmentChecker checker(*TheStage, Eliminate);
    Kill(3);
    checker.Update(*TheStage, 11);
    ASSERT_EQ(checker.Outcome(), DefenceAssignmentOutcome::Achieved);
    // The rewards are tied to where the hero stood on success, so moving away now must not move
    // them.
    hero.GetNode().SetPosition({-15, -15});  // out of reach of what lands
    // Lists the items on the floor in order and checks on the way that each lies within 1 of the
    // old place, with a little slack for rounding.
    const auto landed = [this] {
        std::vector<Shared::DropItemType> types;
        for (const IStageAcquirableItem* item : TheStage->AcquirableItems()) {
            types.push_back(item->ItemType());
            EXPECT_LE((item->Position() - Vec2{3, 4}).Magnitude(), 1.0001f);
        }
        return types;
    };
    // The two waits enclose the one-second delay: nothing at 0.9 s, everything at 1.1 s.
    RunFor(0.9f);
    EXPECT_EQ(landed(), std::vector<Shared::DropItemType>{});
    RunFor(0.2f);
    EXPECT_EQ(landed(), (std::vector<Shared::DropItemType>{Shared::DropItemType::DefenceSupportBox,
                                                           Shared::DropItemType::RandomEquipmentElement,
                                                           Shared::DropItemType::RandomEquipmentElement}));
}

TEST_F(DefenceAssignmentTest, FailsWhenItsTimeRunsOutButATargetReachedInThatFrameStandsAchieved) {
    SpawnHero();
    DefenceAssignmentChecker late(*TheStage, Eliminate);
    Kill(2);
    late.Update(*TheStage, 15.5f);
    EXPECT_EQ(late.Outcome(), DefenceAssignmentOutcome::Failed);

    // Made after the two kills above, so it begins at zero and needs three of its own.
    DefenceAssignmentChecker justInTime(*TheStage, Eliminate);
    Kill(3);
    // Half a second past the deadline of 15, yet achieved, because the target is looked at before
    // the time.
    justInTime.Update(*TheStage, 15.5f);
    EXPECT_EQ(justInTime.Outcome(), DefenceAssignmentOutcome::Achieved);
}

TEST_F(DefenceAssignmentTest, TellsItsPanelTheAmountTheWholeSecondsLeftAndHowItEnded) {
    SpawnHero();
    DefenceAssignmentChecker failing(*TheStage, Eliminate);
    Kill(2);
    failing.Update(*TheStage, 11.5f);  // 10 + 5 - 11.5 leaves 3.5 s
    failing.Update(*TheStage, 12);     // nothing new killed: only the clock
    failing.Update(*TheStage, 15.5f);  // the last count, half a second short of nothing, and then the failure
    // The second checker opens its own panel, and its success is told without a line for the
    // seconds left.
    DefenceAssignmentChecker reaching(*TheStage, Eliminate);
    Kill(3);
    reaching.Update(*TheStage, 12);
    EXPECT_EQ(Recorder.Objectives,
              (std::vector<std::string>{"defence panel", "amount: 2/3", "seconds left: 3", "seconds left: 3",
                                        "seconds left: 0", "failed", "defence panel", "amount: 3/3", "achieved"}));
}

TEST_F(DefenceAssignmentTest, WithoutATimeLimitNeverFailsByTime) {
    SpawnHero();
    DefenceAssignmentStaticData untimed = Eliminate;
    // Zero means no limit at all, not a deadline that has passed at the start. No seconds are told
    // to the panel either.
    untimed.TimeLimit = 0;
    DefenceAssignmentChecker checker(*TheStage, untimed);
    checker.Update(*TheStage, 10000);
    EXPECT_TRUE(checker.IsInProgress());
    EXPECT_EQ(Recorder.Objectives, std::vector<std::string>{"defence panel"});
}

}  // namespace
}  // namespace Vexel

/*
 * Runs a gem goblin on a test stage and checks what it pays when hit, when its navigation arrow
 * comes and goes, and when it flees or calms down. The fixture hands the goblin its blackboard but
 * keeps a raw pointer, through which a test reads the remaining hit points and the arrow state.
 * Game time moves only when a test calls RunFor or Step, so the order of hits, waits and checks
 * matters.
 */
#include <gtest/gtest.h>

#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/RewardGoblinStrategies.h"

namespace Vexel {
namespace {

class RewardGoblinTest : public MonsterStageTest {
protected:
    Monster& SpawnGoblin(Vec2 at, RewardGoblinType type = RewardGoblinType::EventRouletteTicket) {
        // The first test relies on these numbers: two counted hits leave LeftHitPoint at 1, and
        // the last pays 4 to 6 tickets.
        auto board = std::make_unique<RewardGoblinAIBlackboard>(type, 3, 1, 3, 4, 6);
        // Taken before the move below, which leaves the local pointer null. Board owns nothing,
        // and another spawn redirects it to the newer goblin's blackboard.
        Board = board.get();
        return CreateMonster(*TheStage,
                             {.Type = CharacterType::Special_Gem_Goblin,
                              .Data = MonsterInstanceInitialData::CreateForStageMonster(at, 1, 1, 1505, 0, {}),
                              .Blackboard = std::move(board)});
    }

    void Hit(Monster& goblin, PlayerCharacter& hero) {
        goblin.Hitted(*TheStage, &hero, 1, false, {}, goblin.Pos(), {});
    }

    int Pickups(DropItemType type) const {
        int count = 0;
        // Each comparison adds 1 or 0, so this counts item objects on the stage, not their worth.
        for (const IStageAcquirableItem* item : TheStage->AcquirableItems())
            count += item->ItemType() == type;
        return count;
    }

    RewardGoblinAIBlackboard* Board = nullptr;
};

TEST_F(RewardGoblinTest, EachHitPaysUntilTheLastPaysItsFinalRewardTakesTheArrowAndKillsIt) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& goblin = SpawnGoblin({0, 8});
    RunFor(0.5f);
    EXPECT_TRUE(Recorder.NavigationArrows.empty()) << "the arrow comes after 2.5 s";
    // Brings the total to 2.7 s, just past the arrow's 2.5 s.
    RunFor(2.2f);
    ASSERT_TRUE(Board->HasNavigationArrow());
    EXPECT_EQ(Recorder.NavigationArrows.size(), 1u);

    Hit(goblin, hero);
    // Without a pause the next hit would fall in the same moment and count for nothing.
    RunFor(1.1f);
    Hit(goblin, hero);
    RunFor(1.1f);
    EXPECT_EQ(Board->LeftHitPoint, 1);
    EXPECT_FALSE(goblin.IsDead());
    const int tickets = Pickups(DropItemType::EventRouletteTicket);
    EXPECT_EQ(tickets, 0) << "ordinary hits pay gems";
    Hit(goblin, hero);
    // A second hit in the same moment counts for nothing.
    Hit(goblin, hero);
    EXPECT_TRUE(goblin.IsDead());
    EXPECT_FALSE(Board->HasNavigationArrow());
    EXPECT_TRUE(Recorder.NavigationArrows.empty());
    Step();
    const int paid = Pickups(DropItemType::EventRouletteTicket);
    EXPECT_GE(paid, 4);
    EXPECT_LE(paid, 6);
    // The two empty-handed attempts: the extra hit, and no gems left to pay the first ones, if the stage had none.
    TakeStageErrors();
}

TEST_F(RewardGoblinTest, AGoblinThatLeavesTheStageTakesItsArrowAndOneThatLeavesEarlyNeverShowsIt) {
    SpawnHero({0, 0});
    Monster& early = SpawnGoblin({0, 8}, RewardGoblinType::Gold);
    RunFor(0.5f);
    early.DisappearFromStage(*TheStage, false);
    // At 3.5 s in total, an arrow still pending for the departed goblin would have shown by now.
    RunFor(3);
    EXPECT_TRUE(Recorder.NavigationArrows.empty());

    Monster& late = SpawnGoblin({0, -8}, RewardGoblinType::Gold);
    RunFor(3);
    ASSERT_EQ(Recorder.NavigationArrows.size(), 1u);
    late.DisappearFromStage(*TheStage, false);
    EXPECT_TRUE(Recorder.NavigationArrows.empty());
}

TEST_F(RewardGoblinTest, AGoblinFleesAHeroThatComesNearAndWalksBackToItsRoundsOnceSafe) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& goblin = SpawnGoblin({3, 0}, RewardGoblinType::Gold);
    RunFor(1.5f);
    EXPECT_NE(dynamic_cast<RewardGoblinRunAwayAIStrategy*>(goblin.Controller()->Current()), nullptr);
    // The hero stands at X 0 and the goblin started at X 3, so a larger X means it ran away from
    // him.
    EXPECT_GT(goblin.Pos().X, 3);
    // Twelve units off is safe.
    hero.GetNode().SetPosition(goblin.Pos() - Vec2{12.5f, 0});
    RunFor(0.4f);
    EXPECT_NE(dynamic_cast<RewardGoblinIdleAIStrategy*>(goblin.Controller()->Current()), nullptr);
}

}  // namespace
}  // namespace Vexel

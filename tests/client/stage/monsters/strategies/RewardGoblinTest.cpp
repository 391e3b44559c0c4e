/*
 * Checks the reward goblins from two sides: how one goblin behaves once it is on the stage, and
 * when the spawner brings one. The first fixture builds goblins by hand and watches hits, payouts,
 * the navigation arrow and the switch between fleeing and idling. The second moves the schedule's
 * clock by hand and reseeds the stage's random generator, so that a spawn can be predicted by
 * replaying the same seed in a separate generator. Pickups and dead goblins can outlast a round,
 * so the tests compare counts before and after or count the living only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "base/Random.h"
#include "client/foundation/CameraController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "engine/platform/Host.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

class RewardGoblinTest : public MonsterStageTest {
protected:
    // The monster is a Special_Gem_Goblin whatever reward is asked for; the type given here
    // reaches the blackboard alone. With these numbers it takes 3 hits to kill and pays 4 to 6 at
    // the last one.
    Monster& SpawnGoblin(Vec2 at, RewardGoblinType type = RewardGoblinType::EventRouletteTicket) {
        auto board = std::make_unique<RewardGoblinAIBlackboard>(type, 3, 1, 3, 4, 6);
        // Taken before the move below, which leaves board empty and hands ownership to the new
        // monster.
        Board = board.get();
        return CreateMonster(*TheStage,
                             {.Type = CharacterType::Special_Gem_Goblin,
                              .Data = MonsterInstanceInitialData::CreateForStageMonster(at, 1, 1, 1505, 0, {}),
                              .Blackboard = std::move(board)});
    }

    void Hit(Monster& goblin, PlayerCharacter& hero) {
        goblin.Hitted(*TheStage, &hero, 1, false, {}, goblin.Pos(), {});
    }

    // Counts what lies on the stage at this moment, not what was ever dropped, so a payout is
    // measured as the difference around a hit.
    int Pickups(DropItemType type) const {
        int count = 0;
        for (const IStageAcquirableItem* item : TheStage->AcquirableItems())
            count += item->ItemType() == type;
        return count;
    }

    // Not owned, and null until SpawnGoblin runs. It follows the goblin spawned last through that
    // helper, not one brought by the spawner.
    RewardGoblinAIBlackboard* Board = nullptr;
};

TEST_F(RewardGoblinTest, EachHitPaysUntilTheLastPaysItsFinalRewardTakesTheArrowAndKillsIt) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& goblin = SpawnGoblin({0, 8});
    RunFor(0.5f);
    EXPECT_TRUE(Recorder.NavigationArrows.empty()) << "the arrow comes after 2.5 s";
    // Brings the total to 2.7 s, just past the 2.5 s after which the arrow appears.
    RunFor(2.2f);
    ASSERT_TRUE(Board->HasNavigationArrow());
    EXPECT_EQ(Recorder.NavigationArrows.size(), 1u);

    Hit(goblin, hero);
    // Hits landing together count once, so the goblin needs this pause before the next hit can
    // take a point. Two spaced hits bring LeftHitPoint from 3 to 1.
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

// The tutorial's goblin pays its own gems, where a chapter's gem goblin shares the chapter's: with none left in the
// stage, the one still pays 1 to 3 a hit and 4 to 6 at the end, the other pays nothing and says so on every hit.
TEST_F(RewardGoblinTest, TheTutorialsGoblinPaysItsOwnGemsWhereTheStageHasNoneLeft) {
    PlayerCharacter& hero = SpawnHero({2, 3});
    // Asking for the largest possible amount drains whatever gems the stage has, so a payout after
    // this has to come from the goblin itself.
    Drops().TakeMonsterDropGems(std::numeric_limits<std::int64_t>::max());
    const std::string refused = "RewardGoblin의 보상 드롭 실패";
    // Both rounds share one stage. The first goblin is dead before the second comes, which is why
    // the living monsters are filtered below and exactly one is expected.
    for (const bool isTutorial : {true, false}) {
        SCOPED_TRACE(isTutorial ? "tutorial" : "chapter");
        if (isTutorial) {
            RewardGoblinSpawner::SpawnTutorialGemGoblin(*TheStage);
        } else {
            // The hero stands at {2, 3}, so this goblin starts at {2, 11}, the place where the
            // tutorial's is expected too. One pair of position checks then serves both.
            SpawnGoblin(hero.Pos() + Vec2{0, 8}, RewardGoblinType::Gem);
        }
        Step();
        std::vector<Character*> goblins;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (!character->IsDead())
                goblins.push_back(character);
        ASSERT_EQ(goblins.size(), 1u);
        auto& goblin = dynamic_cast<Monster&>(*goblins[0]);
        EXPECT_EQ(goblin.Type, CharacterType::Special_Gem_Goblin);
        EXPECT_EQ(goblin.DropExp, 1505);
        EXPECT_NEAR(goblin.Pos().X, 2, 0.5f);
        EXPECT_NEAR(goblin.Pos().Y, 11, 0.5f);
        // Read from the running strategy and not from Board, which SpawnTutorialGemGoblin does not
        // set. A cast to a reference throws if the blackboard is of another type.
        const auto& board = dynamic_cast<RewardGoblinAIBlackboard&>(*goblin.Controller()->Current()->Blackboard());
        EXPECT_EQ(board.MaxHpCount, 3);

        const int gemsBefore = Pickups(DropItemType::Gem);
        // The log still holds the earlier round's lines, so refusals are counted from this index
        // on.
        const std::size_t warned = Logger.Lines(LogLevel::Warn).size();
        std::vector<int> paid;
        for (int hit = 0; hit < 3; ++hit) {
            // Taken right before the hit, so gems that vanish or are collected during the 1.1 s
            // wait do not blur the payout.
            const int before = Pickups(DropItemType::Gem);
            Hit(goblin, hero);
            paid.push_back(Pickups(DropItemType::Gem) - before);
            if (hit < 2) {
                EXPECT_FALSE(goblin.IsDead()) << hit;
                RunFor(1.1f);
            }
        }
        EXPECT_TRUE(goblin.IsDead());
        const Lines warnings = Logger.Lines(LogLevel::Warn);
        const auto refusals =
            std::count_if(warnings.begin() + static_cast<std::ptrdiff_t>(warned), warnings.end(),
                          [&](const std::string& line) { return line.find(refused) != std::string::npos; });
        if (isTutorial) {
            for (int hit = 0; hit < 2; ++hit) {
                EXPECT_GE(paid[hit], 1) << hit;
                EXPECT_LE(paid[hit], 3) << hit;
            }
            EXPECT_GE(paid[2], 4);
            EXPECT_LE(paid[2], 6);
            EXPECT_EQ(refusals, 0);
        } else {
            EXPECT_EQ(Pickups(DropItemType::Gem), gemsBefore);
            EXPECT_EQ(refusals, 3);
        }
        RunFor(2);
    }
}

TEST_F(RewardGoblinTest, AGoblinThatLeavesTheStageTakesItsArrowAndOneThatLeavesEarlyNeverShowsIt) {
    SpawnHero({0, 0});
    Monster& early = SpawnGoblin({0, 8}, RewardGoblinType::Gold);
    RunFor(0.5f);
    early.DisappearFromStage(*TheStage, false);
    // Carries the clock to 3.5 s after the spawn, well past the arrow's 2.5 s, so an arrow still
    // pending for the departed goblin would show up here.
    RunFor(3);
    EXPECT_TRUE(Recorder.NavigationArrows.empty());

    Monster& late = SpawnGoblin({0, -8}, RewardGoblinType::Gold);
    RunFor(3);
    ASSERT_EQ(Recorder.NavigationArrows.size(), 1u);
    late.DisappearFromStage(*TheStage, false);
    // No step lies between the departure and this check: the arrow has to go within the call
    // itself.
    EXPECT_TRUE(Recorder.NavigationArrows.empty());
}

TEST_F(RewardGoblinTest, AGoblinFleesAHeroThatComesNearAndWalksBackToItsRoundsOnceSafe) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& goblin = SpawnGoblin({3, 0}, RewardGoblinType::Gold);
    RunFor(1.5f);
    // The cast gives null when another strategy is running, so this asks which strategy is in
    // charge.
    EXPECT_NE(dynamic_cast<RewardGoblinRunAwayAIStrategy*>(goblin.Controller()->Current()), nullptr);
    // The hero is at the origin and the goblin began at X 3, so fleeing has to carry it further
    // right.
    EXPECT_GT(goblin.Pos().X, 3);
    // Twelve units off is safe.
    hero.GetNode().SetPosition(goblin.Pos() - Vec2{12.5f, 0});
    RunFor(0.4f);
    EXPECT_NE(dynamic_cast<RewardGoblinIdleAIStrategy*>(goblin.Controller()->Current()), nullptr);
}

TEST_F(RewardGoblinTest, AGoblinThatGivesUpFleeingStopsWhereItIs) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& goblin = SpawnGoblin({2, 0}, RewardGoblinType::Gold);
    RunFor(0.5f);
    ASSERT_NE(dynamic_cast<RewardGoblinRunAwayAIStrategy*>(goblin.Controller()->Current()), nullptr);
    // Proves it was moving; otherwise the zero direction at the end would say nothing.
    ASSERT_NE(goblin.MoveDir, Vec2{});
    // Measured from where the goblin is now, since it has already run; 12.5 is just beyond the 12
    // units that count as safe.
    hero.GetNode().SetPosition(goblin.Pos() - Vec2{12.5f, 0});
    // Stops at the first frame in which idling is seen, so MoveDir is read before later idle
    // frames can set it again. The limit of 60 frames keeps a goblin that never calms down from
    // hanging the test.
    for (int frame = 0; frame < 60 && !dynamic_cast<RewardGoblinIdleAIStrategy*>(goblin.Controller()->Current());
         ++frame)
        Step();
    ASSERT_NE(dynamic_cast<RewardGoblinIdleAIStrategy*>(goblin.Controller()->Current()), nullptr);
    EXPECT_EQ(goblin.MoveDir, Vec2{});
}

// Chapter 1's rows: a gold goblin at 75 s, half the time, and a gem goblin at 200 s, a quarter of the time.
class RewardGoblinSpawnerTest : public MonsterStageTest {
protected:
    // Leaves out the dead, which may still be listed after an earlier round killed them.
    int Goblins(CharacterType type) const {
        int count = 0;
        for (const Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            count += character->Type == type && !character->IsDead();
        return count;
    }
};

TEST_F(RewardGoblinSpawnerTest, AChapterRowBringsItsGoblinAboveTheHeroAtItsSecondByItsChanceAndOnlyOnce) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    int came = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // The spawner's draw is the stage's next one.
        Rng = Random(seed);
        // A fresh generator with the same seed gives the same first value, so this foretells the
        // spawner's draw without using it up.
        const bool expected = Random(seed).Value() <= 0.5f;
        // A row fires once per spawner, so each seed needs a new one.
        RewardGoblinSpawner spawner(*TheStage);
        Schedule->RunningTime = 74.9f;
        spawner.CheckAndSpawn(*TheStage);
        Step();
        EXPECT_EQ(Goblins(CharacterType::Special_Gold_Goblin), 0) << "not before its second";
        Schedule->RunningTime = 75.05f;
        spawner.CheckAndSpawn(*TheStage);
        // The second check past the row's time must bring nothing more; a repeat would make the
        // count 2 and spawned false.
        Schedule->RunningTime = 76;
        spawner.CheckAndSpawn(*TheStage);
        Step();
        const bool spawned = Goblins(CharacterType::Special_Gold_Goblin) == 1;
        EXPECT_EQ(spawned, expected) << seed;
        came += spawned;
        // Iterates over a copy, because killing a goblin may change the stage's own list during
        // the loop.
        for (Character* goblin : std::vector(TheStage->CharactersOf(AllianceType::Monsters))) {
            EXPECT_NEAR(goblin->Pos().Y, hero.Pos().Y + 8, 1) << seed;  // it has begun its walk
            EXPECT_EQ(dynamic_cast<Monster&>(*goblin).DropExp, 1505);
            goblin->ForceKillSelf(*TheStage);
        }
        RunFor(2);
    }
    // Twelve seeds have to include both outcomes, or the comparison with expected would have
    // tested one branch alone.
    EXPECT_GT(came, 0);
    EXPECT_LT(came, 12);
}

TEST_F(RewardGoblinSpawnerTest, WhileTheRouletteHandsOutTicketsHalfTheGemRowsBringTheTicketGoblinInstead) {
    SpawnHero({0, 0});
    int tickets = 0, gems = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Replays the spawner's two draws in order: the first decides the gold goblin's row, the
        // second, r, the row at 200 s.
        Random probe(seed);
        if (probe.Value() <= 0.5f)
            continue;  // the gold goblin of 75 s would come first
        const float r = probe.Value();
        // Both rounds use the same seed and so the same r. With r = 0.2 the ticket goblin comes
        // when tickets can be had and the gem goblin when not; with 0.4 the ticket goblin comes or
        // nobody does; with 0.7 nobody comes either way.
        for (const bool acquirable : {false, true}) {
            Rng = Random(seed);
            RewardGoblinSpawner spawner(*TheStage);
            spawner.IsEventRouletteTicketAcquirable = [acquirable] { return acquirable; };
            // Visits both rows in the order of their times, so the 75 s row spends the first draw
            // and the 200 s row gets r.
            for (const float second : {75.05f, 200.05f}) {
                Schedule->RunningTime = second;
                spawner.CheckAndSpawn(*TheStage);
            }
            Step();
            const int ticket = Goblins(CharacterType::Special_EventRuletteTicket_Goblin);
            const int gem = Goblins(CharacterType::Special_Gem_Goblin);
            EXPECT_EQ(ticket, acquirable && r < 0.5f ? 1 : 0) << seed;
            // The gem goblin keeps its own chance only while no ticket can be had.
            EXPECT_EQ(gem, !acquirable && r <= 0.25f ? 1 : 0) << seed;
            tickets += ticket;
            gems += gem;
            for (Character* goblin : std::vector(TheStage->CharactersOf(AllianceType::Monsters)))
                goblin->ForceKillSelf(*TheStage);
            // Lets the killed goblins clear away before the next round.
            RunFor(2);
        }
    }
    EXPECT_GT(tickets, 0);
    EXPECT_GT(gems, 0);
}

TEST_F(RewardGoblinSpawnerTest, AGoblinAmongTheChaptersCrowdWearsItsBlueCircleAndName) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    SpawnHero({0, 0});
    // Ten cavemen stand 36 degrees apart on a circle of radius 7. The 18 degree offset puts the
    // nearest two on either side of straight up, leaving a gap where the goblin arrives, 8 above
    // the hero.
    for (int i = 0; i < 10; ++i)
        Spawn(CharacterType::Primitive_Caveman, Vec2{0, 7}.Rotated(36.f * static_cast<float>(i) + 18));
    Step();
    // A seed whose first draw lets the 75-second goblin come.
    std::uint64_t seed = 1;
    // The opposite of the row's own test, which lets the goblin come at 0.5 or below, so the loop
    // ends on a seed that brings it.
    while (Random(seed).Value() > 0.5f)
        ++seed;
    Rng = Random(seed);
    RewardGoblinSpawner spawner(*TheStage);
    Schedule->RunningTime = 75.05f;
    spawner.CheckAndSpawn(*TheStage);
    RunFor(0.6f);
    ASSERT_EQ(Goblins(CharacterType::Special_Gold_Goblin), 1);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "reward-goblin");
}

}  // namespace
}  // namespace Vexel

/*
 * Drives a summoned monster through the command sender that SummonMonster returns, while reading
 * the results from the monster itself. Commands cover moving to a point, swapping the strategy and
 * removal. The monster stays put until its summoning time, the last argument of SummonMonster, has
 * run out.
 */
#include <gtest/gtest.h>

#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"

namespace Vexel {
namespace {

using SummonedMonsterTest = MonsterStageTest;

TEST_F(SummonedMonsterTest, ASummonedMonsterWaitsOutItsSummoningWalksWhereToldAndTakesTheStrategyItIsHanded) {
    SpawnHero({0, 0});
    ISummonedMonsterCommandSender& sender =
        SummonMonster(*TheStage,
                      {.Type = CharacterType::Primitive_Caveman,
                       .Data = MonsterInstanceInitialData::CreateForSummonedMonsterWithoutSummoner({6, 6}, 1, 1)},
                      1);
    Step();
    // The newest monster is last in the list; the hero belongs to another alliance and is not in
    // it.
    Monster& summoned = *dynamic_cast<Monster*>(TheStage->CharactersOf(AllianceType::Monsters).back());
    EXPECT_TRUE(summoned.Action().IsBeingSummoned());
    // Sent during the summoning on purpose: the order has to be kept and carried out afterwards.
    sender.SendMoveCommand(*TheStage, {10, 6});
    // Still within the 1 s of summoning, so X must not have left 6.
    RunFor(0.8f);
    EXPECT_NEAR(summoned.Pos().X, 6, 1e-3f) << "not while it is being summoned";
    RunFor(4);
    EXPECT_NEAR(summoned.Pos().X, 10, 0.3f);
    EXPECT_NEAR(summoned.Pos().Y, 6, 0.3f);
    RunFor(1);
    EXPECT_NEAR(summoned.Pos().X, 10, 0.3f) << "it holds the point";

    // The sender takes over the strategy. Its callback returns an empty pointer and so names no
    // successor, which leaves the idle strategy in place for the check.
    sender.SendChangeMonsterAIStrategyCommand(
        *TheStage, std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                           [](Stage&, Monster&, Character&) { return StrategyPtr{}; }));
    Step(2);
    EXPECT_NE(dynamic_cast<GenericIdleAIStrategy*>(summoned.Controller()->Current()), nullptr);
}

TEST_F(SummonedMonsterTest, ACommandCanRemoveTheMonster) {
    SpawnHero({0, 0});
    ISummonedMonsterCommandSender& sender =
        SummonMonster(*TheStage,
                      {.Type = CharacterType::Primitive_Caveman,
                       .Data = MonsterInstanceInitialData::CreateForSummonedMonsterWithoutSummoner({6, 6}, 1, 1)},
                      0.2f);
    // Outlasts the 0.2 s of summoning, so the command meets a monster that is fully there.
    RunFor(0.5f);
    Monster& summoned = *dynamic_cast<Monster*>(TheStage->CharactersOf(AllianceType::Monsters).back());
    sender.SendForceKillSelfCommand(*TheStage);
    EXPECT_TRUE(summoned.IsDead());
}

}  // namespace
}  // namespace Vexel

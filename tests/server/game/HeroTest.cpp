/*
 * Sends hero requests as a guest and checks each answer's result code and then the player data the
 * client holds. The tests edit the stored data directly to give a hero, a level, a grade or gold,
 * and the next request has to act on that edit. Steps build on each other, so a refusal is
 * provoked before the state that would lift it is set up.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/GameConstants.h"

namespace Server {
namespace {

TEST(Heroes, AFollowerTakesTheLeadAndLevelsAreBoughtAndRefunded) {
    GameWorld world;
    world.StartGuest();
    const HeroData alpha{.InstanceId = HeroInstanceId::CreateNew(), .HeroType = HeroType::Alpha, .Level = 1};
    world.EditStoredData([&](UserGameData& data) { data.Heroes.Add(alpha.InstanceId, alpha); });
    const HeroInstanceId zavod = world.Client->UserGameData()->SelectedHero;

    // With no hero to deselect named, alpha goes to the first follower slot and the main hero
    // stays.
    SelectHeroRequest follow;
    follow.HeroToSelect = alpha.InstanceId;
    ASSERT_EQ(world.Call(follow).ResultCode, SelectHeroResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->SubHeroTemplates.at(0).SelectedHero, alpha.InstanceId);
    // Naming the main hero as the one to deselect swaps the two: alpha leads and zavod takes slot
    // 0. Sent again, the request finds alpha already leading.
    SelectHeroRequest lead = follow;
    lead.HeroToDeselect = zavod;
    ASSERT_EQ(world.Call(lead).ResultCode, SelectHeroResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->SelectedHero, alpha.InstanceId);
    EXPECT_EQ(world.Client->UserGameData()->SubHeroTemplates.at(0).SelectedHero, zavod);
    EXPECT_EQ(world.Call(lead).ResultCode, SelectHeroResultCode::AlreadyMainHero);

    ResetHeroLevelRequest reset;
    reset.TargetHero = alpha.InstanceId;
    EXPECT_EQ(world.Call(reset).ResultCode, ResetHeroLevelResultCode::HeroLevelOne);
    ReinforceHeroRequest reinforce;
    reinforce.TargetHero = alpha.InstanceId;
    EXPECT_EQ(world.Call(reinforce).ResultCode, ReinforceHeroResultCode::InsufficientGold);
    // Known amounts make the refund exact: two purchases take alpha from level 1 to 3, and the
    // reset must bring gold back to 100000 and the element to 1000.
    TEST_SetGameCurrenciesRequest rich;
    rich.Gold = 100000;
    rich.MainHeroElement = 1000;
    rich.Stamina = 30;
    world.Call(rich);
    ASSERT_EQ(world.Call(reinforce).ResultCode, ReinforceHeroResultCode::Success);
    ASSERT_EQ(world.Call(reinforce).ResultCode, ReinforceHeroResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Heroes.At(alpha.InstanceId).Level, 3);
    EXPECT_LT(world.Client->UserGameData()->Gold, 100000);
    ASSERT_EQ(world.Call(reset).ResultCode, ResetHeroLevelResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Gold, 100000);
    EXPECT_EQ(world.Client->UserGameData()->HeroElement, 1000);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// A grade-D hero stops at level 10 whatever the gold, as its level panel shows; grade C goes on to 20.
TEST(Heroes, LevelUpStopsAtTheGradesCap) {
    GameWorld world;
    world.StartGuest();
    const HeroInstanceId zavod = world.Client->UserGameData()->SelectedHero;
    // Gold and element are plentiful, so the refusal can only come from the level.
    world.EditStoredData([&](UserGameData& data) {
        data.Heroes.Find(zavod)->Level = GameConstants::HeroMaxLevel(Grade::D);
        data.Gold = 1000000;
        data.HeroElement = 10000;
    });
    ReinforceHeroRequest reinforce;
    reinforce.TargetHero = zavod;
    EXPECT_EQ(world.CallRefused(reinforce), ReinforceHeroResultCode::MaxLevel);
    // Only the grade changes; the same request now reaches level 11.
    world.EditStoredData([&](UserGameData& data) { data.Heroes.Find(zavod)->Grade = Grade::C; });
    EXPECT_EQ(world.Call(reinforce).ResultCode, ReinforceHeroResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Heroes.At(zavod).Level, GameConstants::HeroMaxLevel(Grade::D) + 1);
}

}  // namespace
}  // namespace Server

/*
 * Delivers store purchases of passes and checks that the track or step they pay for opens once,
 * with its bonus. A product id string is the only input; the effect is read from the client's game
 * data and from the equality of cached and stored data. Buying the same product again must answer
 * AlreadyPurchased, while a step that cannot be bought at that moment answers NotOnSale. The
 * linear pass test depends on order, since each step becomes available only through the one before
 * it.
 */
#include <gtest/gtest.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/protocols/StoreOperations.h"

namespace Server {
namespace {

using Code = DeliverStorePurchaseResultCode;

DeliverStorePurchaseRequest Buying(std::string productId) {
    DeliverStorePurchaseRequest request;
    request.PlatformProductId = std::move(productId);
    return request;
}

TEST(PassDeliveries, ABattlePassPremiumTrackOpensOnceForTheRunningPass) {
    GameWorld world;
    world.StartGuest();
    ASSERT_EQ(world.Call(Buying("vexel.festival_pass")).ResultCode, Code::Success);
    // Find gives a pointer that may be null when the account has no entry for this pass, hence the
    // ASSERT before it is read.
    const BattlePassStatusData* pass =
        world.Client->UserGameData()->BattlePassStatuses.Find(BattlePassId::ZodovevoFestival);
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->HasPurchasedPremiumBattlePass);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // The first delivery set the premium flag, so the same product is now refused.
    EXPECT_EQ(world.CallRefused(Buying("vexel.festival_pass")), Code::AlreadyPurchased);
}

// The level adventure's advanced track pays its 300 bonus gems with it; its premium track is a purchase of its own.
TEST(PassDeliveries, AnAdventureUpgradeOpensItsTrackAndPaysItsBonusOnce) {
    GameWorld world;
    world.StartGuest();
    // Free and paid gems are added together, so the check holds whichever of the two balances
    // receives the bonus.
    const std::int64_t gems = world.Client->UserGameData()->FreeGem + world.Client->UserGameData()->PaidGem;
    ASSERT_EQ(world.Call(Buying("vexel.leveladventure_01_advanced")).ResultCode, Code::Success);
    const UserGameData& data = *world.Client->UserGameData();
    const AdventureStatusData& status = data.AdventureStatusesData.At(AdventureId::LevelAdventure_01);
    EXPECT_TRUE(status.HasBoughtAdvancedAdventure);
    // Buying the advanced track must not open the premium one along with it.
    EXPECT_FALSE(status.HasBoughtPremiumAdventure);
    EXPECT_EQ(data.FreeGem + data.PaidGem, gems + 300);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.CallRefused(Buying("vexel.leveladventure_01_advanced")), Code::AlreadyPurchased);
    // The refusal just above concerns the advanced product alone; the premium product of the same
    // adventure can still be bought.
    EXPECT_EQ(world.Call(Buying("vexel.leveladventure_01_premium")).ResultCode, Code::Success);
    // The entry is looked up again after the purchase, so the check does not rely on the earlier
    // reference still showing the current state.
    EXPECT_TRUE(world.Client->UserGameData()
                    ->AdventureStatusesData.At(AdventureId::LevelAdventure_01)
                    .HasBoughtPremiumAdventure);
}

// Ostrel's second step (20,000 gold) is sold in the store after its free first step, once chapter 1 is cleared.
TEST(PassDeliveries, ALinearPassStepIsBoughtOnlyAsTheNextStepOfItsTrack) {
    GameWorld world;
    world.StartGuest();
    // Chapter 1 meets the chapter condition of step 2, so the refusal that follows comes from the
    // first step not having been taken.
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 1; });
    EXPECT_EQ(world.CallRefused(Buying("vexel.linear_ostrel_2")), Code::NotOnSale);
    // Step 1 is free and is claimed through a request of its own, not through the store. Only
    // after this does step 2 become the next one.
    AcquireLinearPassFreeRewardRequest first;
    first.TargetLinearPassId = LinearPassId::Ostrel;
    first.RewardOrder = 1;
    ASSERT_EQ(world.Call(first).ResultCode, AcquireLinearPassFreeRewardResultCode::Success);
    EXPECT_EQ(world.CallRefused(Buying("vexel.linear_ostrel_4")), Code::NotOnSale);  // chapter 2, and not next
    const std::int64_t gold = world.Client->UserGameData()->Gold;
    ASSERT_EQ(world.Call(Buying("vexel.linear_ostrel_2")).ResultCode, Code::Success);
    const UserGameData& data = *world.Client->UserGameData();
    // The track stores just the last order reached. It goes from 1 to 2, which makes step 3 the
    // next one.
    EXPECT_EQ(data.LinearPassLastAcquiredRewardOrders.At(LinearPassId::Ostrel), 2);
    EXPECT_EQ(data.Gold, gold + 20000);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // A step that has already been taken gives a different code from one that is out of reach.
    EXPECT_EQ(world.CallRefused(Buying("vexel.linear_ostrel_2")), Code::AlreadyPurchased);
    // A player past the pass's chapters is no longer sold its steps.
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 7; });
    EXPECT_EQ(world.CallRefused(Buying("vexel.linear_ostrel_4")), Code::NotOnSale);
}

}  // namespace
}  // namespace Server

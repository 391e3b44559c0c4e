#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/OfferOperations.h"

namespace Server {
namespace {

TEST(Subscriptions, AGemSubscriptionPaysOnceOnSubscribingAndThenEveryDayItRuns) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) {
        data.FreeGem = 979;
        data.PaidGem = 0;
    });
    PurchaseSubscriptionByGemRequest buy;
    buy.SubscriptionId = SubscriptionId::Monthly_Gem_VIP;
    using Code = PurchaseSubscriptionByGemResultCode;
    EXPECT_EQ(world.Call(buy).ResultCode, Code::InvalidProductSaleType);
    // The star-candy subscription is a store product.
    buy.SubscriptionId = SubscriptionId::StarCandySubscription;
    EXPECT_EQ(world.Call(buy).ResultCode, Code::InvalidProductSaleType);
    buy.SubscriptionId = SubscriptionId::SpaceDefenceBuff;
    EXPECT_EQ(world.Call(buy).ResultCode, Code::NotEnoughGem);
    AcquireSubscriptionDailyRewardRequest claim;
    claim.SubscriptionId = SubscriptionId::SpaceDefenceBuff;
    EXPECT_EQ(world.Call(claim).ResultCode, AcquireSubscriptionDailyRewardResultCode::NotPurchased);

    world.EditStoredData([](UserGameData& data) { data.PaidGem = 1; });
    const auto bought = world.Call(buy);
    ASSERT_EQ(bought.ResultCode, Code::Success);
    EXPECT_EQ(bought.ResultFreeGem, 0);
    EXPECT_EQ(bought.Subscriptions->At(SubscriptionId::SpaceDefenceBuff).EndAt, world.Clock.UtcNow().AddDays(30));
    EXPECT_EQ(world.CachedData(), world.StoredData());
    world.EditStoredData([](UserGameData& data) { data.FreeGem = 980; });
    EXPECT_EQ(world.Call(buy).ResultCode, Code::NotExtendable);

    world.EditStoredData([](UserGameData& data) { data.Stamina = 0; });
    const std::string unpaid = world.StoredData();
    const auto first = world.Call(claim);
    ASSERT_EQ(first.ResultCode, AcquireSubscriptionDailyRewardResultCode::Success);
    EXPECT_EQ(first.DailyRewardItemWrapperIds->size(), 1u);
    EXPECT_NE(world.StoredData(), unpaid);
    EXPECT_EQ(world.Call(claim).ResultCode, AcquireSubscriptionDailyRewardResultCode::NoAvailableRewards);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // Three days away pay three days, and the last day is the subscription's own.
    world.Clock.Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(world.Call(claim).DailyRewardItemWrapperIds->size(), 3u);
    TEST_AcquireSubscriptionDailyRewardRequest later;
    later.SubscriptionId = claim.SubscriptionId;
    later.OffsetToFuture = TimeSpan::FromDays(40);
    EXPECT_EQ(world.Call(later).DailyRewardItemWrapperIds->size(), 27u);
}

}  // namespace
}  // namespace Server

/*
 * Checks the harvest that gathers while time passes and the quick harvest bought with an advert or
 * stamina. Expected amounts are worked out from the static data for the guest's highest cleared
 * chapter, so the tests follow changes to those tables. Time moves only when a test advances the
 * world's clock, apart from the developers' request, which carries its own offset. Comparing
 * CachedData with StoredData after a payment checks that client and server applied the same
 * result.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Server {
namespace {

// Looks at the harvest after a part of the day and after its longest time, then collects it twice
// to show that the second collection pays nothing.
TEST(Harvest, TheHarvestGathersInStepsUpToItsLongestTimeAndIsPaidOnce) {
    GameWorld world;
    world.StartGuest();
    const HarvestRewardStaticData& full =
        StaticDataRepository::Instance().HarvestRewards().FindHarvestRewardByChapterRequirement(
            world.Client->UserGameData()->ClearedHighestChapter);
    // The harvest counts whole steps of ten minutes: 125 minutes make 12 steps, and the last five
    // minutes do not count yet. A full harvest takes 144 steps, which is 24 hours.
    world.Clock.Advance(TimeSpan::FromMinutes(125));
    const auto part = world.Call(CalculateHarvestRewardRequest{});
    ASSERT_EQ(part.ResultCode, CalculateHarvestRewardResultCode::Success);
    // Multiplying comes before dividing because these are whole numbers. With a maximum of 1000,
    // 1000 * 12 / 144 gives 83, whereas 12 / 144 on its own would be 0.
    EXPECT_EQ(part.HarvestStatus->AccumulatedGolds, full.MaxGolds * 12 / 144);
    EXPECT_EQ(part.HarvestStatus->AccumulatedEquipmentTickets(), full.MaxEquipmentTickets * 12 / 144);
    // A second look within ten minutes is answered without asking.
    EXPECT_EQ(world.Call(CalculateHarvestRewardRequest{}).ResultCode,
              CalculateHarvestRewardResultCode::NotNeedCalculation);

    // Two days are twice the longest time, so the amounts must stop at the maximum, with the part
    // already gathered counted within it and not on top.
    world.Clock.Advance(TimeSpan::FromDays(2));
    const auto whole = world.Call(CalculateHarvestRewardRequest{});
    EXPECT_EQ(whole.HarvestStatus->AccumulatedGolds, full.MaxGolds);
    EXPECT_EQ(whole.HarvestStatus->AccumulatedEquipmentTickets(), full.MaxEquipmentTickets);
    EXPECT_EQ(static_cast<std::int64_t>(whole.HarvestStatus->AccumulatedEquipments.size()), full.MaxEquipments);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Read before collecting, since the payment changes the client's balance.
    const std::int64_t gold = world.Client->UserGameData()->Gold;
    const auto paid = world.Call(AcquireHarvestRewardRequest{});
    ASSERT_EQ(paid.ResultCode, AcquireHarvestRewardResultCode::Success);
    EXPECT_EQ(paid.HarvestRewardGolds, full.MaxGolds);
    // The experience may level the account up, whose reward comes on top.
    const std::int64_t levelUpGold = paid.LevelUpRewardData ? paid.LevelUpRewardData->IncrementGold : 0;
    EXPECT_EQ(paid.ResultGolds, gold + full.MaxGolds + levelUpGold);
    EXPECT_EQ(static_cast<std::int64_t>(paid.HarvestRewardEquipments->size()), full.MaxEquipments);
    for (const EquipmentData& piece : *paid.HarvestRewardEquipments)
        EXPECT_TRUE(world.Client->UserGameData()->Equipments.Contains(piece.InstanceId));
    EXPECT_EQ(world.Client->UserGameData()->HarvestStatusData.AccumulatedGolds, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // No time has passed since the payment, so there is nothing to pay and the gold stays as it
    // was.
    const auto again = world.Call(AcquireHarvestRewardRequest{});
    EXPECT_EQ(again.HarvestRewardGolds, 0);
    EXPECT_EQ(again.ResultGolds, paid.ResultGolds);
}

// A running subscription adds its percentage to the harvest's gold and experience, and nothing else.
TEST(Harvest, ARunningSubscriptionRaisesTheHarvestsGoldAndExperience) {
    GameWorld world;
    world.StartGuest();
    const DateTime now = world.Clock.UtcNow();
    // The subscription must outlast the whole test, which advances the clock by little more than
    // two days out of its thirty.
    world.EditStoredData([&](UserGameData& data) {
        data.Subscriptions.Set(
            SubscriptionId::Monthly_Gem_VIP,
            {.Id = SubscriptionId::Monthly_Gem_VIP, .EndAt = now.AddDays(30), .RewardReceivedAt = now});
    });
    const HarvestRewardStaticData& full =
        StaticDataRepository::Instance().HarvestRewards().FindHarvestRewardByChapterRequirement(
            world.Client->UserGameData()->ClearedHighestChapter);
    const int percent = static_cast<int>(StaticDataRepository::Instance()
                                             .SubscriptionRewards()
                                             .GetSubscriptionRewardsData(SubscriptionId::Monthly_Gem_VIP)
                                             .MultiplyHarvestGold_Exp_Reward);
    // With a percentage of 0 the raised and plain amounts would be equal, and the checks below
    // would show nothing.
    ASSERT_GT(percent, 0);
    world.Clock.Advance(TimeSpan::FromMinutes(125));
    const auto part = world.Call(CalculateHarvestRewardRequest{});
    // The share of the steps is rounded down before the percentage is added, and the order
    // matters. With a maximum of 1000 and 50 percent, 83 becomes 124, while adding the percentage
    // first would give 125.
    EXPECT_EQ(part.HarvestStatus->AccumulatedGolds, full.MaxGolds * 12 / 144 * (100 + percent) / 100);
    world.Clock.Advance(TimeSpan::FromDays(2));
    // Collecting works out the time since the last look by itself; no calculation is asked for in
    // between.
    const auto paid = world.Call(AcquireHarvestRewardRequest{});
    ASSERT_EQ(paid.ResultCode, AcquireHarvestRewardResultCode::Success);
    EXPECT_EQ(paid.HarvestRewardGolds, full.MaxGolds * (100 + percent) / 100);
    EXPECT_EQ(paid.HarvestRewardAccountExps, full.MaxAccountExps * (100 + percent) / 100);
    // Gems and supply boxes stay at the plain maximum.
    EXPECT_EQ(paid.HarvestRewardGems, full.MaxGems);
    EXPECT_EQ(paid.HarvestRewardSupplyBoxes, full.MaxSupplyBoxes);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Uses the day's one advert, then buys quick harvests with stamina until the server refuses.
TEST(Harvest, AQuickHarvestIsPaidForOneAdvertADayAndOtherwiseForStamina) {
    GameWorld world;
    world.StartGuest();
    const QuickHarvestRewardStaticData& quick =
        StaticDataRepository::Instance().HarvestRewards().FindQuickHarvestRewardByChapterRequirement(
            world.Client->UserGameData()->ClearedHighestChapter);
    const std::int64_t gold = world.Client->UserGameData()->Gold;
    AcquireQuickHarvestRewardRequest advert;
    advert.ByWatchingAd = true;
    const auto watched = world.Call(advert);
    ASSERT_EQ(watched.ResultCode, AcquireQuickHarvestRewardResultCode::Success);
    EXPECT_EQ(watched.ResultGolds, gold + quick.Golds);
    EXPECT_EQ(world.Call(advert).ResultCode, AcquireQuickHarvestRewardResultCode::AlreadyWatchedAd);

    world.EditStoredData([&](UserGameData& data) {
        // One point below the price, which tests the exact limit.
        data.Stamina = GameConstants::QUICK_HARVEST_REQUIRED_STAMINA - 1;
        data.StaminaLastUsedAt = world.Clock.UtcNow();
    });
    AcquireQuickHarvestRewardRequest stamina;
    EXPECT_EQ(world.Call(stamina).ResultCode, AcquireQuickHarvestRewardResultCode::InsufficientStamina);
    // Has to cover every chance left in the day, or the loop would end for lack of stamina instead
    // of chances.
    world.EditStoredData([&](UserGameData& data) { data.Stamina = 100; });
    // Starts at 1 because the advert's harvest already used one of the day's chances.
    int paid = 1;
    while (world.Call(stamina).ResultCode == AcquireQuickHarvestRewardResultCode::Success)
        ++paid;
    EXPECT_EQ(paid, GameConstants::QUICK_HARVEST_CHANCES_PER_DAY);
    // The advert's harvest cost no stamina, so one fewer than the number of harvests was paid for.
    EXPECT_EQ(world.Client->UserGameData()->Stamina, 100 - (paid - 1) * GameConstants::QUICK_HARVEST_REQUIRED_STAMINA);
    EXPECT_EQ(world.Call(stamina).ResultCode, AcquireQuickHarvestRewardResultCode::NoQuickHarvestChancesLeft);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The request pretends to come five hours later while the world's clock stands still.
TEST(Harvest, TheDevelopersTwinHarvestsAsIfLaterAndPaysOnce) {
    GameWorld world;
    world.StartGuest();
    TEST_AcquireHarvestRewardRequest later;
    later.OffsetToFuture = TimeSpan::FromHours(5);
    const auto paid = world.Call(later);
    ASSERT_EQ(paid.ResultCode, AcquireHarvestRewardResultCode::Success);
    EXPECT_GT(paid.HarvestRewardGolds, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // The first call must count the harvest as collected up to the later moment. If it were marked
    // with the clock's own time, the same offset would pay five hours again.
    EXPECT_EQ(world.Call(later).HarvestRewardGolds, 0);
}

}  // namespace
}  // namespace Server

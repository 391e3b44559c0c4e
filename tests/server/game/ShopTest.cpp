/*
 * Sends shop purchases and sale starts as a guest player's requests through a GameWorld and checks
 * the result codes, the prices paid and the player's data. Each test builds its own GameWorld and
 * calls StartGuest before its first request, so no test depends on another's purchases.
 * EditStoredData or TEST_SetGameCurrenciesRequest puts gems, gold or stamina at an exact amount,
 * and world.Clock or a request's TestTime moves the time. The recurring comparison of CachedData
 * with StoredData catches a purchase that changes one of the two and not the other.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

// The new guest's own gems do not cover the price, so the first refusal needs no edit. After that,
// the 10000 gems have to outlast the day's chances, or the loop would end on the price and not on
// the limit.
TEST(Shops, StaminaCostsGemsUntilTheDaysChancesRunOut) {
    GameWorld world;
    world.StartGuest();
    BuyStaminaShopProductRequest buy;
    buy.StaminaShopProductId = StaminaShopProductId::ByGems;
    EXPECT_EQ(world.Call(buy).ResultCode, BuyStaminaShopProductResultCode::InsufficientGems);
    TEST_SetGameCurrenciesRequest rich;
    rich.FreeGem = 10000;
    rich.Stamina = 10;
    ASSERT_EQ(world.Call(rich).ResultCode, TEST_SetGameCurrenciesResultCode::Success);
    const auto& product = StaticDataRepository::Instance().Shops().GetStaminaShopProduct(StaminaShopProductId::ByGems);
    int bought = 0;
    // Any answer other than Success ends the loop. The exact totals below tie the four purchases
    // to the product: stamina is added on top of the 10 already held, and the gems fall by four
    // full prices.
    while (world.Call(buy).ResultCode == BuyStaminaShopProductResultCode::Success)
        ++bought;
    EXPECT_EQ(bought, 4);
    EXPECT_EQ(world.Client->UserGameData()->Stamina, 10 + 4 * product.Stamina);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, 10000 - 4 * product.RequiredGems);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // The request still carries Stamina = 10 from above, so the negative gem amount alone turns a
    // valid request into a Fail.
    rich.FreeGem = -1;
    EXPECT_EQ(world.Call(rich).ResultCode, TEST_SetGameCurrenciesResultCode::Fail);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Both packages cost 100 gems: 150 gems become 50 after the stamina, and 50 free plus 100 paid
// become 50 after the gold.
TEST(Shops, ConsumablePackagesRefillStaminaOrPayGoldForGems) {
    GameWorld world;
    world.StartGuest();
    const auto buy = [&](ConsumableProductId id) {
        BuyConsumableProductRequest request;
        request.ConsumableProductId = id;
        return world.Call(request).ResultCode;
    };
    world.EditStoredData([](UserGameData& data) {
        data.PaidGem = 0;
        data.FreeGem = 0;
    });
    // The guest has neither gems nor room for stamina here. The answer is FullOfProduct, so
    // fullness is tested before the price.
    EXPECT_EQ(buy(ConsumableProductId::StaminaPackage), BuyConsumableProductResultCode::FullOfProduct);
    EXPECT_EQ(buy(ConsumableProductId::GoldPackage), BuyConsumableProductResultCode::InsufficientGem);
    world.EditStoredData([](UserGameData& data) {
        data.FreeGem = 150;
        data.Stamina = 1;
        data.StaminaLastUsedAt = TestStart();
    });
    // Copied by value before any purchase succeeds: the refused gold package must leave exactly
    // this amount, and the paid one must add 10000 to it.
    const std::int64_t gold = world.Client->UserGameData()->Gold;
    EXPECT_EQ(buy(ConsumableProductId::StaminaPackage), BuyConsumableProductResultCode::Success);
    const UserGameData& data = *world.Client->UserGameData();
    EXPECT_EQ(data.Stamina, StaminaLogic::CalculateMaxStamina(data.Subscriptions, TestStart()));
    EXPECT_EQ(data.FreeGem, 50);
    EXPECT_EQ(buy(ConsumableProductId::GoldPackage), BuyConsumableProductResultCode::InsufficientGem);
    EXPECT_EQ(data.Gold, gold);
    // The 50 free gems left over are still there, so the balance is 150. Taking the free ones
    // first spends 50 free and 50 paid and leaves 50.
    world.EditStoredData([](UserGameData& stored) { stored.PaidGem = 100; });
    EXPECT_EQ(buy(ConsumableProductId::GoldPackage), BuyConsumableProductResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Gold, gold + 10000);
    EXPECT_EQ(world.Client->UserGameData()->GetTotalGemAmount(), 50);  // the free gems go first
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Shops, RocketFuelIsRefilledOnceADayByOneFuel) {
    GameWorld world;
    world.StartGuest();
    // An empty tank with a single chance lets one purchase show both rules: the tank gains 1, and
    // the next call finds no chance left. UpdatedAt is the world's current time, so that chance
    // belongs to today.
    world.EditStoredData([&](UserGameData& data) {
        data.RocketFuelData = {.RocketFuels = 0, .RemainingChancesToRefuel = 1, .UpdatedAt = world.Clock.UtcNow()};
    });
    EXPECT_EQ(world.Call(BuyRocketFuelShopProductRequest{}).ResultCode, BuyRocketFuelShopProductResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->RocketFuelData.RocketFuels, 1) << "one fuel, not a full tank";
    EXPECT_EQ(world.Call(BuyRocketFuelShopProductRequest{}).ResultCode,
              BuyRocketFuelShopProductResultCode::NoChancesRemaining);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Sale windows repeat every SalePeriod counted from OpeningDay, and each stays open for
// SaleDuration. A sale can start once per window.
TEST(Shops, ALimitedTimeSaleEndsInsideItsWindow) {
    GameWorld world;
    StartLimitedTimeIAPProductSaleRequest start;
    start.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DoNotGiveUp;
    const auto& product =
        StaticDataRepository::Instance().Shops().GetLimitedTimeIAPProduct(start.TargetLimitedTimeIAPProduct);
    // An hour into the first sale window after the test's start.
    const std::int64_t periods = (world.Clock.UtcNow() - product.OpeningDay).Ticks() / product.SalePeriod.Ticks() + 1;
    const DateTime windowStart = product.OpeningDay + TimeSpan(periods * product.SalePeriod.Ticks());
    // The clock moves before StartGuest, so the guest exists only from inside the window and all
    // of its requests fall there.
    world.Clock.Set(windowStart + TimeSpan::FromHours(1));
    world.StartGuest();
    const DateTime now = world.Clock.UtcNow();
    const auto started = world.Call(start);
    ASSERT_EQ(started.ResultCode, StartLimitedTimeIAPProductSaleResultCode::Success);
    const DateTime end = started.LimitedTimeIAPProductStatusData->EndOfSaleAt;
    EXPECT_GT(end, now);
    // A sale started part-way through a window may not outlast it, so its end is bounded by the
    // window's close and not by the moment it was started.
    EXPECT_LE(end, windowStart + product.SaleDuration);
    EXPECT_EQ(world.Call(start).ResultCode, StartLimitedTimeIAPProductSaleResultCode::SaleAlreadyStarted);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // Once it has ended, the same window does not start it again; the next period's does.
    TEST_StartLimitedTimeIAPProductSaleRequest later;
    later.TargetLimitedTimeIAPProduct = start.TargetLimitedTimeIAPProduct;
    // TestTime gives this request its own time while the world's clock stays where it is. Even at
    // the exact end of the sale, the earlier start still uses up the window.
    later.TestTime = end;
    EXPECT_EQ(world.Call(later).ResultCode, StartLimitedTimeIAPProductSaleResultCode::SaleAlreadyStarted);
    // One SalePeriod after this window's start is the first instant of the next one, and that
    // instant already counts as open.
    later.TestTime = windowStart + product.SalePeriod;
    EXPECT_EQ(world.Call(later).ResultCode, StartLimitedTimeIAPProductSaleResultCode::Success);
}

TEST(Shops, TheDailyShopRefillsAsTheScreenDoesThreeSecondsBeforeMidnight) {
    GameWorld world;
    world.StartGuest();
    BuyDailyShopProductRequest request;
    request.SlotNumber = 1;
    request.DailyShopProductId = DailyShopProductId::FreeGem;
    // Slot 1 has two chances a day, and both are spent here so that only a refill can make the
    // later purchase succeed.
    for (int chance = 0; chance < 2; ++chance)
        ASSERT_EQ(world.Call(request).ResultCode, BuyDailyShopProductResultCode::Success);
    const DateTime midnight = world.Clock.UtcNow().Date().AddDays(1);
    // The two clock steps land on either side of the refill. At 23:59:56 the slot is still empty;
    // two seconds later, at 23:59:58, it sells again although the date has not changed.
    world.Clock.Advance(midnight - world.Clock.UtcNow() - TimeSpan::FromSeconds(4));
    EXPECT_EQ(world.CallRefused(request), BuyDailyShopProductResultCode::NoChanceLeft);
    world.Clock.Advance(TimeSpan::FromSeconds(2));
    ASSERT_EQ(world.Call(request).ResultCode, BuyDailyShopProductResultCode::Success);
    // The refill restores both chances and the purchase just made took one, so 2 - 1 = 1 is left.
    EXPECT_EQ(world.Client->UserGameData()->DailyShopStatusData.GetLeftChance(1), 1);
}

TEST(Shops, TheDailyShopSellsTheDaysProductsWithTheFirstChancesFree) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) {
        data.FreeGem = 0;
        data.PaidGem = 0;
        data.Gold = 0;
    });
    // The test starts on a Monday.
    const auto buy = [&](int slot, DailyShopProductId product) {
        BuyDailyShopProductRequest request;
        request.SlotNumber = slot;
        request.DailyShopProductId = product;
        // The whole response is returned, not just its code, because several checks below read the
        // resulting gems and gold from it.
        return world.Call(request);
    };
    // A product is accepted only in a slot that offers it that day. FreeGem is sold in slot 1 and
    // HeroElement in slot 3, so each is refused elsewhere for its product, before chances or price
    // matter.
    EXPECT_EQ(buy(7, DailyShopProductId::FreeGem).ResultCode, BuyDailyShopProductResultCode::InvalidProductId);
    EXPECT_EQ(buy(1, DailyShopProductId::HeroElement).ResultCode, BuyDailyShopProductResultCode::InvalidProductId);
    for (int chance = 0; chance < 2; ++chance) {
        const auto gem = buy(1, DailyShopProductId::FreeGem);
        // The ASSERT leaves the test on a refusal, before the gem amount is dereferenced on the
        // next line.
        ASSERT_EQ(gem.ResultCode, BuyDailyShopProductResultCode::Success);
        EXPECT_GT(*gem.ResultFreeGem, 0);
    }
    EXPECT_EQ(buy(1, DailyShopProductId::FreeGem).ResultCode, BuyDailyShopProductResultCode::NoChanceLeft);

    EXPECT_EQ(buy(3, DailyShopProductId::HeroElement).ResultCode, BuyDailyShopProductResultCode::InsufficientGold);
    // The hero element costs 5000 gold, so this is exactly enough and the purchase leaves 0.
    world.EditStoredData([](UserGameData& data) { data.Gold = 5000; });
    const std::int64_t elements = world.Client->UserGameData()->HeroElement;
    const auto element = buy(3, DailyShopProductId::HeroElement);
    ASSERT_EQ(element.ResultCode, BuyDailyShopProductResultCode::Success);
    EXPECT_EQ(element.ResultGold, 0);
    EXPECT_GT(world.Client->UserGameData()->HeroElement, elements);

    // The star candies grow dearer as the slot's chances go.
    ASSERT_EQ(buy(2, DailyShopProductId::FirstStarCandy).ResultCode, BuyDailyShopProductResultCode::Success);
    // Buying the first candy puts the second in its place. The same request is now refused for its
    // product, although the slot still has chances.
    EXPECT_EQ(buy(2, DailyShopProductId::FirstStarCandy).ResultCode, BuyDailyShopProductResultCode::InvalidProductId);
    // The second candy costs 40 gems. 39 free gems fall one short; the single paid gem added below
    // makes 39 + 1 = 40, so the two kinds are summed for the price and both end at 0.
    world.EditStoredData([](UserGameData& data) {
        data.FreeGem = 39;
        data.PaidGem = 0;
    });
    EXPECT_EQ(buy(2, DailyShopProductId::SecondStarCandy).ResultCode, BuyDailyShopProductResultCode::InsufficientGem);
    world.EditStoredData([](UserGameData& data) { data.PaidGem = 1; });
    const auto candy = buy(2, DailyShopProductId::SecondStarCandy);
    ASSERT_EQ(candy.ResultCode, BuyDailyShopProductResultCode::Success);
    EXPECT_EQ(candy.ResultFreeGem, 0);
    EXPECT_EQ(candy.ResultPaidGem, 0);
    // The slot began with four chances, and the two candies took two of them.
    EXPECT_EQ(world.Client->UserGameData()->DailyShopStatusData.GetLeftChance(2), 2);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Shops, TheGoldShopPaysHoursOfHarvestAtRisingPrices) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) {
        data.FreeGem = 0;
        data.PaidGem = 0;
    });
    const std::int64_t gold = world.Client->UserGameData()->Gold;
    BuyGoldShopProductRequest request;
    request.GoldShopProductId = GoldShopProductId::FreeGold;
    const auto free = world.Call(request);
    ASSERT_EQ(free.ResultCode, BuyGoldShopProductResultCode::Success);
    EXPECT_GT(*free.RewardGolds, 0);
    EXPECT_EQ(free.ResultGolds, gold + *free.RewardGolds);
    // Once more for an advert, then no more that day.
    const auto advert = world.Call(request);
    ASSERT_EQ(advert.ResultCode, BuyGoldShopProductResultCode::Success);
    // The advert pays the same reward as the free claim, so the gold now stands two rewards above
    // where it started.
    EXPECT_EQ(advert.ResultGolds, gold + 2 * *free.RewardGolds);
    EXPECT_EQ(world.CallRefused(request), BuyGoldShopProductResultCode::NoRemainingChances);
    request.GoldShopProductId = GoldShopProductId::SmallGold;
    EXPECT_EQ(world.Call(request).ResultCode, BuyGoldShopProductResultCode::InsufficientGems);
    // SmallGold costs 30 gems the first time and 60 the second, so 90 gems become 60 and then 0.
    // Its first purchase pays twice the free reward.
    world.EditStoredData([](UserGameData& data) { data.FreeGem = 30 + 60; });
    const auto first = world.Call(request);
    ASSERT_EQ(first.ResultCode, BuyGoldShopProductResultCode::Success);
    EXPECT_EQ(first.RewardGolds, 2 * *free.RewardGolds);
    EXPECT_EQ(first.ResultFreeGems, 60);
    EXPECT_EQ(world.Call(request).ResultFreeGems, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // A new day gives the chances back.
    world.Clock.Advance(TimeSpan::FromDays(1));
    request.GoldShopProductId = GoldShopProductId::FreeGold;
    EXPECT_EQ(world.Call(request).ResultCode, BuyGoldShopProductResultCode::Success);
}

// The offer costs 300 gems. The guest holds 299 until the last step before buying, so each earlier
// refusal shows which condition is tested before the price.
TEST(Shops, AStartedGemOfferIsBoughtOnceBeforeItsSaleEnds) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) {
        data.FreeGem = 299;
        data.PaidGem = 0;
    });
    PurchaseLimitedTimeIAPProductByGemRequest buy;
    buy.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::AlphaPowerUp;
    using Code = PurchaseLimitedTimeIAPProductByGemResultCode;
    EXPECT_EQ(world.Call(buy).ResultCode, Code::SaleNotStarted);
    StartLimitedTimeIAPProductSaleRequest start;
    start.TargetLimitedTimeIAPProduct = buy.TargetLimitedTimeIAPProduct;
    const auto started = world.Call(start);
    ASSERT_EQ(started.ResultCode, StartLimitedTimeIAPProductSaleResultCode::Success);
    TEST_PurchaseLimitedTimeIAPProductByGemRequest late;
    late.TargetLimitedTimeIAPProduct = buy.TargetLimitedTimeIAPProduct;
    // The end of the sale is already too late to buy. SaleEnded is answered although the gems are
    // also short, and since only this request carries the late time, the sale is still running for
    // the calls that follow.
    late.TestTime = started.LimitedTimeIAPProductStatusData->EndOfSaleAt;
    EXPECT_EQ(world.Call(late).ResultCode, Code::SaleEnded);
    EXPECT_EQ(world.Call(buy).ResultCode, Code::NotEnoughGem);
    // 299 free and 1 paid gem meet the price of 300 exactly, which is why both balances must come
    // back as 0.
    world.EditStoredData([](UserGameData& data) { data.PaidGem = 1; });
    const auto bought = world.Call(buy);
    ASSERT_EQ(bought.ResultCode, Code::Success);
    EXPECT_EQ(bought.ResultFreeGems, 0);
    EXPECT_EQ(bought.ResultPaidGems, 0);
    EXPECT_TRUE(world.Client->UserGameData()
                    ->LimitedTimeIAPProductStatusesData.At(LimitedTimeIAPProductId::AlphaPowerUp)
                    .HasPurchased);
    // A new player meets Alpha only in chapter 3: the offer's 30 pieces bring the hero rather than vanish.
    ASSERT_TRUE(bought.AcquiredItemWrapper);
    EXPECT_THAT(bought.AcquiredItemWrapper->AcquiredHeroes, testing::ElementsAre(HeroType::Alpha));
    EXPECT_EQ(bought.AcquiredItemWrapper->PromotedHeroes.GetOr(HeroType::Alpha), 30);
    // The heroes are counted by their HeroType and not looked up by key, so a second Alpha under
    // another key would show as 2.
    const auto alphas = std::ranges::count_if(world.Client->UserGameData()->Heroes, [](const auto& entry) {
        return entry.second.HeroType == HeroType::Alpha;
    });
    EXPECT_EQ(alphas, 1);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.Call(buy).ResultCode, Code::AlreadyPurchased);
    // This offer is not sold for gems. Its sale was never started here either, yet the answer
    // names the sale type, so that is tested before the sale's status.
    buy.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DoNotGiveUp;
    EXPECT_EQ(world.Call(buy).ResultCode, Code::InvalidProductSaleType);
}

// The free package can be taken once a day, and a day later the same request succeeds again.
TEST(Shops, APeriodicProductIsSoldForGemsAsOftenAsItsPeriodAllows) {
    GameWorld world;
    world.StartGuest();
    PurchasePeriodicProductByGemRequest buy;
    buy.TargetPeriodicProductId = PeriodicProductId::Ostrel_Package_Free;
    using Code = PurchasePeriodicProductByGemResultCode;
    const auto bought = world.Call(buy);
    ASSERT_EQ(bought.ResultCode, Code::Success);
    EXPECT_EQ(bought.PurchaseCount, 1);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.Call(buy).ResultCode, Code::NoRemainingPurchaseChance);
    world.Clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(world.Call(buy).ResultCode, Code::Success);
    // Level1 is not sold through the gem request, so it is refused for its sale type, and the data
    // must still agree after that refusal.
    buy.TargetPeriodicProductId = PeriodicProductId::Ostrel_Package_Level1;
    EXPECT_EQ(world.Call(buy).ResultCode, Code::InvalidProductSaleType);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Shops, TheSaleTwinStartsASaleAtTheTimeGiven) {
    GameWorld world;
    world.StartGuest();
    TEST_StartLimitedTimeIAPProductSaleRequest start;
    start.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DoNotGiveUp;
    // Half an hour ahead of the clock, so the end of the sale must be later than the time given in
    // the request and not merely later than the world's own time.
    start.TestTime = world.Clock.UtcNow().AddMinutes(30);
    const auto started = world.Call(start);
    ASSERT_EQ(started.ResultCode, StartLimitedTimeIAPProductSaleResultCode::Success);
    EXPECT_GT(started.LimitedTimeIAPProductStatusData->EndOfSaleAt, start.TestTime);
    EXPECT_EQ(world.CallRefused(start), StartLimitedTimeIAPProductSaleResultCode::SaleAlreadyStarted);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

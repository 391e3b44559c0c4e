#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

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
    while (world.Call(buy).ResultCode == BuyStaminaShopProductResultCode::Success)
        ++bought;
    EXPECT_EQ(bought, 4);
    EXPECT_EQ(world.Client->UserGameData()->Stamina, 10 + 4 * product.Stamina);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, 10000 - 4 * product.RequiredGems);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    rich.FreeGem = -1;
    EXPECT_EQ(world.Call(rich).ResultCode, TEST_SetGameCurrenciesResultCode::Fail);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Shops, RocketFuelIsRefilledOnceADay) {
    GameWorld world;
    world.StartGuest();
    EXPECT_EQ(world.Call(BuyRocketFuelShopProductRequest{}).ResultCode, BuyRocketFuelShopProductResultCode::Success);
    EXPECT_EQ(world.Call(BuyRocketFuelShopProductRequest{}).ResultCode,
              BuyRocketFuelShopProductResultCode::NoChancesRemaining);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Shops, ALimitedTimeSaleEndsInsideItsWindow) {
    GameWorld world;
    world.StartGuest();
    StartLimitedTimeIAPProductSaleRequest start;
    start.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DoNotGiveUp;
    const auto& product =
        StaticDataRepository::Instance().Shops().GetLimitedTimeIAPProduct(start.TargetLimitedTimeIAPProduct);
    const DateTime now = world.Clock.UtcNow();
    const auto started = world.Call(start);
    const std::int64_t periods = (now - product.OpeningDay).Ticks() / product.SalePeriod.Ticks();
    const DateTime windowStart = product.OpeningDay + TimeSpan(periods * product.SalePeriod.Ticks());
    ASSERT_LT(now, windowStart + product.SaleDuration) << "the test day lies inside a sale window";
    ASSERT_EQ(started.ResultCode, StartLimitedTimeIAPProductSaleResultCode::Success);
    const DateTime end = started.LimitedTimeIAPProductStatusData->EndOfSaleAt;
    EXPECT_GT(end, now);
    EXPECT_LE(end, windowStart + product.SaleDuration);
    EXPECT_EQ(world.Call(start).ResultCode, StartLimitedTimeIAPProductSaleResultCode::SaleAlreadyStarted);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

/*
 * Delivers store products to a guest player by their product ids and checks what is paid out, how
 * often each may be bought and when it is on sale. Buying builds the request, and the tests pass
 * it to Call where delivery is expected and to CallRefused where a refusal code is. Each purchase
 * is recorded in the player's data, and buying again reads that record, so the order of the calls
 * matters within a test. The last test checks which server settings allow deliveries at all.
 */
#include <gmock/gmock.h>

#include "server/game/shop/StandInStore.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/protocols/StoreOperations.h"
#include "shared/user_data/EquipmentData.h"

namespace Server {
namespace {

using Code = DeliverStorePurchaseResultCode;

// Takes the id by value and moves it into the request, so string literals and variables can both
// be passed. Nothing but the product id is set.
DeliverStorePurchaseRequest Buying(std::string productId) {
    DeliverStorePurchaseRequest request;
    request.PlatformProductId = std::move(productId);
    return request;
}

TEST(Store, AGemProductPaysDoubleOnlyTheFirstTime) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) {
        data.PaidGem = 0;
        data.FreeGem = 0;
    });
    // 500 paid and 50 free gems, and as much again the first time.
    const auto first = world.Call(Buying("vexel.gem_500"));
    ASSERT_EQ(first.ResultCode, Code::Success);
    EXPECT_EQ(world.Client->UserGameData()->PaidGem, 500);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, 600);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    ASSERT_EQ(world.Call(Buying("vexel.gem_500")).ResultCode, Code::Success);
    EXPECT_EQ(world.Client->UserGameData()->PaidGem, 1000);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, 650);
    EXPECT_TRUE(world.Client->UserGameData()->BonusReceivedGemIAPProducts.contains(GemIAPProductId::gem_500));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Store, ALevelUpPackageIsSoldOnceAndOnlyFromTheChapterBeforeIt) {
    GameWorld world;
    world.StartGuest();
    // With chapter 1 as the highest cleared, the package for chapter 2 is on sale and the one for
    // chapter 3 is not. The purchase is recorded under its chapter number, 2, and that makes the
    // repeat a refusal.
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 1; });
    EXPECT_EQ(world.CallRefused(Buying("vexel.level3_package")), Code::NotOnSale);
    const auto bought = world.Call(Buying("vexel.level2_package"));
    ASSERT_EQ(bought.ResultCode, Code::Success);
    EXPECT_TRUE(bought.AcquiredItemWrapper.has_value());
    EXPECT_TRUE(world.Client->UserGameData()->PurchasedLevelUpPackageChapterNumbers.contains(2));
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.CallRefused(Buying("vexel.level2_package")), Code::AlreadyPurchased);
}

// Cindergrave's fifth package, 20 cards of each board and 980 gems, is sold once for good.
TEST(Store, AnEventPackageIsDeliveredUpToItsPurchasesAndCounted) {
    GameWorld world;
    world.StartGuest();
    const auto bought = world.Call(Buying("vexel.cindergrave_package_5"));
    ASSERT_EQ(bought.ResultCode, Code::Success);
    const UserGameData& data = *world.Client->UserGameData();
    // One package pays both boards in full, 20 each, rather than splitting 20 between them.
    EXPECT_EQ(data.DiceBoardGameDatas.At("CindergraveA").AvailableDices, 20);
    EXPECT_EQ(data.DiceBoardGameDatas.At("CindergraveB").AvailableDices, 20);
    // The count is kept per product. At 1 this package has reached its limit, so the next purchase
    // is refused.
    EXPECT_EQ(data.PeriodicProductStatusData.PurchaseCounts.At(PeriodicProductId::Cindergrave_Package_Level5), 1);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.CallRefused(Buying("vexel.cindergrave_package_5")), Code::AlreadyPurchased);
}

TEST(Store, ALimitedTimeOfferIsDeliveredOnlyWhileItsSaleRuns) {
    GameWorld world;
    world.StartGuest();
    // The same product id meets three answers in turn: NotOnSale before the sale starts, Success
    // while it runs, and AlreadyPurchased once HasPurchased is set.
    EXPECT_EQ(world.CallRefused(Buying("vexel.do_not_give_up")), Code::NotOnSale);
    StartLimitedTimeIAPProductSaleRequest start;
    start.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DoNotGiveUp;
    ASSERT_EQ(world.Call(start).ResultCode, StartLimitedTimeIAPProductSaleResultCode::Success);
    ASSERT_EQ(world.Call(Buying("vexel.do_not_give_up")).ResultCode, Code::Success);
    EXPECT_TRUE(world.Client->UserGameData()
                    ->LimitedTimeIAPProductStatusesData.Find(LimitedTimeIAPProductId::DoNotGiveUp)
                    ->HasPurchased);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.CallRefused(Buying("vexel.do_not_give_up")), Code::AlreadyPurchased);
}

TEST(Store, AStoreSubscriptionStartsItsDaysAndIsNotSoldAgainWhileFarFromItsEnd) {
    // std::pair deduces const char* from both literals despite their different lengths, so the two
    // pairs have one type and can share the list.
    for (const auto& [product, id] :
         {std::pair{"vexel.vip", SubscriptionId::Monthly_Gem_VIP},
          std::pair{"vexel.star_candy_subscription", SubscriptionId::StarCandySubscription}}) {
        // A fresh world for each product keeps the first subscription from affecting the second.
        GameWorld world;
        world.StartGuest();
        ASSERT_EQ(world.Call(Buying(product)).ResultCode, Code::Success) << product;
        const SubscriptionStatusData* status = world.Client->UserGameData()->Subscriptions.Find(id);
        ASSERT_NE(status, nullptr) << product;
        EXPECT_TRUE(status->IsActivated(world.Clock.UtcNow())) << product;
        EXPECT_EQ(world.CachedData(), world.StoredData()) << product;
        // The subscription has only just begun, so its end is far off and a renewal is refused.
        EXPECT_EQ(world.CallRefused(Buying(product)), Code::AlreadyPurchased) << product;
        // The day of purchase already counts: one daily reward is waiting, and the claim below
        // collects it without moving the clock.
        EXPECT_EQ(status->GetAvailableDailyRewardsCount(world.Clock.UtcNow()), 1) << product;
        AcquireSubscriptionDailyRewardRequest claim;
        claim.SubscriptionId = id;
        EXPECT_EQ(world.Call(claim).ResultCode, AcquireSubscriptionDailyRewardResultCode::Success) << product;
    }
}

// A space-coin package sells once in each period of the exchange shop, after the shop's own reset for that period.
TEST(Store, ASpaceCoinPackageIsSoldOncePerShopPeriod) {
    GameWorld world;
    world.StartGuest();
    // A new guest's exchange shop has no running period yet, so the package is not on sale until
    // the reset request has opened one.
    EXPECT_EQ(world.CallRefused(Buying("vexel.space_coin_2")), Code::NotOnSale);
    ASSERT_EQ(world.Call(ResetSpaceCoinExchangeShopStatusRequest{}).ResultCode,
              ResetSpaceCoinExchangeShopStatusResultCode::Success);
    // Sums over all valid slots, because the slots that the boxes pay into are not known
    // beforehand.
    const auto elements = [](const UserGameData& data) {
        std::int64_t total = 0;
        for (const EquipmentSlot slot : EquipmentMaterialsData::VALID_EQUIPMENT_SLOTS)
            total += data.GetEquipmentElementAmount(slot);
        return total;
    };
    const std::int64_t coins = world.Client->UserGameData()->PermanentSpaceCoin;
    // Both starting amounts are copied before the purchase, so the checks below compare against
    // the old values.
    const std::int64_t elementsBefore = elements(*world.Client->UserGameData());
    const auto bought = world.Call(Buying("vexel.space_coin_2"));
    ASSERT_EQ(bought.ResultCode, Code::Success);
    const UserGameData& data = *world.Client->UserGameData();
    // ElementsAre demands exactly this one entry, so the purchase must be recorded once and mark
    // no other package as bought.
    EXPECT_THAT(data.SpaceCoinExchangeShopStatusData.PurchasedSpaceCoinPackages,
                testing::ElementsAre(SpaceCoinPackageIAPProductId::SpaceCoinPackage_Level2));
    EXPECT_GT(data.PermanentSpaceCoin, coins);
    // Its two boxes of equipment elements come opened, a handful of 5 or a stack of 20 each, as the answer shows.
    ASSERT_TRUE(bought.AcquiredItemWrapper.has_value());
    std::int64_t shown = 0;
    for (const auto& [slot, amount] : bought.AcquiredItemWrapper->AcquiredEquipmentElements)
        shown += amount;
    EXPECT_EQ(elements(data) - elementsBefore, shown);
    // The two boxes are opened separately, which allows three totals: 5 + 5 = 10, 5 + 20 = 25 and
    // 20 + 20 = 40.
    EXPECT_TRUE(shown == 10 || shown == 25 || shown == 40) << shown;
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.CallRefused(Buying("vexel.space_coin_2")), Code::AlreadyPurchased);
    // The limit is held per package, so a different one can still be bought in the same period.
    ASSERT_EQ(world.Call(Buying("vexel.space_coin_3")).ResultCode, Code::Success);
}

TEST(Store, AProductTheStoreDoesNotKnowChangesNothing) {
    GameWorld world;
    world.StartGuest();
    // A gem-priced offer is no store product.
    for (const char* id : {"vexel.nothing", "", "AlphaPowerUp"})
        EXPECT_EQ(world.CallRefused(Buying(id)), Code::UnknownProduct) << id;
}

// Anyone who reaches the server could call the delivery and be paid for nothing.
TEST(Store, OnlyAServerThatThisMachineAloneReachesDeliversUnlessToldTo) {
    const struct {
        const char* Ip;
        bool IsToldTo;
        bool Serves;
    } cases[] = {
        {"127.0.0.1", false, true},
        {"127.4.5.6", false, true},
        {"::1", false, true},
        {"localhost", false, true},
        {"::ffff:127.0.0.1", false, true},
        {"0.0.0.0", false, false},
        {"192.168.1.20", false, false},
        {"::", false, false},
        {"128.0.0.1", false, false},
        {"", false, false},
        {"0.0.0.0", true, true},
        {"10.1.2.3", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServesStandInStore(c.Ip, c.IsToldTo), c.Serves) << c.Ip << " " << c.IsToldTo;

    GameWorld world;
    world.StartGuest();
    // Both servers get the same path and body, so the difference between 404 and 200 comes from
    // the servers and not from the request.
    const std::string body = ToJsonText(Buying("vexel.gem_500"));
    // This server borrows the world's clock and log through pointers. It is declared after the
    // world and so destroyed before it, which keeps both pointers valid.
    GameServer reached(
        GameServerSettings{.ServesStandInStore = false, .Clock = &world.Clock, .Logger = &world.ServerLog});
    EXPECT_EQ(reached.Handle("POST", DeliverStorePurchaseRequest::Path, body).Status, 404);
    EXPECT_EQ(world.Game->Handle("POST", DeliverStorePurchaseRequest::Path, body).Status, 200);
}

}  // namespace
}  // namespace Server

/*
 * Checks the process-wide store service: the prices and titles it knows, the sheet it shows before
 * a purchase, and that it covers the products named by the static data. The tests share one
 * service instance, so whatever a test sets on it has to be taken off again before the test ends.
 */
#include <gtest/gtest.h>

#include "client/foundation/support/FoundationTest.h"
#include "client/services/StoreService.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

TEST(StoreService, NamesItsPricesInDollarsAndNothingForWhatItDoesNotSell) {
    const StoreService& store = StoreService::Instance();
    ASSERT_TRUE(store.HasInitialized());
    EXPECT_EQ(store.GetLocalizedPriceString("vexel.gem_500"), "$4.99");
    EXPECT_EQ(store.GetLocalizedPriceString("vexel.gem_14000"), "$99.99");
    // 4.99 twice is 9.98, up to two digits 10.
    EXPECT_EQ(store.GenerateLocalizedOriginalPriceString("vexel.level5_package", 2), "$10");
    EXPECT_EQ(store.GetLocalizedPriceString("vexel.nothing"), "");
    EXPECT_EQ(store.GenerateLocalizedOriginalPriceString("", 2), "");
}

// The sheet shows the product's title and price before any money moves. A cancel reaches the buyer as a purchase that
// did not go through, and the product can be bought again at once.
TEST(StoreService, AsksOnItsSheetFirstAndReportsACancelToTheBuyer) {
    HeadlessFoundation foundation;
    StoreService& store = StoreService::Instance();
    std::vector<std::string> shown;
    // The sheet answers no before it returns, so each purchase is over by the time buy() comes
    // back and no frames need to run.
    store.SetPurchaseSheet([&](const std::string& title, const std::string& price, std::function<void(bool)> onAnswer) {
        shown.push_back(title + " " + price);
        onAnswer(false);
    });
    std::vector<DeliverStorePurchaseResultCode> results;
    const auto buy = [&] {
        store.Purchase("vexel.gem_500", [&](DeliverStorePurchaseResultCode code) { results.push_back(code); });
    };
    buy();
    // The second purchase reaches the sheet only if the first is no longer pending, which is why
    // both lists below must hold two entries.
    buy();
    // The sheet refers to the local list of shown lines, and the service outlives this test. Left
    // in place, it would write to a list that is gone at the next purchase.
    store.SetPurchaseSheet(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"500 Gems $4.99", "500 Gems $4.99"}));
    EXPECT_EQ(results,
              (std::vector{DeliverStorePurchaseResultCode::Cancelled, DeliverStorePurchaseResultCode::Cancelled}))
        << "the first cancel ended its purchase";
    EXPECT_EQ(store.TitleOf("vexel.nothing"), "");
    // A cancel is an ordinary answer, so it must not be logged as an error.
    EXPECT_EQ(foundation.Logger.Errors(), std::vector<std::string>{});
}

TEST(StoreService, PricesEveryProductThatTheShopsSellInTheStore) {
    const StoreService& store = StoreService::Instance();
    const StaticDataRepository& data = SampleData();
    const auto& shops = data.Shops();
    std::vector<std::string> ids;
    for (GemIAPProductId id : EnumValues<GemIAPProductId>())
        ids.push_back(shops.GetGemIAPProduct(id).PlatformProductId);
    for (const SpecialOfferIAPProductStaticData* package : shops.GetAllLevelUpPackages())
        ids.push_back(package->PlatformProductId);
    // A subscription may have no row, or be sold by other means than an in-app purchase. Both are
    // skipped, since only ByIAP rows have to name a product of the store.
    for (SubscriptionId id : EnumValues<SubscriptionId>())
        if (const auto* row = data.SubscriptionRewards().Find(id);
            row && row->ProductSaleType == ProductSaleType::ByIAP)
            ids.push_back(row->IAPProductId);
    // Without a lower bound, an empty or shortened list would let the loop below pass while
    // checking little or nothing.
    ASSERT_GE(ids.size(), 18u);
    for (const std::string& id : ids) {
        EXPECT_NE(store.GetLocalizedPriceString(id), "") << id;
        EXPECT_NE(store.TitleOf(id), "") << id;
    }
}

}  // namespace
}  // namespace Vexel

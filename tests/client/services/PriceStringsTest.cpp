/*
 * Checks how a product's price becomes text and how a higher original price is worked out from it.
 * A store backed by a plain map supplies the prices, so the tests need neither a client nor a
 * running platform.
 */
#include <gtest/gtest.h>

#include <map>

#include "client/services/PriceStrings.h"
#include "engine/platform/Platform.h"

namespace Vexel {
namespace {

struct PricedStore final : IStore {
    void RequestReview(OnResult) override {}
    void LaunchReview(OnResult) override {}
    std::optional<StorePrice> PriceOf(const std::string& productId) const override {
        const auto found = Prices.find(productId);
        return found == Prices.end() ? std::nullopt : std::optional(found->second);
    }
    void Purchase(const std::string&, OnResult) override {}

    std::map<std::string, StorePrice> Prices;
};

TEST(PriceStrings, PutsTheCurrencyBeforeAnAmountWithGroupsAndAtMostTwoDecimals) {
    PricedStore store;
    // Decimals are not padded, so 1234.5 keeps one, and .125 rounds up to .13. Whether a space
    // follows the currency depends on the currency: INR and TWD have one, EUR does not.
    const struct {
        StorePrice Price;
        std::string Expected;
    } cases[] = {
        {{.Amount = 1234.5, .Currency = "USD"}, "$1,234.5"},
        {{.Amount = 1200, .Currency = "KRW"}, "₩1,200"},
        {{.Amount = 99, .Currency = "INR"}, "INR 99"},
        {{.Amount = 4.99, .Currency = "EUR"}, "EUR4.99"},
        {{.Amount = 1234567.125, .Currency = "TWD"}, "TWD 1,234,567.13"},
    };
    for (const auto& c : cases) {
        // Each row reprices the same product, so a price remembered from an earlier call would
        // fail the next row.
        store.Prices["gems"] = c.Price;
        EXPECT_EQ(PriceStrings::GetLocalizedPriceString(store, "gems"), c.Expected);
    }
    EXPECT_EQ(PriceStrings::GetLocalizedPriceString(store, "unknown"), "");
    EXPECT_EQ(PriceStrings::GenerateLocalizedOriginalPriceString(store, "unknown", 2), "");
}

TEST(PriceStrings, RoundsTheOriginalPriceUpToTwoDigitsAndThenToAWholeNumber) {
    // 9.99 times 2 is 19.98, which rounds up to 20 at two digits.
    EXPECT_FLOAT_EQ(PriceStrings::CalculateOriginalPrice(9.99f, 2), 20);
    EXPECT_FLOAT_EQ(PriceStrings::CalculateOriginalPrice(1234.5f, 1), 1300);
    EXPECT_FLOAT_EQ(PriceStrings::CalculateOriginalPrice(100, 1), 100);
    // 0.5 already fits in two digits, so it is the whole-number step that lifts it to 1.
    EXPECT_FLOAT_EQ(PriceStrings::CalculateOriginalPrice(0.5f, 1), 1);

    PricedStore store;
    store.Prices["pass"] = {.Amount = 12345, .Currency = "KRW"};
    // 12345 times 3 is 37035, and rounding up at the second digit gives 38000.
    EXPECT_EQ(PriceStrings::GenerateLocalizedOriginalPriceString(store, "pass", 3), "₩38,000");
}

}  // namespace
}  // namespace Vexel

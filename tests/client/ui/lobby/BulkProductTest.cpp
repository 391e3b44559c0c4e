/*
 * Checks what the shop's bulk products show: openings left to a guaranteed prize, time left in a
 * sale, prices within the player's gems and the rate-ups open so far. The first two tests call
 * static functions of the button with plain values. The others open a lobby for a made-up player,
 * go to the shop page and read its widgets.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ShopPage.h"

namespace Vexel {
namespace {

using namespace Shared;

class BulkProductTest : public LobbyFixture {
protected:
    BulkProductTest() {
        RegisterShopFeature(Features, Resources);
        // The time is set by hand, so nothing the shop derives from this clock depends on the day
        // the tests run.
        Services.Clock = &Clock;
    }

    ShopPage& Shop(const UserGameData& data) {
        OpenLobby(data).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        return *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage));
    }

    ManualClock Clock{DateTime(2026, 12, 29, 10, 0, 0)};
};

TEST_F(BulkProductTest, AGuaranteedPrizeIsNeverLessThanOneOpeningAway) {
    const struct {
        int Limit;
        // Left is the limit less the failures, but at least 1: 100 - 140 gives 1 instead of -40.
        std::int64_t Failures, Left;
    } cases[] = {{100, 0, 100}, {100, 99, 1}, {100, 100, 1}, {100, 140, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PackageShopBulkProductButton::RemainingUntilGuaranteed(c.Limit, c.Failures), c.Left)
            << c.Failures << " of " << c.Limit;
}

TEST_F(BulkProductTest, TheSaleCountsDownInDaysThenHoursAndStopsAtZero) {
    const DateTime now(2026, 12, 29, 10, 0, 0);
    const struct {
        // 25.5 hours show as 1 day and 1 hour, with the half hour dropped. 23 * 60 + 59 minutes
        // fall one short of a day and take the hour form.
        TimeSpan Left;
        std::string Shown;
    } cases[] = {
        {TimeSpan::FromHours(25.5), Localize("UI_LEFT_TIME_DAYS_HOURS", 1, 1)},
        {TimeSpan::FromMinutes(23 * 60 + 59), Localize("UI_LEFT_TIME_HOURS_MINUTES", 23, 59)},
        {TimeSpan::FromHours(-2), Localize("UI_LEFT_TIME_HOURS_MINUTES", 0, 0)},  // ended, not negative
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageShopBulkProductButton::RemainingTimeText(now + c.Left, now), c.Shown);
}

TEST_F(BulkProductTest, PityLabelsCountTheOpeningsLeftAndPricesFollowTheGems) {
    UserGameData data = Player(4);
    data.FreeGem = 900;
    // Only the epic count is set: 30 - 12 leaves 18 openings for that label, while the special one
    // keeps its full 80.
    data.PackageFailureStatuses.push_back(
        {.ProductId = PackageShopProductId::LegendarySupplyBox, .EpicEquipmentFailureCount = 12});
    PackageShopBulkProductButton& box = Shop(data)._legendaryPackageShopProducts->LegendarySupplyBox();
    // The legendary box guarantees an A piece in 30 openings and a special one in 80.
    EXPECT_EQ(box._epicEquipmentFailureLimiterDescriptionText->Text(),
              Localize("UI_SHOP_EPIC_EQUIPMENT_FAILURE_LIMITER_DESCRIPTION", 18));
    EXPECT_EQ(box._specialEquipmentFailureLimiterDescriptionText->Text(),
              Localize("UI_SHOP_SPECIAL_EQUIPMENT_FAILURE_LIMITER_DESCRIPTION", 80));
    EXPECT_FALSE(box._disguiseKitFailureLimiterDescriptionText->IsActive()) << "the box has no kit to guarantee";
    EXPECT_TRUE(box._buyButton->Interactable()) << "900 gems buy one";
    EXPECT_FALSE(box.Buy10Button().Interactable());
    // Red marks the price of ten, which 900 gems do not cover.
    EXPECT_EQ(box._buy10ButtonPriceText->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(BulkProductTest, RateUpsWaitForTheirChapter) {
    // The special-hero rate-up opens after chapter 1, the others after 2 or later.
    ShopPage& early = Shop(Player(1));
    std::vector<std::string> listed;
    for (const auto* product : early._rateUpPackageShopProducts->_products)
        listed.push_back(product->Name());
    // The whole list is compared, so a rate-up listed before its chapter fails the test as much as
    // a missing one.
    EXPECT_EQ(listed, std::vector<std::string>{"_SpecialCharacterRateUp_01"});
    EXPECT_TRUE(early._rateUpPackageShopProducts->IsActive());
}

}  // namespace
}  // namespace Vexel

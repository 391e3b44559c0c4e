/*
 * Opens the lobby's shop page under a clock set by hand and checks when the space defence banner
 * shows and how it words the time left in the running exchange period. The first test reads the
 * banner widgets, and the second calls the banner's static text function directly with chosen
 * moments. Both look up the running period in the static data, so the expected texts follow the
 * shop's own schedule.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

class SpaceDefenceShopBannerTest : public LobbyFixture {
protected:
    SpaceDefenceShopBannerTest() {
        RegisterShopFeature(Features, Resources);
        Services.Clock = &Clock;
    }

    // Steps once after the page change and before reading the banner. The reference belongs to the
    // open lobby, so take a new one after DestroyLobby.
    SpaceDefenceShopGoGroup& Banner(const UserGameData& data) {
        OpenLobby(data).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        return *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage))->_spaceDefenceShopGoGroup;
    }

    ManualClock Clock{DateTime(2026, 12, 29, 10, 0, 0)};
};

TEST_F(SpaceDefenceShopBannerTest, ShowsOnceTheSpaceDefenceIsOpenWithTheTimeItsExchangeRuns) {
    EXPECT_FALSE(Banner(Player(2)).IsActive()) << "the space defence opens after chapter 3";
    DestroyLobby();

    SpaceDefenceShopGoGroup& banner = Banner(Player(3));
    ASSERT_TRUE(banner.IsActive());
    EXPECT_EQ(banner._rightText->Text().back(), '\n');
    // The clock has to stand inside a period, or the text comparison below would pass on the zero
    // reading alone.
    const auto* schedule =
        StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(
            Clock.UtcNow());
    ASSERT_TRUE(schedule);
    EXPECT_EQ(banner._remainingTimeText->Text(), SpaceDefenceShopGoGroup::RemainingTimeText(Clock.UtcNow()));
    EXPECT_EQ(banner._goSpaceDefenceShopButton->ButtonText()->Text(), "Go and exchange");
}

TEST_F(SpaceDefenceShopBannerTest, ThePeriodCountsDownInDaysThenHoursAndReadsZeroBetweenPeriods) {
    const auto& shops = StaticDataRepository::Instance().SpaceCoinExchangeShops();
    const auto* schedule = shops.FindSpaceCoinExchangeShopScheduleInProgress(Clock.UtcNow());
    ASSERT_TRUE(schedule);
    const DateTime end = schedule->EndAt;
    // 25.5 hours reads as 1 day 1 hour, with the half hour dropped, and 90 minutes as 1 hour 30
    // minutes.
    const struct {
        TimeSpan Before;
        std::string Shown;
    } cases[] = {
        {TimeSpan::FromHours(25.5), Localize("UI_LEFT_TIME_DAYS_HOURS", 1, 1)},
        {TimeSpan::FromMinutes(90), Localize("UI_LEFT_TIME_HOURS_MINUTES", 1, 30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpaceDefenceShopGoGroup::RemainingTimeText(end - c.Before), c.Shown);
    // Long before the first period.
    const DateTime before(2001, 1, 1);
    ASSERT_FALSE(shops.FindSpaceCoinExchangeShopScheduleInProgress(before));
    // Between periods the zero reading comes from a different format key than the two countdown
    // texts.
    EXPECT_EQ(SpaceDefenceShopGoGroup::RemainingTimeText(before), Localize("UI_TIMESPAN_FORMAT_HOURS_MINUTES", 0, 0));
}

}  // namespace
}  // namespace Vexel

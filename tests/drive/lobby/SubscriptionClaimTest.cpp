// A subscription's daily reward on a launch that goes straight to the main page: the lobby asks for it once, however
// often its chain of popups runs before the answer comes.
#include <gtest/gtest.h>

#include <sstream>

#include "base/JsonBinding.h"
#include "drive/DriveClock.h"
#include "drive/Driver.h"
#include "drive/TestHomes.h"
#include "server/game/GameDatabase.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

TEST(SubscriptionClaim, TheStarCandyRewardIsAskedForOnceOnALaunch) {
    const std::filesystem::path home = FreshHome("subscription-claim");
    {
        // Through the popups that the account's first launch opens, so that the next one has none of them left.
        std::ostringstream out;
        Driver driver({.App = {.Home = home}, .Account = "late"}, out);
        std::istringstream steps(R"(
until ReviewPopup UnlockContentPopup/_backgroundButton DisplayCharacterPopup/_confirmButton AttendancePopup/_closeButton BeginnerAttendancePopup/_closeButton OstrelAttendancePopup/_closeButton Ostrel2AttendancePopup/_closeButton Ostrel3AttendancePopup/_closeButton CindergraveAttendancePopup/_closeButton RewardDisplayerPopup/_blackBackgroundTouchScreen
until !ReviewPopup ReviewPopup/_closeButton
)");
        ASSERT_EQ(driver.RunSteps(steps, "the first launch"), 0) << out.str();
    }
    const DateTime now = DriveClock::TimeOf(home);
    Server::GameDatabase database((home / "LocalServer.sqlite").string());
    auto data = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    // Subscribed yesterday in the store, today's reward not taken.
    data.Subscriptions.Set(Shared::SubscriptionId::StarCandySubscription,
                           {.Id = Shared::SubscriptionId::StarCandySubscription,
                            .EndAt = now.AddDays(13),
                            .RewardReceivedAt = now.AddDays(-1)});
    const std::int64_t candies = data.StarCandy;
    database.SaveAccountData(1, data.ToJson().Dump());

    // An error logged, as a second request's refusal is, fails the run.
    std::ostringstream out;
    Driver driver({.App = {.Home = home}}, out);
    std::istringstream steps(R"(
wait SubscriptionDailyRewardPopup/_claimButton
expect SubscriptionDailyRewardPopup Star candy subscription
run 3
)");
    ASSERT_EQ(driver.RunSteps(steps, "the next launch"), 0) << out.str();
    const auto kept = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    EXPECT_EQ(kept.StarCandy, candies + 20) << "one day's reward";
}

}  // namespace
}  // namespace Vexel

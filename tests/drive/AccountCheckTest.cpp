#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/AccountCheck.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// What either side renews on its own when it looks, or what the server keeps for itself, is no difference between the
// two copies; what an answer left different is, named by where it lies.
TEST(AccountCheck, NamesWhatTheCopiesHoldApartButNotWhatEitherSideKeepsOnItsOwn) {
    Shared::SampleData();
    const DateTime morning(2026, 3, 4, 9, 0, 0);
    Shared::UserGameData server;
    server.Gold = 1000;
    // The client has looked at the daily shop, the raids and the passes this morning; no request has touched them.
    Shared::UserGameData client = server;
    client.DailyShopStatusData.CheckAndRefillChances(morning + TimeSpan::FromMinutes(2));
    client.RaidStatusData.CheckAndRefillChances(morning + TimeSpan::FromMinutes(3));
    Shared::BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(client.BattlePassStatuses, morning);
    // The ranking season that the server settled on the player's last look, which the client keeps no copy of.
    server.LastSeasonId = 3;
    const auto differences = [&] {
        return AccountDifferences(client.ToJson(), server.ToJson(), morning + TimeSpan::FromMinutes(10), 0);
    };
    EXPECT_THAT(differences(), IsEmpty());

    // The third daily slot, which a day starts with one chance of, spent on the client alone, and gold that the
    // server paid and the client never heard of.
    client.DailyShopStatusData.LeftChances.Set(3, 0);
    server.Gold = 1500;
    EXPECT_THAT(differences(), UnorderedElementsAre("Gold: client 1000 / server 1500",
                                                    "DailyShopStatusData.LeftChances.3: client 0 / server 1"));

    EXPECT_THAT(AccountDifferences(client.ToJson(), JsonValue(), morning, 0),
                UnorderedElementsAre("the server keeps no such account"));
}

}  // namespace
}  // namespace Vexel

// What the server's paying out gives, for the kinds of reward that the operations' own tests do not reach.
#include <gmock/gmock.h>

#include "server/game/Grants.h"
#include "server/support/GameServerTesting.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Server {
namespace {

// A bundle may give its gold as hours of the player's harvest, which the reward card shows as the gold of those hours
// at the player's chapter: the grant pays that gold, alone and summed with other bundles.
TEST(Grants, HoursOfHarvestPayTheGoldTheHarvestYieldsAtThePlayersChapter) {
    constexpr int Chapter = 5;
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = Chapter; });
    const std::int64_t accountId = world.Client->UserGameData()->Id;
    const std::int64_t fullDay =
        StaticDataRepository::Instance().HarvestRewards().FindHarvestRewardByChapterRequirement(Chapter).MaxGolds;
    ASSERT_GT(fullDay, 24);
    ItemWrapperStaticData day;
    day.Id = "harvest_day";
    day.HarvestGoldsHours = 24;
    ItemWrapperStaticData hour;
    hour.Id = "harvest_hour";
    hour.HarvestGoldsHours = 1;
    ItemWrapperStaticData fixed;
    fixed.Id = "fixed_gold";
    fixed.Golds = 100;
    world.Game->WithTransaction([&](OperationContext& context) {
        UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(accountId)));
        context.AccountId = accountId;
        context.Data = &data;
        const std::int64_t gold = data.Gold;
        EXPECT_EQ(GrantItemWrapper(context, day).AcquiredGolds, fullDay);
        EXPECT_EQ(data.Gold, gold + fullDay);
        EXPECT_EQ(GrantItemWrapper(context, hour).AcquiredGolds, fullDay / 24);
        EXPECT_EQ(GrantItemWrappers(context, {&day, &fixed}).AcquiredGolds, fullDay + 100);
        EXPECT_EQ(data.Gold, gold + fullDay + fullDay / 24 + fullDay + 100);
    });
}

}  // namespace
}  // namespace Server

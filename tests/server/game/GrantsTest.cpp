// What the server's paying out gives, for the kinds of reward that the operations' own tests do not reach.
#include <gmock/gmock.h>

#include "server/game/Grants.h"
#include "server/support/GameServerTesting.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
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

// A hero that a bundle names comes as the points of its first grade when the player has it already, or when the same
// payment brings it once already, as the drawn ones of a box do: dropped, the reward would give nothing.
TEST(Grants, AHeroThePlayerHasComesAsItsPoints) {
    GameWorld world;
    world.StartGuest();
    const std::int64_t accountId = world.Client->UserGameData()->Id;
    const HeroType owned = world.Client->UserGameData()->GetSelectedHeroData()->HeroType;
    const HeroType unmet = HeroType::Zodovevo;
    ASSERT_NE(owned, unmet);
    const auto pointsOf = [](HeroType hero) {
        const HeroStaticDataRepository& heroes = StaticDataRepository::Instance().Heroes();
        return heroes.GetHeroPromotionData(GameConstants::InitialGrade(heroes.Get(hero).Rarity))
            .CompensationPromotionPoint;
    };
    ASSERT_GT(pointsOf(owned), 0);
    ItemWrapperStaticData bundle;
    bundle.Id = "heroes";
    bundle.HeroesToAcquire = {owned, unmet, unmet};
    world.Game->WithTransaction([&](OperationContext& context) {
        UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(accountId)));
        context.AccountId = accountId;
        context.Data = &data;
        const std::size_t heroes = data.Heroes.size();
        const AcquiredItemWrapper paid = GrantItemWrapper(context, bundle);
        EXPECT_EQ(paid.AcquiredHeroes, std::vector<HeroType>{unmet});
        EXPECT_EQ(paid.PromotedHeroes.GetOr(owned), pointsOf(owned));
        EXPECT_EQ(paid.PromotedHeroes.GetOr(unmet), pointsOf(unmet));
        EXPECT_EQ(data.Heroes.size(), heroes + 1);
    });
}

}  // namespace
}  // namespace Server

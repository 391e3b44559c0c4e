#include "server/game/SampleAccounts.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/RankingOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Server {
namespace {

// A season's place is paid on the first look at the ranking after the season has ended, and only once; the first
// look of all only enters the player in the season.
TEST(RankingSeasons, TheEndedSeasonsPlaceIsPaidOnceOnTheFirstLookAfterItsEnd) {
    GameWorld world;
    MakeSampleAccount(*world.Game, SampleAccountStage::MidGame, "mid", "mid-secret");
    world.StartGuest("newcomer");
    ReadMyRankingRequest mine;
    mine.RetrievalCount = 15;
    const auto entered = world.Call(mine);
    ASSERT_EQ(entered.ResultCode, ReadMyRankingResultCode::Success);
    EXPECT_FALSE(entered.LastSeasonRankReward);
    EXPECT_FALSE(entered.LastSeasonRank);
    const std::int64_t place = entered.MyRankInfo->Rank;
    EXPECT_FALSE(world.Call(mine).LastSeasonRankReward);

    // Still inside the season: nothing is due.
    world.Clock.Set(*entered.SeasonEndAt - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(world.Call(mine).LastSeasonRankReward);

    const std::int64_t freeGems = world.Client->UserGameData()->FreeGem;
    world.Clock.Set(*entered.SeasonEndAt + TimeSpan::FromSeconds(1));
    const auto next = world.Call(mine);
    ASSERT_EQ(next.ResultCode, ReadMyRankingResultCode::Success);
    EXPECT_NE(next.RankingSeasonId, entered.RankingSeasonId);
    ASSERT_TRUE(next.LastSeasonRankReward);
    EXPECT_EQ(next.LastSeasonRank, place);
    const auto& expected =
        StaticDataRepository::Instance().Rankings().GetSeasonRewardForRank(*entered.RankingSeasonId, false, place);
    EXPECT_EQ(next.LastSeasonRankReward->AcquiredFreeGems, expected.Rewards->FreeGems);
    EXPECT_GT(next.LastSeasonRankReward->AcquiredFreeGems, 0);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, freeGems + expected.Rewards->FreeGems);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());

    const UserGameData stored = UserGameData::FromJson(JsonValue::Parse(world.StoredData()));
    EXPECT_EQ(stored.LastSeasonId, next.RankingSeasonId);
    EXPECT_EQ(stored.LastSeasonRank, place);
    EXPECT_EQ(stored.FreeGem, freeGems + expected.Rewards->FreeGems);

    const auto again = world.Call(mine);
    EXPECT_FALSE(again.LastSeasonRankReward);
    EXPECT_EQ(again.LastSeasonRank, place);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, freeGems + expected.Rewards->FreeGems);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());
}

}  // namespace
}  // namespace Server

/*
 * Checks that evolution research and collection rewards charge or pay the exact amount and cannot
 * be repeated. A test first asks for something it must not get, then uses EditStoredData to give
 * the guest just what the request needs, sends it again and reads the balances. The prices come
 * from the static data, so the research tests follow changes to those tables. Repeating the
 * successful request must be refused, and the cached and stored accounts must still agree at the
 * end.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/account/EvolutionRepositories.h"

namespace Server {
namespace {

// Takes any id, including ones that are not in the table, so the tests can build bad requests with
// it too.
ResearchBasicEvolutionRequest Research(int id) {
    ResearchBasicEvolutionRequest request;
    request.ResearchBasicEvolutionID = id;
    return request;
}

TEST(Evolutions, ResearchGoesInOrderAndCostsGold) {
    GameWorld world;
    world.StartGuest();
    const auto& evolutions = StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas();
    // The first entry is dereferenced next, which an empty table would not allow.
    ASSERT_FALSE(evolutions.Count() == 0);
    const BasicEvolutionStaticData& first = evolutions.begin()->second;
    EXPECT_EQ(world.Call(Research(-5)).ResultCode, ResearchBasicEvolutionResultCode::NotFoundEvolution);
    // Makes the first evolution the next in order by setting the highest id to one below it. The
    // level is raised if needed but not lowered, and the gold is exactly the price, so a balance
    // of 0 afterwards proves the cost.
    world.EditStoredData([&](UserGameData& data) {
        data.AccountLevel = std::max(data.AccountLevel, first.learnLevel);
        data.Gold = first.requiredGold;
        data.HighestBasicEvolutionID = first.basicEvolutionID - 1;
    });
    const auto researched = world.Call(Research(first.basicEvolutionID));
    ASSERT_EQ(researched.ResultCode, ResearchBasicEvolutionResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Gold, 0);
    EXPECT_EQ(world.Client->UserGameData()->HighestBasicEvolutionID, first.basicEvolutionID);
    // The gold is now 0 as well, yet the answer is InvalidEvolution, so the order is reported
    // ahead of the missing gold.
    EXPECT_EQ(world.Call(Research(first.basicEvolutionID)).ResultCode,
              ResearchBasicEvolutionResultCode::InvalidEvolution);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Collections, ACompletedCollectionPaysItsGemsOnce) {
    GameWorld world;
    world.StartGuest();
    const auto claim = [](CollectionId collection) {
        ReceiveCollectionCompletionRewardRequest request;
        request.TargetCollection = collection;
        return request;
    };
    using Code = ReceiveCollectionCompletionRewardResultCode;
    // The first Pellow collection: Alpha_Sugarbel and Yoyo_Lirpo, both at grade C.
    EXPECT_EQ(world.CallRefused(claim(CollectionId::PellowCollection1)), Code::NotCompletedCollection);
    // One kit meets grade C and the other is a grade below it, so owning both is not enough.
    world.EditStoredData([](UserGameData& data) {
        data.DisguiseKits.Set(DisguiseKitId::Alpha_Sugarbel,
                              {.Id = DisguiseKitId::Alpha_Sugarbel, .Grade = DisguiseGrade::C});
        data.DisguiseKits.Set(DisguiseKitId::Yoyo_Lirpo, {.Id = DisguiseKitId::Yoyo_Lirpo, .Grade = DisguiseGrade::D});
    });
    EXPECT_EQ(world.CallRefused(claim(CollectionId::PellowCollection1)), Code::NotCompletedCollection);
    // Grade B is above the required C, which shows that the grade is a minimum and not an exact
    // match.
    world.EditStoredData(
        [](UserGameData& data) { data.DisguiseKits.At(DisguiseKitId::Yoyo_Lirpo).Grade = DisguiseGrade::B; });
    // Taken by value before the claim, so the 30 gems can be measured against it.
    const std::int64_t gems = world.Client->UserGameData()->FreeGem;
    const auto claimed = world.Call(claim(CollectionId::PellowCollection1));
    ASSERT_EQ(claimed.ResultCode, Code::Success);
    EXPECT_EQ(*claimed.RewardGems, 30);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems + 30);
    EXPECT_TRUE(world.Client->UserGameData()->RewardedCollections.contains(CollectionId::PellowCollection1));
    // The kits still qualify, so it is the entry in RewardedCollections that stops a second
    // payment.
    EXPECT_EQ(world.CallRefused(claim(CollectionId::PellowCollection1)), Code::AlreadyReceived);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Evolutions, SpecialResearchCostsGoldAndSpecialDna) {
    GameWorld world;
    world.StartGuest();
    const auto& evolutions = StaticDataRepository::Instance().SpecialEvolutions().SpecialEvolutionStaticDatas();
    ASSERT_FALSE(evolutions.empty());
    const SpecialEvolutionStaticData& first = evolutions.begin()->second;
    ResearchSpecialEvolutionRequest research;
    research.ResearchSpecialEvolutionID = -5;
    EXPECT_EQ(world.CallRefused(research), ResearchSpecialEvolutionResultCode::NotFoundEvolution);
    // Gold and special DNA both match the price exactly, so each must fall to 0 and neither can go
    // uncharged unnoticed.
    world.EditStoredData([&](UserGameData& data) {
        data.AccountLevel = std::max(data.AccountLevel, first.learnLevel);
        data.Gold = first.requiredGold;
        data.SpecialDNA = first.requiredSpecialDNA;
        data.HighestSpecialEvolutionID = first.specialEvolutionID - 1;
    });
    research.ResearchSpecialEvolutionID = first.specialEvolutionID;
    ASSERT_EQ(world.Call(research).ResultCode, ResearchSpecialEvolutionResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Gold, 0);
    EXPECT_EQ(world.Client->UserGameData()->SpecialDNA, 0);
    EXPECT_EQ(world.Client->UserGameData()->HighestSpecialEvolutionID, first.specialEvolutionID);
    // Any refusal will do here: the research is already done and both balances are 0, so the test
    // does not fix which reason is given.
    EXPECT_NE(world.CallRefused(research), ResearchSpecialEvolutionResultCode::Success);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

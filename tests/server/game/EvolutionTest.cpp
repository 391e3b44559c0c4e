#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/account/EvolutionRepositories.h"

namespace Server {
namespace {

ResearchBasicEvolutionRequest Research(int id) {
    ResearchBasicEvolutionRequest request;
    request.ResearchBasicEvolutionID = id;
    return request;
}

TEST(Evolutions, ResearchGoesInOrderAndCostsGold) {
    GameWorld world;
    world.StartGuest();
    const auto& evolutions = StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas();
    ASSERT_FALSE(evolutions.Count() == 0);
    const BasicEvolutionStaticData& first = evolutions.begin()->second;
    EXPECT_EQ(world.Call(Research(-5)).ResultCode, ResearchBasicEvolutionResultCode::NotFoundEvolution);
    world.EditStoredData([&](UserGameData& data) {
        data.AccountLevel = std::max(data.AccountLevel, first.learnLevel);
        data.Gold = first.requiredGold;
        data.HighestBasicEvolutionID = first.basicEvolutionID - 1;
    });
    const auto researched = world.Call(Research(first.basicEvolutionID));
    ASSERT_EQ(researched.ResultCode, ResearchBasicEvolutionResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Gold, 0);
    EXPECT_EQ(world.Client->UserGameData()->HighestBasicEvolutionID, first.basicEvolutionID);
    EXPECT_EQ(world.Call(Research(first.basicEvolutionID)).ResultCode,
              ResearchBasicEvolutionResultCode::InvalidEvolution);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

// The client and the game server in one process, but talking over real loopback HTTP.
#include <gmock/gmock.h>

#include "network/api/CurlHttpTransport.h"
#include "server/game/HttpGameServer.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/ChapterOperations.h"

namespace Server {
namespace {

TEST(GameOverHttp, AGuestClearsAChapter) {
    GameWorld world;
    HttpGameServer http(*world.Game);
    CurlHttpTransport curl;
    world.Client = std::make_unique<CSClient>(
        CSClient::Settings{.RestServerUri = Uri("http://127.0.0.1:" + std::to_string(http.Port()) + "/"),
                           .ApplicationVersion = "1.0.0",
                           .Logger = &world.ClientLog,
                           .AsyncDispatcher = &world.Loop.Dispatcher,
                           .Transport = &curl,
                           .Clock = &world.Clock});
    world.StartGuest();
    EnterChapterRequest enter;
    enter.ChapterNumber = 0;
    enter.MainChapterRewardMultiplier = 1;
    enter.EnterChapterOption = EnterChapterOption::ForcePlay;
    ASSERT_EQ(world.Call(enter).ResultCode, EnterChapterResultCode::Success);
    FinishChapterRequest finish;
    finish.ChapterNumber = 0;
    // Lost at once, as every first play of the tutorial is, and cleared all the same.
    finish.PlayResult = StagePlayResult::Failed;
    ASSERT_EQ(world.Call(finish).ResultCode, FinishChapterResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->ClearedHighestChapter, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

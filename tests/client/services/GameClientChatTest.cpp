/*
 * Drives a GameClient through guild chat with no real network behind it. One test puts a chat view
 * in the active scene and hands messages straight to the client; the flags the view collects show
 * whose line each one was taken for. The other counts the requests that reach a scripted server
 * while a hand-moved clock crosses the ten-second hold. In both, the player's identity comes from
 * what is set on the client's CS(), so the order of those calls and the messages or attempts
 * decides the outcome.
 */
#include "client/foundation/support/FoundationTest.h"
#include "client/services/GameClient.h"
#include "network/api/Http.h"
#include "shared/protocols/GuildOperations.h"

namespace Vexel {
namespace {

struct Offline final : IHttpTransport {
    // There is no co_return here, so this is a plain function: the exception leaves Send itself
    // instead of being stored in a task.
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

// A lobby whose chat window is open and notes whose line each message would be.
struct ChatRoot final : Node, ISceneUIRoot, IGuildChatView {
    void ClearBeforeChangingScene(Scene&) override {}
    void AddErrorMessagePopup(ErrorMessage) override {}
    void AddCommonMessagePopup(const std::string&, const std::string&, const std::string&,
                               std::function<void()>) override {}
    void AddOKCancelPopup(const std::string&, const std::string&, const std::string&, std::function<void()>,
                          const std::string&, std::function<void()>) override {}

    bool AddNewGuildChattingMessage(const ChattingMemberPublicInfo&, const std::string&, GlobalTime,
                                    bool isMyself) override {
        // Keeping just the flag, in arrival order, lets one vector comparison check both how many
        // lines came and whose they were.
        Own.push_back(isMyself);
        return true;
    }
    bool AddNewGuildChattingSystemMessage(const std::string&, GlobalTime) override { return true; }
    bool CountsUnreadMessages() const override { return true; }

    std::vector<bool> Own;
};

// The chat session's own id is unset until it opens: the line is the player's when its sender is the cached account.
TEST(GuildChatMessages, AreThePlayersOwnWhenTheSenderIsTheCachedAccount) {
    HeadlessFoundation foundation;
    foundation.StartEmptyScene(SceneType::Lobby);
    // No Update runs in this test, so the view must exist before the first message: each line has
    // to arrive within OnNewChattingMessage itself.
    auto& root = foundation.Frame.ActiveScene().CreateNode<ChatRoot>(ISceneUIRoot::NodeName);
    Offline network;
    SystemClock clock;
    GameClient client;
    client.Initialize({.Logger = &foundation.Logger, .Transport = &network, .Clock = &clock});
    ASSERT_FALSE(client.CI().AccountId());

    const ChattingMemberPublicInfo me{.AccountId = 31, .GuildId = 7, .Nickname = "Rook#77"};
    const ChattingMemberPublicInfo other{.AccountId = 32, .GuildId = 7, .Nickname = "Nova#31"};
    // With no cached account to compare with, even the player's own message counts as someone
    // else's: the first false below.
    client.OnNewChattingMessage(me, "before the data came", GlobalTime{});
    Shared::UserGameData data;
    data.Id = 31;
    // From here the cached Id is 31, so sender 31 gives true and sender 32 gives false, though
    // both belong to guild 7.
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    client.OnNewChattingMessage(me, "mine", GlobalTime{});
    client.OnNewChattingMessage(other, "theirs", GlobalTime{});
    EXPECT_EQ(root.Own, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(client.UnreadChattingMessageCount, 0) << "the open window showed them all";
    EXPECT_EQ(foundation.Logger.Errors(), std::vector<std::string>{});
}

// The game server says the player has no guild, so an attempt goes no further than asking it.
struct NoGuildServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        Asked.push_back(request.Url.ToString());
        co_return HttpResponse{.Body = ToJsonText(Shared::PrepareEnterGuildChattingChannelResponse{
                                   .ResultCode = Shared::PrepareEnterGuildChattingChannelResultCode::NotInGuild})};
    }
    std::vector<std::string> Asked;
};

// A player without a guild asks nothing; an attempt that has not connected holds the next one off for ten seconds.
TEST(GuildChatConnection, IsTriedOnlyInAGuildAndNoSoonerThanTenSecondsAfterTheLastTry) {
    HeadlessFoundation foundation;
    foundation.StartEmptyScene(SceneType::Lobby);
    NoGuildServer server;
    ManualClock clock(DateTime::UnixEpoch() + TimeSpan::FromDays(20000));
    GameClient client;
    client.Initialize({.Logger = &foundation.Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(31, "GV_a", "token");
    Shared::UserGameData data;
    data.Id = 31;
    data.GuildId = -1;
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    // Makes one attempt and pumps five updates so its request and answer can finish. The result is
    // the running total of requests, not the number made by this call.
    const auto tryAndPump = [&] {
        client.CheckAndEnterGuildChattingChannel();
        for (int frame = 0; frame < 5; ++frame)
            client.Update(SceneType::Lobby);
        return server.Asked.size();
    };

    EXPECT_EQ(tryAndPump(), 0u) << "no guild, no request";
    // Changes the cached data in place; the next attempt sees the guild without another
    // ReplaceCache.
    client.CS().UserGameData()->GuildId = 7;
    EXPECT_EQ(tryAndPump(), 1u);
    EXPECT_NE(server.Asked.front().find("api/Game/PrepareEnterGuildChattingChannel/"), std::string::npos);
    clock.Advance(TimeSpan::FromMilliseconds(9900));
    EXPECT_EQ(tryAndPump(), 1u) << "the last try is still under way";
    // 9900 and 100 milliseconds make exactly ten seconds, so the hold ends on the boundary itself.
    clock.Advance(TimeSpan::FromMilliseconds(100));
    EXPECT_EQ(tryAndPump(), 2u) << "ten seconds on, a try that never connected no longer holds the next one off";
    const std::string refused =
        "EnterGuildChattingChannel 하다가 갑자기 길드에 소속되지 않은 상태가 됨. 요청 무시합니다. AccountId[31] "
        "GuildId[7]";
    // One refusal for each of the two requests; the attempts that were held back or had no guild
    // log no error.
    EXPECT_EQ(foundation.Logger.Errors(), std::vector<std::string>(2, refused));
}

}  // namespace
}  // namespace Vexel

// The hand-over from the game server to its guild chat: only a member gets a token, only that token opens a session,
// and the guild's channel is the guild's id.
#include "server/game/guild/GuildChat.h"

#include <gmock/gmock.h>

#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "network/support/ChatTesting.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/GuildOperations.h"

namespace Server {
namespace {

using testing::ElementsAre;

// Follows the hand-over from end to end. The constructor founds a guild, Prepare asks the game
// server for the chat's port and a token, Open takes both to the chat, and Heard waits on the loop
// for what the chat client reports. The game client and the chat client run on the one loop and
// clock of world, so advancing the clock moves time for both. A session has to be open before the
// guild's channel is entered, and the channel entered before a message is sent. The last test
// leaves the fixture out and has no chat host.
struct GuildChat : testing::Test {
    GuildChat() {
        world.StartGuest("leader");
        Guild = world.FoundGuild("Chatters");
        // Kept now, because a later StartGuest makes world.Client another player while the tests
        // still need the founder's id.
        Leader = world.Client->CachedAccountId();
    }

    PrepareEnterGuildChattingChannelResponse Prepare() { return world.Call(PrepareEnterGuildChattingChannelRequest{}); }

    auto Open(std::int64_t accountId, const PrepareEnterGuildChattingChannelResponse& prepared, std::string token) {
        // A test may call Open again after a refusal; the connection is then still there and only
        // the session is tried anew.
        if (!Chat.IsConnectionAvailable())
            world.Loop.Await(Chat.ConnectAsync(Uri("dns://127.0.0.1:1"), prepared.ChattingServerInfo->ServerPort));
        return world.Loop.Await(Chat.InitializeSessionAsync(accountId, std::move(token))).ResultCode;
    }

    // Hands over all lines recorded so far, which may be more than count, and leaves the record
    // empty for the next call.
    std::vector<std::string> Heard(std::size_t count) {
        world.Loop.PumpUntil([&] { return Events.Lines.size() >= count; });
        return std::exchange(Events.Lines, {});
    }

    // The order of the fields matters: Host and Chat hold on to parts of world, and Chat to
    // Events, so these are built before them and destroyed after them.
    GameWorld world;
    GuildChatHost Host{*world.Game};
    std::int64_t Guild = -1;
    std::int64_t Leader = -1;
    RecordedChatEvents Events;
    CIClient Chat{world.ClientLog, world.Loop.Dispatcher, &Events, world.Clock};
};

TEST_F(GuildChat, AMemberEntersItsGuildsChannelWithItsTokenAndHearsItself) {
    const auto prepared = Prepare();
    ASSERT_EQ(prepared.ResultCode, PrepareEnterGuildChattingChannelResultCode::Success);
    EXPECT_EQ(prepared.ChattingServerInfo->ServerHostDomainAddress, "127.0.0.1");
    EXPECT_FALSE(prepared.AccessToken.empty());

    // Each refusal has one thing wrong, first the token and then the account. The third try shows
    // that neither refusal used the token up.
    EXPECT_EQ(Open(Leader, prepared, prepared.AccessToken + "x"), CIInitializeSessionResultCode::InvalidSession);
    EXPECT_EQ(Open(Leader + 1, prepared, prepared.AccessToken), CIInitializeSessionResultCode::InvalidSession);
    ASSERT_EQ(Open(Leader, prepared, prepared.AccessToken), CIInitializeSessionResultCode::Success);
    EXPECT_EQ(world.Loop.Await(Chat.EnterGuildChattingChannelAsync()).ChattingChannelId, Guild);
    world.Loop.Await(Chat.SendGuildChattingMessageAsync("hello"));

    const std::string me = world.Client->UserGameData()->Nickname;
    EXPECT_THAT(Heard(2), ElementsAre("+" + me, me + ": hello"));
}

TEST_F(GuildChat, ANewTokenReplacesTheOldOneAndOutsidersGetNone) {
    const auto first = Prepare();
    const auto second = Prepare();
    // Everything but the token comes from the second answer, so the replaced token alone explains
    // the refusal.
    EXPECT_EQ(Open(Leader, second, first.AccessToken), CIInitializeSessionResultCode::InvalidSession);
    EXPECT_EQ(Open(Leader, second, second.AccessToken), CIInitializeSessionResultCode::Success);

    world.StartGuest("outsider");
    const auto refused = world.Call(PrepareEnterGuildChattingChannelRequest{});
    EXPECT_EQ(refused.ResultCode, PrepareEnterGuildChattingChannelResultCode::NotInGuild);
    EXPECT_FALSE(refused.ChattingServerInfo);
    EXPECT_TRUE(refused.AccessToken.empty());
}

TEST_F(GuildChat, ANewMemberIsAnnouncedToTheChannelOnce) {
    const auto prepared = Prepare();
    Open(Leader, prepared, prepared.AccessToken);
    world.Loop.Await(Chat.EnterGuildChattingChannelAsync());

    world.StartGuest("newcomer");
    JoinGuildRequest join;
    join.GuildId = Guild;
    ASSERT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::Success);
    // Announced as the members see each other in the chat, without the number of the nickname.
    const std::string nickname = world.Client->UserGameData()->Nickname;
    ASSERT_NE(nickname.find('#'), std::string::npos);
    const std::string newcomer = nickname.substr(0, nickname.find('#'));

    // The clock passes the five seconds between the two calls. A second announcement would then
    // stand before the welcome and make four lines of the expected three.
    Chat.NotifyPublishSystemMessage(TimeSpan::FromSeconds(5));
    world.Clock.Advance(TimeSpan::FromSeconds(6));
    Chat.NotifyPublishSystemMessage(TimeSpan::FromSeconds(5));
    world.Loop.Await(Chat.SendGuildChattingMessageAsync("welcome"));

    const std::string entered =
        ChattingSystemMessageAssembler::MakeRawSystemMessageString(ChattingSystemMessageType::MEMBER_ENTERED, newcomer);
    const auto heard = Heard(3);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1], "SYSTEM: " + entered);
    EXPECT_THAT(heard[2], testing::EndsWith(": welcome"));
}

TEST(GuildChatWithout, AServerWithNoChatRefusesTheHandOver) {
    GameWorld world;
    world.StartGuest("leader");
    world.FoundGuild("Quiet");
    // The caller is a guild's leader, so the refusal is SystemError and not NotInGuild.
    EXPECT_EQ(world.Call(PrepareEnterGuildChattingChannelRequest{}).ResultCode,
              PrepareEnterGuildChattingChannelResultCode::SystemError);
}

}  // namespace
}  // namespace Server

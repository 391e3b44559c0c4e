#include "client/foundation/support/FoundationTest.h"
#include "client/services/GameClient.h"
#include "network/api/Http.h"

namespace Vexel {
namespace {

struct Offline final : IHttpTransport {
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
    auto& root = foundation.Frame.ActiveScene().CreateNode<ChatRoot>(ISceneUIRoot::NodeName);
    Offline network;
    SystemClock clock;
    GameClient client;
    client.Initialize({.Logger = &foundation.Logger, .Transport = &network, .Clock = &clock});
    ASSERT_FALSE(client.CI().AccountId());

    const ChattingMemberPublicInfo me{.AccountId = 31, .GuildId = 7, .Nickname = "Rook#77"};
    const ChattingMemberPublicInfo other{.AccountId = 32, .GuildId = 7, .Nickname = "Nova#31"};
    client.OnNewChattingMessage(me, "before the data came", GlobalTime{});
    Shared::UserGameData data;
    data.Id = 31;
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    client.OnNewChattingMessage(me, "mine", GlobalTime{});
    client.OnNewChattingMessage(other, "theirs", GlobalTime{});
    EXPECT_EQ(root.Own, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(client.UnreadChattingMessageCount, 0) << "the open window showed them all";
    EXPECT_EQ(foundation.Logger.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Vexel

// A hero's level-up answered by the server after the avatar page has gone.
#include <algorithm>

#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarAnswersFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterLevelInfoGroup.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/HeroOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

// Refuses every level-up as a stale session.
struct StaleSession final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("ReinforceHero") == std::string::npos)
            throw HttpRequestException("offline");
        co_return HttpResponse{
            .Body = ToJsonText(ReinforceHeroResponse{.ResultCode = ReinforceHeroResultCode::InvalidSessionInfo})};
    }
};

// The stale session still sends the player to a new login when the page closed before the answer came: it was dropped
// with the page before.
TEST_F(LobbyFixture, AStaleSessionAnsweredAfterTheAvatarPageWentStillRestarts) {
    RegisterAvatarFeature(Features, Resources);
    UserGameData data = Player(5);
    data.Id = 31;
    data.Gold = 100000;
    const HeroData hero = AddMainHero(data);
    OpenLobby(data);
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::AvatarPage));
    Step();
    auto& group = static_cast<CharacterLevelInfoGroup&>(UIProbe::Get("_characterLevelInfoGroup"));
    StaleSession server;
    ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(31, "GV_a", "token");
    client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
    group.RequestReinforceHero(hero);
    DestroyLobbyAndAnswer(client);
    StepSeconds(0.3f);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), Localize("UI_INVALID_REQUEST_AND_RESTARTING"));
    const Lines warnings = Logger.Lines(LogLevel::Warn);
    EXPECT_NE(std::ranges::find(warnings, "[ReinforceHeroRequest] 세션정보가 유효하지 않음. 재시작합니다."),
              warnings.end());
}

struct ResetAnswer {
    ResetHeroLevelResultCode Code;
    bool NewLogin;        // a stale session, which logs its warning
    const char* Message;  // the popup's message key, or none
};

void PrintTo(const ResetAnswer& answer, std::ostream* out) {
    *out << EnumName(answer.Code);
}

class ResetHeroLevelAnswersTest : public AvatarAnswersFixture, public testing::WithParamInterface<ResetAnswer> {};

// Each refusal of a level reset by its own code: a stale session to a new login, a server fault and an unknown hero to
// the restart, a hero that is no longer selected to nothing, a hero at level one to its message.
TEST_P(ResetHeroLevelAnswersTest, EachRefusalMeetsItsOwnReaction) {
    const ResetAnswer& c = GetParam();
    UserGameData data = Player(5);
    data.Id = 31;
    const HeroData hero = AddMainHero(data);
    OpenLobbyAsTheScene(data);
    SignIn(data);
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::AvatarPage));
    Step();
    auto& group = static_cast<CharacterLevelInfoGroup&>(UIProbe::Get("_characterLevelInfoGroup"));
    Server.Operation = "ResetHeroLevel";
    Server.Body = ToJsonText(ResetHeroLevelResponse{.ResultCode = c.Code});
    Logger.Clear();
    group.RequestResetHeroLevel(hero);
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_EQ(Server.Sent, 1);
    const auto* message = UIProbe::Find("_messageText");
    EXPECT_EQ(message ? UIProbe::TextOf(*message) : "", c.Message ? Localize(c.Message) : "");
    const Lines warnings = Logger.Lines(LogLevel::Warn);
    EXPECT_EQ(std::ranges::find(warnings, "[ResetHeroLevelRequest] 세션정보가 유효하지 않음. 재시작합니다.") !=
                  warnings.end(),
              c.NewLogin);
    TakeErrors();  // a restart logs the code it met
}

INSTANTIATE_TEST_SUITE_P(
    Avatar, ResetHeroLevelAnswersTest,
    testing::Values(
        ResetAnswer{ResetHeroLevelResultCode::InvalidSessionInfo, true, "UI_INVALID_REQUEST_AND_RESTARTING"},
        ResetAnswer{ResetHeroLevelResultCode::SystemError, false, "UI_INVALID_REQUEST_AND_RESTARTING"},
        ResetAnswer{ResetHeroLevelResultCode::InvalidHeroInstanceId, false, "UI_INVALID_REQUEST_AND_RESTARTING"},
        ResetAnswer{ResetHeroLevelResultCode::NotSelectedHero, false, nullptr},
        ResetAnswer{ResetHeroLevelResultCode::HeroLevelOne, false, "UI_CHARACTER_LEVEL_ONE_POPUP_MESSAGE"}),
    [](const auto& info) { return EnumName(info.param.Code); });

}  // namespace
}  // namespace Vexel

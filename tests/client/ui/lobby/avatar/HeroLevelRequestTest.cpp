// A hero's level-up answered by the server after the avatar page has gone.
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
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

}  // namespace
}  // namespace Vexel

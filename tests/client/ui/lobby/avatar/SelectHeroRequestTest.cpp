// Choosing a sub hero, answered by a server that refuses it.
#include <algorithm>

#include "client/services/GameClient.h"
#include "client/ui/lobby/avatar/AvatarAnswersFixture.h"
#include "shared/protocols/HeroOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

struct Refusal {
    SelectHeroResultCode Code;
    std::string Warning;  // empty for the restart message, which logs an error
    std::string Message;  // a text key, or the text itself
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << EnumName(refusal.Code);
}

class SelectHeroRequestTest : public AvatarAnswersFixture, public testing::WithParamInterface<Refusal> {};

// Both select buttons take taps again after any answer: a stale session left them off, behind the new login.
TEST_P(SelectHeroRequestTest, EveryAnswerGivesBothSelectButtonsBack) {
    const Refusal& c = GetParam();
    UserGameData data = Player(5);
    data.Id = 31;
    const HeroData sub = AddMainHero(data, HeroType::Direraz);
    AddMainHero(data);
    OpenLobbyAsTheScene(data);
    SignIn(data);
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    auto* page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
    Step();
    Server.Operation = "SelectHero";
    Server.Body = ToJsonText(SelectHeroResponse{.ResultCode = c.Code});
    page->RequestSelectCharacter(sub.InstanceId, HeroInstanceId::Invalid, false);
    EXPECT_FALSE(page->_selectMainCharacterButton->IsEnabled());
    EXPECT_FALSE(page->_selectSubCharacterButton->IsEnabled());
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_TRUE(page->_selectMainCharacterButton->IsEnabled());
    EXPECT_TRUE(page->_selectSubCharacterButton->IsEnabled());
    StepSeconds(0.3f);
    const std::string shown = UIProbe::TextOf(UIProbe::Get("_messageText"));
    EXPECT_TRUE(shown == c.Message || shown == Localize(c.Message)) << shown;
    if (!c.Warning.empty()) {
        const Lines warnings = Logger.Lines(LogLevel::Warn);
        EXPECT_NE(std::ranges::find(warnings, c.Warning), warnings.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Avatar, SelectHeroRequestTest,
                         testing::Values(Refusal{SelectHeroResultCode::InvalidSessionInfo,
                                                 "[SelectHeroRequest] 세션정보가 유효하지 않음. 재시작합니다.",
                                                 "UI_INVALID_REQUEST_AND_RESTARTING"},
                                         Refusal{SelectHeroResultCode::SameHeroRequested, "",
                                                 "Wrong Request. Restart the Game"}),
                         [](const auto& info) { return EnumName(info.param.Code); });

}  // namespace
}  // namespace Vexel

// Combining requests: automatic combining when the slot holds no set of three pieces to combine, and a combine by hand
// tapped twice.
#include "base/Clock.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "network/api/Http.h"

namespace Vexel {
namespace {

using namespace Shared;

struct CountingServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override {
        ++Sent;
        throw HttpRequestException("offline");
    }
    int Sent = 0;
};

class AutoCombineTest : public LobbyFixture {
protected:
    AutoCombineTest() {
        RegisterAvatarFeature(Features, Resources);
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(31, "GV_a", "token");
    }

    // The lobby on the avatar page, for a player with these grade D armours.
    void OpenWithArmours(std::initializer_list<EquipmentId> armours) {
        UserGameData data = Player(5);
        AddMainHero(data);
        for (const EquipmentId id : armours) {
            const EquipmentData piece{
                .InstanceId = EquipmentInstanceId::CreateNew(), .EquipmentId = id, .Grade = Grade::D, .Level = 1};
            data.Equipments.Add(piece.InstanceId, piece);
        }
        OpenLobby(data);
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
    }

    CombinePopup& Open() {
        AddCombinePopup(*Lobby, *Page, EquipmentSlot::Armor);
        Step();
        auto* popup = Lobby->OpenPopupOfKind<CombinePopup>(CombinePopup::Kind);
        EXPECT_TRUE(popup);
        return *popup;
    }

    CountingServer Server;
    ManualClock Clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient Client;
    AvatarPage* Page = nullptr;
};

TEST_F(AutoCombineTest, WithNothingToCombineItSendsNothingAndStaysOffUntilThePopupOpensAgain) {
    // Two armours of one kind and one of another: no target has two sources of its own kind.
    OpenWithArmours({EquipmentId::InvaderArmor, EquipmentId::InvaderArmor, EquipmentId::PredatorArmor});
    CombinePopup& popup = Open();
    ASSERT_TRUE(popup._autoCombineButton->IsEnabled());
    popup._autoCombineButton->onClick().Invoke();
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 0);
    EXPECT_FALSE(popup._autoCombineButton->IsEnabled());
    EXPECT_TRUE(popup._combineButton->IsEnabled()) << "combining by hand is still open";
    popup._autoCombineButton->onClick().Invoke();
    EXPECT_EQ(Server.Sent, 0);

    popup.Close(true);
    Step();
    EXPECT_TRUE(Open()._autoCombineButton->IsEnabled());
}

// The combine button takes no tap until its answer: a double tap sends one request, and neither combining button is
// open again until the request has been answered.
TEST_F(AutoCombineTest, ADoubleTapOnTheCombineButtonSendsOneRequest) {
    OpenWithArmours({EquipmentId::InvaderArmor, EquipmentId::InvaderArmor, EquipmentId::InvaderArmor});
    CombinePopup& popup = Open();
    // The target, then its two sources.
    std::vector<const EquipmentCardButton*> tapped;
    for (int chosen = 0; chosen < 3; ++chosen) {
        const auto next = std::ranges::find_if(popup.EquipmentCardButtons(), [&](const EquipmentCardButton* card) {
            return card->IsActive() && card->EquipmentData() && std::ranges::find(tapped, card) == tapped.end();
        });
        ASSERT_NE(next, popup.EquipmentCardButtons().end());
        tapped.push_back(*next);
        (*next)->_button->onClick().Invoke();
    }
    ASSERT_EQ(popup.State(), CombinePopup::CombineState::Source2Selected);
    ASSERT_TRUE(popup._combineButton->IsEnabled());
    popup._combineButton->onClick().Invoke();
    EXPECT_FALSE(popup._combineButton->IsEnabled());
    EXPECT_FALSE(popup._autoCombineButton->IsEnabled());
    popup._combineButton->onClick().Invoke();
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_EQ(TakeErrors().size(), 1u) << "the one request's retry notice";
}

}  // namespace
}  // namespace Vexel

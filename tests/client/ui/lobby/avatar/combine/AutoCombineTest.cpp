// Automatic combining when the slot holds no set of three pieces to combine.
#include "base/Clock.h"
#include "client/services/GameClient.h"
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
        UserGameData data = Player(5);
        AddMainHero(data);
        // Two armours of one kind and one of another: no target has two sources of its own kind.
        for (const EquipmentId id :
             {EquipmentId::InvaderArmor, EquipmentId::InvaderArmor, EquipmentId::PredatorArmor}) {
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

}  // namespace
}  // namespace Vexel

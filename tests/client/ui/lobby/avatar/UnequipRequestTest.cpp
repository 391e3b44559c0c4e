// Taking a piece off from the panel beside its slot, while the server has not answered yet.
#include "client/services/GameClient.h"
#include "client/ui/lobby/avatar/AvatarAnswersFixture.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

// The armour on the main hero, and the panel beside its slot open.
class UnequipRequestTest : public AvatarAnswersFixture {
protected:
    UserGameData WithArmourOn() const {
        UserGameData data = Player(5);
        AddMainHero(data);
        const EquipmentData armour{.InstanceId = EquipmentInstanceId::CreateNew(),
                                   .EquipmentId = EquipmentId::InvaderArmor,
                                   .Grade = Grade::C,
                                   .Level = 1,
                                   .CreateAt = DateTime(2026, 3, 4, 9, 0, 0)};
        data.Equipments.Add(armour.InstanceId, armour);
        data.EquipmentSlots.Set(EquipmentSlot::Armor, armour.InstanceId);
        return data;
    }

    EquipmentSidePopup& OpenArmourPanel() {
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
        Step();
        Page->_equipmentSlotGroup->EquipmentSlotTouched(EquipmentSlot::Armor);
        StepSeconds(1);
        return *Page->_equipmentSidePopup;
    }

    AvatarPage* Page = nullptr;
};

// The button is off from the first tap until the answer, and a tap fired at it meanwhile sends nothing more; the
// server's refusal then restarts the game.
TEST_F(UnequipRequestTest, ASecondTapWhileTheRequestRunsSendsNothing) {
    const UserGameData data = WithArmourOn();
    OpenLobbyAsTheScene(data);
    SignIn(data);
    VexelButton& unequip = *OpenArmourPanel()._unequipButton;
    ASSERT_TRUE(unequip.Interactable());

    Server.Operation = "UnequipEquipment";
    Server.Body = ToJsonText(UnequipEquipmentResponse{.ResultCode = UnequipEquipmentResultCode::InvalidTargetHero});
    unequip.onClick().Invoke();
    EXPECT_FALSE(unequip.IsEnabled());
    unequip.onClick().Invoke();
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_TRUE(unequip.IsEnabled());
    StepSeconds(0.3f);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), Localize("UI_INVALID_REQUEST_AND_RESTARTING"));
}

// Holds the unequip's answer, as a lost one waiting to be sent again would, until the test lets it go.
struct HeldUnequip final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("UnequipEquipment") == std::string::npos)
            throw HttpRequestException("offline");
        ++Sent;
        co_await Released.GetTask();
        co_return HttpResponse{
            .Body = ToJsonText(UnequipEquipmentResponse{.ResultCode = UnequipEquipmentResultCode::InvalidTargetHero})};
    }
    int Sent = 0;
    TaskCompletionSource<> Released;
};

// Before, the piece's detail popup, opened from the panel while the panel's unequip was on its way, sent a second
// unequip of the slot, which the server refused as a forged request.
TEST_F(UnequipRequestTest, TheDetailPopupSendsNoSecondUnequipWhileThePanelsIsOnItsWay) {
    const UserGameData data = WithArmourOn();
    OpenLobbyAsTheScene(data);
    HeldUnequip server;
    Client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
    Client.CS().SetSessionInfo(data.Id, "GV_a", "token");
    Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
    EquipmentSidePopup& panel = OpenArmourPanel();
    panel._unequipButton->onClick().Invoke();
    AnswerRequests(Client);
    ASSERT_EQ(server.Sent, 1);

    panel.InspectButton().onClick().Invoke();
    StepSeconds(0.5f);
    auto* detail = Lobby->OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind);
    ASSERT_TRUE(detail);
    detail->EquipButton().onClick().Invoke();
    AnswerRequests(Client);
    EXPECT_EQ(server.Sent, 1);

    server.Released.TrySetResult();
    AnswerRequests(Client);
    EXPECT_EQ(server.Sent, 1);
    EXPECT_FALSE(Page->IsChangingEquipment());
}

}  // namespace
}  // namespace Vexel

// Taking a piece off from the panel beside its slot, while the server has not answered yet.
#include "client/services/GameClient.h"
#include "client/ui/lobby/avatar/AvatarAnswersFixture.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

using UnequipRequestTest = AvatarAnswersFixture;

// The button is off from the first tap until the answer, and a tap fired at it meanwhile sends nothing more; the
// server's refusal then restarts the game.
TEST_F(UnequipRequestTest, ASecondTapWhileTheRequestRunsSendsNothing) {
    UserGameData data = Player(5);
    AddMainHero(data);
    const EquipmentData armour{.InstanceId = EquipmentInstanceId::CreateNew(),
                               .EquipmentId = EquipmentId::InvaderArmor,
                               .Grade = Grade::C,
                               .Level = 1,
                               .CreateAt = Clock.UtcNow()};
    data.Equipments.Add(armour.InstanceId, armour);
    data.EquipmentSlots.Set(EquipmentSlot::Armor, armour.InstanceId);
    OpenLobbyAsTheScene(data);
    SignIn(data);
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    auto* page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
    Step();
    page->_equipmentSlotGroup->EquipmentSlotTouched(EquipmentSlot::Armor);
    StepSeconds(1);
    VexelButton& unequip = *page->_equipmentSidePopup->_unequipButton;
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

}  // namespace
}  // namespace Vexel

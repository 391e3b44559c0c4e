// Equipping a lower piece over a higher one asks whether to move the level, with the equip button off meanwhile. Every
// way out of that question must leave no detail popup standing with its equip button off.
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/framework/UIBlocker.h"
#include "client/ui/lobby/avatar/AvatarAnswersFixture.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

class EquipQuestionTest : public AvatarAnswersFixture {
protected:
    // The hero wears level-40 gloves; the player has level-10 ones beside them, which the server refuses to equip.
    EquipQuestionTest() {
        UserGameData data = Player(5);
        data.Id = 31;
        Hero = AddMainHero(data);
        Worn = {.InstanceId = EquipmentInstanceId::CreateNew(),
                .EquipmentId = EquipmentId::PredatorGloves,
                .Grade = Grade::A,
                .Level = 40,
                .CreateAt = Clock.UtcNow()};
        Spare = Worn;
        Spare.InstanceId = EquipmentInstanceId::CreateNew();
        Spare.Level = 10;
        data.Equipments.Add(Worn.InstanceId, Worn);
        data.Equipments.Add(Spare.InstanceId, Spare);
        data.EquipmentSlots.Set(EquipmentSlot::Gloves, Worn.InstanceId);
        OpenLobbyAsTheScene(data);
        SignIn(data);
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
        Step();
        Server.Operation = "EquipEquipment";
        Server.Body = ToJsonText(EquipEquipmentResponse{.ResultCode = EquipEquipmentResultCode::InvalidTargetHero});
    }

    EquipmentCardDetailPopup* Detail() const {
        return Lobby->OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind);
    }

    // The spare gloves' detail, with the question asked by a tap on its equip button.
    EquipmentCardDetailPopup& AskToEquipTheSpare() {
        AddEquipmentCardDetailPopup(*Lobby, *Page,
                                    {.TargetHero = Hero.InstanceId, .Equipment = Spare, .EquipmentOnSlot = Worn});
        StepSeconds(0.5f);
        EquipmentCardDetailPopup* popup = Detail();
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup->EquipButton().IsEnabled());
        popup->EquipButton().onClick().Invoke();
        StepSeconds(0.5f);
        EXPECT_NE(Question(), nullptr) << "a lower piece over a higher one asks first";
        EXPECT_FALSE(popup->EquipButton().IsEnabled());
        return *popup;
    }

    CommonPopup* Question() const {
        for (BasePopup* popup : Lobby->Popups())
            if (auto* question = dynamic_cast<CommonPopup*>(popup); question && !question->IsClosing())
                return question;
        return nullptr;
    }

    HeroData Hero;
    EquipmentData Worn, Spare;
    AvatarPage* Page = nullptr;
};

// A tap beside the question leaves it open and the button off; only an answer goes on, and its reply gives the button
// back.
TEST_F(EquipQuestionTest, ATapBesideTheQuestionKeepsItUntilAnAnswerGivesTheButtonBack) {
    EquipmentCardDetailPopup& popup = AskToEquipTheSpare();
    ASSERT_NE(Lobby->Blocker(), nullptr);
    EXPECT_EQ(Lobby->Blocker()->TargetPopup(), Question());
    UIProbe::TapAt(Lobby->Blocker()->CanvasRect().Min() + Vec2{4, 4});
    StepSeconds(0.5f);
    ASSERT_NE(Question(), nullptr);
    EXPECT_FALSE(popup.EquipButton().IsEnabled());
    EXPECT_EQ(Server.Sent, 0);

    UIProbe::Tap("_rightButton");
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 1);
    ASSERT_EQ(Detail(), &popup);
    EXPECT_TRUE(popup.EquipButton().IsEnabled());
    StepSeconds(0.3f);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), Localize("UI_INVALID_REQUEST_AND_RESTARTING"));
}

// The back key passes over the question, which it never closes, and takes the detail beneath it away, so no detail
// stands with its button off. The question left over still acts: either answer equips, with its own choice of level.
TEST_F(EquipQuestionTest, TheBackKeyUnderTheQuestionTakesTheDetailAwayAndTheQuestionStillEquips) {
    const struct {
        const char* Button;
        const char* InheritLevel;
    } answers[] = {{"_leftButton", "\"InheritLevel\":true"}, {"_rightButton", "\"InheritLevel\":false"}};
    int sent = 0;
    for (const auto& answer : answers) {
        HeroTemplate worn{.SelectedHero = Hero.InstanceId};
        worn.EquipmentSlots.Set(EquipmentSlot::Gloves, Spare.InstanceId);
        Server.Body = ToJsonText(EquipEquipmentResponse{.ResultCode = EquipEquipmentResultCode::Success,
                                                        .MainHeroTemplate = worn,
                                                        .SubHeroTemplates = std::vector<HeroTemplate>{},
                                                        .EquippedEquipment = Spare,
                                                        .UnequippedEquipment = Worn,
                                                        .ResultGolds = 0,
                                                        .EquipmentSlot = EquipmentSlot::Gloves,
                                                        .ResultEquipmentElements = 0,
                                                        .UpdatedAchievements = AchievementUpdates{}});
        AskToEquipTheSpare();
        // The lobby's scene runs its per-frame logic, which reads the key, within the frame it is pressed in.
        UIProbe::PressKey(Key::Escape);
        Lobby->UpdateLogic();
        StepSeconds(0.5f);
        EXPECT_EQ(Detail(), nullptr);
        ASSERT_NE(Question(), nullptr);

        UIProbe::Tap(answer.Button);
        StepSeconds(0.5f);
        AnswerRequests(Client);
        StepSeconds(0.5f);
        EXPECT_EQ(Question(), nullptr);
        EXPECT_EQ(Server.Sent, ++sent) << answer.Button;
        EXPECT_NE(Server.LastRequestBody.find(answer.InheritLevel), std::string::npos) << Server.LastRequestBody;
        EXPECT_EQ(Client.CS().UserGameData()->EquipmentSlots.At(EquipmentSlot::Gloves), Spare.InstanceId);
    }

    // The refusal of the earlier fixture: the next detail gets its button back from the reply.
    Server.Body = ToJsonText(EquipEquipmentResponse{.ResultCode = EquipEquipmentResultCode::InvalidTargetHero});
    EquipmentCardDetailPopup& again = AskToEquipTheSpare();
    UIProbe::Tap("_rightButton");
    AnswerRequests(Client);
    EXPECT_TRUE(again.EquipButton().IsEnabled());
}

}  // namespace
}  // namespace Vexel

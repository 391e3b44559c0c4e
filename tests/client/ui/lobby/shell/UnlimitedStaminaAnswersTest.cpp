// The free-stamina event's start, confirmed after its day has ended: the server finds no event under way, and the
// button that offered it goes, as a forged start would not.
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/shell/UnlimitedStaminaEventButton.h"
#include "shared/protocols/ChapterOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

struct LateStart {
    std::string Name;
    StartUnlimitedStaminaEventResultCode Answer;
    bool Restarts;
};

void PrintTo(const LateStart& start, std::ostream* out) {
    *out << start.Name;
}

// A Wednesday half a minute before midnight, the last of the midweek event's day.
class UnlimitedStaminaAnswersTest : public LobbyAnswersFixture, public testing::WithParamInterface<LateStart> {
protected:
    UnlimitedStaminaAnswersTest() : LobbyAnswersFixture(DateTime(2026, 12, 30, 23, 59, 30)) {}
};

// Before, the start confirmed after midnight restarted the game as a forged one.
TEST_P(UnlimitedStaminaAnswersTest, AStartConfirmedAfterTheEventsDayEndedHidesTheButton) {
    const LateStart& c = GetParam();
    Server.Operation = "StartUnlimitedStaminaEvent";
    Server.Body = ToJsonText(StartUnlimitedStaminaEventResponse{.ResultCode = c.Answer});
    UserGameData data = Player(8);
    data.Id = 31;
    LobbySceneUIRoot& lobby = OpenLobbyAsTheScene(data);
    SignIn(data);
    UnlimitedStaminaEventButton& button = *lobby.MainPage()._unlimitedStaminaEventButton;
    Step();
    ASSERT_TRUE(button.IsActive());
    button._button->onClick().Invoke();
    StepSeconds(0.5f);
    Clock.Set(DateTime(2026, 12, 31, 0, 0, 10));
    // The confirmation's left button starts it.
    ASSERT_TRUE(UIProbe::Find("CommonPopup/_leftButton"));
    UIProbe::Tap("CommonPopup/_leftButton");
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_EQ(Server.Sent, 1);
    const auto* message = UIProbe::Find("_messageText");
    EXPECT_EQ(message && UIProbe::TextOf(*message) == Localize("UI_INVALID_REQUEST_AND_RESTARTING"), c.Restarts);
    EXPECT_EQ(button.IsActive(), c.Restarts);
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Shell, UnlimitedStaminaAnswersTest,
                         testing::Values(
                             // The day turned between the offer and the confirmation.
                             LateStart{"NoEventAnyMore", StartUnlimitedStaminaEventResultCode::NoEventInProgress,
                                       false},
                             // The button never offers a second start of the same hours.
                             LateStart{"AlreadyStarted", StartUnlimitedStaminaEventResultCode::CanNotStart, true}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Vexel

// The event roulette spun or claimed after the event has ended, its popup open all the while: the server finds the
// roulette over, and the player is told so, as a forged request would not be.
#include "client/services/GameClient.h"
#include "client/services/NotificationService.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"
#include "client/ui/lobby/events/roulette/EventRoulettePopup.h"
#include "shared/protocols/EventOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

class EventRouletteAnswersTest : public LobbyAnswersFixture {
protected:
    EventRouletteAnswersTest() : LobbyAnswersFixture(DateTime(2026, 3, 4, 9, 0, 0)) {
        RegisterAttendanceFeature(Features, Resources);
    }

    // A ticket to spin and points enough for the first reward.
    EventRoulettePopup& Roulette() {
        UserGameData data = Player(12);
        data.Id = 31;
        EventRouletteStatusData& status = EventRouletteStatusDataExtension::Get(
            data.EventRouletteStatusDatas, EventRouletteId::LunarNewYear2026, Clock.UtcNow());
        status.Tickets = 1;
        status.TotalPoints = 100000;
        OpenLobbyAsTheScene(data);
        SignIn(data);
        AddEventRoulettePopup(*Lobby, EventRouletteId::LunarNewYear2026);
        StepSeconds(0.5f);
        auto* popup = Lobby->OpenPopupOfKind<EventRoulettePopup>(EventRoulettePopup::Kind);
        EXPECT_TRUE(popup);
        return *popup;
    }

    void ExpectEndedSaidAndPopupGone() {
        AnswerRequests(Client);
        StepSeconds(0.5f);
        EXPECT_EQ(Server.Sent, 1);
        EXPECT_FALSE(Lobby->FindPopupOfKind(EventRoulettePopup::Kind));
        ASSERT_TRUE(UIProbe::Find("CommonPopup/_messageText"));
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_messageText")), Localize("UI_EVENT_ENDED"));
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_titleText")),
                  Localize("UI_EVENT_ROULETTE_NAME_LUNAR_NEW_YEAR_2026"));
        ExpectOnlyOfflineNotices();
    }

    // A signed-in lobby schedules its reminders.
    NotificationService Notifications;
    ProcessWide<NotificationService> CurrentNotifications{Notifications};
};

// Before, both restarted the game as a cheater's.
TEST_F(EventRouletteAnswersTest, ASpinAfterTheEventEndedSaysSoAndClosesThePopup) {
    Server.Operation = "SpinEventRoulette";
    Server.Body = ToJsonText(SpinEventRouletteResponse{.ResultCode = SpinEventRouletteResultCode::NotInProgress});
    Roulette()._spinButton->onClick().Invoke();
    ExpectEndedSaidAndPopupGone();
}

TEST_F(EventRouletteAnswersTest, AClaimAfterTheEventEndedSaysSoAndClosesThePopup) {
    Server.Operation = "ClaimEventRouletteReward";
    Server.Body =
        ToJsonText(ClaimEventRouletteRewardResponse{.ResultCode = ClaimEventRouletteRewardResultCode::NotInProgress});
    Roulette().RequestClaimEventRouletteReward();
    ExpectEndedSaidAndPopupGone();
}

}  // namespace
}  // namespace Vexel

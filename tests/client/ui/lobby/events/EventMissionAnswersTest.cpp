// An event's daily missions claimed from a page that stood open past midnight, or claimed by a row and by the claim
// of all at once: the server's refusal is met by a fresh list, not by the restart that awaits a forged request.
#include <algorithm>

#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/missions/EventMissionPage.h"
#include "shared/protocols/MissionOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

struct OutrunEventClaim {
    std::string Name;
    CompleteEventMissionResultCode Answer;
    bool ByAcquireAll;
    bool AfterMidnight;
};

void PrintTo(const OutrunEventClaim& claim, std::ostream* out) {
    *out << claim.Name;
}

class EventMissionAnswersTest : public LobbyAnswersFixture, public testing::WithParamInterface<OutrunEventClaim> {
protected:
    EventMissionAnswersTest() : LobbyAnswersFixture(DateTime(2026, 3, 4, 23, 59, 0)) {
        RegisterEventsFeature(Features, Resources);
    }

    // The anniversary's missions with the day's attendance reached, read from the client's own copy of the player.
    EventMissionPage& Page() {
        UserGameData data = Player(12);
        data.Id = 31;
        const DateTime now = Clock.UtcNow();
        data.Achievement.DailyAchievementsUpdatedAt = data.Achievement.WeeklyAchievementsUpdatedAt = now;
        data.MissionStatusData.DailyMissionsUpdatedAt = data.MissionStatusData.WeeklyMissionsUpdatedAt = now;
        data.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
        OpenLobbyAsTheScene(data);
        SignIn(data);
        UserGameData& cached = *Client.CS().UserGameData();
        auto& page = Lobby->AddChild<EventMissionPage>("page");
        page.Initialize({"FirstYearA"}, "Missions", "", cached.Achievement, cached.MissionStatusData, {});
        Step();
        return page;
    }
};

// Before, each of them restarted the game as a cheater's.
TEST_P(EventMissionAnswersTest, RebuildsThePageInsteadOfRestarting) {
    const OutrunEventClaim& c = GetParam();
    Server.Operation = "CompleteEventMission";
    Server.Body = ToJsonText(CompleteEventMissionResponse{.ResultCode = c.Answer});
    EventMissionPage& page = Page();
    const auto attendance = [&page]() -> EventMissionDisplayer* {
        const auto& rows = page.Rows();
        const auto row =
            std::ranges::find(rows, EventMissionId::FirstYear_Attend, &EventMissionDisplayer::EventMissionId);
        return row == rows.end() ? nullptr : *row;
    };
    ASSERT_TRUE(attendance());
    ASSERT_TRUE(attendance()->CanComplete());
    if (c.AfterMidnight)
        Clock.Set(DateTime(2026, 3, 5, 0, 0, 30));
    if (c.ByAcquireAll)
        page._acquireAllButton->onClick().Invoke();
    else
        attendance()->_button->onClick().Invoke();
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_FALSE(UIProbe::Find("_messageText")) << "no restart popup";
    EXPECT_FALSE(WarnedOfAbuse());
    ASSERT_TRUE(attendance());
    if (c.AfterMidnight) {
        EXPECT_FALSE(attendance()->CanComplete());
        EXPECT_FALSE(page._acquireAllButton->Interactable());
    } else {
        EXPECT_TRUE(attendance()->_button->Interactable()) << "the list stands as the records say, not greyed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventMissionAnswersTest,
    testing::Values(OutrunEventClaim{"TheRowAfterMidnight", CompleteEventMissionResultCode::NotAchievedTargetAmount,
                                     false, true},
                    OutrunEventClaim{"TheRowAfterAcquireAllTookIt",
                                     CompleteEventMissionResultCode::AlreadyCompletedMission, false, false},
                    OutrunEventClaim{"AcquireAllAfterMidnight", CompleteEventMissionResultCode::NotAchievedTargetAmount,
                                     true, true}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Vexel

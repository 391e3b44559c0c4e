/*
 * Checks that scheduling a message again replaces its notification, and that the stored map of ids
 * agrees with what the notification centre holds. The fixture puts a recording centre in place of
 * the local one and gives the client a transport that fails on every send. Tests call the service,
 * step frames where its work is spread over time, then compare the centre's entries with the ids
 * read back from the preferences.
 */
#include "client/foundation/support/FoundationTest.h"
#include "client/services/GameClient.h"
#include "client/services/NotificationService.h"
#include "client/services/support/PlatformWith.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// A notification centre that asks for permission for a few rounds, and otherwise does what it is told.
struct RecordingPlatform final : PlatformWith, INotifications {
    using PlatformWith::PlatformWith;

    INotifications& Notifications() override { return *this; }

    void Initialize(const NotificationChannel& channel) override { Channel = channel.Id; }
    // Counting down from 4, three calls answer Pending and the fourth and later ones Denied.
    // Permission is never granted, yet the first test expects its notification, so scheduling must
    // not depend on a grant.
    NotificationPermission RequestPermission() override {
        return --PendingRounds > 0 ? NotificationPermission::Pending : NotificationPermission::Denied;
    }
    int Schedule(const Notification& notification, TimeSpan) override { return Add(notification); }
    int Schedule(const Notification& notification, DateTime) override { return Add(notification); }
    void Cancel(int id) override { Scheduled.erase(id); }
    void CancelAllScheduled() override { Scheduled.clear(); }
    void CancelAllDelivered() override { ++DeliveredClears; }
    std::optional<Notification> LastResponded() const override { return std::nullopt; }

    // Ids start at 1 and are not reused after a cancel, so the newest id also tells how many
    // schedules were made in all.
    int Add(const Notification& notification) {
        Scheduled[++LastId] = notification.Title;
        return LastId;
    }

    std::string Channel;
    int PendingRounds = 4;
    int LastId = 0;
    int DeliveredClears = 0;
    std::map<int, std::string> Scheduled;
};

struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class NotificationServiceTest : public FoundationTest {
protected:
    NotificationServiceTest() {
        SampleData();
        StartEmptyScene(SceneType::Lobby);
        Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
    }

    void RunJobs(float seconds = 1) {
        for (float passed = 0; passed < seconds; passed += FrameClock::TargetDelta) {
            Frame.Step();
            Client.Update(SceneType::Lobby);
        }
    }

    // Declared ahead of Client and Service, so this platform is already current when they are
    // built and outlives them both.
    RecordingPlatform Centre{*Platform};
    SystemClock Clock;
    Offline Network;
    GameClient Client;
    NotificationService Service;
};

TEST_F(NotificationServiceTest, SchedulingAMessageTwiceLeavesOneNotificationEvenWhileInitialising) {
    Service.ScheduleNotification(TimeSpan::FromHours(1), NotificationMessageId::HarvestRewardIsFull);
    Service.ScheduleNotification(TimeSpan::FromHours(2), NotificationMessageId::HarvestRewardIsFull);
    RunJobs();

    EXPECT_TRUE(Service.HasInitialized());
    EXPECT_EQ(Centre.Channel, "Gloamtide");
    EXPECT_EQ(Centre.DeliveredClears, 1);
    ASSERT_EQ(Centre.Scheduled.size(), 1u);
    const auto ids = NotificationService::LoadScheduledNotificationIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids.at(NotificationMessageId::HarvestRewardIsFull), Centre.Scheduled.begin()->first);

    Service.ScheduleNotification(DateTime(2030, 1, 1), NotificationMessageId::HarvestRewardIsFull);
    RunJobs();
    ASSERT_EQ(Centre.Scheduled.size(), 1u);
    // The two early calls used up ids 1 and 2, so 3 shows that a repeat makes a new notification
    // and cancels the old one.
    EXPECT_EQ(Centre.Scheduled.begin()->first, 3);
}

TEST_F(NotificationServiceTest, CancelsOnlyWhatTheMapHolds) {
    // The text "null" has to load as an empty map. It must also still be there after the cancel,
    // so a message that is not in the map causes no save.
    Prefs.SetString(NotificationService::KEY_SCHEDULED_NOTIFICATIONS, "null");
    EXPECT_TRUE(NotificationService::LoadScheduledNotificationIds().empty());
    Service.CancelNotification(NotificationMessageId::LunchMailArrived);
    EXPECT_EQ(Prefs.GetString(NotificationService::KEY_SCHEDULED_NOTIFICATIONS), "null");

    NotificationService::SaveScheduledNotificationIds({{NotificationMessageId::LunchMailArrived, 7}});
    Centre.Scheduled[7] = "lunch";
    // No frame runs in this test, so the cancel has to reach both the centre and the stored map
    // within the call.
    Service.CancelNotification(NotificationMessageId::LunchMailArrived);
    EXPECT_TRUE(Centre.Scheduled.empty());
    EXPECT_TRUE(NotificationService::LoadScheduledNotificationIds().empty());
}

}  // namespace
}  // namespace Vexel

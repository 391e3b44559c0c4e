// Reminders through the device's local notifications: one per game message at a time, replaced when the message is
// scheduled again. Which platform notification belongs to which message is kept in the preferences, so that a later
// run can still cancel it. The app owns it; `Instance` is a view on that one.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/ProcessWide.h"
#include "base/Time.h"
#include "base/async/Task.h"
#include "engine/platform/Platform.h"
#include "shared/types/ContentTypes.h"

namespace Vexel {

class NotificationService {
public:
    static constexpr std::string_view KEY_SCHEDULED_NOTIFICATIONS = ".KEY_SCHEDULED_NOTIFICATIONS";
    static constexpr float PermissionPollSeconds = 0.1f;

    using ScheduledIds = std::map<NotificationMessageId, int>;

    NotificationService() = default;
    static NotificationService& Instance() { return ProcessWide<NotificationService>::Get("NotificationService"); }

    // A second caller does not wait for a running initialisation.
    Task<> InitializeAsync();
    bool HasInitialized() const { return _hasInitialized; }

    // These two return at once; the work is a job on the game client's dispatcher.
    void ScheduleNotification(TimeSpan delay, NotificationMessageId id);
    void ScheduleNotification(DateTime when, NotificationMessageId id);
    // Both yield the platform's id of the notification.
    Task<int> ScheduleNotification(TimeSpan delay, std::string title, std::string message);
    Task<int> ScheduleNotification(DateTime when, std::string title, std::string message);

    void CancelNotification(NotificationMessageId id);
    void CancelNotification(int notificationId);
    void CancelAllScheduledNotifications();
    void CancelAllDeliveredNotifications();
    std::optional<Notification> ReadLastRespondedNotification() const;

    static ScheduledIds LoadScheduledNotificationIds();
    static void SaveScheduledNotificationIds(const ScheduledIds& ids);

private:
    Task<> Initialize();
    static void NotificationReceived(const Notification& notification);
    Task<> ReplaceScheduled(NotificationMessageId id, std::function<Task<int>()> schedule);

    std::optional<Task<>> _initializer;
    bool _hasInitialized = false;
    ProcessWide<NotificationService> _current{*this};
};

}  // namespace Vexel

/*
 * Schedules, replaces and cancels local notifications through the platform's notification centre.
 * Scheduling by message looks up its title and text and hands a job to the game client's
 * dispatcher; the job runs ReplaceScheduled, which cancels the earlier notification, schedules the
 * new one and stores its id in the preferences. The overloads that take a title and a text call
 * InitializeAsync first if the setup has not finished. The stored map is loaded, changed and saved
 * as a whole, so a change must start from a fresh load.
 */
#include "client/services/NotificationService.h"

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "engine/platform/Preferences.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"

namespace Vexel {
namespace {

INotifications& Centre() {
    return IPlatform::Current().Notifications();
}

const NotificationMessageStaticData& MessageOf(NotificationMessageId id) {
    return StaticDataRepository::Instance().NotificationMessages().Get(id);
}

}  // namespace

// _initializer is set before the first wait, so a call made during the permission poll finds it
// and returns. _hasInitialized turns true only after Initialize has run to its end. The member
// also keeps the task alive while it is awaited.
Task<> NotificationService::InitializeAsync() {
    if (_hasInitialized || _initializer)
        co_return;
    _initializer = Initialize();
    co_await *_initializer;
    _hasInitialized = true;
}

Task<> NotificationService::Initialize() {
    Centre().Initialize({.Id = "Gloamtide", .Name = "Gloamtide", .Description = "Notifications from Gloamtide"});
    Log::I().Info("Request Notification Permission");
    NotificationPermission status = Centre().RequestPermission();
    // Asks again after each wait of 0.1 unscaled seconds for as long as the answer is Pending. Any
    // other status ends the loop, and the setup goes on whichever it is.
    while (status == NotificationPermission::Pending) {
        co_await EngineGlobal::WaitUnscaled(PermissionPollSeconds);
        status = Centre().RequestPermission();
    }
    Log::I().Info("Notification Request Permission result: " + EnumName(status));
    // A static method, so the callback needs no pointer to this service.
    Centre().OnReceived = &NotificationService::NotificationReceived;
    Centre().CancelAllDelivered();
    Log::I().Info("Notification Server has Initialized.");
}

void NotificationService::ScheduleNotification(TimeSpan delay, NotificationMessageId id) {
    const NotificationMessageStaticData& message = MessageOf(id);
    // The job may run later, so it carries its own copies of title and text. The inner lambda
    // schedules nothing yet: ReplaceScheduled calls it once the old notification has been
    // cancelled.
    GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob([this, delay, id, title = message.Title,
                                                                   text = message.Message] {
        return ReplaceScheduled(id, [this, delay, title, text] { return ScheduleNotification(delay, title, text); });
    });
}

void NotificationService::ScheduleNotification(DateTime when, NotificationMessageId id) {
    const NotificationMessageStaticData& message = MessageOf(id);
    GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob(
        [this, when, id, title = message.Title, text = message.Message] {
            return ReplaceScheduled(id, [this, when, title, text] { return ScheduleNotification(when, title, text); });
        });
}

// The map is read again after the wait, as another job may have scheduled the same message meanwhile; its
// notification is replaced too, so that exactly one stays.
Task<> NotificationService::ReplaceScheduled(NotificationMessageId id, std::function<Task<int>()> schedule) {
    // Remembers the id cancelled here, so that the check after the wait can tell it from one
    // stored in the meantime.
    std::optional<int> cancelled;
    if (const ScheduledIds ids = LoadScheduledNotificationIds(); ids.contains(id)) {
        cancelled = ids.at(id);
        CancelNotification(*cancelled);
    }
    const int notificationId = co_await schedule();
    ScheduledIds ids = LoadScheduledNotificationIds();
    // If 7 was stored and cancelled above and the map still holds 7, nothing more is cancelled; a
    // 9 stored meanwhile is. An empty optional is unequal to every id, so an entry that appeared
    // during the wait is cancelled too.
    if (const auto found = ids.find(id); found != ids.end() && found->second != cancelled)
        CancelNotification(found->second);
    ids[id] = notificationId;
    SaveScheduledNotificationIds(ids);
}

Task<int> NotificationService::ScheduleNotification(TimeSpan delay, std::string title, std::string message) {
    // The title is copied because the log line below still needs it; the message is not used again
    // and is moved.
    const Notification notification{.Title = title, .Text = std::move(message), .Badge = 1};
    if (!_hasInitialized)
        co_await InitializeAsync();
    const int id = Centre().Schedule(notification, delay);
    Log::I().Info(Format("Notification Scheduled : {0} id[{1}]", title, id));
    co_return id;
}

Task<int> NotificationService::ScheduleNotification(DateTime when, std::string title, std::string message) {
    const Notification notification{.Title = title, .Text = std::move(message), .Badge = 1};
    if (!_hasInitialized)
        co_await InitializeAsync();
    const int id = Centre().Schedule(notification, when);
    Log::I().Info("Notification Scheduled : " + title);
    co_return id;
}

void NotificationService::CancelNotification(NotificationMessageId id) {
    ScheduledIds ids = LoadScheduledNotificationIds();
    const auto found = ids.find(id);
    if (found == ids.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const int notificationId = found->second;
    ids.erase(found);
    CancelNotification(notificationId);
    SaveScheduledNotificationIds(ids);
}

// Works on the platform's id alone and leaves the stored map untouched; the overload that takes a
// message updates the map itself.
void NotificationService::CancelNotification(int notificationId) {
    Centre().Cancel(notificationId);
    Log::I().Info(Format("Notification Canceled : {0}", notificationId));
}

void NotificationService::CancelAllScheduledNotifications() {
    Centre().CancelAllScheduled();
}

void NotificationService::CancelAllDeliveredNotifications() {
    Centre().CancelAllDelivered();
}

std::optional<Notification> NotificationService::ReadLastRespondedNotification() const {
    return Centre().LastResponded();
}

NotificationService::ScheduledIds NotificationService::LoadScheduledNotificationIds() {
    const std::string text = Preferences::Current().GetString(KEY_SCHEDULED_NOTIFICATIONS);
    if (text.empty())
        return {};
    // An empty optional becomes an empty map, as empty text does, so callers handle one kind of
    // result.
    return FromJsonText<std::optional<ScheduledIds>>(text).value_or(ScheduledIds{});
}

void NotificationService::SaveScheduledNotificationIds(const ScheduledIds& ids) {
    Preferences::Current().SetString(KEY_SCHEDULED_NOTIFICATIONS, ToJsonText(ids));
}

void NotificationService::NotificationReceived(const Notification& notification) {
    Log::I().Info("Received notification : " + notification.Title + " " + notification.Text);
}

}  // namespace Vexel

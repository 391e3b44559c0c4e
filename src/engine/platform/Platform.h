// The services of the device and its store, as narrow interfaces. A desktop has none of the phone's, so
// a local platform stands in for them: it logs what it is asked and sends nothing anywhere.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ILogger.h"
#include "base/Json.h"
#include "base/ProcessWide.h"
#include "base/Time.h"

namespace Engine {

VEXEL_ENUM(SystemLanguage, Unknown, English, Korean, Japanese, ChineseSimplified, ChineseTraditional, Thai, German,
           French, Spanish, Portuguese, Russian, Vietnamese, Indonesian);

// From a locale name such as "ko_KR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

// Where the game keeps its files unless it is given another home: "vexel" in the user's XDG data folder.
std::filesystem::path DefaultHomeFolder();

class IDevice {
public:
    virtual ~IDevice() = default;

    virtual SystemLanguage Language() const = 0;
    // Web and mail addresses only, as some come from the server.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void PlayLightImpactHaptic() = 0;
};

struct AdvertRevenue {
    std::int64_t Micros = 0;
    std::string Currency;
    // Empty when the advert does not say.
    std::string Network;
};

struct AdvertHandlers {
    std::function<void()> OnOpened;
    std::function<void(const AdvertRevenue&)> OnPaid;
    std::function<void(const std::string& rewardType)> OnRewarded;
    std::function<void()> OnClosed;
};

// A loaded advert, good for one showing. It may be destroyed once `Show` has returned.
class IRewardedAdvert {
public:
    virtual ~IRewardedAdvert() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(AdvertHandlers handlers) = 0;
};

class IAdverts {
public:
    // Whether each network's adapter is ready, by name.
    using AdapterStates = std::map<std::string, bool>;

    virtual ~IAdverts() = default;

    // Both answer with nothing when they fail.
    virtual void Initialize(std::function<void(const std::optional<AdapterStates>&)> onDone) = 0;
    virtual void Load(const std::string& adUnitId, std::function<void(std::shared_ptr<IRewardedAdvert>)> onDone) = 0;
};

VEXEL_ENUM(AnalyticsSink, Online, Telemetry, Attribution);

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Start(AnalyticsSink sink, const std::string& environment) = 0;
    virtual void SetUserId(AnalyticsSink sink, const std::string& userId) = 0;
    virtual void Record(AnalyticsSink sink, const std::string& event, const JsonValue::Object& parameters) = 0;
};

struct NotificationChannel {
    std::string Id, Name, Description;
};

struct Notification {
    std::string Title, Text;
    int Badge = 0;
};

VEXEL_ENUM(NotificationPermission, Pending, Granted, Denied);

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    // Asks the first time; later calls give the state of that request.
    virtual NotificationPermission RequestPermission() = 0;
    // Both return the notification's id.
    virtual int Schedule(const Notification& notification, TimeSpan delay) = 0;
    virtual int Schedule(const Notification& notification, DateTime when) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDelivered() = 0;
    // The one the app was opened from.
    virtual std::optional<Notification> LastResponded() const = 0;

    // For one that arrives while the app runs.
    std::function<void(const Notification&)> OnReceived;
};

VEXEL_ENUM(StoreResult, NoError, Cancelled, Unavailable);

struct StorePrice {
    double Amount = 0;
    std::string Text;
    // ISO 4217.
    std::string Currency;
};

class IStore {
public:
    using OnResult = std::function<void(StoreResult)>;

    virtual ~IStore() = default;

    // The review prompt takes two steps.
    virtual void RequestReview(OnResult onDone) = 0;
    virtual void LaunchReview(OnResult onDone) = 0;
    // None for a product that the store does not sell.
    virtual std::optional<StorePrice> PriceOf(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, OnResult onDone) = 0;
};

// Callbacks come on the main thread, possibly before the call returns.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    static IPlatform& Current() { return ProcessWide<IPlatform>::Get("The platform"); }

    virtual IDevice& Device() = 0;
    virtual IAdverts& Adverts() = 0;
    virtual IAnalytics& Analytics() = 0;
    virtual INotifications& Notifications() = 0;
    virtual IStore& Store() = 0;
};

struct LocalPlatformOptions {
    // On, it reads the user's language and opens their browser. Off, it speaks English and only logs addresses.
    bool UseDesktop = false;
};

// It is `Current` for as long as it lives. Its adverts grant their reward at once, and its store sells nothing.
std::unique_ptr<IPlatform> CreateLocalPlatform(ILogger& logger, const LocalPlatformOptions& options = {});

}  // namespace Engine

/*
 * Implements the platform's services on a desktop, mostly by writing a log line and answering at
 * once. One `LocalPlatform` object serves as all five services, so they share its logger, options
 * and notification counter. Callbacks run inside the call that was given them, before it returns.
 * Only the language lookup and the opening of addresses reach the desktop, and only with
 * `UseDesktop` on. The locale table and the choice of home folder are free functions that need no
 * platform object.
 */
#include <SDL.h>

#include <cstdlib>

#include "base/Text.h"
#include "engine/platform/Platform.h"

namespace Engine {
namespace {

// An unset variable and an empty one both give an empty view. The view points into the environment
// itself, so it must not be kept across a change to that variable.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class LocalAdvert final : public IRewardedAdvert {
public:
    LocalAdvert(ILogger& logger, std::string adUnitId) : _logger(logger), _adUnitId(std::move(adUnitId)) {}

    bool CanShow() const override { return !_wasShown; }

    void Show(AdvertHandlers handlers) override {
        // Marks the advert as shown before any handler runs, so a handler that calls `Show` again
        // gets nothing. A second call runs no handlers, not even `OnClosed`.
        if (std::exchange(_wasShown, true))
            return;
        _logger.Info("Advert shown: " + _adUnitId);
        // Handlers run in the order opened, rewarded, closed, and any of them may be empty.
        // `OnPaid` is not called, as no revenue arises here.
        if (handlers.OnOpened)
            handlers.OnOpened();
        if (handlers.OnRewarded)
            handlers.OnRewarded("Reward");
        if (handlers.OnClosed)
            handlers.OnClosed();
    }

private:
    ILogger& _logger;
    std::string _adUnitId;
    bool _wasShown = false;
};

// The services are private bases, so callers reach them through the five accessors rather than by
// converting the object.
class LocalPlatform final : public IPlatform, IDevice, IAdverts, IAnalytics, INotifications, IStore {
public:
    LocalPlatform(ILogger& logger, const LocalPlatformOptions& options) : _logger(logger), _options(options) {}

    IDevice& Device() override { return *this; }
    IAdverts& Adverts() override { return *this; }
    IAnalytics& Analytics() override { return *this; }
    INotifications& Notifications() override { return *this; }
    IStore& Store() override { return *this; }

private:
    SystemLanguage Language() const override {
        // POSIX gives LC_ALL precedence over LC_MESSAGES, and that over LANG. The first one that
        // is not empty decides, even when its locale is not in the table: LC_ALL=C gives `Unknown`
        // whatever LANG holds.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (_options.UseDesktop && !Environment(name).empty())
                return LanguageOfLocale(Environment(name));
        return SystemLanguage::English;
    }

    void OpenUrl(const std::string& url) override {
        if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
            _logger.Warn("Not a web or mail address, so not opened: " + url);
            return;
        }
        _logger.Info("Open URL: " + url);
        if (_options.UseDesktop && SDL_OpenURL(url.c_str()) != 0)
            _logger.Warn(std::string("The address could not be opened: ") + SDL_GetError());
    }

    void PlayLightImpactHaptic() override { _logger.Debug("Haptic: light impact"); }

    void Initialize(std::function<void(const std::optional<AdapterStates>&)> onDone) override {
        // Called without a check, so `onDone` must hold a function; an empty `std::function` would
        // throw. The same goes for `Load` and the store's callbacks.
        onDone(AdapterStates{{"Local", true}});
    }

    void Load(const std::string& adUnitId, std::function<void(std::shared_ptr<IRewardedAdvert>)> onDone) override {
        onDone(std::make_shared<LocalAdvert>(_logger, adUnitId));
    }

    void Start(AnalyticsSink sink, const std::string& environment) override { Note(sink, "started in " + environment); }
    void SetUserId(AnalyticsSink sink, const std::string& userId) override { Note(sink, "user " + userId); }
    void Record(AnalyticsSink sink, const std::string& event, const JsonValue::Object& parameters) override {
        Note(sink, event + " " + JsonValue(parameters).Dump());
    }
    void Note(AnalyticsSink sink, const std::string& text) {
        _logger.Debug("Analytics " + EnumName(sink) + ": " + text);
    }

    void Initialize(const NotificationChannel& channel) override {
        _logger.Debug("Notification channel: " + channel.Id);
    }
    NotificationPermission RequestPermission() override { return NotificationPermission::Granted; }
    int Schedule(const Notification& notification, TimeSpan delay) override {
        return NoteScheduled(notification, "in " + delay.ToString());
    }
    int Schedule(const Notification& notification, DateTime when) override {
        return NoteScheduled(notification, "at " + when.ToString());
    }
    int NoteScheduled(const Notification& notification, const std::string& when) {
        // The counter goes up before it is used, so the first id is 1 and 0 is never given for the
        // first notification. Both `Schedule` overloads draw from this one sequence.
        _logger.Debug("Notification " + std::to_string(++_lastNotificationId) + " " + when + ": " + notification.Title);
        return _lastNotificationId;
    }
    void Cancel(int id) override { _logger.Debug("Notification " + std::to_string(id) + " cancelled"); }
    void CancelAllScheduled() override { _logger.Debug("Scheduled notifications cancelled"); }
    void CancelAllDelivered() override { _logger.Debug("Delivered notifications cleared"); }
    std::optional<Notification> LastResponded() const override { return std::nullopt; }

    void RequestReview(OnResult onDone) override { Answer("Review requested", onDone, StoreResult::NoError); }
    void LaunchReview(OnResult onDone) override { Answer("Review prompt launched", onDone, StoreResult::NoError); }
    std::optional<StorePrice> PriceOf(const std::string&) const override { return std::nullopt; }
    void Purchase(const std::string& productId, OnResult onDone) override {
        Answer("There is no store to buy " + productId + " from", onDone, StoreResult::Unavailable);
    }
    // The line is logged before the callback runs, so whatever the callback logs comes after it.
    void Answer(const std::string& line, const OnResult& onDone, StoreResult result) {
        _logger.Info(line);
        onDone(result);
    }

    ILogger& _logger;
    LocalPlatformOptions _options;
    int _lastNotificationId = 0;
    // Declared last, so it is built after the other members and destroyed before them: the logger
    // reference and options are in place for as long as this registration exists.
    ProcessWide<IPlatform> _current{*this};
};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // The order matters, as the first match wins and a bare language matches any region. "zh_TW"
    // must come before "zh", or Taiwan's locale would give simplified Chinese.
    static constexpr std::pair<std::string_view, SystemLanguage> Names[] = {
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh_MO", ChineseTraditional},
        {"zh", ChineseSimplified},
        {"en", English},
        {"ko", Korean},
        {"ja", Japanese},
        {"th", Thai},
        {"de", German},
        {"fr", French},
        {"es", Spanish},
        {"pt", Portuguese},
        {"ru", Russian},
        {"vi", Vietnamese},
        {"id", Indonesian},
    };
    // Cuts off the encoding and the modifier: "zh_TW.UTF-8" becomes "zh_TW" and matches whole,
    // while "de_DE@euro" becomes "de_DE" and matches by its part before the underscore, "de".
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    for (const auto& [name, language] : Names)
        if (name == withRegion || name == withRegion.substr(0, withRegion.find('_')))
            return language;
    return Unknown;
}

std::filesystem::path DefaultHomeFolder() {
    // An unset variable gives an empty path, which is not absolute, so it falls through to HOME
    // just as a relative one does.
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "vexel";
    // With an empty HOME the path below would be relative, and the files would land in whatever
    // folder the process was started from.
    if (Environment("HOME").empty())
        throw SystemErrorException("Neither XDG_DATA_HOME nor HOME says where to keep the game's files.");
    return std::filesystem::path(Environment("HOME")) / ".local/share/vexel";
}

std::unique_ptr<IPlatform> CreateLocalPlatform(ILogger& logger, const LocalPlatformOptions& options) {
    return std::make_unique<LocalPlatform>(logger, options);
}

}  // namespace Engine

// What the common screens ask of the client's services and of the game server, which the app fills in when it wires
// everything. A hook that is left empty means the service is not there: the screen then does without it.
#pragma once

#include <functional>
#include <string>

#include "base/Clock.h"
#include "base/ProcessWide.h"
#include "base/Random.h"
#include "base/async/Task.h"
#include "network/framework/Uri.h"
#include "shared/protocols/AccountOperations.h"

namespace Vexel {

struct ClientSettings;

// One operation of the game server. The answer comes on the main thread, after it has been applied to the cached
// player data; transport and server failures go to the standard handlers and call back nothing.
template <class Request>
using ServerCall = std::function<void(Request request, std::function<void(const typename Request::Response&)>)>;

struct AccountServer {
    std::function<Uri()> BaseAddress;
    std::function<void(const Uri&)> ChangeRestServerAddress;
    std::function<std::int64_t()> AccountId;  // 0 before a login
    ServerCall<LoginAccountRequest> LoginAccount;
    ServerCall<CreateOrLoginAccountRequest> CreateOrLoginAccount;
    ServerCall<ReadUserGameDataRequest> ReadUserGameData;
    ServerCall<DeleteAccountRequest> DeleteAccount;
    ServerCall<ResetPasswordRequest> ResetPassword;
};

// Rewarded adverts, as the advertisement service offers them.
struct Adverts {
    // The build's three advert units.
    std::string ADUNIT_HIGH = "AdUnitHigh";
    std::string ADUNIT_MID = "AdUnitMid";
    std::string ADUNIT_LOW = "AdUnitLow";
    std::function<bool()> IsAdsRemoved;
    std::function<bool(const std::string& adUnitId)> IsAdAvailable;
    // False when no advert is loaded. The granter hears the reward type that the advert network reports.
    std::function<bool(const std::string& adUnitId, std::function<void(const std::string&)> rewardGranter,
                       std::function<void()> onAdOpened, std::function<void()> onAdClosed)>
        TryPlayAdUnit;
    std::function<void(const std::string& adUnitId)> PreloadAndCacheAdUnit;
};

struct UIServices {
    const ClientSettings* Settings = nullptr;
    // The device's clock; null is the system's.
    const IClock* Clock = nullptr;
    // What the screens draw their small surprises from, such as the pauses of a twinkle.
    Random* Draw = nullptr;
    std::string AppVersion;
    AccountServer Server;
    Adverts Ads;
    // The bytes of a picture on the web.
    std::function<Task<std::string>(std::string url)> DownloadImage;
    // Analytics: how far a new player watched the intro, as the key of the step that started.
    std::function<void(int progress)> LogIntroCutSceneProgressChanged;
    // The further test server of the development start scene.
    std::string SLServerAddress;
    // Reads the device's sheet data again in another language.
    std::function<void(LanguageType language)> ReinitializeForLanguage;
    // Downloads the newer sheet data that the server announced, then restarts.
    std::function<void(const std::string& serviceInfoListUrl)> UpdateSheetDataAndRestart;
    std::function<void(std::int64_t accountId)> SetAnalyticsAccountId;
    std::function<void(const std::string& url)> OpenURL;
    // The app's page in the platform's store.
    std::string StorePageUrl = "market://details?id=com.Brindlecove.Vexel";
    // A developer command of the log-in popup that enters a stage, such as "EnterTestStage".
    std::function<void(const std::string& command)> RunStageCommand;

    // The app owns one for as long as the client runs; none in a test that does not make one.
    static UIServices* TryCurrent() { return ProcessWide<UIServices>::TryGet(); }
    static UIServices& Current() { return ProcessWide<UIServices>::Get("UIServices"); }
    DateTime UtcNow() const;
    // 0 before a login.
    std::int64_t CachedAccountId() const { return Server.AccountId ? Server.AccountId() : 0; }

    UIServices() = default;
    UIServices(const UIServices&) = delete;

private:
    ProcessWide<UIServices> _current{*this};
};

}  // namespace Vexel

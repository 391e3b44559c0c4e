/*
 * Fills the table of callbacks through which the screens reach the game client, the ads and the
 * analytics, and opens the account login. The server, ad and picture callbacks look their service
 * up when they are called, not when they are wired. Account requests share one adapter that
 * supplies the error and retry handling, and the login popup is built only once the service-group
 * list has arrived.
 */
#include "app/ScreenServices.h"

#include "client/services/AdvertisementService.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/account/AccountLoginPopup.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/SceneActions.h"

namespace Vexel {
namespace {

// Turns a request type into a call that needs only the request and what to do with its answer. The
// inner lambda narrows the client's mutable response to the const one that screens take.
template <class Request>
ServerCall<Request> CallThroughGameClient() {
    return [](Request request, std::function<void(const typename Request::Response&)> onCompleted) {
        GameClient::Instance().CS().Call(
            std::move(request), [onCompleted](typename Request::Response& response) { onCompleted(response); },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    };
}

}  // namespace

// The screens keep a pointer to the settings, so these must outlive every use of the screens.
void ConnectScreenServices(UIServices& screens, const ClientSettings& settings, const std::string& appVersion) {
    screens.Settings = &settings;
    screens.LogIntroCutSceneProgressChanged = [](int progress) {
        AnalyticsClient::Instance().LogIntroCutSceneProgressChanged(progress);
    };
    screens.AppVersion = appVersion;
    // AccountId lifts a negative cached id to zero: -1 reaches the screens as 0, while 42 stays
    // 42.
    screens.Server = {
        .BaseAddress = [] { return GameClient::Instance().CS().BaseAddress(); },
        .ChangeRestServerAddress =
            [](const Uri& address) { GameClient::Instance().CS().ChangeRestServerAddress(address); },
        .AccountId = [] { return std::max<std::int64_t>(0, GameClient::Instance().CS().CachedAccountId()); },
        .LoginAccount = CallThroughGameClient<LoginAccountRequest>(),
        .CreateOrLoginAccount = CallThroughGameClient<CreateOrLoginAccountRequest>(),
        .ReadUserGameData = CallThroughGameClient<ReadUserGameDataRequest>(),
        .DeleteAccount = CallThroughGameClient<DeleteAccountRequest>(),
        .ResetPassword = CallThroughGameClient<ResetPasswordRequest>(),
    };
    screens.Ads = {
        .ADUNIT_HIGH = settings.AdUnitHigh,
        .ADUNIT_MID = settings.AdUnitMid,
        .ADUNIT_LOW = settings.AdUnitLow,
        .IsAdsRemoved = [] { return GameClient::Instance().IsAdsRemoved(); },
        .IsAdAvailable =
            [](const std::string& unit) {
                const AdvertisementService* ads = GameService::Instance().Ads();
                return ads && ads->IsAdAvailable(unit);
            },
        .TryPlayAdUnit =
            [](const std::string& unit, auto granter, auto opened, auto closed) {
                // Without an ad service the result is false and none of the three callbacks is
                // called.
                AdvertisementService* ads = GameService::Instance().Ads();
                return ads && ads->TryPlayAdUnit(unit, std::move(granter), std::move(opened), std::move(closed));
            },
        .PreloadAndCacheAdUnit =
            [](const std::string& unit) {
                if (AdvertisementService* ads = GameService::Instance().Ads())
                    ads->PreloadAndCacheAdUnit(unit);
            },
    };
    screens.SetAnalyticsAccountId = AnalyticsClient::SetAccountId;
    screens.DownloadImage = [](std::string url) {
        return GameClient::Instance().DownloadBytes(std::move(url), GameClient::MaxNoticePictureBytes);
    };
}

void OpenAccountLogin() {
    GameClient::Instance().CS().ReserveGetRequest<ServiceGroupList>(
        GameService::Instance().ServiceGroupListURL(),
        [](ServiceGroupList& list) {
            // The answer comes later than the request, so the screen is looked up here; with none
            // open, the list is dropped.
            BaseSceneUIRoot* root = CurrentSceneUIRoot();
            if (!root)
                return;
            auto& popup = root->CreateAndAddPopup<AccountLoginPopup>(AccountLoginPopup::TEMPLATE_PATH, true);
            // The popup closes itself through this callback, which destroys it, so the captured
            // reference must not be used afterwards.
            popup.Initialize(std::move(list), [root, &popup](bool skipAnimation) {
                root->CloseAndDestroyPopup(
                    popup, [] {}, skipAnimation);
            });
        },
        GameClient::StandardOnError(), CSClient::MaintenanceRetryCount);
}

}  // namespace Vexel

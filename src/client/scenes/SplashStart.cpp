/*
 * Runs the start as one coroutine on the client's async dispatcher, which ends by handing control
 * to the maintenance check's callbacks. One goes on to the account, the other shows the notice and
 * offers a restart. Each step carries a handle to the splash and tests it again, since the scene
 * may go during a wait.
 */
#include "client/scenes/SplashStart.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/scenes/StartUpScreens.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"

namespace Vexel {
namespace {

void ContinueStartGame(const Handle<SplashScene>& splash) {
    if (!splash)
        return;
    GameService& service = GameService::Instance();
    GameClient& client = GameClient::Instance();
    // A new account's path starts the game itself, so the read below is skipped.
    if (!service.GetUserAuthentication(client.CS().BaseAddress())) {
        service.CreateNewAccountAndStartGame();
        return;
    }
    client.AsyncDispatcher().RunOrReserveAsyncJob(
        [&service, &client] { return service.ReadAuthenticationDataAndProceedToNextScene(client.CS().BaseAddress()); });
}

void ShowMaintenance(const Handle<SplashScene>& splash, const NoticeInformation& notice) {
    auto* root = splash ? dynamic_cast<StartUpSceneUIRoot*>(splash->UIRoot()) : nullptr;
    if (!root)
        return;
    root->AddNoticePopup(notice, [splash] {
        if (splash)
            splash->OfferRestart(Localize("UI_TITLE_NOTICE"), Localize("UI_RETRY"));
    });
}

// The handle comes by value: the coroutine's frame needs its own copy past the first wait.
Task<> RunStartSequence(Handle<SplashScene> splash) {
    GameService& service = GameService::Instance();
    // An answer already given skips the wait; with none after the last round, the start goes on
    // anyway.
    for (int round = 0; round < SplashScene::TrackingRequestRounds && !service.IsUserRespondedToAttRequest(); ++round) {
        service.CheckAndRequestATTAuthorizationTracking();
        co_await EngineGlobal::WaitUnscaled(SplashScene::TrackingRequestInterval);
    }
    co_await service.WaitUntilAuthenticationDataLoaded();
    if (!splash)
        co_return;
    GameClient::Instance().CheckMaintenance([splash](NoticeInformation&) { ContinueStartGame(splash); },
                                            [splash](NoticeInformation& notice) { ShowMaintenance(splash, notice); },
                                            GameClient::StandardOnError());
}

}  // namespace

void StartGameFromSplash(SplashScene& splash) {
    const Handle<SplashScene> handle(splash);
    GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob([handle] { return RunStartSequence(handle); });
}

}  // namespace Vexel

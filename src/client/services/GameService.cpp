/*
 * Sets up the client's start-up state and keeps the retry prompts that wait for the player.
 * Construction settles the environment from the settings, and Initialize then loads the
 * credentials for the decided server, starts the advertisements and reads the saved options. A
 * retry action is held in a shared list until it is answered, so a prompt whose scene has gone can
 * be shown again on the current one. Leaving that list is what entitles an action to run, which
 * keeps it to a single run however many popups were shown for it.
 */
#include "client/services/GameService.h"

#include <algorithm>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/BaseScene.h"
#include "client/services/GameClient.h"
#include "engine/platform/Preferences.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

GameService::GameService(GameServiceDevice device) : _device(std::move(device)) {
    // Runs in the body because CheckEnvironmentType reads the settings through _device, which must
    // be in place first; Settings must not be null.
    std::tie(_environment, _environmentString) = CheckEnvironmentType();
}

void GameService::Initialize() {
    {
        // The lock covers just the claiming of the flag. A second caller returns at once and does
        // not wait for the first to finish the work below.
        const std::lock_guard lock(_initializeLock);
        if (_isInitialized)
            return;
        _isInitialized = true;
    }
    _userAuthentication.reset();
    IsAuthenticationDataLoaded = false;
    IsReviewFallbackMode = false;
    InitializeAuthenticationData(GetOrDecideServerAddress());
    const ClientSettings& settings = *_device.Settings;
    _advertisementService =
        AdvertisementService::CreateAndStart({settings.AdUnitHigh, settings.AdUnitMid, settings.AdUnitLow});
    InitializeClientOptions();
}

std::pair<EnvironmentType, std::string> GameService::CheckEnvironmentType() const {
    if (IsDeviceTestLab())
        return {EnvironmentType::Development, "development"};
    return {EnvironmentType::Production, "production"};
}

bool GameService::IsDeviceTestLab() const {
    return _device.Settings->Environment == "development";
}

std::string GameService::AccountKey() const {
    return _userAuthentication ? std::to_string(_userAuthentication->AccountId) : "Guest";
}

GameService::DefaultServerAddresses GameService::DefaultServers() const {
    const ClientSettings& settings = *_device.Settings;
    return {Uri(settings.DevServerAddress), Uri(settings.LiveDefaultServerAddress),
            Uri(settings.LiveLegacyServerAddress), Uri(settings.ReviewFallbackServerAddress)};
}

void GameService::CheckNetworkAndReconnect(ISceneUIRoot& uiRoot) const {
    if (_device.IsInternetReachable())
        return;
    uiRoot.AddCommonMessagePopup(Localize("UI_TITLE_NOTICE"), Localize("UI_ERROR_NETWORK"), Localize("UI_OK"), [] {
        GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob([]() -> Task<> {
            co_await EngineGlobal::WaitUnscaled(1);
            EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                                            "Splash 씬에서 인터넷에 연결 안 됨");
        });
    });
}

void GameService::CheckNetworkAndContinueRetry(ISceneUIRoot& uiRoot, std::function<void()> retryAction) {
    uiRoot.AddCommonMessagePopup(Localize("UI_TITLE_NOTICE") + "NR", Localize("UI_ERROR_NETWORK_RETRY"),
                                 Localize("UI_RETRY"), std::move(retryAction));
}

void GameService::ContinueRetryOnCurrentScene(std::function<void()> retryAction) {
    auto prompt = std::make_shared<RetryPrompt>(RetryPrompt{.Retry = std::move(retryAction)});
    _retryPrompts.push_back(prompt);
    AskToContinueRetry(prompt);
}

void GameService::AskToContinueRetry(const std::shared_ptr<RetryPrompt>& prompt) {
    const auto answer = [this, prompt] {
        // Found by pointer identity, so two prompts with the same action stay separate. An older
        // popup answered after its prompt has left the list finds nothing and does nothing.
        const auto pending = std::ranges::find(_retryPrompts, prompt);
        if (pending == _retryPrompts.end())
            return;
        // Erased before the retry runs, because the retry may fail again and add a new prompt to
        // this same list.
        _retryPrompts.erase(pending);
        prompt->Retry();
    };
    BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene();
    ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI();
    if (!root) {
        answer();
        return;
    }
    // Remembers the scene that shows the popup; AskAgainRetriesLeftByTheirScene compares it with
    // the current scene to find prompts left behind.
    prompt->AskedOn = scene;
    CheckNetworkAndContinueRetry(*root, answer);
}

void GameService::AskAgainRetriesLeftByTheirScene() {
    BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene();
    // Asking may answer at once and so shorten the list.
    for (const auto& prompt : std::vector(_retryPrompts))
        if (prompt->AskedOn.Get() != scene)
            AskToContinueRetry(prompt);
}

void GameService::InitializeClientOptions() {
    _isPlayerEffectWeakActivated = Preferences::Current().GetInt(PLAYER_EFFECT_WEAK_KEY, 0) != 0;
    // The last played stage type is not read from the device, so it starts empty in each run.
    _lastPlayedStageType.reset();
}

bool GameService::IsPlayerEffectWeakUnlocked(const Shared::UserGameData* cachedData) const {
    // With the unlock chapter at 8, a highest cleared chapter of 7 gives false and 8 gives true.
    // Missing player data counts as locked.
    return cachedData && cachedData->ClearedHighestChapter >= EFFECT_WEAK_UNLOCK_CHAPTER;
}

void GameService::ActivatePlayerEffectWeak(bool activate) {
    Preferences::Current().SetInt(PLAYER_EFFECT_WEAK_KEY, activate ? 1 : 0);
    _isPlayerEffectWeakActivated = activate;
}

}  // namespace Vexel

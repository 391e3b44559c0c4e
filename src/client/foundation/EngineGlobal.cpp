/*
 * Keeps the client's long-lived services and turns failed server calls into either an error popup
 * that leads to the restart scene or a task that completes when the call may be tried again. The
 * handlers that restart differ in what they log and in the popup's texts, and share
 * ShowErrorAndRestart. Delays belong to this object rather than to a scene and run on the unscaled
 * clock, so they outlast a scene change and go on through a pause.
 */
#include "client/foundation/EngineGlobal.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

constexpr float RetryDelay = 1;

struct Failure {
    // Tells support which kind of failure a screenshot shows.
    std::string TitleSuffix;
    std::string MessageKey;
    std::string RestartReason;
};

// With a scene UI the restart waits for the popup's button; without one there is no button to
// press, so it happens at once.
void ShowErrorAndRestart(const Failure& failure, const std::string& requestName, const std::string& appVersion,
                         std::int64_t accountId) {
    // The reason is copied, since the button runs this after the function has returned. CanChange
    // is asked at the press, so a press while no change is possible does nothing.
    const auto restart = [reason = failure.RestartReason] {
        if (SceneChanger& scenes = EngineGlobal::Scenes(); scenes.CanChange())
            scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), reason);
    };
    ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI();
    if (!root) {
        restart();
        return;
    }
    root->AddErrorMessagePopup({.Title = Localize("UI_INVALID_REQUEST") + failure.TitleSuffix,
                                .Message = Localize(failure.MessageKey),
                                .OkButtonText = Localize("UI_OK"),
                                .ProtocolName = ErrorMessage::ProtocolNameOf(requestName),
                                .AppVersion = appVersion,
                                .AccountId = accountId,
                                .OkButtonAction = restart});
}

}  // namespace

EngineGlobal::EngineGlobal()
    : _sceneChanger(World::Current().PersistentScene().CreateNode("@SceneChanger").AddComponent<SceneChanger>()) {}

// The body runs while the members still exist, so whatever ends with the scenes can still reach
// the services through the static accessors. The scene changer is shut down before the world that
// holds its node is cleared.
EngineGlobal::~EngineGlobal() {
    if (_sceneChanger)
        _sceneChanger->Shutdown();
    World::Current().Clear();
    _sounds.StopBGM();
}

void EngineGlobal::Update() {
    SpriteAnimations().Update();
}

void EngineGlobal::ClearBeforeChangingScene(const Scene& scene) {
    SpriteAnimations().ClearBeforeChangingScene(scene);
    Sounds().ClearBeforeChangingScene();
    ResourcePool::Instance().ClearBeforeChangingScene(scene);
}

void EngineGlobal::HandleInternalServerError_LogAndRestart(const std::string& errorReason, const std::string& url,
                                                           const std::string& appVersion, std::int64_t accountId,
                                                           std::exception_ptr exception) {
    // The exception's text goes to the log only; the restart reason carries just errorReason.
    Log::I().Error(exception ? errorReason + "\n" + MessageOf(exception) : errorReason);
    const std::string reason = "errorReason[" + errorReason + "] Internal Server Error 프로토콜 실패";
    ShowErrorAndRestart({"SE", "UI_ERROR_INTERNAL_ERROR", reason}, url, appVersion, accountId);
}

void EngineGlobal::HandleInvalidSessionInfo(const std::string& requestName, const std::string& appVersion,
                                            std::int64_t accountId) {
    const std::string reason = "[" + requestName + "] 세션정보가 유효하지 않음. 재시작합니다.";
    Log::I().Warn(reason);
    ShowErrorAndRestart({"IS", "UI_INVALID_REQUEST_AND_RESTARTING", reason}, requestName, appVersion, accountId);
}

void EngineGlobal::HandleAbusingUser(const std::string& requestName, const std::string& appVersion,
                                     std::int64_t accountId) {
    const std::string reason = "[" + requestName + "] 어뷰징 유저 적발. 재시작합니다.";
    Log::I().Warn(reason);
    ShowErrorAndRestart({"AB", "UI_INVALID_REQUEST_AND_RESTARTING", reason}, requestName, appVersion, accountId);
}

Task<> EngineGlobal::WaitUnscaled(float seconds) {
    const TaskCompletionSource<> waited;
    const Tracked& owner = Current();
    Tweens::Delay(owner, seconds, [waited] { waited.TrySetResult(); }).SetUnscaled();
    return waited.GetTask();
}

Task<> EngineGlobal::HandleNetworkErrorAndContinueRetry() {
    const TaskCompletionSource<> waited;
    // The delay counts from the choice to retry, not from the failure. The lambda's copy of the
    // source completes the same task that is returned below.
    const auto retry = [waited] {
        const Tracked& owner = Current();
        Tweens::Delay(owner, RetryDelay, [waited] { waited.TrySetResult(); }).SetUnscaled();
    };
    if (Hooks().CheckNetworkAndContinueRetry)
        Hooks().CheckNetworkAndContinueRetry(retry);
    else
        retry();
    return waited.GetTask();
}

}  // namespace Vexel

// After the splash: resume the stored session or make a guest account, read the player's data, and open the first
// scene.
#include "base/Digest.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "engine/platform/Platform.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {
namespace {

// The limit is tested before each poll, so it allows about 70 waits of 0.3 seconds and can be
// overrun by roughly one of them.
constexpr float AuthenticationWaitLimitSeconds = 21;
constexpr float AuthenticationPollSeconds = 0.3f;

CSClient& CS() {
    return GameClient::Instance().CS();
}

// Does nothing while the scene changer refuses a change, so code after a call cannot assume that a
// restart is under way.
void Restart(const std::string& reason) {
    SceneChanger& scenes = EngineGlobal::Scenes();
    if (scenes.CanChange())
        scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), reason);
}

// Without a current scene UI nothing is shown and the action is dropped, so work that must happen
// in any case does not belong in the action.
void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                 std::function<void()> action) {
    if (ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI())
        root->AddCommonMessagePopup(title, message, button, std::move(action));
}

CSClient::ErrorResponseHandler StandardOnError() {
    return GameClient::StandardOnError();
}

CSClient::WaitBeforeRetry StandardWaitBeforeRetry() {
    return GameClient::StandardWaitBeforeRetry();
}

// 8-4-4-4-12 lower-case hexadecimal digits.
std::string NewGuidText() {
    // 16 bytes make 32 digits, cut into groups of 8, 4, 4, 4 and the remaining 12.
    const std::string hex = ToHex(SecureRandomBytes(16));
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

// Built anew for each call, so it carries the sheet version loaded at that moment. The server's
// verdict on both versions comes back as a result code to HandleReadUserGameData.
Shared::ReadUserGameDataRequest ReadUserGameDataNow() {
    Shared::ReadUserGameDataRequest request;
    request.ClientVersion = VersionManager::CSVersion;
    request.SheetDataVersionNumber = StaticDataRepository::Instance().VersionNumber();
    return request;
}

constexpr const char* MajorVersionMismatchReason =
    "ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 정보의 메이저 버전이 다름";

// Starting again before a hold has ended would only be held again, and again.
Task<> RestartOnceNoLongerHeld(float heldUntil, std::string reason) {
    // The wait is clamped at zero for a player who confirms late: held until 80, a call at 60
    // waits 20 seconds and a call at 95 restarts at once.
    co_await EngineGlobal::WaitUnscaled(std::max(0.0f, heldUntil - GameTime::RealTime()));
    Restart(reason);
}

Task<> OpenTheStoreAndRestart(std::string reason) {
    // The market scheme is handled by the store app on Android. The restart follows a second later
    // whatever came of opening the address.
    IPlatform::Current().Device().OpenUrl("market://details?id=com.Brindlecove.Vexel");
    co_await EngineGlobal::WaitUnscaled(1);
    Restart(reason);
}

// A start is reported with the player's chapter, selected hero and equipment; without the player's data or an
// analytics client there is nothing to report.
template <class Report>
void LogStartWithSelectedHero(const Report& report) {
    const Shared::UserGameData* data = CS().UserGameData();
    auto* analytics = ProcessWide<AnalyticsClient>::TryGet();
    if (!data || !analytics)
        return;
    const Shared::HeroData* hero = data->GetSelectedHeroData();
    // Missing data just means no report, but data without a selected hero breaks a rule of the
    // account data and throws.
    if (!hero)
        throw LogicErrorException(Format("SelectedHeroData가 null이면 안됨. {0}", data->SelectedHero.ToString()));
    report(*analytics, *data, *hero);
}

// Called once the server has accepted the entry, so refused attempts are not reported as starts.
void LogChapterStart(int chapterNumber) {
    LogStartWithSelectedHero(
        [&](AnalyticsClient& analytics, const Shared::UserGameData& data, const Shared::HeroData& hero) {
            analytics.LogChapterStarted(chapterNumber, data.ClearedHighestChapter, hero.HeroType, hero.Level,
                                        hero.Grade, data.EquipmentInventory());
        });
}

void LogChapterChallengeStart(int chapterNumber, Shared::ChapterChallengeType challengeType) {
    LogStartWithSelectedHero(
        [&](AnalyticsClient& analytics, const Shared::UserGameData& data, const Shared::HeroData& hero) {
            analytics.LogChapterChallengeStarted(chapterNumber, challengeType, data.ClearedHighestChapter,
                                                 hero.HeroType, hero.Level, hero.Grade, data.EquipmentInventory());
        });
}

}  // namespace

// Polls the flag that InitializeAuthenticationData sets. If the flag is already set, it finishes
// without waiting.
Task<> GameService::WaitUntilAuthenticationDataLoaded() {
    const float startedAt = GameTime::RealTime();
    while (!IsAuthenticationDataLoaded) {
        if (GameTime::RealTime() - startedAt > AuthenticationWaitLimitSeconds) {
            ShowMessage("CloudData Synchronization Error", "Too long to synchronize data from cloud. Restarting game.",
                        "OK", [] { Restart("클라우드 인증 실패"); });
            co_return;
        }
        co_await EngineGlobal::WaitUnscaled(AuthenticationPollSeconds);
    }
}

// Resumes the stored account with its saved token, or creates a guest account if this server has
// no record. The address is taken by value because the coroutine still needs it after being
// suspended, when a caller's reference could be gone.
Task<> GameService::ReadAuthenticationDataAndProceedToNextScene(Uri baseAddress) {
    co_await WaitUntilAuthenticationDataLoaded();
    const UserAuthenticationData* record = GetUserAuthentication(baseAddress);
    if (!record) {
        CreateNewAccountAndStartGame();
        co_return;
    }
    // The record pointer is used up here, before anything can replace the held credentials.
    CS().SetSessionInfo(record->AccountId, record->AccountName, record->AccountAccessToken);
    const auto onError = [](std::string reason, std::string url, std::string version, std::int64_t accountId,
                            std::exception_ptr error) {
        // The exception is optional; without one the reason alone is logged.
        Log::I().Error(error ? reason + "\n" + MessageOf(error) : reason);
        ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI();
        if (!root)
            return;
        // The popup's button restarts the start-up, and the reason is copied into the action
        // because the button is pressed long after this handler has returned.
        root->AddErrorMessagePopup(
            {.Title = Localize("UI_INVALID_REQUEST") + "AE",
             .Message = Localize("UI_INVALID_REQUEST_AND_RESTARTING"),
             .OkButtonText = Localize("UI_OK"),
             .ProtocolName = ErrorMessage::ProtocolNameOf(url),
             .AppVersion = version,
             .AccountId = accountId,
             .OkButtonAction = [reason] { Restart("errorReason[" + reason + "] ReadUserGameData 오류 발생"); }});
    };
    // Both flags are false: the account existed before, so its items are not marked as seen
    // wholesale, and a failure offers the player a choice instead of a plain restart.
    CS().Call(
        ReadUserGameDataNow(),
        [this](Shared::ReadUserGameDataResponse& response) { HandleReadUserGameData(response, false, false); }, onError,
        StandardWaitBeforeRetry());
}

// The name is "GV_" and 36 characters of identifier, 39 in all; the secret is 32 separate random
// bytes written as 64 digits.
std::pair<std::string, std::string> GameService::CreateGuestAccountPair() {
    // The secret shares nothing with the name, which the server keeps and logs.
    return {"GV_" + NewGuidText(), ToHex(SecureRandomBytes(32))};
}

// Asks the server for an account under a fresh random name, stores the session it grants, then
// reads the player's data. Nothing is stored on the device before the server reports success, so a
// refused attempt leaves no record behind.
void GameService::CreateNewAccountAndStartGame() {
    const auto [accountName, secret] = CreateGuestAccountPair();
    Shared::CreateOrLoginAccountRequest request{
        .AccountName = accountName,
        .AccountSecret = AccountLogic::HashString(secret, Settings().AccountSecretSalt),
        .Language = Localizer::Instance().CurrentLanguage()};
    const auto restartOnOk = [] { Restart("게스트 계정 생성 실패"); };
    CS().Call(
        std::move(request),
        [this, restartOnOk](Shared::CreateOrLoginAccountResponse& response) {
            using Code = Shared::CreateOrLoginAccountResultCode;
            // The refusals end in a message whose button restarts, and the next start then tries
            // again with a new name. Only the two success codes go past the switch.
            switch (response.ResultCode) {
                case Code::InvalidAccountInfo:
                    ShowMessage("에러", "플랫폼 계정 인증정보가 잘못되었습니다.\n플랫폼 계정에 다시 로그인 해주세요.",
                                "확인", restartOnOk);
                    return;
                case Code::InvalidAccountName:
                case Code::InvalidSecret:
                    ShowMessage("계정 이름 확인", "계정 이름을 올바로 입력해주세요.", "확인", restartOnOk);
                    return;
                case Code::Held:
                case Code::CreationHeld: {
                    const bool isCreation = response.ResultCode == Code::CreationHeld;
                    // The end of the hold is fixed when the answer arrives, so time spent reading
                    // the message counts towards it. An answer at 50 with 30 held seconds gives
                    // 80.
                    const float heldUntil = GameTime::RealTime() + static_cast<float>(response.HeldSeconds);
                    ShowMessage(Localize("UI_WARNING"),
                                Localize(isCreation ? "UI_ACCOUNT_CREATION_HELD_MESSAGE"
                                                    : "UI_ACCOUNT_LOGIN_POPUP_HELD_MESSAGE",
                                         response.HeldSeconds),
                                Localize("UI_OK"), [heldUntil] {
                                    // A button action is an ordinary function and cannot wait, so
                                    // the delayed restart is handed to the dispatcher as a job.
                                    // The time is captured by value since this handler is over by
                                    // then.
                                    GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob([heldUntil] {
                                        return RestartOnceNoLongerHeld(heldUntil, "게스트 계정 생성 보류");
                                    });
                                });
                    return;
                }
                case Code::Success_Created:
                case Code::Success_LoggedIn: break;
                default:
                    ShowMessage("에러", "서버와 연결이 끊어졌습니다. 시작화면으로 돌아갑니다.", "확인", restartOnOk);
                    return;
            }
            // The session is read from the client and not from the response, so the client must
            // have taken it over before this handler runs.
            const Shared::SessionInfo& session = *CS().SessionInfo();
            // Saved before the player's data is requested: if that request fails or the game is
            // closed, the next start resumes this account and does not create a second one.
            SaveUserAuthenticationData(CS().BaseAddress(), session.AccountId, session.AccountName, session.AccessToken);
            // A login to an existing account also lands here, and its items must not all be marked
            // as seen, so the two successes are told apart.
            const bool isCreated = response.ResultCode == Code::Success_Created;
            CS().Call(
                ReadUserGameDataNow(),
                [this, isCreated](Shared::ReadUserGameDataResponse& read) {
                    HandleReadUserGameData(read, true, isCreated);
                },
                StandardOnError(), StandardWaitBeforeRetry());
        },
        StandardOnError(), StandardWaitBeforeRetry());
}

// Handles the answer for both a resumed session and a new login. afterCreation selects the log
// prefix and the way failures are handled; isCreated tells whether the account is brand new.
void GameService::HandleReadUserGameData(Shared::ReadUserGameDataResponse& response, bool afterCreation,
                                         bool isCreated) {
    using Code = Shared::ReadUserGameDataResultCode;
    const std::string prefix = afterCreation ? "계정 생성 후 " : "";
    // Fetches the data anew at each use, because a popup button may run much later than the
    // response. Success without data is treated as a logic error.
    const auto cached = [] {
        const Shared::UserGameData* data = CS().UserGameData();
        if (!data)
            throw LogicErrorException("ReadUserGameData succeeded without the player's data.");
        return data;
    };
    switch (response.ResultCode) {
        case Code::Success: {
            const Shared::UserGameData* data = cached();
            // The seen items are brought up to date before the scene changes, so the next scene
            // finds them settled. They are filed under the account held in the credentials, which
            // must therefore be in place already.
            SynchronizeRedDotSourceDatas(data, isCreated);
            _device.OnAccountIdChanged(data->Id);
            ChangeToNextScene(*data, CS().UserSkillDeck());
            return;
        }
        // The client is too old to go on. The button opens the store and restarts, so a player who
        // returns without updating meets the same check again.
        case Code::MajorVersionMismatch:
            ShowMessage(Localize("UI_UPDATE_REQUIRED_TITLE"), Localize("UI_UPDATE_REQUIRED_BODY"),
                        Localize("UI_UPDATE_REQUIRED_BUTTON"), [prefix] {
                            GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob(
                                [prefix] { return OpenTheStoreAndRestart(prefix + MajorVersionMismatchReason); });
                        });
            return;
        // Here the client is ahead of the server. The fallback mode and the new server address are
        // both set before the restart is asked for.
        case Code::MajorVersionOvertaken:
            ShowMessage(
                Localize("UI_CLIENT_VERSION_OVERTAKEN_TITLE"), Localize("UI_CLIENT_VERSION_OVERTAKEN_MESSAGE"),
                Localize("UI_OK"), [this, prefix] {
                    SetReviewFallbackMode(true);
                    CS().ChangeRestServerAddress(DefaultServers().ReviewFallbackServerAddress);
                    Restart(prefix +
                            "ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 정보의 메이저 버전이 앞서 있음");
                });
            return;
        // This still counts as success: the button leads on into the game and not to the store.
        // Nothing moves on until it is pressed.
        case Code::Success_MinorVersionMismatch:
            ShowMessage(Localize("UI_UPDATE_AVAILABLE_TITLE"), Localize("UI_UPDATE_AVAILABLE_BODY"),
                        Localize("UI_UPDATE_AVAILABLE_BUTTON"), [this, cached, afterCreation, isCreated] {
                            // A resumed session goes on as it was; a new account first marks what it holds as seen.
                            const Shared::UserGameData* data = cached();
                            if (afterCreation)
                                SynchronizeRedDotSourceDatas(data, isCreated);
                            ChangeToNextScene(*data, CS().UserSkillDeck());
                        });
            return;
        // The restart belongs to the update, so the player's data is requested again with the new
        // sheet version.
        case Code::SheetDataVersionUpdateRequired:
            Log::I().Info(Format("{0} 수신. 시트데이터 업데이트 합니다.", EnumName(response.ResultCode)));
            GameClient::Instance().UpdateSheetDataAndRestart(response.SheetDataServiceInfoListUrl);
            return;
        default: break;
    }
    const std::string code = EnumName(response.ResultCode);
    // The credentials were saved before this request, so restarting resumes the new account. There
    // is no older session to choose about, hence no second option.
    if (afterCreation) {
        Log::I().Error(Format("ReadUserGameData 실패. ErrorCode[{0}]", code));
        ShowMessage("에러", "서버와 연결이 끊어졌습니다. 시작화면으로 돌아갑니다.", "확인",
                    [code] { Restart("resultCode[" + code + "] 계정 생성 후 ReadUserGameData 프로토콜 실패"); });
        return;
    }
    ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI();
    if (!root)
        return;
    // The stored session was refused. Retry opens the account login if one is provided and
    // otherwise restarts; the other button leads to a new account after a further warning.
    root->AddOKCancelPopup(
        Localize("UI_TITLE_NOTICE"), Localize("UI_ERROR_INVALID_SESSION_INFO"), Localize("UI_RETRY"),
        [this, code] {
            if (OpenAccountLogin)
                OpenAccountLogin();
            else
                Restart("resultCode[" + code + "] ReadUserGameData 프로토콜 실패(다시 시도 버튼 누름)");
        },
        Localize("UI_CREATE_NEW_ACCOUNT"),
        [this, code] {
            // The UI is looked up again because the scene may have changed between showing the
            // first popup and pressing its button.
            ISceneUIRoot* warningRoot = EngineGlobal::Scenes().GetCurrentSceneUI();
            if (!warningRoot)
                return;
            warningRoot->AddOKCancelPopup(
                Localize("UI_WARNING"), Localize("UI_WARNING_CREATE_NEW_ACCOUNT"), Localize("UI_OK"),
                [this, code] {
                    // Clearing comes before the restart, so the next start finds no credentials
                    // for this server and creates a guest account. Cancelling restarts with the
                    // credentials untouched.
                    ClearAuthenticationData(CS().BaseAddress());
                    Restart("resultCode[" + code + "] ReadUserGameData 프로토콜 실패(확인 버튼 누름)");
                },
                Localize("UI_CANCEL"),
                [code] { Restart("resultCode[" + code + "] ReadUserGameData 프로토콜 실패(취소 버튼 누름)"); });
        });
}

void GameService::ChangeToNextScene(const Shared::UserGameData& userGameData,
                                    const std::vector<SkillId>& userSkillDeck) {
    // Both conditions are needed to count as a first start. A cleared chapter of -1 with a stage
    // time of 0 goes to chapter 0; -1 with a time of 35 means the player has already played a
    // stage, and the opening is not forced again.
    if (userGameData.ClearedHighestChapter < 0 && userGameData.HighestStageTimeInSeconds <= 0) {
        GoToInitialChapter(userGameData, userSkillDeck);
        return;
    }
    // Resuming needs the server's word that a chapter is running and a usable archive on the
    // device. If the archive is absent, or its key is not an integer of at least 1, the player
    // goes to the lobby.
    if (userGameData.StagePlayStatus == Shared::StagePlayStatus::InMainChapterStage) {
        const std::optional<JsonValue> archived = GameClient::ReadArchivedStageProgressJson();
        const JsonValue* key = archived ? archived->Find("MainChapterKey") : nullptr;
        if (key && key->IsInteger() && key->AsInt() >= 1) {
            ShowReEnterMainChapterPopup(userGameData, userSkillDeck, *archived);
            return;
        }
    }
    GoToLobby(userGameData, "0챕터 입장이나 이어하기 없음");
}

void GameService::GoToLobby(const Shared::UserGameData& userGameData, const std::string& reason) {
    SceneChanger& scenes = EngineGlobal::Scenes();
    // In a run without a lobby scene, reaching this point counts as a completed start and is
    // reported with the account name.
    if (!scenes.HasScene(SceneType::Lobby)) {
        OnStartedWithoutNextScene(CS().AccountName());
        return;
    }
    scenes.ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(userGameData), reason);
}

// Asks whether to continue the interrupted chapter. Confirming re-enters it on the server before
// the stage opens; cancelling gives it up and goes to the lobby. A missing or non-integer key
// throws even when there is no UI to ask in.
void GameService::ShowReEnterMainChapterPopup(const Shared::UserGameData& userGameData, const std::vector<SkillId>&,
                                              const JsonValue& archivedStageProgress) {
    const JsonValue* key = archivedStageProgress.Find("MainChapterKey");
    if (!key || !key->IsInteger())
        throw ArgumentException("MainChapterKey must exist");
    ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI();
    if (!root)
        return;
    const int chapterNumber = key->AsInt();
    const int multiplier = userGameData.MainChapterRewardMultiplier;
    // The popup outlives this call, so its actions get a copy of the player's data and not the
    // caller's reference. The shared pointer lets the action be copied without copying the data
    // again.
    auto data = std::make_shared<const Shared::UserGameData>(userGameData);
    root->AddOKCancelPopup(
        Localize("UI_WARNING"), Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_MESSAGE"),
        Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_OK"),
        [chapterNumber, multiplier] {
            Shared::EnterChapterRequest request;
            request.ChapterNumber = chapterNumber;
            // Sends the multiplier the chapter was already running with, as read when the popup
            // was built.
            request.MainChapterRewardMultiplier = multiplier;
            request.EnterChapterOption = Shared::EnterChapterOption::ReEnterPlay;
            CS().Call(
                std::move(request),
                [chapterNumber](Shared::EnterChapterResponse& response) {
                    using Code = Shared::EnterChapterResultCode;
                    const std::string version = CS().ApplicationVersion();
                    const std::int64_t accountId = CS().CachedAccountId();
                    switch (response.ResultCode) {
                        case Code::Success: break;
                        // Re-entering costs no stamina, so this code contradicts the request and
                        // is handled as a server error, not shown as a shortage.
                        case Code::InsufficientStamina:
                            EngineGlobal::HandleInternalServerError_LogAndRestart(
                                "ReEnterPlay 는 스태미너 소모 안 함. 입장 가능해야 한다. 여기서 발생하면 안 되는 코드. "
                                "말이 "
                                "안 됨.",
                                "EnterChapterRequest", version, accountId);
                            return;
                        case Code::InvalidSession:
                            EngineGlobal::HandleInvalidSessionInfo("EnterChapterRequest", version, accountId);
                            return;
                        // Codes without a case of their own are treated as abuse, so a new result
                        // code that is harmless needs its own case above.
                        default: EngineGlobal::HandleAbusingUser("EnterChapterRequest", version, accountId); return;
                    }
                    LogChapterStart(chapterNumber);
                    if (EngineGlobal::Scenes().HasScene(SceneType::Stage))
                        EngineGlobal::Scenes().ChangeTo(SceneType::Stage, nullptr, "챕터 이어하기");
                    else
                        GameService::Instance().OnStartedWithoutNextScene(CS().AccountName());
                },
                StandardOnError(), StandardWaitBeforeRetry());
        },
        Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_CANCEL"),
        [this, data] {
            // The answer is ignored and not waited for; a failed call is left to the standard
            // error handler. The lobby opens with the copy made before giving up, which still
            // shows the chapter as being played.
            CS().Call(
                Shared::GiveUpChapterRequest{}, [](Shared::GiveUpChapterResponse&) {}, StandardOnError(),
                StandardWaitBeforeRetry());
            GoToLobby(*data, "챕터 이어하기 취소");
        });
}

// The counterpart for chapter challenges, where the archive must name both a chapter and a
// challenge type. The same split applies: confirm to re-enter, cancel to give up and go to the
// lobby.
void GameService::ShowReEnterChapterChallengePopup(const Shared::UserGameData& userGameData,
                                                   const std::vector<SkillId>&,
                                                   const JsonValue& archivedStageProgress) {
    const JsonValue* key = archivedStageProgress.Find("ChapterChallengeKey");
    // The key is an object whose Item1 is the chapter number and Item2 the challenge type. If it
    // is not an object, both stay null and the check below throws.
    const JsonValue* chapter = key && key->IsObject() ? key->Find("Item1") : nullptr;
    const JsonValue* type = key && key->IsObject() ? key->Find("Item2") : nullptr;
    // The order of the tests matters: the null and integer checks must pass before AsInt is
    // called. A number that names no challenge type is refused here, so the later cast yields a
    // declared value.
    if (!chapter || !chapter->IsInteger() || !type || !type->IsInteger() ||
        !IsDefined(static_cast<Shared::ChapterChallengeType>(type->AsInt())))
        throw ArgumentException("ChapterChallengeKey must exist");
    ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI();
    if (!root)
        return;
    const int chapterNumber = chapter->AsInt();
    const auto challengeType = static_cast<Shared::ChapterChallengeType>(type->AsInt());
    auto data = std::make_shared<const Shared::UserGameData>(userGameData);
    root->AddOKCancelPopup(
        Localize("UI_WARNING"), Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_MESSAGE"),
        Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_OK"),
        [this, chapterNumber, challengeType] {
            // Checked when the button is pressed and before the request is sent, so the server is
            // not asked for a challenge that the loaded static data lacks.
            if (!StaticDataRepository::Instance().Chapters().FindChapterChallenge(chapterNumber, challengeType))
                throw LogicErrorException(
                    Format("No chapter challenge {0} {1} to re-enter.", chapterNumber, EnumName(challengeType)));
            Shared::EnterChapterChallengeRequest request;
            request.ChapterNumber = chapterNumber;
            request.ChallengeType = challengeType;
            request.EnterChapterOption = Shared::EnterChapterOption::ReEnterPlay;
            CS().Call(
                std::move(request),
                [this, chapterNumber, challengeType](Shared::EnterChapterChallengeResponse& response) {
                    using Code = Shared::EnterChapterChallengeResultCode;
                    const std::string version = CS().ApplicationVersion();
                    const std::int64_t accountId = CS().CachedAccountId();
                    switch (response.ResultCode) {
                        case Code::Success: break;
                        case Code::InvalidSession:
                            EngineGlobal::HandleInvalidSessionInfo("EnterChapterChallengeRequest", version, accountId);
                            return;
                        default:
                            EngineGlobal::HandleAbusingUser("EnterChapterChallengeRequest", version, accountId);
                            return;
                    }
                    LogChapterChallengeStart(chapterNumber, challengeType);
                    // Opening the challenge is left to a callback. Where none is set, the start is
                    // reported as complete without a scene.
                    if (PlayChapterChallenge)
                        PlayChapterChallenge(chapterNumber, challengeType, "챕터 도전 이어하기");
                    else
                        OnStartedWithoutNextScene(CS().AccountName());
                },
                StandardOnError(), StandardWaitBeforeRetry());
        },
        Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_CANCEL"),
        [this, data] {
            // As with main chapters, the lobby does not wait for the server to confirm that the
            // challenge was given up.
            CS().Call(
                Shared::GiveUpChapterChallengeRequest{}, [](Shared::GiveUpChapterChallengeResponse&) {},
                StandardOnError(), StandardWaitBeforeRetry());
            GoToLobby(*data, "챕터 도전 이어하기 취소");
        });
}

// Enters chapter 0 without asking the player. The chapter must exist in the static data, and its
// absence throws before any request goes out.
void GameService::GoToInitialChapter(const Shared::UserGameData&, const std::vector<SkillId>&) {
    const Shared::ChapterStaticData* chapter = StaticDataRepository::Instance().Chapters().FindChapter(0);
    if (!chapter)
        throw LogicErrorException("The static data has no chapter 0.");
    Shared::EnterChapterRequest request;
    request.ChapterNumber = chapter->ChapterNumber;
    // A first start has no chosen multiplier to carry over, so the plain value 1 is sent.
    request.MainChapterRewardMultiplier = 1;
    request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
    CS().Call(
        std::move(request),
        [chapterNumber = chapter->ChapterNumber](Shared::EnterChapterResponse& response) {
            using Code = Shared::EnterChapterResultCode;
            const std::string version = CS().ApplicationVersion();
            const std::int64_t accountId = CS().CachedAccountId();
            switch (response.ResultCode) {
                case Code::Success: break;
                // Running out of stamina on a very first entry makes no sense, so it is handled as
                // a server error, as it is for re-entry.
                case Code::InsufficientStamina:
                    EngineGlobal::HandleInternalServerError_LogAndRestart(
                        "처음 게임 켰는데, 챕터 입장하면서 스태미너가 없다. 말이 안 됨.", "EnterChapterRequest",
                        version, accountId);
                    return;
                case Code::InvalidSession:
                    EngineGlobal::HandleInvalidSessionInfo("EnterChapterRequest", version, accountId);
                    return;
                default: EngineGlobal::HandleAbusingUser("EnterChapterRequest", version, accountId); return;
            }
            LogChapterStart(chapterNumber);
            auto intro = std::make_shared<IntroSceneInitialData>();
            // The intro is shown first and is told to continue to the stage. The change is made
            // only after the server has accepted the entry, so a refused player does not see the
            // intro.
            intro->NextSceneType = SceneType::Stage;
            EngineGlobal::Scenes().ChangeTo(SceneType::Intro, std::move(intro), "0챕터 자동 입장 성공");
        },
        StandardOnError(), StandardWaitBeforeRetry());
}

}  // namespace Vexel

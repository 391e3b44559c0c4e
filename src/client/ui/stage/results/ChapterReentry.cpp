/*
 * Asks the server to enter a chapter and acts on its answer. Both public functions describe their
 * way in with a Reentry and pass it to Enter, whose callback hands it on to OnEntered. Success
 * runs the caller's hook, while a refusal leads to the session reaction, the lobby or a restart,
 * depending on the code and on whether the player comes from the tutorial.
 */
#include "client/ui/stage/results/ChapterReentry.h"

#include <string>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "engine/platform/Preferences.h"
#include "shared/game_logic/ChapterLogic.h"
#include "shared/protocols/ChapterOperations.h"

namespace Vexel {

namespace {

using Code = Shared::EnterChapterResultCode;

// How the two ways in differ.
struct Reentry {
    int ChapterNumber;
    // Decides whether success stores the loading story preference and whether every refusal for
    // stamina or chapter restarts the app.
    bool IsAfterTutorial;
    // Handed to the hook on success; the failure branches write reasons of their own.
    std::string Reason;
};

void OnEntered(const Reentry& entry, const PlayMainChapterHook& play, Shared::EnterChapterResponse& response) {
    CSClient& cs = GameClient::Instance().CS();
    // What the answer lacks stands blank.
    Log::I().Info(Format("{0} {1} {2} ", EnumName(response.ResultCode),
                         response.ResultStamina ? std::to_string(*response.ResultStamina) : std::string(),
                         response.StagePlayStatus ? EnumName(*response.StagePlayStatus) : std::string()));
    SceneChanger& scenes = EngineGlobal::Scenes();
    switch (response.ResultCode) {
        case Code::Success: {
            const Shared::UserGameData& data = *cs.UserGameData();
            // The start is logged if a hero is selected and the analytics client exists; the
            // chapter is played either way.
            if (const Shared::HeroData* hero = data.GetSelectedHeroData())
                if (auto* analytics = ProcessWide<AnalyticsClient>::TryGet())
                    analytics->LogChapterStarted(entry.ChapterNumber, data.ClearedHighestChapter, hero->HeroType,
                                                 hero->Level, hero->Grade, data.EquipmentInventory());
            // Stored before the hook runs, since the hook changes the scene.
            if (entry.IsAfterTutorial)
                Preferences::Current().SetInt(SceneChanger::LoadingStoryKey, 2);
            // Calling an empty std::function would throw, so a missing hook is skipped.
            if (play)
                play(entry.ChapterNumber,
                     Shared::ChapterLogic::IsSpawnUserStatue(data.ClearedHighestChapter,
                                                             response.DailyEnterMainChapterCount),
                     entry.Reason);
            return;
        }
        // A chapter already being played is treated like a lost session.
        case Code::InvalidSession:
        case Code::AlreadyChapterPlaying: ReactToInvalidSession("EnterChapterRequest"); return;
        case Code::InsufficientStamina:
        case Code::NotClearedPreviousChapter:
        case Code::InvalidChapter:
            // After the tutorial all three refusals restart the app. On a retry, too little
            // stamina leads back to the lobby, and the other two codes restart.
            if (entry.IsAfterTutorial) {
                Log::I().Error(Format("0챕터 클리어하고 1챕터 입장에 실패함. 매우잘못됨 [{0}] 일단 앱 재구동시킵니다.",
                                      EnumName(response.ResultCode)));
                scenes.ChangeTo(
                    SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                    Format("resultCode[{0}] 0챕터를 마치고 바로 1챕터 입장 실패", EnumName(response.ResultCode)));
            } else if (response.ResultCode == Code::InsufficientStamina) {
                scenes.ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*cs.UserGameData()),
                                "챕터 재도전 스태미나 부족");
            } else {
                scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                                Format("resultCode[{0}] 챕터 재도전 실패", EnumName(response.ResultCode)));
            }
            return;
        default: throw NotImplementedException(Format("{0} is not handled.", EnumName(response.ResultCode)));
    }
}

void Enter(Reentry entry, PlayMainChapterHook play) {
    Shared::EnterChapterRequest request;
    // Copied into the request before `entry` is moved into the callback below.
    request.ChapterNumber = entry.ChapterNumber;
    request.MainChapterRewardMultiplier = 1;
    request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
    // The result popup may be gone by the time the answer comes; the scene's hook outlives it.
    auto onCompleted = [entry = std::move(entry), play = std::move(play)](Shared::EnterChapterResponse& response) {
        OnEntered(entry, play, response);
    };
    // Errors of the call itself go to the client's standard handlers; OnEntered deals with the
    // result codes of an answer.
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

}  // namespace

void StartCurrentChapterOneMoreTime(int chapterNumber, PlayMainChapterHook play) {
    Enter({chapterNumber, false, "챕터 재도전"}, std::move(play));
}

// Fixed to chapter 1 and marked as coming from the tutorial, so even a lack of stamina ends in a
// restart here.
void GoTo1ChapterDirectly(PlayMainChapterHook play) {
    Enter({1, true, "0챕터를 마치고 바로 1챕터 입장"}, std::move(play));
}

}  // namespace Vexel

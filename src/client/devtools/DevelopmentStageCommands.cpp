/*
 * Runs developer commands given by name: two enter a fixed chapter, and the third queues an
 * unattended pass through the chapters. That pass walks from the highest implemented number down
 * to 0, lends each stage a hero from StageTestLoadout, and closes popups while it waits for the
 * stage's clock to pass three seconds. It then returns to the lobby and reports success. A missing
 * chapter, a scene that does not appear in time or absent player data throws, which ends the job
 * at that point.
 */
#include "client/devtools/DevelopmentStageCommands.h"

#include <limits>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/scenes/LobbyScene.h"
#include "client/scenes/StageScene.h"
#include "client/services/GameClient.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr int SceneWaitRounds = 40;
constexpr float SceneWaitSeconds = 0.5f;
constexpr float StageTestTimeScale = 3;
constexpr float StageTestRunningSeconds = 3;
constexpr float StageTestPollSeconds = 0.1f;

// Lends no hero, unlike the stage test, which fills LentHero itself.
void EnterChapter(int chapterNumber, std::string_view reason) {
    auto setup = std::make_shared<StageSceneInitialData>();
    setup->Type = StageType::Chapter;
    setup->ChapterNumber = chapterNumber;
    EngineGlobal::Scenes().ChangeTo(SceneType::Stage, std::move(setup), reason);
}

// Waits up to 20 seconds, half a second at a time, for the current scene to become a T.
template <class T>
Task<bool> WaitForScene() {
    for (int round = 0; round < SceneWaitRounds; ++round) {
        // The wait comes before the check, so success takes at least half a second, and the 40th
        // and last check falls at 40 x 0.5 = 20 seconds.
        co_await EngineGlobal::WaitUnscaled(SceneWaitSeconds);
        if (EngineGlobal::Scenes().GetCurrentScene<T>())
            co_return true;
    }
    co_return false;
}

}  // namespace

// The four checks are independent, so popups open at the same time are all closed in one call.
// With none open it does nothing, which lets the test call it at every poll.
void CloseBlockingStagePopups(StageSceneUIRoot& root) {
    if (root.OpenSkillBoxPopup())
        root.CloseSkillBoxPopup(true);
    if (root.OpenSkillSelector())
        root.CloseSkillSelectorPopup(true);
    // An open talk or cartoon pauses the stage, whose running time would then never reach the end of the test.
    if (root.OpenDialog())
        root.CloseDialogPopup(true);
    if (root.OpenCartoon())
        root.CloseCartoonPopup(true);
}

// Takes the player's selected hero. Without a player, a selection or a valid hero type it falls
// back to a Zavod of level 1. The result points into data for its static part, so the repository
// has to outlive it.
HeroLoadout StageTestLoadout(const Shared::StaticDataRepository& data, const Shared::UserGameData* player,
                             int chapterNumber) {
    const Shared::HeroData* selected = player ? player->GetSelectedHeroData() : nullptr;
    Shared::HeroData hero = selected && selected->HeroType != Shared::HeroType::Invalid
                                ? *selected
                                : Shared::HeroData{.HeroType = Shared::HeroType::Zavod, .Level = 1};
    // Copied out because hero is moved into the loadout below, before the disguise kit is looked
    // up by type.
    const Shared::HeroType heroType = hero.HeroType;
    return {.UserSkillDeck = data.Skills().GetUserSkillDeck(Shared::GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK,
                                                            chapterNumber - 1),
            .StaticData = &data.Heroes().Get(heroType),
            .HeroData = std::move(hero),
            .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType),
            .EvolutionData = {.HighestBasicEvolutionID = 0, .HighestSpecialEvolutionID = 0},
            .AffinityLevel = 0,
            .GuildReputationLevel = 0,
            .GuildRank = std::numeric_limits<std::int64_t>::max()};
}

// An unknown command only logs a warning and changes nothing.
void RunDevelopmentStageCommand(const std::string& command) {
    if (command == "EnterDevelopmentStage") {
        EnterChapter(DevelopmentStageChapter, "Enter Dev Stage 실행");
    } else if (command == "EnterTestStage") {
        EnterChapter(TestStageChapter, "Enter Test Stage 실행");
    } else if (command == "RunStageTestJob") {
        // The lambda captures nothing, which matters for a coroutine: its captures live in the
        // lambda object, which may be gone by the time it resumes.
        GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob([]() -> Task<> { co_await RunStageTestJob(); });
    } else {
        Log::I().Warn("개발자 명령 [" + command + "]을(를) 실행할 수 없습니다.");
    }
}

Task<> RunStageTestJob() {
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    int chapterNumber = 0;
    // Starts from 0, so even an empty list leaves chapter 0 to be tried.
    for (const auto& [number, chapter] : data.Chapters().ImplementedChapters())
        chapterNumber = std::max(chapterNumber, number);
    // Derived from the same two constants as the wait itself, so the messages stay right when
    // either changes.
    const int waitedSeconds = static_cast<int>(SceneWaitRounds * SceneWaitSeconds);
    // Counts down by one and includes 0. With 3 as the highest it visits 3, 2, 1 and 0, and a gap
    // in the numbering throws.
    while (chapterNumber >= 0) {
        if (!data.Chapters().FindChapter(chapterNumber))
            throw LogicErrorException(Format("챕터 테스트 런타임 오류. [{0}]챕터 데이터가 없음.", chapterNumber));
        Log::I().Info(Format("스테이지 테스트. 챕터 [{0}] 입장.", chapterNumber));
        auto setup = std::make_shared<StageSceneInitialData>();
        setup->ChapterNumber = chapterNumber;
        setup->LentHero = StageTestLoadout(data, GameClient::Instance().CS().UserGameData(), chapterNumber);
        EngineGlobal::Scenes().ChangeTo(SceneType::Stage, std::move(setup), "Stage Test 실행");
        if (!co_await WaitForScene<StageScene>())
            throw LogicErrorException(
                Format("챕터[{0}] 입장 실패. [{1}]초 기다렸는데, 입장 못함.", chapterNumber, waitedSeconds));
        auto* scene = EngineGlobal::Scenes().GetCurrentScene<StageScene>();
        if (PlayerCharacter* hero = scene->CurrentStage()->PC())
            hero->HeroStats().DodgeRate.AddModifier(MakeModifier(1, StatModType::Flat));
        scene->TimeScale().ChangeTimeScale(StageTestTimeScale);
        while (true) {
            // The scene is fetched again after each wait, because it may have been replaced while
            // the job was suspended and the old pointer would dangle. A scene or stage that is
            // gone ends the loop too, not only the running time.
            scene = EngineGlobal::Scenes().GetCurrentScene<StageScene>();
            if (!scene || !scene->CurrentStage() || scene->CurrentStage()->StageRunningTime() > StageTestRunningSeconds)
                break;
            co_await EngineGlobal::WaitUnscaled(StageTestPollSeconds);
            if ((scene = EngineGlobal::Scenes().GetCurrentScene<StageScene>()))
                CloseBlockingStagePopups(scene->UIRootOfStage());
        }
        Log::I().Info(Format("스테이지 테스트. 챕터 [{0}] 테스트 완료.", chapterNumber));
        --chapterNumber;
    }
    // Read here instead of being kept from the start, since many waits lie in between.
    const Shared::UserGameData* player = GameClient::Instance().CS().UserGameData();
    if (!player)
        throw LogicErrorException("로비 입장 실패. 플레이어 데이터가 없음.");
    EngineGlobal::Scenes().ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*player),
                                    "Stage Test 성공");
    if (!co_await WaitForScene<LobbyScene>())
        throw LogicErrorException(Format("로비 입장 실패. [{0}]초 기다렸는데, 입장 못함.", waitedSeconds));
    co_await EngineGlobal::WaitUnscaled(SceneWaitSeconds);
    Log::I().Info("스테이지 테스트 성공 종료.");
    // The popup is skipped if the current scene has no such root; the success is already in the
    // log by then.
    if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<BaseSceneUIRoot>())
        root->AddCommonMessagePopup("Stage Test", "Success", "GOOD", [] {});
}

}  // namespace Vexel

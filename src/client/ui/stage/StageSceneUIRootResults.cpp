/*
 * Takes a run from its end to the server and on to the result screen or the lobby. TotalsOf
 * gathers what the hero and the stage collected, SendFinish sends it and keeps the rewards, and
 * ShowStageResult picks the popup. ReportStageResult has to come before ShowStageResult, because
 * it sets the _commentRequestTotals on which that pick rests. Giving up is a path of its own: once
 * _isGivingUp is set, results are neither reported nor shown, and the lobby follows the server's
 * answer.
 */
#include "client/ui/stage/StageSceneUIRoot.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/GameClient.h"
#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/stage/events/DefenceAssignments.h"
#include "client/stage/events/Quests.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageProgressArchive.h"
#include "client/ui/stage/hud/HeroStatDisplays.h"
#include "client/ui/stage/hud/ObjectivePanels.h"
#include "client/ui/stage/hud/PlayerCharacterBuffDisplayer.h"
#include "client/ui/stage/hud/TutorialControllerGroup.h"
#include "client/ui/stage/popups/BossVSSequencePopup.h"
#include "client/ui/stage/popups/CharacterSelectorPopup.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "client/ui/stage/popups/GoldRoulettePopup.h"
#include "client/ui/stage/popups/ResurrectionPopup.h"
#include "client/ui/stage/popups/SkillBoxPopup.h"
#include "client/ui/stage/popups/StageCommentRequestPopup.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "shared/game_logic/ChapterLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/stages/ChallengeRepositories.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// Only a main chapter's run is kept, and a resumed run not again.
void StageSceneUIRoot::WriteCurrentStageProgress(const StageProgressRecord& record) {
    if (Run.Type != StageType::Chapter || IsResumedRun)
        return;
    const Stage* stage = Stage::Current();
    // Without a current stage the progress is still written, with a null hero.
    WritePlayerStageProgress(MakePlayerStageProgress(Run.ChapterNumber, record, stage ? stage->PC() : nullptr));
}

void StageSceneUIRoot::ClearCurrentStageProgress() {
    GameClient::ClearCurrentStageProgress();
}

// Reads the live stage and hero, so call it while the run's stage is still current. Without one
// the totals hold the report and defaults for the rest.
StageRunTotals StageSceneUIRoot::TotalsOf(const StageReport& report) {
    StageRunTotals totals{.Report = report};
    if (Stage* stage = Stage::Current()) {
        if (const PlayerCharacter* hero = stage->PC()) {
            totals.RandomEquipmentBoxes = hero->AcquiredRandomEquipmentBox;
            totals.MainHeroElements = hero->AcquiredMainHeroElement;
            totals.SubHeroElements = hero->AcquiredSubHeroElement;
            totals.TemporarySpaceCoins = hero->AcquiredTemporarySpaceCoin;
            totals.EventRouletteTickets = hero->AcquiredEventRouletteTickets;
            // Each key is sorted by its static data: passive skills go to one list and every other
            // type to the active one.
            if (const IHeroSkillSet* skills = hero->Skills())
                for (const Shared::SkillKey& key : skills->GetAcquiredSkillKeys())
                    (stage->Data().Skills().Get(key).skillType == Shared::SkillType::Passive ? totals.PassiveSkills
                                                                                             : totals.ActiveSkills)
                        .push_back(key);
        }
        // Only a defence stage is asked for the assignment manager; in other modes the flag keeps
        // its default.
        if (stage->GetStageType() == StageType::Defence)
            totals.HasCompletedSpecialDefenceAssignment =
                stage->Extension<DefenceAssignmentManager>().HasCompletedSpecialDefenceAssignment();
        // The cast gives null for a schedule of another kind, and the completed quests then keep
        // their default.
        if (const auto* events = dynamic_cast<const StageEventController*>(stage->Schedule()))
            if (const QuestScheduler* quests = events->Quests())
                totals.CompletedQuests = quests->CompletedQuests();
    }
    return totals;
}

void StageSceneUIRoot::SendFinish(const StageRunTotals& totals, std::function<void()> onSaved) {
    // The answer may arrive after this screen is gone. The handle then yields null and onSaved is
    // skipped too, which matters because the callers' callbacks capture a bare this.
    Handle<StageSceneUIRoot> self(*this);
    SendFinishRequest(Run, totals, [self, onSaved = std::move(onSaved)](const StageResultRewards& rewards) {
        StageSceneUIRoot* root = self.Get();
        if (!root)
            return;
        // Both values are stored before onSaved runs, since the callback of SaveStageResult
        // dereferences _savedRewards.
        root->SavedGold = rewards.TotalGold();
        root->_savedRewards = rewards;
        if (onSaved)
            onSaved();
    });
}

void StageSceneUIRoot::ReportStageResult(const StageReport& report) {
    ReportStageResult(TotalsOf(report));
}

void StageSceneUIRoot::ReportStageResult(const StageRunTotals& totals) {
    if (_isGivingUp)
        return;
    // Without user data no comment can be offered, and the result is saved at once.
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    if (data && StageCommentRequestPopup::IsOffered(Run, totals.Report.Result, *data,
                                                    StageCommentRequestPopup::LastChapterNumber())) {
        // Saving is put off here: the totals are only kept, and ShowStageResult passes them to the
        // comment request in place of opening the result.
        _commentRequestTotals = totals;
        return;
    }
    SaveStageResult(totals);
}

void StageSceneUIRoot::SaveStageResult(const StageRunTotals& totals) {
    SendFinish(totals, [this] {
        if (StageResultPopup* popup = _stageResultPopup.Popup.Get())
            popup->OnSaved(*_savedRewards);
    });
}

void StageSceneUIRoot::ReportMonsterBaseStats(
    const Shared::GetDynamicMonsterBaseStatsRequest& request,
    std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> onAnswered) {
    // They report on how the run ended, as its result does.
    if (_isGivingUp)
        return;
    SendMonsterBaseStatsReport(request, std::move(onAnswered));
}

// The way out for a lost tutorial: no result popup opens, and the fade to the lobby, with its own
// delay and length, starts only after the server has answered.
void StageSceneUIRoot::FinishChapterWithoutStageResultPopup(const StageReport& report) {
    SendFinish(TotalsOf(report),
               [this] { GoToLobby("0챕터 실패", TutorialFailureFadeDelay, TutorialFailureFadeSeconds); });
}

void StageSceneUIRoot::ShowStageResult(Stage& stage, StagePlayResult result) {
    if (_isGivingUp)
        return;
    const Shared::ChapterStaticData* chapter = stage.Data().Chapters().FindChapter(Run.ChapterNumber);
    if (_commentRequestTotals && chapter)
        AddStageCommentRequestPopup(*chapter, *_commentRequestTotals);
    else
        AddStageResultPopup(stage, result);
}

// What the result screen shows of the run beyond its totals: its name, and the records and goals of its mode.
StageResultSetup StageSceneUIRoot::MakeResultSetup(Stage& stage, StagePlayResult result,
                                                   const StageRunTotals* reported) const {
    const Shared::StaticDataRepository& data = stage.Data();
    // Reported totals win over the live stage. If the report says 120 monsters and the stage has
    // since counted 125, the screen shows 120, in line with what was reported.
    StageResultSetup setup{.PlayResult = result,
                           .Type = Run.Type,
                           .ChapterName = StageRunName(Run),
                           .StageRunningtime = reported ? reported->Report.PlayedTime : stage.StageRunningTime(),
                           .KillCount = reported ? reported->Report.EliminatedMonsters : stage.EliminatedMonsters()};
    switch (Run.Type) {
        case StageType::Chapter: setup.Chapter = data.Chapters().FindChapter(Run.ChapterNumber); break;
        case StageType::Defence: {
            setup.Defence = data.Defences().FindDefence(Run.ModeNumber);
            // Fixed totals name no special assignment.
            if (reported)
                break;
            const DefenceAssignmentManager& assignments = stage.Extension<DefenceAssignmentManager>();
            // A run without a special assignment finds nothing under its id, and the field stays
            // empty.
            if (const auto* special =
                    data.Defences().FindSpecialDefenceAssignment(assignments.GetSpecialDefenceAssignmentId()))
                setup.SpecialDefenceAssignment = {
                    special->Description,
                    ObjectiveAmountText(assignments.GetSpecialDefenceAssignmentAchievedAmount(), special->TargetAmount,
                                        assignments.HasCompletedSpecialDefenceAssignment())};
            break;
        }
        case StageType::ChapterChallenge: {
            const ChallengeObjectiveChecker& checker = stage.Extension<ChallengeObjectiveChecker>();
            // Before it has started, the checker's objective is not read and the field stays
            // empty.
            if (!checker.IsStarted())
                break;
            const ChallengeObjective& objective = checker.Objective();
            // Fixed totals have achieved none of it.
            const float achieved = reported ? 0 : checker.AchievedAmount();
            // With a target of 30, a live amount of 30 counts as complete and 12 does not.
            // Reported totals show 0 of 30, incomplete.
            setup.ChallengeObjective = {
                data.ChallengeObjectives()
                    .Get(objective.Type)
                    .GetDescription(objective.TargetAmount, objective.TargetSkill),
                ObjectiveAmountText(achieved, objective.TargetAmount, achieved >= objective.TargetAmount)};
            break;
        }
        case StageType::Laboratory:
            // The laboratory's title replaces the name from StageRunName, which stays when the
            // number is not found.
            if (const auto* laboratory = data.Laboratories().FindLaboratory(Run.ModeNumber))
                setup.ChapterName = Localize("UI_LABORATORY_TITLE", laboratory->LaboratoryName);
            break;
        default: break;
    }
    return setup;
}

// The menu closes at once; the lobby follows once the server has closed the run. A run whose result is decided is
// saved by its result screen instead, and a run is given up once.
void StageSceneUIRoot::GiveUp() {
    // The back key may have closed the menu already, and CloseSlot would log a warning for an
    // empty slot.
    if (_pausePopup.IsOpen())
        ClosePauseMenuPopup(false);
    const Stage* stage = Stage::Current();
    if (!stage || !GameClient::Instance().CS().UserGameData() || stage->HasStagePlayResult() || _isGivingUp)
        return;
    // Set before the request is sent, so that a result arriving while the server works is turned
    // away and a second "yes" sends nothing.
    _isGivingUp = true;
    LogStageGivenUp(Run, stage->StageRunningTime());
    Handle<StageSceneUIRoot> self(*this);
    // The kept progress is cleared only when the answer comes, so a request that gets none leaves
    // it in place. The reason is worked out now and carried along, so the callback does not read
    // Run later.
    SendGiveUpRequest(Run.Type, [self, reason = GiveUpReason(Run.Type)] {
        if (StageSceneUIRoot* root = self.Get()) {
            root->ClearCurrentStageProgress();
            root->GoToLobby(reason);
        }
    });
}

// The scene changes only when the fade has ended. User data and the choice of scene are read at
// that moment, not when the fade begins.
void StageSceneUIRoot::GoToLobby(std::string reason, float fadeDelay, float fadeSeconds) {
    FadeOut(
        [reason = std::move(reason)] {
            SceneChanger& scenes = EngineGlobal::Scenes();
            const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
            // The lobby is built from the user data, so it needs both its scene and that data; if
            // either is missing the restarter scene takes over with the same reason.
            if (scenes.HasScene(SceneType::Lobby) && data)
                scenes.ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*data), reason);
            else
                scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), reason);
        },
        fadeDelay, fadeSeconds);
}

}  // namespace Vexel

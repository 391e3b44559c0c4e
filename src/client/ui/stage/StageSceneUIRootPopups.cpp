/*
 * Opens and closes the popups of a stage, from the pause menu and skill choices to the result
 * screen. Most go through OpenInSlot and CloseSlot, with one slot for each kind, so a second
 * opening of the same kind is refused and logged. A popup gets a closing callback that leads back
 * here, where it is destroyed, its slot is emptied and PauseResumeOnPopup settles whether play
 * goes on. Current stage and hero are looked up anew when a delayed callback runs, since the run
 * may have ended by then.
 */
#include "client/ui/stage/StageSceneUIRoot.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/GameClient.h"
#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/stage/events/Quests.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/common/story/CartoonPopup.h"
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageProgressArchive.h"
#include "client/ui/stage/hud/HeroStatDisplays.h"
#include "client/ui/stage/hud/ObjectivePanels.h"
#include "client/ui/stage/hud/PlayerCharacterBuffDisplayer.h"
#include "client/ui/stage/hud/TutorialControllerGroup.h"
#include "client/ui/stage/popups/BossVSSequencePopup.h"
#include "client/ui/stage/popups/CharacterSelectorPopup.h"
#include "client/ui/stage/popups/CommentWritePopup.h"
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

namespace {

// The slot itself says how serious a refused opening is; the text is the same either way.
template <class T>
void LogRefusedOpen(const PopupSlot<T>& slot) {
    if (slot.RefusedOpenIsError)
        Log::I().Error(slot.OpenWarning);
    else
        Log::I().Warn(slot.OpenWarning);
}

}  // namespace

// Returns null when the slot is taken, so a caller tests the result before Initialize unless it
// has checked the slot itself.
template <class T>
T* StageSceneUIRoot::OpenInSlot(PopupSlot<T>& slot, const char* templatePath, bool playSound) {
    if (slot.IsOpen()) {
        LogRefusedOpen(slot);
        return nullptr;
    }
    T& popup = CreateAndAddPopup<T>(templatePath, playSound);
    // The slot is filled before PauseResumeOnPopup, so that the new popup already counts as open
    // when the pause state is settled.
    slot.Popup = Handle<T>(popup);
    PauseResumeOnPopup();
    return &popup;
}

// The slot keeps its handle until the popup has finished closing, so a popup that is still scaling
// out can be found through it. The slot is captured by reference and has to outlive the animation,
// which is why slots are members of the root and not locals.
template <class T>
void StageSceneUIRoot::CloseSlot(PopupSlot<T>& slot, bool skipAnimation, std::function<void()> afterClosed) {
    T* popup = slot.Popup.Get();
    if (!popup) {
        Log::I().Warn(slot.CloseWarning);
        return;
    }
    CloseAndDestroyPopup(
        *popup,
        [this, &slot, afterClosed = std::move(afterClosed)] {
            // The order matters. The slot is emptied before the pause state is settled, or the
            // closed popup would still count, and afterClosed comes last because it may open a
            // popup of the same kind, which a filled slot would refuse.
            slot.Popup = nullptr;
            PauseResumeOnPopup();
            if (afterClosed)
                afterClosed();
        },
        skipAnimation);
}

// Two callbacks divide the work: the first handles the end of the dialog and tells the caller, the
// second takes the popup down. The dialog is held by a plain handle, without the slot's messages,
// so both callbacks do their own checking and logging.
void StageSceneUIRoot::AddDialogPopup(int dialogIndex, std::function<void()> onDialogEnded) {
    DialogPopup& popup = CreateAndAddPopup<DialogPopup>(DialogPopup::TEMPLATE_PATH, true);
    _dialogPopup = Handle<DialogPopup>(popup);
    PauseResumeOnPopup();
    popup.Initialize(
        dialogIndex, DialogPopup::StageBottomMargin, true,
        [this, onDialogEnded = std::move(onDialogEnded)] {
            // Once CloseDialogPopup has emptied the handle, a late end is only logged and
            // onDialogEnded does not run.
            if (!_dialogPopup.Get()) {
                Log::I().Warn("다이얼로그 팝업이 없는데 닫으려했음. 로직 잘못됨 수정하세요.");
                return;
            }
            // The tutorial controls go before onDialogEnded runs, so that controls set up by that
            // callback are not torn down with the old ones.
            if (_tutorialControllerGroup.Get())
                DestroyTutorialControllerGroup();
            if (onDialogEnded)
                onDialogEnded();
        },
        [this](bool skipAnimation) { CloseDialogPopup(skipAnimation); });
}

void StageSceneUIRoot::CloseDialogPopup(bool skipAnimation) {
    DialogPopup* popup = _dialogPopup.Get();
    if (!popup) {
        Log::I().Warn("다이얼로그 팝업이 없는데 닫으려했음. 로직 잘못됨 수정하세요.");
        return;
    }
    CloseAndDestroyPopup(
        *popup,
        [this] {
            // As in CloseSlot, the handle is cleared before the pause state is settled.
            _dialogPopup = nullptr;
            PauseResumeOnPopup();
        },
        skipAnimation);
}

// onCartoonEnded runs only after the cartoon is gone and the pause state is settled. When a
// cartoon is already open the request is refused and its callback is never called.
void StageSceneUIRoot::AddCartoonPopup(const std::string& cartoonGroupPath, std::function<void()> onCartoonEnded) {
    CartoonPopup* popup = OpenInSlot(_cartoonPopup, CartoonPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    popup->Initialize(cartoonGroupPath, nullptr,
                      [this, onCartoonEnded = std::move(onCartoonEnded)](bool skipAnimation) {
                          CloseSlot(_cartoonPopup, skipAnimation, onCartoonEnded);
                      });
}

// The close is asked of the popup and not of the slot, because onCartoonEnded is known only to the
// callback the popup was given. Calling CloseSlot from here would close the cartoon without it.
void StageSceneUIRoot::CloseCartoonPopup(bool skipAnimation) {
    if (CartoonPopup* popup = _cartoonPopup.Popup.Get())
        popup->Close(skipAnimation);
    else
        Log::I().Warn(_cartoonPopup.CloseWarning);
}

void StageSceneUIRoot::AddPausePopup() {
    // Once the run's result is decided there is nothing left to pause or give up: the result is saved and shown.
    if (const Stage* stage = Stage::Current(); stage && stage->HasStagePlayResult())
        return;
    PauseMenuPopup* popup = OpenInSlot(_pausePopup, PauseMenuPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    // The tutorial offers no way home: a new player reaches the lobby by playing it to its end.
    const Stage* stage = Stage::Current();
    const bool isChapterZero = stage && stage->IsTutorialChapter();
    popup->Initialize([this](bool skip) { ClosePauseMenuPopup(skip); }, isChapterZero,
                      [this] { AddGoHomeConfirmation(); });
}

// The back key may close the menu under the question, so the question's own close is the last one: once it is gone
// play goes on unless another popup is still open or the run is being given up.
void StageSceneUIRoot::AddGoHomeConfirmation() {
    // The question has no slot, so its closing callback carries the only handle to it.
    auto& popup = CreateAndAddPopup<CommonPopup>(CommonPopup::TEMPLATE_PATH, true);
    popup.Initialize(
        Localize("UI_STAGE_PAUSE_POPUP_GO_HOME_TITLE"),
        Localize(Run.Type == StageType::Laboratory ? "UI_LABORATORY_STAGE_PAUSE_POPUP_GO_HOME_MESSAGE"
                                                   : "UI_STAGE_PAUSE_POPUP_GO_HOME_MESSAGE"),
        Localize("UI_YES"), [this] { GiveUp(); }, Localize("UI_NO"), nullptr,
        [this, handle = Handle<BasePopup>(popup)](bool skipAnimation) {
            // A handle and not a reference, so that a close asked for after the question is gone
            // does nothing.
            if (BasePopup* open = handle.Get())
                CloseAndDestroyPopup(
                    *open,
                    [this] {
                        // After a "yes" that GiveUp accepted, the flag is set and this close does
                        // not start play again. After a "no", or when GiveUp turned the request
                        // down, the flag is false and the pause state is settled as usual.
                        if (!_isGivingUp)
                            PauseResumeOnPopup();
                    },
                    skipAnimation);
        });
}

void StageSceneUIRoot::ClosePauseMenuPopup(bool skipAnimation) {
    CloseSlot(_pausePopup, skipAnimation);
}

// Prefers the process-wide pace, which outlasts one stage screen, and falls back on the root's own
// when none is registered. It returns a reference, so the popups opened from here are handed the
// same object and not a fresh one.
AutoSelectPace& StageSceneUIRoot::SkillAutoSelectPace() {
    AutoSelectPace* game = ProcessWide<AutoSelectPace>::TryGet();
    return game ? *game : _autoSelectPace;
}

// When a selector is already open the new offer is dropped. It is not lost:
// CloseSkillSelectorPopup has the hero check its levels again once the slot is free.
void StageSceneUIRoot::AskSkillChoice(PlayerCharacter& hero, const std::vector<std::vector<Shared::SkillKey>>& offers) {
    Stage* stage = Stage::Current();
    // With nothing left to learn the offer is of meat and gold.
    if (!stage || offers.empty())
        return;
    SkillSelectorPopup* popup = OpenInSlot(_skillSelectorPopup, SkillSelectorPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    // A hero without a skill set leaves this list empty, and the popup still opens.
    std::vector<Shared::SkillKey> acquired;
    if (const IHeroSkillSet* held = hero.Skills())
        acquired = held->GetAcquiredSkillKeys();
    popup->InitializeForSkills(stage->Data(), Handle<PlayerCharacter>(hero), offers, acquired,
                               hero.SkillDeck().GetBannedSkills(), IsAutoPlayActivated(), SkillAutoSelectPace(),
                               [this](bool skip) { CloseSkillSelectorPopup(skip); });
}

namespace {

// Two seconds of play after the tutorial's hero has chosen its second level's skill, the gem goblin comes, unless
// that run has ended meanwhile.
void SendTutorialGemGoblin(Stage& stage) {
    GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob([run = Handle<Stage>(stage)]() -> Task<> {
        // The job sleeps on this source until the tween's callback completes it through its own
        // copy.
        const TaskCompletionSource<> waited;
        Tweens::Delay(EngineGlobal::Scenes(), 2, [waited] { waited.TrySetResult(); });
        co_await waited.GetTask();
        // The run is held by a handle because its stage may be destroyed during the wait. A new
        // run's stage differs from it, and the test for a current stage keeps two nulls from
        // passing as a match.
        Stage* current = Stage::Current();
        if (current && current == run.Get())
            RewardGoblinSpawner::SpawnTutorialGemGoblin(*current);
    });
}

}  // namespace

// Closes both kinds of choice that use this slot, skills and one-off effects, so the panel refresh
// and the level check follow either one.
void StageSceneUIRoot::CloseSkillSelectorPopup(bool skipAnimation) {
    // The popup's state is read before CloseSlot starts the close, since afterwards IsClosing
    // could not tell a first request from a repeated one. In the tutorial a first close at level 2
    // sends the goblin, a repeated one at level 2 does not, and neither does a close at level 3.
    const SkillSelectorPopup* closing = _skillSelectorPopup.Popup.Get();
    // The panel shows the chosen skill while the popup still scales out.
    if (closing)
        UpdateAcquiredSkills();
    // A close asked for again while the popup scales out sends no second goblin.
    if (closing && !closing->IsClosing())
        if (Stage* stage = Stage::Current())
            if (const PlayerCharacter* hero = stage->PC();
                hero && stage->IsTutorialChapter() && hero->Level().Level() == 2)
                SendTutorialGemGoblin(*stage);
    CloseSlot(_skillSelectorPopup, skipAnimation, [] {
        // Levels gained while the popup was open ask for their skills now.
        if (Stage* stage = Stage::Current())
            if (PlayerCharacter* hero = stage->PC())
                hero->UpdateLevelExp(*stage);
    });
}

void StageSceneUIRoot::AskResurrection(PlayerCharacter&, std::function<void(bool)> answer) {
    // Without a stage the number is 0, which also rules out the advertisement below.
    const Stage* stage = Stage::Current();
    AddResurrectionPopup(stage ? stage->StageNumber() : 0, std::move(answer));
}

void StageSceneUIRoot::AddResurrectionPopup(int stageNumber, std::function<void(bool)> answer) {
    // Checked here ahead of OpenInSlot, so a refused request ends before the user data is needed.
    // Its answer callback is then not called.
    if (_resurrectionPopup.IsOpen()) {
        Log::I().Warn(_resurrectionPopup.OpenWarning);
        return;
    }
    CSClient& cs = GameClient::Instance().CS();
    const Shared::UserGameData* data = cs.UserGameData();
    if (!data)
        throw LogicErrorException("부활창띄우는데 UserGameData 가 null이면 안 됨");
    // Stage 1 never offers the advertisement, whatever the user's record says. From stage 2 on it
    // depends on when the user last resurrected that way, measured against the client's UtcNow.
    const bool canWatchAd = stageNumber > 1 && Shared::ChapterLogic::IsAbleToResurrectByWatchingAd(
                                                   data->ResurrectedByWatchingAdAt, cs.UtcNow(), TimeSpan());
    // The slot was found free above, so this does not return null.
    ResurrectionPopup* popup = OpenInSlot(_resurrectionPopup, ResurrectionPopup::TEMPLATE_PATH, true);
    // Both buttons need the callback, so each lambda keeps its own copy. The closing callback
    // gives no answer by itself.
    popup->Initialize(
        stageNumber, canWatchAd, [answer] { answer(true); }, [answer] { answer(false); },
        [this](bool skip) { CloseResurrectionPopup(skip); });
}

void StageSceneUIRoot::CloseResurrectionPopup(bool skipAnimation) {
    CloseSlot(_resurrectionPopup, skipAnimation);
}

void StageSceneUIRoot::OpenSkillBox(PlayerCharacter& owner, int selectSkillCount) {
    AddSkillBoxPopup(owner, selectSkillCount);
}

void StageSceneUIRoot::AddSkillBoxPopup(PlayerCharacter& owner, int learnSkillCount) {
    Stage* stage = Stage::Current();
    if (!stage)
        return;
    // This has to stand before the draw below. Otherwise skills would be drawn with the stage's
    // random generator for a box that is then refused.
    if (_skillBoxPopup.IsOpen()) {
        Log::I().Warn(_skillBoxPopup.OpenWarning);
        return;
    }
    // A hero without a skill set has nothing to learn, and its box gives meat and gold.
    std::vector<Shared::SkillKey> acquired;
    std::vector<Shared::SkillKey> candidates;
    if (const Shared::ISkillSet* held = owner.Skills()) {
        // What the box gives is settled here, before the popup exists; the popup receives the
        // finished draw together with the wider list of candidates.
        acquired = owner.SkillDeck().SelectSkillsToLearnBySkillBox(*held, learnSkillCount, stage->GetRandom());
        candidates = owner.SkillDeck().GetCandidateSkillsToLearnBySkillBox(*held);
    }
    SkillBoxPopup* popup = OpenInSlot(_skillBoxPopup, SkillBoxPopup::TEMPLATE_PATH, true);
    popup->Initialize(Handle<PlayerCharacter>(owner), std::move(acquired), candidates, IsAutoPlayActivated(),
                      stage->GetRandom(), [this](bool skip) { CloseSkillBoxPopup(skip); });
}

void StageSceneUIRoot::CloseSkillBoxPopup(bool skipAnimation) {
    // Refreshed before the close begins, so the panel is already right while the box goes away.
    // The check keeps a stray close from redrawing it.
    if (_skillBoxPopup.IsOpen())
        UpdateAcquiredSkills();
    CloseSlot(_skillBoxPopup, skipAnimation);
}

void StageSceneUIRoot::AddDungeonStartingSkillSelectionPopup(const Shared::DungeonStaticData& dungeonStaticData) {
    DungeonStartingSkillSelectionPopup* popup =
        OpenInSlot(_dungeonStartingSkillSelectionPopup, DungeonStartingSkillSelectionPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    // Placed after the null check, so a refused opening leaves the music playing. It comes back
    // when the popup has closed.
    EngineGlobal::Sounds().StopBGM();
    popup->Initialize(dungeonStaticData, [this](bool skip) { CloseDungeonStartingSkillSelectionPopup(skip); });
}

void StageSceneUIRoot::CloseDungeonStartingSkillSelectionPopup(bool skipAnimation) {
    // Only a close of an open popup starts the dungeon; a stray one just reaches the warning in
    // CloseSlot.
    if (_dungeonStartingSkillSelectionPopup.IsOpen()) {
        // Set as the close begins, not when the animation ends. From here on
        // AddAllyCharacterDisplayer turns a dungeon's allies away.
        _isDungeonStarted = true;
        if (Stage* stage = Stage::Current())
            stage->ActivateDungeonStarted();
        UpdateAcquiredSkills();
    }
    // The counterpart of StopBGM in the opening method, put off until the popup is gone. The stage
    // is asked for again because it may have ended during the animation.
    CloseSlot(_dungeonStartingSkillSelectionPopup, skipAnimation, [] {
        if (const Stage* stage = Stage::Current())
            EngineGlobal::Sounds().PlayBGM(stage->StaticData().BGMPath, BGMPlayRule::ForcePlay);
    });
}

void StageSceneUIRoot::OpenGoldRoulette(PlayerCharacter& hero, std::int64_t defaultGoldAmount) {
    AddGoldRoulettePopup(hero, defaultGoldAmount);
}

void StageSceneUIRoot::AddGoldRoulettePopup(PlayerCharacter& playerCharacter, std::int64_t defaultGoldAmount) {
    // The stage is tested before the slot is taken, as the popup needs its random generator; the
    // other way round a popup could be left open without its Initialize.
    Stage* stage = Stage::Current();
    if (!stage)
        return;
    GoldRoulettePopup* popup = OpenInSlot(_goldRoulettePopup, GoldRoulettePopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    popup->Initialize([this](bool skip) { CloseGoldRoulettePopup(skip); }, Handle<PlayerCharacter>(playerCharacter),
                      defaultGoldAmount, stage->GetRandom());
}

void StageSceneUIRoot::CloseGoldRoulettePopup(bool skipAnimation) {
    CloseSlot(_goldRoulettePopup, skipAnimation);
}

// Uses the same slot as AskSkillChoice, so an effect choice and a skill choice cannot be open
// together, and whichever comes second is refused.
void StageSceneUIRoot::OpenOneOffEffectChoice(PlayerCharacter& owner, const std::vector<OneOffEffectId>& offers) {
    Stage* stage = Stage::Current();
    if (!stage || offers.empty())
        return;
    SkillSelectorPopup* popup = OpenInSlot(_skillSelectorPopup, SkillSelectorPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    popup->InitializeForOneOffEffencts(*stage, Handle<PlayerCharacter>(owner), offers, IsAutoPlayActivated(),
                                       SkillAutoSelectPace(), [this](bool skip) { CloseSkillSelectorPopup(skip); });
}

void StageSceneUIRoot::ChooseCharacter(CharacterChoice choice, const PlayerCharacter& from,
                                       std::function<void(PlayerCharacter&)> onChosen) {
    Stage* stage = Stage::Current();
    if (!stage)
        return;
    // What differs between the occasions for choosing a hero. Title is a localization key,
    // resolved only for the row that is used, while Sticker is a resource path.
    struct Occasion {
        const char* Title;
        std::string Sticker;
        CharacterSelectorButtonColor Color;
    };
    // The two skill selector rows show the sticker of the hero the choice comes from; the other
    // rows have fixed ones.
    const std::string heroSticker =
        stage->Data().CharacterImagePaths().Get(from.StaticData().HeroType).SkillSelectorTitleStickerGroupPath;
    // Indexed by the number of the choice, so the rows must keep the order of CharacterChoice and
    // cover each of its values. Number 2, for example, gives the skill box title with mint buttons
    // and number 3 the star core with yellow ones.
    const Occasion occasions[] = {
        {"UI_SKILLSELECTOR_TITLE", heroSticker, CharacterSelectorButtonColor::Gray},
        {"UI_SKILLSELECTOR_TITLE", heroSticker, CharacterSelectorButtonColor::Gray},
        {"UI_SKILL_BOX", "Stages/UIs/Popups/CharacterSelectorPopup/SkillBoxStickerGroup",
         CharacterSelectorButtonColor::Mint},
        {"UI_STAR_CORE_BONUS", "Stages/UIs/Popups/CharacterSelectorPopup/StarCoreStickerGroup.prefab",
         CharacterSelectorButtonColor::Yellow},
    };
    const Occasion& occasion = occasions[ToNumber(choice)];
    CharacterSelectorPopup* popup = OpenInSlot(_characterSelectorPopup, CharacterSelectorPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    // onChosen is handed over only here, so a refused opening never calls it.
    popup->Initialize(Localize(occasion.Title), Localize("UI_CHOOSE_ALIEN"), occasion.Sticker, occasion.Color,
                      stage->StageRunningTime(), stage->PlayerCharacters(), std::move(onChosen),
                      [this](bool skip) { CloseCharacterSelectorPopup(skip); });
}

void StageSceneUIRoot::CloseCharacterSelectorPopup(bool skipAnimation) {
    CloseSlot(_characterSelectorPopup, skipAnimation);
}

// isDungeonStarted is the caller's value and is independent of the root's own _isDungeonStarted.
void StageSceneUIRoot::AddBossVSSequencePopup(Shared::CharacterType bossType, Shared::HeroType heroType,
                                              Shared::DisguiseKitId disguiseKitId, bool isDungeonStarted) {
    BossVSSequencePopup* popup = OpenInSlot(_bossVSSequencePopup, BossVSSequencePopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    popup->Initialize(bossType, heroType, disguiseKitId, isDungeonStarted,
                      [this](bool skip) { CloseBossVSSequencePopup(skip); });
}

void StageSceneUIRoot::CloseBossVSSequencePopup(bool skipAnimation) {
    CloseSlot(_bossVSSequencePopup, skipAnimation);
}

void StageSceneUIRoot::AddStageResultPopup(Stage& stage, StagePlayResult result, const StageRunTotals* reported) {
    // The result must not come up over the comment request, so it is refused with the message of
    // its own slot, as if that were taken.
    if (_stageCommentRequestPopup.IsOpen()) {
        LogRefusedOpen(_stageResultPopup);
        return;
    }
    StageResultPopup* popup = OpenInSlot(_stageResultPopup, StageResultPopup::TEMPLATE_PATH, false);
    if (!popup)
        return;
    popup->PlayMainChapter = PlayMainChapter;
    popup->Initialize(MakeResultSetup(stage, result, reported), [this](bool skip) { CloseStageResultPopup(skip); });
    // The server's answer and this popup can come in either order. If the rewards were saved first
    // they are waiting here; if the popup is first, the callback in SaveStageResult delivers them.
    if (_savedRewards)
        popup->OnSaved(*_savedRewards);
}

void StageSceneUIRoot::CloseStageResultPopup(bool skipAnimation) {
    CloseSlot(_stageResultPopup, skipAnimation);
}

// While this popup holds its slot, AddStageResultPopup refuses to open the result.
void StageSceneUIRoot::AddStageCommentRequestPopup(const Shared::ChapterStaticData& chapter,
                                                   const StageRunTotals& totals) {
    if (StageCommentRequestPopup* popup =
            OpenInSlot(_stageCommentRequestPopup, StageCommentRequestPopup::TEMPLATE_PATH, false))
        popup->Initialize(chapter, totals, [this](bool skip) { CloseStageCommentRequestPopup(skip); });
}

void StageSceneUIRoot::CloseStageCommentRequestPopup(bool skipAnimation) {
    CloseSlot(_stageCommentRequestPopup, skipAnimation);
}

// It has its own slot and so can open while the comment request is still up.
void StageSceneUIRoot::AddStageCommentWritePopup() {
    if (CommentWritePopup* popup = OpenInSlot(_stageCommentWritePopup, CommentWritePopup::TEMPLATE_PATH, true))
        popup->Initialize([this](bool skip) { CloseStageCommentWritePopup(skip); });
}

void StageSceneUIRoot::CloseStageCommentWritePopup(bool skipAnimation) {
    CloseSlot(_stageCommentWritePopup, skipAnimation);
}

}  // namespace Vexel

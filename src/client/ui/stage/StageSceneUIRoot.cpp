/*
 * Builds the stage's heads-up display as one widget tree and drives it through a run. The
 * constructor creates the widgets, Initialize hides and zeroes the run's readouts,
 * OnPlayerAppearingEnd reveals them, and UpdateLogic then feeds them from the Stage. Boss events
 * swap the experience bar for the boss's health bar and back, and hold the acceleration button
 * meanwhile. Sibling order decides what covers what, so several methods set an index after
 * parenting a widget. Arrows, popups and the tutorial hint can vanish between updates, so they are
 * reached through handles and tested for null.
 */
#include "client/ui/stage/StageSceneUIRoot.h"

#include "base/Format.h"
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
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChallengeRepositories.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// A main chapter's six minutes, which a preview's clock counts against.
constexpr float PreviewStageLength = 360;

}  // namespace

// The order of creation matters twice: a later child is drawn over an earlier one, and some
// widgets take a pointer or reference to one built before them.
StageSceneUIRoot::StageSceneUIRoot() {
    _joystick = &AddChild<StageJoystick>("_joystick");
    // Covers the full width and the lower 60% of the screen, growing from the bottom edge.
    _joystick->SetAnchors({0, 0}, {1, 0.6f});
    _joystick->SetPivot(Anchor::Bottom);

    _navigationArrowGroup = &AddChild<Widget>("_navigationArrowGroup");
    _navigationArrowGroup->StretchOverParent();
    // This layer spans the whole screen above the joystick, so taking input would keep touches
    // from reaching the stick.
    _navigationArrowGroup->ReceivesInput = false;

    _objectivePanels = &AddChild<StageObjectivePanels>("_objectivePanels");

    _topSpace = &AddChild<TopSpace>("_topSpace");
    _topSpace->SetAnchors({0, 1}, {1, 1});
    _topSpace->SetPivot(Anchor::Top);
    _topSpace->SetHeight(24);

    _topGroup = &AddColumn(*this, "_topGroup");
    _topGroup->EditChildLayout()->Horizontal = Align::Center;
    _topGroup->EditChildLayout()->Spacing = Spacing / 2;
    _topGroup->PinTo(Anchor::Top, {0, -ScreenMargin});
    _expBarGroup = &_topGroup->AddChild<ExpBarGroup>("_expBarGroup");
    _bossHPBarGroup = &_topGroup->AddChild<BossHPBarGroup>("_bossHPBarGroup");
    Widget& counters = AddRow(*_topGroup, "_counters");
    counters.EditChildLayout()->Vertical = Align::Center;
    _killCount = &counters.AddChild<KillCount>("_killCount");
    _stageTimer = &counters.AddChild<StageTimer>("_stageTimer");
    _bossTimeAttackTimer = &counters.AddChild<StageBossTimeAttackTimer>("_bossTimeAttackTimer");
    _wallet = &counters.AddChild<StageWallet>("_wallet");
    _stagePCStatGroup = &_topGroup->AddChild<StagePCStatGroup>("_stagePCStatGroup");

    // Receives _topSpace by reference, so that widget has to be created first.
    _warningPopup = &AddChild<WarningPopup>("_warningPopup", *_topSpace);
    _warningPopup->SetAnchors({0, 0.6f}, {1, 0.6f});

    _pauseButton = &SecondaryButton(*this, "_pauseButton", "II");
    _pauseButton->SetSize({SmallButtonHeight, SmallButtonHeight});
    // Below the objective panel, which spans the screen under the bars.
    _pauseButton->PinTo(Anchor::TopRight, {-ScreenMargin, -HudSideTop});
    _pauseButton->onClick().Add([this] { AddPausePopup(); });
    Widget& controls = AddColumn(*this, "_controls");
    // Hangs the column under the pause button: the same top offset, plus the button's own height,
    // plus a gap of 30.
    controls.PinTo(Anchor::TopRight, {-ScreenMargin, -HudSideTop - SmallButtonHeight - 30});
    _accelerationButton = &controls.AddChild<AccelerationButton>("_accelerationButton");
    _autoPlayButton = &controls.AddChild<AutoPlayButton>("_autoPlayButton");
    _autoPlayButton->SetActive(false);
    // The button holds a plain pointer to the timer, which must therefore exist by now and live as
    // long as the button.
    _accelerationButton->Timer = _stageTimer;
    _autoPlayHUDGroup = &AddChild<AutoPlayHUDGroup>("_autoPlayHUDGroup");
    _autoPlayHUDGroup->StretchOverParent();
    _autoPlayHUDGroup->SetIgnoresLayout(true);
    _autoPlayHUDGroup->SetActive(false);
    // Added late, this screen-wide group would cover the bars and buttons. Moving it directly
    // above the arrows keeps it beneath them: with the arrows at index 1 it takes 2, and the
    // objective panels and later children shift up by one.
    _autoPlayHUDGroup->SetSiblingIndex(_navigationArrowGroup->SiblingIndex() + 1);

    // Over the buttons at the screen's edge, which a long name reaches.
    _stageNameUI = &AddChild<StageNameUI>("_stageNameUI");
    _stageNameUI->SetIgnoresLayout(true);

    _stageChattingWindow = &AddChild<StageChattingWindow>("_stageChattingWindow");
    _stageChattingWindow->SetIgnoresLayout(true);

    // Created last so that it covers the widgets above. Popups and stat displays join the root
    // later, which is why FadeOut raises it again.
    _sceneFadeOutScreen = &AddChild<Image>("_sceneFadeOutScreen", Shape{.Top = Color::Black});
    _sceneFadeOutScreen->StretchOverParent();
    _sceneFadeOutScreen->SetIgnoresLayout(true);
}

// The defence number matters to the acceleration button alone; InitializeHUD neither takes it nor
// touches that button.
void StageSceneUIRoot::Initialize(SceneType sceneType, Shared::HeroType heroType, StageType stageType,
                                  std::optional<int> chapterNumber, std::optional<int> defenceNumber) {
    InitializeHUD(sceneType, heroType, stageType, chapterNumber);
    _accelerationButton->Initialize(stageType, chapterNumber, defenceNumber);
}

// Puts the HUD back to its state before the hero appears. What is hidden here comes back in
// OnPlayerAppearingEnd, except the boss widgets, the warning, the stage name and the fade screen,
// which wait for their own events.
void StageSceneUIRoot::InitializeHUD(SceneType sceneType, Shared::HeroType heroType, StageType stageType,
                                     std::optional<int> chapterNumber) {
    InitializeBase(sceneType);
    _stageType = stageType;
    Run.Type = stageType;
    // Modes without a chapter store 0. Run.ModeNumber and Run.ChallengeType are left alone here,
    // although ShowStageInfo reads them, so they have to be set before it is called.
    Run.ChapterNumber = chapterNumber.value_or(0);
    _joystick->Initialize();
    _joystick->SetActive(false);
    _wallet->SetActive(false);
    _expBarGroup->SetActive(false);
    _expBarGroup->Initialize(heroType);
    _stageTimer->SetActive(false);
    _bossTimeAttackTimer->SetActive(false);
    _bossHPBarGroup->SetActive(false);
    _killCount->SetActive(false);
    _stagePCStatGroup->SetActive(false);
    _sceneFadeOutScreen->SetActive(false);
    _wallet->SetGold(0);
    _wallet->SetGem(0);
    _stageTimer->Initialize();
    // Zero seconds out of a stand-by length of 1; UpdateLogic replaces both numbers with the
    // stage's own once there is a stage.
    _stageTimer->UpdateTimer(0, 1);
    _killCount->UpdateKillCount(0);
    _objectivePanels->Initialize(stageType);
    _warningPopup->SetActive(false);
    _warningPopup->Initialize();
    _stageNameUI->SetActive(false);
    _stageNameUI->Initialize();
    _topSpace->Initialize();
    _stageChattingWindow->Initialize();
}

// Reveals the HUD once the hero is in place. A missing controller counts as controls being on, so
// the joystick is then shown.
void StageSceneUIRoot::OnPlayerAppearingEnd(const PlayerCharacter& pc, bool activateAutoPlay) {
    // A dungeon's hero waits out of sight with its controls off until its boss comes, which gives them back.
    _joystick->Show(!Controller || Controller->IsValid());
    _wallet->SetActive(true);
    _expBarGroup->SetActive(true);
    _stageTimer->SetActive(true);
    // Keep this order: initialize, fill, activate. UpdateLogic skips the group while it is
    // inactive, so the first values have to be pushed in by hand.
    _stagePCStatGroup->Initialize(*this);
    // Filled before its first frame, which would otherwise show zeros.
    _stagePCStatGroup->UpdateLogic(&pc);
    _stagePCStatGroup->SetActive(true);
    _killCount->SetActive(true);
    UpdateExp(pc);
    // The button reports its state through this callback, which keeps the separate auto-play
    // display in step with it.
    _autoPlayButton->Initialize(activateAutoPlay, Controller, [this](bool shown) {
        if (shown)
            ShowAutoPlayUI();
        else
            HideAutoPlayUI();
    });
    // Stays empty when no stage is running; otherwise it holds just the hero's basic skill, as the
    // starting content of the auto-play display.
    std::vector<Shared::SkillKey> basic;
    if (Stage::Current())
        basic.push_back({pc.StaticData().BasicSkill, 1});
    _autoPlayHUDGroup->Initialize(activateAutoPlay, basic);
}

// Creates the tutorial hint at most once in the life of this root. UpdateLogic calls it when a
// tutorial chapter's hero has entered.
void StageSceneUIRoot::AddTutorialControllerGroup() {
    if (_hasAddedTutorialController) {
        Log::I().Warn("튜토리얼 컨트롤러 그룹 생성이 중복 요청됨. 로직 잘못됨 수정하세요.");
        return;
    }
    // DestroyTutorialControllerGroup does not reset this flag. If it did, UpdateLogic would bring
    // the hint back on its next call, since its other conditions still hold.
    _hasAddedTutorialController = true;
    auto& hint = ResourcePool::Instance().InstantiateFromResource<TutorialControllerGroup>(
        TutorialControllerGroup::TEMPLATE_PATH);
    // Keep::Local retains the template's own offset and scale, so both are set explicitly
    // afterwards.
    hint.SetParent(this, Keep::Local);
    hint.SetLocalPosition({0, 0});
    hint.SetLocalScale(1);
    hint.SetActive(true);
    // Directly above the joystick it explains, and so beneath the arrows, panels and buttons.
    hint.SetSiblingIndex(_joystick->SiblingIndex() + 1);
    hint.Initialize(*_joystick, *this);
    _tutorialControllerGroup = Handle<TutorialControllerGroup>(hint);
}

// Clears the hint before destroying it, then empties the handle, so a second call ends in the
// warning instead of touching a destroyed widget.
void StageSceneUIRoot::DestroyTutorialControllerGroup() {
    TutorialControllerGroup* hint = _tutorialControllerGroup.Get();
    if (!hint) {
        Log::I().Warn("튜토리얼 컨트롤러 그룹이 없는데 제거하려함. 로직 잘못됨 수정하세요.");
        return;
    }
    hint->Clear();
    hint->Destroy();
    _tutorialControllerGroup = nullptr;
}

void StageSceneUIRoot::UpdateDPS(float currentDPS, float maxDPS) {
    _autoPlayHUDGroup->UpdateDPSText(currentDPS);
    _autoPlayHUDGroup->UpdateMaxDps(maxDPS);
}

// Without a stage, a hero or the hero's skills it returns without a change, leaving the skills
// last shown on display.
void StageSceneUIRoot::UpdateAcquiredSkills() {
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (hero && hero->Skills())
        _autoPlayHUDGroup->UpdateAcquiredSkillGroup(hero->Skills()->GetAcquiredSkillKeys());
}

// Fills the HUD from plain numbers, with no Stage or hero behind it.
void StageSceneUIRoot::ShowHUDForPreview(int level, float expRatio, float seconds) {
    for (Widget* widget :
         {static_cast<Widget*>(_joystick), static_cast<Widget*>(_wallet), static_cast<Widget*>(_expBarGroup),
          static_cast<Widget*>(_stageTimer), static_cast<Widget*>(_killCount)})
        widget->SetActive(true);
    // The bar takes whole numbers, so the ratio becomes a count out of 100, cut off rather than
    // rounded: 0.375 gives 37 of 100.
    _expBarGroup->UpdateLevelExp(level, static_cast<std::int64_t>(expRatio * 100), 100);
    _stageTimer->UpdateTimer(seconds, PreviewStageLength);
}

// Advances the HUD by one step. The stage may be null: the timer, tutorial hint, arrows and skill
// selector are then skipped, while the objective panels, resurrection popup and back button still
// work.
void StageSceneUIRoot::UpdateLogic(Stage* stage) {
    if (stage)
        _stageTimer->UpdateTimer(stage->StageRunningTime(), stage->MaxStageTime());
    // Waits until the hero has fully entered. Testing the flag here as well keeps the duplicate
    // warning in AddTutorialControllerGroup from being logged on every update.
    if (stage && stage->IsTutorialChapter() && !_hasAddedTutorialController && stage->PC() &&
        stage->PC()->GetEntryStatus() == EntryStatus::Entered)
        AddTutorialControllerGroup();
    // Read after the creation above, so a new hint gets its first update in the same call.
    if (TutorialControllerGroup* hint = _tutorialControllerGroup.Get(); hint && stage)
        hint->UpdateLogic(stage->StageRunningTime(), GameTime::Delta());
    if (const PlayerCharacter* hero = stage ? stage->PC() : nullptr)
        // An arrow may be removed while the list is walked, so by index.
        for (std::size_t i = 0; i < _navigationArrows.size(); ++i)
            if (NavigationArrow* arrow = _navigationArrows[i].Arrow.Get())
                arrow->UpdateLogic(hero->Pos());
    _objectivePanels->UpdateLogic(GameTime::Now());
    if (_stagePCStatGroup->IsActive())
        _stagePCStatGroup->UpdateLogic(stage ? stage->PC() : nullptr);
    // The popup draws from the stage's own random generator, so it can only advance while there is
    // a stage.
    if (SkillSelectorPopup* skills = _skillSelectorPopup.Popup.Get(); skills && stage)
        skills->UpdateLogic(stage->GetRandom());
    // Unscaled time lets this popup keep running while the game's clock is slowed or stopped.
    if (ResurrectionPopup* resurrection = _resurrectionPopup.Popup.Get())
        resurrection->UpdateLogic(GameTime::UnscaledDelta());
    // Back closes an open pause menu, or opens one when nothing else is showing. With another
    // popup open, the press does nothing here.
    if (UISystem::Current().WasBackPressed()) {
        if (_pausePopup.IsOpen())
            ClosePauseMenuPopup(false);
        else if (!HasAnyPopup())
            AddPausePopup();
    }
}

// Puts the HUD in boss mode. Pair it with OnBossStageEventEnd, which undoes each of these changes;
// otherwise the experience bar stays hidden and acceleration stays paused.
void StageSceneUIRoot::OnBossStageEventBegin(const std::string& bossName) {
    _stageTimer->DisplayBossName(bossName);
    _expBarGroup->SetActive(false);
    _bossHPBarGroup->SetActive(true);
    PauseAccelerationButon();
}

// Switches the HUD through the shorter overload, then announces the boss in one of two ways: a
// name banner at once, or the versus popup after a short delay. With no hero to set against the
// boss, the HUD has switched but no popup follows.
void StageSceneUIRoot::OnBossStageEventBegin(const std::string& bossName, Shared::CharacterType bossType,
                                             bool showBossAppearingPopup) {
    OnBossStageEventBegin(bossName);
    if (!showBossAppearingPopup) {
        _stageNameUI->ShowBossNameUI(bossName);
        return;
    }
    _warningPopup->EndWarning();
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (!hero)
        return;
    // Copied out now because the popup opens later, when the hero may no longer exist; the
    // callback captures these values and not the pointer.
    const Shared::HeroType heroType = hero->StaticData().HeroType;
    const Shared::DisguiseKitId kit = hero->DisguiseKitId();
    // On the game's clock, so the banner has gone before the boss takes the screen.
    Tweens::Delay(*this, 0.21f, [this, bossType, heroType, kit] {
        // IsDungeonStarted is asked when the delay ends, so the popup gets the state of that
        // moment and not of the event's start.
        AddBossVSSequencePopup(bossType, heroType, kit, IsDungeonStarted());
    });
}

// The schedule's warnings sound the alarm three times as their banner comes up.
void StageSceneUIRoot::BeginScheduledWarning(Shared::StageEventType warningRow) {
    using enum Shared::StageEventType;
    // Maps a schedule row to its banner. A row that is no warning throws before the alarm sounds,
    // so a new warning type needs its own case here.
    switch (warningRow) {
        case RushWarning: OnBeginWarningEvent(WarningType::Rush); break;
        case BossWarning: OnBeginWarningEvent(WarningType::Boss); break;
        case StageEffectMeteorWarning: OnBeginWarningEvent(WarningType::StageEffectMeteor); break;
        case StageEffectIceAreaWarning: OnBeginWarningEvent(WarningType::StageEffectIceArea); break;
        case StageEffectSandAreaWarning: OnBeginWarningEvent(WarningType::StageEffectSandArea); break;
        case StageEffectLightningWarning: OnBeginWarningEvent(WarningType::StageEffectLightning); break;
        default: throw Unhandled(warningRow);
    }
    WarningPopup::SoundAlarm(*this);
}

// Reverses OnBossStageEventBegin: the boss's name and health bar go, the experience bar returns
// and acceleration resumes.
void StageSceneUIRoot::OnBossStageEventEnd() {
    _stageTimer->HideBossName();
    _expBarGroup->SetActive(true);
    _bossHPBarGroup->SetActive(false);
    ResumeAccelerationButton();
}

// Switches the controller and the joystick together, so a stick on screen matches controls that
// respond. Without a controller, just the joystick changes.
void StageSceneUIRoot::SetHeroControl(bool isOn) {
    if (Controller)
        Controller->SwitchValidity(isOn);
    _joystick->Show(isOn);
}

// Looks up the running stage's static data by the numbers in Run and shows its name with its
// element. A number with no matching row shows nothing, while a stage type without a case throws.
void StageSceneUIRoot::ShowStageInfo(const Stage& stage) {
    const Shared::StaticDataRepository& data = stage.Data();
    // Joins a localized label, a number and a name: number 3 with the name "Forest" gives the
    // label followed by "3. Forest".
    const auto numbered = [](const char* key, int number, const std::string& name) {
        return Format("{0} {1}. {2}", Localize(key), number, name);
    };
    switch (stage.GetStageType()) {
        case StageType::Chapter:
            if (const auto* chapter = data.Chapters().FindChapter(Run.ChapterNumber))
                _stageNameUI->ShowStageNameUI(numbered("UI_CHAPTER", chapter->ChapterNumber, chapter->ChapterName),
                                              chapter->ElementType, std::nullopt, false);
            return;
        // A challenge borrows the number and name of its target chapter, but the element shown is
        // the challenge's own, which may differ from the chapter's.
        case StageType::ChapterChallenge:
            if (const auto* challenge = data.Chapters().FindChapterChallenge(Run.ChapterNumber, Run.ChallengeType);
                challenge && challenge->TargetChapter)
                _stageNameUI->ShowStageNameUI(numbered("UI_CHAPTER", challenge->TargetChapter->ChapterNumber,
                                                       challenge->TargetChapter->ChapterName),
                                              challenge->StageElement, challenge->ChallengeType, false);
            return;
        // From here on the lookups use Run.ModeNumber; Run.ChapterNumber serves the two chapter
        // types above.
        case StageType::Raid:
            if (const auto* raid = data.Raids().FindRaid(Run.ModeNumber))
                _stageNameUI->ShowStageNameUI(numbered("UI_CONTENT_RAID", raid->RaidNumber, raid->RaidName),
                                              raid->ElementType, std::nullopt, true);
            return;
        case StageType::Defence:
            if (const auto* defence = data.Defences().FindDefence(Run.ModeNumber))
                _stageNameUI->ShowStageNameUI(
                    numbered("UI_SPACE_DEFENCE_NAME", defence->DefenceNumber, defence->DefenceName),
                    defence->StageElement, std::nullopt, false);
            return;
        // The name goes into the localized text as an argument, so the translation decides where
        // it stands, and no number is shown.
        case StageType::Laboratory:
            if (const auto* laboratory = data.Laboratories().FindLaboratory(Run.ModeNumber))
                _stageNameUI->ShowStageNameUI(Localize("UI_LABORATORY_TITLE", laboratory->LaboratoryName),
                                              laboratory->StageElement, std::nullopt, true);
            return;
        // Dungeons are shown by number alone, such as the label followed by "4".
        case StageType::Dungeon:
            if (const auto* dungeon = data.Dungeons().FindDungeon(Run.ModeNumber))
                _stageNameUI->ShowStageNameUI(Format("{0} {1}", Localize("UI_DUNGEON_NAME"), dungeon->DungeonNumber),
                                              dungeon->StageElement, std::nullopt, false);
            return;
        default: break;
    }
    throw NotImplementedException(Format("{0} 구현 안 됨. ", stage.GetStageType()));
}

// Darkens the screen, then calls onFaded. With a delay of 0.5 and a fade of 1 second, the callback
// comes after 1.5 seconds of real time, even if the game is paused. The black screen stays up
// afterwards until InitializeHUD hides it.
void StageSceneUIRoot::FadeOut(std::function<void()> onFaded, float delay, float seconds) {
    _sceneFadeOutScreen->SetActive(true);
    _sceneFadeOutScreen->SetAsLastSibling();
    // Made transparent before the delay starts; otherwise a screen left black by an earlier fade
    // would cover the view at once.
    _sceneFadeOutScreen->SetAlpha(0);
    Tweens::Sequence(*_sceneFadeOutScreen)
        .AppendInterval(delay)
        .Append(Tweens::Fade(*_sceneFadeOutScreen, 1, seconds))
        .SetUnscaled()
        .OnComplete(std::move(onFaded));
}

void StageSceneUIRoot::UpdateExp(const PlayerCharacter& hero) {
    const LevelCalculator& level = hero.Level();
    _expBarGroup->UpdateLevelExp(level.Level(), level.CurrentExp(), level.ExpToNextLevel());
}

// Numbers that rise over the arena stay under any popup that is open, such as a chapter's opening cartoon.
void StageSceneUIRoot::PutUnderPopups(Widget& widget) {
    // Finds the lowest popup and takes its place, which pushes the popups up. With popups at 14
    // and 17 the widget lands at 14, and they move to 15 and 18. Popups under another parent are
    // ignored, as their indices count within a different list. With no popup here, the widget
    // stays where it was.
    std::optional<int> lowest;
    for (const BasePopup* popup : Popups())
        if (popup->Parent() == this)
            lowest = std::min(lowest.value_or(popup->SiblingIndex()), popup->SiblingIndex());
    if (lowest)
        widget.SetSiblingIndex(*lowest);
}

// Spawns a stat display over the arena and passes back the number that the displayer returns.
float StageSceneUIRoot::DisplayPlayerCharacterStat(const Stage& stage, PlayerCharacter& hero) {
    auto& displayer = ResourcePool::Instance().InstantiateFromResource<PlayerCharacterStatDisplayer>(
        PlayerCharacterStatDisplayer::TEMPLATE_PATH);
    displayer.SetParent(this, Keep::Local);
    // Has to follow SetParent, because the index it sets counts among this root's children.
    PutUnderPopups(displayer);
    displayer.SetLocalPosition({0, 0});
    displayer.SetLocalScale(0.9f);
    return displayer.DisplayPlayerCharacterStat(stage, hero, *this);
}

void StageSceneUIRoot::PlayResurrectSequence(const PlayerCharacter& hero) {
    _stagePCStatGroup->PlayResurrectSequence(hero);
}

// Takes the same steps as DisplayPlayerCharacterStat, but at full scale and with a given text.
void StageSceneUIRoot::DisplayPlayerCharacterBuff(const PlayerCharacter& pc, const std::string& text) {
    auto& displayer = ResourcePool::Instance().InstantiateFromResource<PlayerCharacterBuffDisplayer>(
        PlayerCharacterBuffDisplayer::TEMPLATE_PATH);
    displayer.SetParent(this, Keep::Local);
    PutUnderPopups(displayer);
    displayer.SetLocalPosition({0, 0});
    displayer.SetLocalScale(1);
    displayer.DisplayPlayerCharacterBuff(pc, *this, text);
}

// Returns false when the chat window is inactive, telling the caller that the message was not
// added. The time and the last flag are ignored.
bool StageSceneUIRoot::AddNewGuildChattingMessage(const ChattingMemberPublicInfo& memberInfo,
                                                  const std::string& message, GlobalTime, bool) {
    if (!_stageChattingWindow->IsActive())
        return false;
    _stageChattingWindow->AddNewChattingMessage(memberInfo.Nickname, message);
    return true;
}

// Follows the same rule as the member message above: false means the window was inactive and the
// text was dropped.
bool StageSceneUIRoot::AddNewGuildChattingSystemMessage(const std::string& localizedMessage, GlobalTime) {
    if (!_stageChattingWindow->IsActive())
        return false;
    _stageChattingWindow->AddNewSystemMessage(localizedMessage);
    return true;
}

bool StageSceneUIRoot::IsKeyHeld(Engine::Key key) const {
    return UISystem::Current().IsKeyHeld(key);
}

// Takes an arrow from the pool and returns an id for it. Callers keep the id rather than a
// pointer, since the arrow can be removed from within through its callback.
int StageSceneUIRoot::AddNavigationArrow(Engine::Node& target, const std::string& arrowTemplatePath, bool showAlways,
                                         const std::string& iconText) {
    auto& arrow = ResourcePool::Instance().InstantiateFromResource<NavigationArrow>(arrowTemplatePath);
    arrow.SetParent(_navigationArrowGroup, Keep::Local);
    arrow.StretchOverParent();
    arrow.SetLocalScale(1);
    // Ids count upwards and are not handed out again when an arrow goes, so an old id finds
    // nothing instead of another arrow.
    const int id = ++_lastArrowId;
    arrow.Initialize([this, id] { RemoveNavigationArrow(id); }, target, showAlways, iconText);
    // The template path is kept with the arrow because the pool asks for it when the instance is
    // put back.
    _navigationArrows.push_back({id, arrowTemplatePath, Handle<NavigationArrow>(arrow)});
    return id;
}

// Safe to repeat: an id that is unknown or already removed is ignored, so the arrow's own callback
// and an outside caller may both ask.
void StageSceneUIRoot::RemoveNavigationArrow(int arrowId) {
    const auto entry = std::ranges::find(_navigationArrows, arrowId, &ArrowEntry::Id);
    if (entry == _navigationArrows.end())
        return;
    // Copied first, because erasing the entry destroys it while its path and handle are still
    // needed. The list is already up to date when the arrow goes back to the pool.
    const ArrowEntry removed = *entry;
    _navigationArrows.erase(entry);
    if (NavigationArrow* arrow = removed.Arrow.Get())
        ResourcePool::Instance().PutBackInstance(removed.TemplatePath, *arrow);
}

// Null means either that the id is not listed or that its arrow no longer exists.
const NavigationArrow* StageSceneUIRoot::FindNavigationArrow(int arrowId) const {
    const auto entry = std::ranges::find(_navigationArrows, arrowId, &ArrowEntry::Id);
    return entry == _navigationArrows.end() ? nullptr : entry->Arrow.Get();
}

}  // namespace Vexel

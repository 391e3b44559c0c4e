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
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/BossVSSequencePopup.h"
#include "client/ui/stage/CharacterSelectorPopup.h"
#include "client/ui/stage/DungeonStartingSkillPopup.h"
#include "client/ui/stage/GoldRoulettePopup.h"
#include "client/ui/stage/HeroStatDisplays.h"
#include "client/ui/stage/ObjectivePanels.h"
#include "client/ui/stage/PlayerCharacterBuffDisplayer.h"
#include "client/ui/stage/ResurrectionPopup.h"
#include "client/ui/stage/SkillBoxPopup.h"
#include "client/ui/stage/StageCommentPopups.h"
#include "client/ui/stage/StagePopups.h"
#include "client/ui/stage/StageProgressArchive.h"
#include "client/ui/stage/TutorialControllerGroup.h"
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

StageSceneUIRoot::StageSceneUIRoot() {
    _joystick = &AddChild<StageJoystick>("_joystick");
    _joystick->SetAnchors({0, 0}, {1, 0.6f});
    _joystick->SetPivot(Anchor::Bottom);

    _navigationArrowGroup = &AddChild<Widget>("_navigationArrowGroup");
    _navigationArrowGroup->StretchOverParent();
    _navigationArrowGroup->ReceivesInput = false;

    _objectivePanels = &AddChild<StageObjectivePanels>("_objectivePanels");

    _topSpace = &AddChild<TopSpace>("_topSpace");
    _topSpace->SetAnchors({0, 1}, {1, 1});
    _topSpace->SetPivot(Anchor::Top);
    _topSpace->SetHeight(24);

    _topGroup = &AddColumn(*this, "_topGroup");
    _topGroup->ChildLayout.Horizontal = Align::Center;
    _topGroup->ChildLayout.Spacing = Spacing / 2;
    _topGroup->PinTo(Anchor::Top, {0, -ScreenMargin});
    _expBarGroup = &_topGroup->AddChild<ExpBarGroup>("_expBarGroup");
    _bossHPBarGroup = &_topGroup->AddChild<BossHPBarGroup>("_bossHPBarGroup");
    Widget& counters = AddRow(*_topGroup, "_counters");
    counters.ChildLayout.Vertical = Align::Center;
    _killCount = &counters.AddChild<KillCount>("_killCount");
    _stageTimer = &counters.AddChild<StageTimer>("_stageTimer");
    _wallet = &counters.AddChild<StageWallet>("_wallet");
    _stagePCStatGroup = &_topGroup->AddChild<StagePCStatGroup>("_stagePCStatGroup");

    _warningPopup = &AddChild<WarningPopup>("_warningPopup", *_topSpace);
    _warningPopup->SetAnchors({0, 0.6f}, {1, 0.6f});

    _pauseButton = &SecondaryButton(*this, "_pauseButton", "II");
    _pauseButton->SetSize({SmallButtonHeight, SmallButtonHeight});
    // Below the objective panel, which spans the screen under the bars.
    _pauseButton->PinTo(Anchor::TopRight, {-ScreenMargin, -ScreenMargin - 470});
    _pauseButton->onClick().Add([this] { AddPausePopup(); });
    Widget& controls = AddColumn(*this, "_controls");
    controls.PinTo(Anchor::TopRight, {-ScreenMargin, -ScreenMargin - 600});
    _accelerationButton = &controls.AddChild<AccelerationButton>("_accelerationButton");
    _autoPlayButton = &controls.AddChild<AutoPlayButton>("_autoPlayButton");
    _autoPlayButton->SetActive(false);
    _accelerationButton->Timer = _stageTimer;
    _autoPlayHUDGroup = &AddChild<AutoPlayHUDGroup>("_autoPlayHUDGroup");
    _autoPlayHUDGroup->StretchOverParent();
    _autoPlayHUDGroup->IgnoresLayout = true;
    _autoPlayHUDGroup->SetActive(false);
    _autoPlayHUDGroup->SetSiblingIndex(_navigationArrowGroup->SiblingIndex() + 1);

    _stageChattingWindow = &AddChild<StageChattingWindow>("_stageChattingWindow");
    _stageChattingWindow->IgnoresLayout = true;

    _sceneFadeOutScreen = &AddChild<Image>("_sceneFadeOutScreen", Shape{.Top = Color::Black});
    _sceneFadeOutScreen->StretchOverParent();
    _sceneFadeOutScreen->IgnoresLayout = true;
}

void StageSceneUIRoot::Initialize(SceneType sceneType, Shared::HeroType heroType, StageType stageType,
                                  std::optional<int> chapterNumber, std::optional<int> defenceNumber) {
    InitializeHUD(sceneType, heroType, stageType, chapterNumber);
    _accelerationButton->Initialize(stageType, chapterNumber, defenceNumber);
}

void StageSceneUIRoot::InitializeHUD(SceneType sceneType, Shared::HeroType heroType, StageType stageType,
                                     std::optional<int> chapterNumber) {
    InitializeBase(sceneType);
    _stageType = stageType;
    Run.Type = stageType;
    Run.ChapterNumber = chapterNumber.value_or(0);
    _joystick->Initialize();
    _joystick->SetActive(false);
    _wallet->SetActive(false);
    _expBarGroup->SetActive(false);
    _expBarGroup->Initialize(heroType);
    _stageTimer->SetActive(false);
    _bossHPBarGroup->SetActive(false);
    _killCount->SetActive(false);
    _stagePCStatGroup->SetActive(false);
    _sceneFadeOutScreen->SetActive(false);
    _wallet->SetGold(0);
    _wallet->SetGem(0);
    _stageTimer->Initialize();
    _stageTimer->UpdateTimer(0, 1);
    _killCount->UpdateKillCount(0);
    _objectivePanels->Initialize(stageType);
    _warningPopup->SetActive(false);
    _warningPopup->Initialize();
    _topSpace->Initialize();
    _stageChattingWindow->Initialize();
}

void StageSceneUIRoot::OnPlayerAppearingEnd(const PlayerCharacter& pc, bool activateAutoPlay) {
    _joystick->SetActive(true);
    _wallet->SetActive(true);
    _expBarGroup->SetActive(true);
    _stageTimer->SetActive(true);
    _stagePCStatGroup->Initialize(*this);
    _stagePCStatGroup->SetActive(true);
    _killCount->SetActive(true);
    UpdateExp(pc);
    _autoPlayButton->Initialize(activateAutoPlay, Controller, [this](bool shown) {
        if (shown)
            ShowAutoPlayUI();
        else
            HideAutoPlayUI();
    });
    std::vector<Shared::SkillKey> basic;
    if (Stage::Current())
        basic.push_back({pc.StaticData().BasicSkill, 1});
    _autoPlayHUDGroup->Initialize(activateAutoPlay, basic);
}

void StageSceneUIRoot::AddTutorialControllerGroup() {
    if (_hasAddedTutorialController) {
        Log::I().Warn("튜토리얼 컨트롤러 그룹 생성이 중복 요청됨. 로직 잘못됨 수정하세요.");
        return;
    }
    _hasAddedTutorialController = true;
    auto& hint = ResourcePool::Instance().InstantiateFromResource<TutorialControllerGroup>(
        TutorialControllerGroup::TEMPLATE_PATH);
    hint.SetParent(this, Keep::Local);
    hint.SetLocalPosition({0, 0});
    hint.SetLocalScale(1);
    hint.SetActive(true);
    hint.SetSiblingIndex(_joystick->SiblingIndex() + 1);
    hint.Initialize(*_joystick);
    _tutorialControllerGroup = Handle<TutorialControllerGroup>(hint);
}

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

void StageSceneUIRoot::UpdateAcquiredSkills() {
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (hero && hero->Skills())
        _autoPlayHUDGroup->UpdateAcquiredSkillGroup(hero->Skills()->GetAcquiredSkillKeys());
}

void StageSceneUIRoot::ShowHUDForPreview(int level, float expRatio, float seconds) {
    for (Widget* widget :
         {static_cast<Widget*>(_joystick), static_cast<Widget*>(_wallet), static_cast<Widget*>(_expBarGroup),
          static_cast<Widget*>(_stageTimer), static_cast<Widget*>(_killCount)})
        widget->SetActive(true);
    _expBarGroup->UpdateLevelExp(level, static_cast<std::int64_t>(expRatio * 100), 100);
    _stageTimer->UpdateTimer(seconds, 1);
}

void StageSceneUIRoot::UpdateLogic(Stage* stage) {
    if (stage)
        _stageTimer->UpdateTimer(stage->StageRunningTime(), GameTime::Scale());
    if (stage && stage->IsTutorialChapter() && !_hasAddedTutorialController && stage->PC() &&
        stage->PC()->GetEntryStatus() == EntryStatus::Entered)
        AddTutorialControllerGroup();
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
    if (SkillSelectorPopup* skills = _skillSelectorPopup.Popup.Get(); skills && stage)
        skills->UpdateLogic(stage->GetRandom());
    if (ResurrectionPopup* resurrection = _resurrectionPopup.Popup.Get())
        resurrection->UpdateLogic(GameTime::UnscaledDelta());
    if (UISystem::Current().WasBackPressed()) {
        if (_pausePopup.IsOpen())
            ClosePauseMenuPopup(false);
        else if (!HasAnyPopup())
            AddPausePopup();
    }
}

void StageSceneUIRoot::OnBossStageEventBegin(const std::string& bossName) {
    _warningPopup->EndWarning();
    _stageTimer->DisplayBossName(bossName);
    _expBarGroup->SetActive(false);
    _bossHPBarGroup->SetActive(true);
    PauseAccelerationButon();
}

void StageSceneUIRoot::OnBossStageEventBegin(const std::string& bossName, Shared::CharacterType bossType,
                                             bool showBossAppearingPopup) {
    OnBossStageEventBegin(bossName);
    if (!showBossAppearingPopup)
        return;
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (!hero)
        return;
    const Shared::HeroType heroType = hero->StaticData().HeroType;
    const Shared::DisguiseKitId kit = hero->DisguiseKitId();
    // On the game's clock, so the banner has gone before the boss takes the screen.
    Tweens::Delay(*this, 0.21f, [this, bossType, heroType, kit] {
        AddBossVSSequencePopup(bossType, heroType, kit, IsDungeonStarted());
    });
}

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

void StageSceneUIRoot::OnBossStageEventEnd() {
    _stageTimer->HideBossName();
    _expBarGroup->SetActive(true);
    _bossHPBarGroup->SetActive(false);
    ResumeAccelerationButton();
}

void StageSceneUIRoot::FadeOut(std::function<void()> onFaded) {
    _sceneFadeOutScreen->SetActive(true);
    _sceneFadeOutScreen->SetAsLastSibling();
    _sceneFadeOutScreen->SetAlpha(0);
    Tweens::Sequence(*_sceneFadeOutScreen)
        .Append(Tweens::Fade(*_sceneFadeOutScreen, 1, FadeSeconds))
        .SetUnscaled()
        .OnComplete(std::move(onFaded));
}

void StageSceneUIRoot::UpdateExp(const PlayerCharacter& hero) {
    const LevelCalculator& level = hero.Level();
    _expBarGroup->UpdateLevelExp(level.Level(), level.CurrentExp(), level.ExpToNextLevel());
}

float StageSceneUIRoot::DisplayPlayerCharacterStat(const Stage& stage, PlayerCharacter& hero) {
    auto& displayer = ResourcePool::Instance().InstantiateFromResource<PlayerCharacterStatDisplayer>(
        PlayerCharacterStatDisplayer::TEMPLATE_PATH);
    displayer.SetParent(this, Keep::Local);
    displayer.SetLocalPosition({0, 0});
    displayer.SetLocalScale(0.9f);
    return displayer.DisplayPlayerCharacterStat(stage, hero, *this);
}

void StageSceneUIRoot::PlayResurrectSequence(const PlayerCharacter& hero) {
    _stagePCStatGroup->PlayResurrectSequence(hero);
}

void StageSceneUIRoot::DisplayPlayerCharacterBuff(const PlayerCharacter& pc, const std::string& text) {
    auto& displayer = ResourcePool::Instance().InstantiateFromResource<PlayerCharacterBuffDisplayer>(
        PlayerCharacterBuffDisplayer::TEMPLATE_PATH);
    displayer.SetParent(this, Keep::Local);
    displayer.SetLocalPosition({0, 0});
    displayer.SetLocalScale(1);
    displayer.DisplayPlayerCharacterBuff(pc, *this, text);
}

bool StageSceneUIRoot::AddNewGuildChattingMessage(const ChattingMemberPublicInfo& memberInfo,
                                                  const std::string& message, GlobalTime, bool) {
    if (!_stageChattingWindow->IsActive())
        return false;
    _stageChattingWindow->AddNewChattingMessage(memberInfo.Nickname, message);
    return true;
}

bool StageSceneUIRoot::AddNewGuildChattingSystemMessage(const std::string& localizedMessage, GlobalTime) {
    if (!_stageChattingWindow->IsActive())
        return false;
    _stageChattingWindow->AddNewSystemMessage(localizedMessage);
    return true;
}

bool StageSceneUIRoot::IsKeyHeld(Engine::Key key) const {
    return UISystem::Current().IsKeyHeld(key);
}

int StageSceneUIRoot::AddNavigationArrow(Engine::Node& target, const std::string& arrowTemplatePath, bool showAlways,
                                         const std::string& iconText) {
    auto& arrow = ResourcePool::Instance().InstantiateFromResource<NavigationArrow>(arrowTemplatePath);
    arrow.SetParent(_navigationArrowGroup, Keep::Local);
    arrow.StretchOverParent();
    arrow.SetLocalScale(1);
    const int id = ++_lastArrowId;
    arrow.Initialize([this, id] { RemoveNavigationArrow(id); }, target, showAlways, iconText);
    _navigationArrows.push_back({id, arrowTemplatePath, Handle<NavigationArrow>(arrow)});
    return id;
}

void StageSceneUIRoot::RemoveNavigationArrow(int arrowId) {
    const auto entry = std::ranges::find(_navigationArrows, arrowId, &ArrowEntry::Id);
    if (entry == _navigationArrows.end())
        return;
    const ArrowEntry removed = *entry;
    _navigationArrows.erase(entry);
    if (NavigationArrow* arrow = removed.Arrow.Get())
        ResourcePool::Instance().PutBackInstance(removed.TemplatePath, *arrow);
}

const NavigationArrow* StageSceneUIRoot::FindNavigationArrow(int arrowId) const {
    const auto entry = std::ranges::find(_navigationArrows, arrowId, &ArrowEntry::Id);
    return entry == _navigationArrows.end() ? nullptr : entry->Arrow.Get();
}

// Popups

template <class T>
T* StageSceneUIRoot::OpenInSlot(PopupSlot<T>& slot, const char* templatePath, bool playSound) {
    if (slot.IsOpen()) {
        Log::I().Warn(slot.OpenWarning);
        return nullptr;
    }
    T& popup = CreateAndAddPopup<T>(templatePath, playSound);
    slot.Popup = Handle<T>(popup);
    PauseResumeOnPopup();
    return &popup;
}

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
            slot.Popup = nullptr;
            PauseResumeOnPopup();
            if (afterClosed)
                afterClosed();
        },
        skipAnimation);
}

void StageSceneUIRoot::AddPausePopup() {
    PauseMenuPopup* popup = OpenInSlot(_pausePopup, PauseMenuPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    // The tutorial offers no way home: a new player reaches the lobby by playing it to its end.
    const Stage* stage = Stage::Current();
    const bool isChapterZero = stage && stage->IsTutorialChapter();
    popup->Initialize(
        [this](bool skip) { ClosePauseMenuPopup(skip); }, isChapterZero,
        [this] {
            AddOKCancelPopup(
                Localize("UI_STAGE_PAUSE_POPUP_GO_HOME_TITLE"),
                Localize(Run.Type == StageType::Laboratory ? "UI_LABORATORY_STAGE_PAUSE_POPUP_GO_HOME_MESSAGE"
                                                           : "UI_STAGE_PAUSE_POPUP_GO_HOME_MESSAGE"),
                Localize("UI_YES"), [this] { GiveUp(); }, Localize("UI_NO"), nullptr);
        });
}

// The menu closes at once; the lobby follows once the server has closed the run.
void StageSceneUIRoot::GiveUp() {
    if (_pausePopup.IsOpen())
        ClosePauseMenuPopup(false);
    const Stage* stage = Stage::Current();
    if (!stage || !GameClient::Instance().CS().UserGameData())
        return;
    LogStageGivenUp(Run, stage->StageRunningTime());
    Handle<StageSceneUIRoot> self(*this);
    SendGiveUpRequest(Run.Type, [self] {
        if (StageSceneUIRoot* root = self.Get()) {
            root->ClearCurrentStageProgress();
            root->GoToLobby();
        }
    });
}

void StageSceneUIRoot::ClosePauseMenuPopup(bool skipAnimation) {
    CloseSlot(_pausePopup, skipAnimation);
}

void StageSceneUIRoot::AskSkillChoice(PlayerCharacter& hero, const std::vector<std::vector<Shared::SkillKey>>& offers) {
    Stage* stage = Stage::Current();
    // With nothing left to learn the offer is of meat and gold.
    if (!stage || offers.empty())
        return;
    SkillSelectorPopup* popup = OpenInSlot(_skillSelectorPopup, SkillSelectorPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    popup->InitializeForSkills(stage->Data(), Handle<PlayerCharacter>(hero), offers, IsAutoPlayActivated(),
                               _autoSelectPace, [this](bool skip) { CloseSkillSelectorPopup(skip); });
}

void StageSceneUIRoot::CloseSkillSelectorPopup(bool skipAnimation) {
    CloseSlot(_skillSelectorPopup, skipAnimation, [this] {
        UpdateAcquiredSkills();
        // Levels gained while the popup was open ask for their skills now.
        if (Stage* stage = Stage::Current())
            if (PlayerCharacter* hero = stage->PC())
                hero->UpdateLevelExp(*stage);
    });
}

void StageSceneUIRoot::AskResurrection(PlayerCharacter&, std::function<void(bool)> answer) {
    const Stage* stage = Stage::Current();
    AddResurrectionPopup(stage ? stage->StageNumber() : 0, std::move(answer));
}

void StageSceneUIRoot::AddResurrectionPopup(int stageNumber, std::function<void(bool)> answer) {
    if (_resurrectionPopup.IsOpen()) {
        Log::I().Warn(_resurrectionPopup.OpenWarning);
        return;
    }
    CSClient& cs = GameClient::Instance().CS();
    const Shared::UserGameData* data = cs.UserGameData();
    if (!data)
        throw LogicErrorException("부활창띄우는데 UserGameData 가 null이면 안 됨");
    const bool canWatchAd = stageNumber > 1 && Shared::ChapterLogic::IsAbleToResurrectByWatchingAd(
                                                   data->ResurrectedByWatchingAdAt, cs.UtcNow(), TimeSpan());
    ResurrectionPopup* popup = OpenInSlot(_resurrectionPopup, ResurrectionPopup::TEMPLATE_PATH, true);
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
    if (_skillBoxPopup.IsOpen()) {
        Log::I().Warn(_skillBoxPopup.OpenWarning);
        return;
    }
    // A hero without a skill set has nothing to learn, and its box gives meat and gold.
    std::vector<Shared::SkillKey> acquired;
    std::vector<Shared::SkillKey> candidates;
    if (const Shared::ISkillSet* held = owner.Skills()) {
        acquired = owner.SkillDeck().SelectSkillsToLearnBySkillBox(*held, learnSkillCount, stage->GetRandom());
        candidates = owner.SkillDeck().GetCandidateSkillsToLearnBySkillBox(*held);
    }
    SkillBoxPopup* popup = OpenInSlot(_skillBoxPopup, SkillBoxPopup::TEMPLATE_PATH, true);
    popup->Initialize(Handle<PlayerCharacter>(owner), std::move(acquired), candidates, IsAutoPlayActivated(),
                      stage->GetRandom(), [this](bool skip) { CloseSkillBoxPopup(skip); });
}

void StageSceneUIRoot::CloseSkillBoxPopup(bool skipAnimation) {
    CloseSlot(_skillBoxPopup, skipAnimation, [this] { UpdateAcquiredSkills(); });
}

void StageSceneUIRoot::AddDungeonStartingSkillSelectionPopup(const Shared::DungeonStaticData& dungeonStaticData) {
    DungeonStartingSkillSelectionPopup* popup =
        OpenInSlot(_dungeonStartingSkillSelectionPopup, DungeonStartingSkillSelectionPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    EngineGlobal::Sounds().StopBGM();
    popup->Initialize(dungeonStaticData, [this](bool skip) { CloseDungeonStartingSkillSelectionPopup(skip); });
}

void StageSceneUIRoot::CloseDungeonStartingSkillSelectionPopup(bool skipAnimation) {
    if (_dungeonStartingSkillSelectionPopup.IsOpen())
        _isDungeonStarted = true;
    CloseSlot(_dungeonStartingSkillSelectionPopup, skipAnimation, [this] {
        UpdateAcquiredSkills();
        if (const Stage* stage = Stage::Current())
            EngineGlobal::Sounds().PlayBGM(stage->StaticData().BGMPath, BGMPlayRule::ForcePlay);
    });
}

void StageSceneUIRoot::OpenGoldRoulette(PlayerCharacter& hero, std::int64_t defaultGoldAmount) {
    AddGoldRoulettePopup(hero, defaultGoldAmount);
}

void StageSceneUIRoot::AddGoldRoulettePopup(PlayerCharacter& playerCharacter, std::int64_t defaultGoldAmount) {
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

void StageSceneUIRoot::OpenOneOffEffectChoice(PlayerCharacter& owner, const std::vector<OneOffEffectId>& offers) {
    Stage* stage = Stage::Current();
    if (!stage || offers.empty())
        return;
    SkillSelectorPopup* popup = OpenInSlot(_skillSelectorPopup, SkillSelectorPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    popup->InitializeForOneOffEffects(*stage, Handle<PlayerCharacter>(owner), offers, IsAutoPlayActivated(),
                                      _autoSelectPace, [this](bool skip) { CloseSkillSelectorPopup(skip); });
}

void StageSceneUIRoot::ChooseCharacter(CharacterChoice choice, std::function<void(PlayerCharacter&)> onChosen) {
    Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (!hero)
        return;
    struct Occasion {
        const char* Title;
        std::string Sticker;
        CharacterSelectorButtonColor Color;
    };
    const std::string heroSticker =
        stage->Data().CharacterImagePaths().Get(hero->StaticData().HeroType).SkillSelectorTitleStickerGroupPath;
    const Occasion occasions[] = {
        {"UI_SKILLSELECTOR_TITLE", heroSticker, CharacterSelectorButtonColor::Gray},
        {"UI_SKILLSELECTOR_TITLE", heroSticker, CharacterSelectorButtonColor::Gray},
        {"UI_SKILL_BOX", "Stages/UIs/Popups/CharacterSelectorPopup/SkillBoxStickerGroup",
         CharacterSelectorButtonColor::Mint},
        {"UI_STAR_CORE_BONUS", "Stages/UIs/Popups/CharacterSelectorPopup/StarCoreStickerGroup",
         CharacterSelectorButtonColor::Yellow},
    };
    const Occasion& occasion = occasions[ToNumber(choice)];
    CharacterSelectorPopup* popup = OpenInSlot(_characterSelectorPopup, CharacterSelectorPopup::TEMPLATE_PATH, true);
    if (!popup)
        return;
    popup->Initialize(Localize(occasion.Title), Localize("UI_CHOOSE_ALIEN"), occasion.Sticker, occasion.Color,
                      stage->StageRunningTime(), stage->PlayerCharacters(), std::move(onChosen),
                      [this](bool skip) { CloseCharacterSelectorPopup(skip); });
}

void StageSceneUIRoot::CloseCharacterSelectorPopup(bool skipAnimation) {
    CloseSlot(_characterSelectorPopup, skipAnimation);
}

// Only a main chapter's run is kept, and a resumed run not again.
void StageSceneUIRoot::WriteCurrentStageProgress(const StageProgressRecord& record) {
    if (Run.Type != StageType::Chapter || IsResumedRun)
        return;
    const Stage* stage = Stage::Current();
    WritePlayerStageProgress(MakePlayerStageProgress(Run.ChapterNumber, record, stage ? stage->PC() : nullptr));
}

void StageSceneUIRoot::ClearCurrentStageProgress() {
    GameClient::ClearCurrentStageProgress();
}

// Results

StageRunTotals StageSceneUIRoot::TotalsOf(const StageReport& report) {
    StageRunTotals totals{.Report = report};
    if (Stage* stage = Stage::Current()) {
        if (const PlayerCharacter* hero = stage->PC()) {
            totals.RandomEquipmentBoxes = hero->AcquiredRandomEquipmentBox;
            totals.MainHeroElements = hero->AcquiredMainHeroElement;
            totals.SubHeroElements = hero->AcquiredSubHeroElement;
            totals.TemporarySpaceCoins = hero->AcquiredTemporarySpaceCoin;
            totals.EventRouletteTickets = hero->AcquiredEventRouletteTickets;
            if (const IHeroSkillSet* skills = hero->Skills())
                for (const Shared::SkillKey& key : skills->GetAcquiredSkillKeys())
                    (stage->Data().Skills().Get(key).skillType == Shared::SkillType::Passive ? totals.PassiveSkills
                                                                                             : totals.ActiveSkills)
                        .push_back(key);
        }
        if (const auto* events = dynamic_cast<const StageEventController*>(stage->Schedule()))
            if (const QuestScheduler* quests = events->Quests())
                totals.CompletedQuests = quests->CompletedQuests();
    }
    return totals;
}

void StageSceneUIRoot::SendFinish(const StageRunTotals& totals, std::function<void()> onSaved) {
    Handle<StageSceneUIRoot> self(*this);
    SendFinishRequest(Run, totals, [self, onSaved = std::move(onSaved)](const StageResultRewards& rewards) {
        StageSceneUIRoot* root = self.Get();
        if (!root)
            return;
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
    SendFinish(totals, [this] {
        if (StageResultPopup* popup = _stageResultPopup.Popup.Get())
            popup->OnSaved(*_savedRewards);
    });
}

void StageSceneUIRoot::FinishChapterWithoutStageResultPopup(const StageReport& report) {
    SendFinish(TotalsOf(report), [this] { GoToLobby(); });
}

void StageSceneUIRoot::ShowStageResult(Stage& stage, StagePlayResult result) {
    AddStageResultPopup(stage, result);
}

void StageSceneUIRoot::AddStageResultPopup(Stage& stage, StagePlayResult result) {
    if (_stageCommentRequestPopup.IsOpen()) {
        Log::I().Error(_stageResultPopup.OpenWarning);
        return;
    }
    StageResultPopup* popup = OpenInSlot(_stageResultPopup, StageResultPopup::TEMPLATE_PATH, false);
    if (!popup)
        return;
    popup->PlayMainChapter = PlayMainChapter;
    popup->Initialize(MakeResultSetup(stage, result), [this](bool skip) { CloseStageResultPopup(skip); });
    if (_savedRewards)
        popup->OnSaved(*_savedRewards);
}

// What the result screen shows of the run beyond its totals: its name, and the records and goals of its mode.
StageResultSetup StageSceneUIRoot::MakeResultSetup(Stage& stage, StagePlayResult result) const {
    const Shared::StaticDataRepository& data = stage.Data();
    StageResultSetup setup{.PlayResult = result,
                           .Type = Run.Type,
                           .ChapterName = StageRunName(Run),
                           .StageRunningtime = stage.StageRunningTime(),
                           .KillCount = stage.EliminatedMonsters()};
    switch (Run.Type) {
        case StageType::Chapter: setup.Chapter = data.Chapters().FindChapter(Run.ChapterNumber); break;
        case StageType::Defence: setup.Defence = data.Defences().FindDefence(Run.ModeNumber); break;
        case StageType::ChapterChallenge: {
            const ChallengeObjectiveChecker& checker = stage.Extension<ChallengeObjectiveChecker>();
            if (!checker.IsStarted())
                break;
            const ChallengeObjective& objective = checker.Objective();
            setup.ChallengeObjective = {data.ChallengeObjectives()
                                            .Get(objective.Type)
                                            .GetDescription(objective.TargetAmount, objective.TargetSkill),
                                        ObjectiveAmountText(checker.AchievedAmount(), objective.TargetAmount,
                                                            checker.AchievedAmount() >= objective.TargetAmount)};
            break;
        }
        case StageType::Laboratory:
            if (const auto* laboratory = data.Laboratories().FindLaboratory(Run.ModeNumber))
                setup.ChapterName = Localize("UI_LABORATORY_TITLE", laboratory->LaboratoryName);
            break;
        default: break;
    }
    return setup;
}

void StageSceneUIRoot::CloseStageResultPopup(bool skipAnimation) {
    CloseSlot(_stageResultPopup, skipAnimation);
}

void StageSceneUIRoot::CloseStageCommentRequestPopup(bool skipAnimation) {
    CloseSlot(_stageCommentRequestPopup, skipAnimation);
}

void StageSceneUIRoot::AddStageCommentWritePopup() {
    if (_commentWritePopup.IsOpen()) {
        Log::I().Error(_commentWritePopup.OpenWarning);
        return;
    }
    CommentWritePopup* popup = OpenInSlot(_commentWritePopup, CommentWritePopup::TEMPLATE_PATH, true);
    popup->Initialize([this](bool skip) { CloseStageCommentWritePopup(skip); });
}

void StageSceneUIRoot::CloseStageCommentWritePopup(bool skipAnimation) {
    CloseSlot(_commentWritePopup, skipAnimation);
}

void StageSceneUIRoot::GoToLobby() {
    FadeOut([] {
        SceneChanger& scenes = EngineGlobal::Scenes();
        const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
        if (scenes.HasScene(SceneType::Lobby) && data)
            scenes.ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*data), "스테이지 종료");
        else
            scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), "스테이지 종료");
    });
}

}  // namespace Vexel

// The UI root of the stage scene: the head-up display, the joystick, the pause button, the fade screen and the
// popups of a run. It is how the stage shows, asks, stores and reports: it implements the stage's host interfaces.
// Each popup has one slot; opening a second of a kind is a logic error that is logged and ignored, and closing the
// last one resumes play.
#pragma once

#include <optional>

#include "client/services/GameClient.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/runtime/StageHost.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/stage/StageServerRequests.h"
#include "client/ui/stage/hud/AutoPlayHUDGroup.h"
#include "client/ui/stage/hud/NavigationArrow.h"
#include "client/ui/stage/hud/StageChattingWindow.h"
#include "client/ui/stage/hud/StageControls.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "client/ui/stage/hud/StageJoystick.h"
#include "client/ui/stage/hud/StageNameUI.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "client/ui/stage/popups/WarningPopup.h"
#include "client/ui/stage/results/StageResultPopup.h"
#include "shared/types/StageTypes.h"

namespace Shared {
struct ChapterStaticData;
struct DungeonStaticData;
}  // namespace Shared

namespace Vexel {

class BossVSSequencePopup;
class CartoonPopup;
class CommentWritePopup;
class StageObjectivePanels;
class StagePCStatGroup;
class CharacterSelectorPopup;
class DialogPopup;
class TutorialControllerGroup;
class DungeonStartingSkillSelectionPopup;
class GoldRoulettePopup;
class PauseMenuPopup;
class ResurrectionPopup;
class SkillBoxPopup;
class SkillSelectorPopup;
class StageResultPopup;
class StageCommentRequestPopup;

// One popup of a kind at a time.
template <class T>
struct PopupSlot {
    Handle<T> Popup;
    const char* OpenWarning;
    const char* CloseWarning;
    // A second result or comment screen means the result flow ran twice, which is logged as an error, not a warning.
    bool RefusedOpenIsError = false;

    bool IsOpen() const { return Popup.Get() != nullptr; }
};

class StageSceneUIRoot final : public BaseSceneUIRoot,
                               public IStageView,
                               public IStagePrompts,
                               public IStageProgressStore,
                               public IStageReporter,
                               public IStageInput,
                               public IGuildChatView {
public:
    static constexpr float FadeSeconds = 0.3f;
    // A lost tutorial leaves slowly, after the talk that ends it.
    static constexpr float TutorialFailureFadeDelay = 0.66f;
    static constexpr float TutorialFailureFadeSeconds = 1.33f;

    StageSceneUIRoot();

    StageHost Host() { return {*this, *this, *this, *this}; }
    void Initialize(SceneType sceneType, Shared::HeroType heroType, StageType stageType,
                    std::optional<int> chapterNumber, std::optional<int> defenceNumber);
    // All of `Initialize` but the speed button, which reads the player's data; previews have none.
    void InitializeHUD(SceneType sceneType, Shared::HeroType heroType, StageType stageType,
                       std::optional<int> chapterNumber);
    // Once the hero has landed: the joystick, the wallet, the bars, the clock, the hero's attack and life (which now
    // count what it brought into the run), the kills and the auto-play button and panel come up.
    void OnPlayerAppearingEnd(const PlayerCharacter& pc, bool activateAutoPlay);
    // Every frame: the clock, the boss bar, and the back key for the pause menu.
    void UpdateLogic(Stage* stage);

    void OnBossStageEventBegin(const std::string& bossName) override;
    void OnBossStageEventBegin(const std::string& bossName, Shared::CharacterType bossType,
                               bool showBossAppearingPopup) override;
    void AddBossVSSequencePopup(Shared::CharacterType bossType, Shared::HeroType heroType,
                                Shared::DisguiseKitId disguiseKitId, bool isDungeonStarted);
    void CloseBossVSSequencePopup(bool skipAnimation);
    BossVSSequencePopup* OpenBossVSSequence() const { return _bossVSSequencePopup.Popup.Get(); }
    void OnBossStageEventEnd() override;
    void ShowBossNameUI(const std::string& bossName) override { _stageNameUI->ShowBossNameUI(bossName); }
    void ShowBossTimeAttackTimer() override { _bossTimeAttackTimer->SetActive(true); }
    void UpdateBossTimeAttackTimer(float remainingSeconds, bool isHurry) override {
        _bossTimeAttackTimer->UpdateTime(remainingSeconds, isHurry);
    }
    void HideBossTimeAttackTimer() override { _bossTimeAttackTimer->SetActive(false); }
    // The title of the run's mode: its number and name, and the hero's element bonus where the mode shows it.
    void ShowStageInfo(const Stage& stage) override;
    void SetHeroControl(bool isOn) override;
    void OnBeginWarningEvent(WarningType type) { _warningPopup->StartWarning(type); }
    void OnEndWarningEvent() { _warningPopup->EndWarning(); }
    void BeginBossEnragedWarning() override { OnBeginWarningEvent(WarningType::BossEnraged); }
    void BeginScheduledWarning(Shared::StageEventType warningRow) override;
    void EndWarning() override { OnEndWarningEvent(); }
    const WarningPopup& Warning() const { return *_warningPopup; }
    const TopSpace& Top() const { return *_topSpace; }
    void UpdateBossHPBar(float hp, float maxHP) override { _bossHPBarGroup->UpdateBossHPBar(hp, maxHP); }
    // Darkens the screen over `seconds` of unscaled time, after `delay` of it, then runs `onFaded`.
    void FadeOut(std::function<void()> onFaded, float delay = 0, float seconds = FadeSeconds);

    // Popups
    void AddDialogPopup(int dialogIndex, std::function<void()> onDialogEnded) override;
    void AddCartoonPopup(const std::string& cartoonGroupPath, std::function<void()> onCartoonEnded) override;
    // As the cartoon's own end would, the cartoon's end action included.
    void CloseCartoonPopup(bool skipAnimation);
    CartoonPopup* OpenCartoon() const { return _cartoonPopup.Popup.Get(); }
    void CloseDialogPopup(bool skipAnimation);
    DialogPopup* OpenDialog() const { return _dialogPopup.Get(); }
    void AddPausePopup();
    void ClosePauseMenuPopup(bool skipAnimation);
    bool IsPausePopupOpened() const { return _pausePopup.IsOpen(); }
    void CloseSkillSelectorPopup(bool skipAnimation);
    void AddSkillBoxPopup(PlayerCharacter& owner, int learnSkillCount);
    void CloseSkillBoxPopup(bool skipAnimation);
    SkillBoxPopup* OpenSkillBoxPopup() const { return _skillBoxPopup.Popup.Get(); }
    // The music stops and play pauses until the player starts the dungeon.
    void AddDungeonStartingSkillSelectionPopup(const Shared::DungeonStaticData& dungeonStaticData);
    void CloseDungeonStartingSkillSelectionPopup(bool skipAnimation);
    DungeonStartingSkillSelectionPopup* OpenDungeonStartingSkillSelection() const {
        return _dungeonStartingSkillSelectionPopup.Popup.Get();
    }
    bool IsDungeonStarted() const { return _isDungeonStarted; }
    void AddGoldRoulettePopup(PlayerCharacter& playerCharacter, std::int64_t defaultGoldAmount);
    void CloseGoldRoulettePopup(bool skipAnimation);
    GoldRoulettePopup* OpenGoldRoulettePopup() const { return _goldRoulettePopup.Popup.Get(); }
    // `answer` gets true once the server has granted a revival, false once the player has declined.
    void AddResurrectionPopup(int stageNumber, std::function<void(bool)> answer);
    void CloseResurrectionPopup(bool skipAnimation);
    ResurrectionPopup* OpenResurrection() const { return _resurrectionPopup.Popup.Get(); }
    // The result of the run's mode; the button waits until the server has kept it. With `reported`, the screen shows
    // the running time and kills of those totals instead of the run's, and no objective or special assignment reached.
    void AddStageResultPopup(Stage& stage, StagePlayResult result, const StageRunTotals* reported = nullptr);
    void CloseStageResultPopup(bool skipAnimation);
    // In place of the result screen, on the first clear of the last chapter by a player who has sent no comment.
    void AddStageCommentRequestPopup(const Shared::ChapterStaticData& chapter, const StageRunTotals& totals);
    void CloseStageCommentRequestPopup(bool skipAnimation);
    StageCommentRequestPopup* OpenStageCommentRequest() const { return _stageCommentRequestPopup.Popup.Get(); }
    void AddStageCommentWritePopup();
    void CloseStageCommentWritePopup(bool skipAnimation);
    CommentWritePopup* OpenStageCommentWrite() const { return _stageCommentWritePopup.Popup.Get(); }

    // The stage's host
    void UpdateKillCount(std::int64_t count) override { _killCount->UpdateKillCount(count); }
    void UpdateLevel(const PlayerCharacter& hero) override { UpdateExp(hero); }
    void UpdateExp(const PlayerCharacter& hero) override;
    void UpdateGold(std::int64_t gold) override { _wallet->SetGold(gold); }
    void UpdateGem(std::int64_t gem) override { _wallet->SetGem(gem); }
    void PlayResurrectSequence(const PlayerCharacter& hero) override;
    float DisplayPlayerCharacterStat(const Stage& stage, PlayerCharacter& hero) override;
    void DisplayPlayerCharacterBuff(const PlayerCharacter& pc, const std::string& text) override;
    int AddQuestDisplayer(bool isSpecial) override;
    void DisplayCreateQuest(int row, const std::string& rewardIconPath, bool showClock, const std::string& description,
                            float createdAt, float waitTime) override;
    void DisplayStartQuest(int row, const std::string& description, float startedAt, float questTime) override;
    void DisplayFinishQuest(int row, bool success) override;
    void InitializeChallengeObjectiveDisplayer(Shared::ChallengeObjectiveType type, float targetAmount,
                                               Shared::SkillId targetSkill) override;
    void SetChallengeObjectiveAmountText(int achieved, int target) override;
    void InitializeDefenceAssignmentDisplayer(const Shared::DefenceAssignmentStaticData& assignment) override;
    void SetDefenceAssignmentAmountText(float achieved, float target) override;
    void SetDefenceAssignmentRemainingTimeText(int secondsLeft) override;
    void FinalizeDefenceAssignment(bool achieved) override;
    void InitializeSpecialDefenceAssignmentDisplayer(
        const Shared::SpecialDefenceAssignmentStaticData& assignment) override;
    void SetSpecialDefenceAssignmentAmountText(float achieved, float target) override;
    void AddAllyCharacterDisplayer(Character& ally, const std::string& portraitPath, Color hpBarColor) override;
    StageObjectivePanels& ObjectivePanels() const { return *_objectivePanels; }
    int AddNavigationArrow(Engine::Node& target, const std::string& arrowTemplatePath, bool showAlways = false,
                           const std::string& iconText = "") override;
    void RemoveNavigationArrow(int arrowId) override;
    void ShowStageResult(Stage& stage, StagePlayResult result) override;
    void AskSkillChoice(PlayerCharacter& hero, const std::vector<std::vector<Shared::SkillKey>>& offers) override;
    void AskResurrection(PlayerCharacter& hero, std::function<void(bool)> answer) override;
    void OpenSkillBox(PlayerCharacter& owner, int selectSkillCount) override;
    bool IsSkillBoxOpen() const override { return _skillBoxPopup.IsOpen(); }
    bool IsSkillChoiceOpen() const override { return _skillSelectorPopup.IsOpen(); }
    void OpenGoldRoulette(PlayerCharacter& hero, std::int64_t defaultGoldAmount) override;
    void OpenOneOffEffectChoice(PlayerCharacter& owner, const std::vector<OneOffEffectId>& offers) override;
    void ChooseCharacter(CharacterChoice choice, const PlayerCharacter& from,
                         std::function<void(PlayerCharacter&)> onChosen) override;
    bool IsCharacterChoiceOpen() const override { return _characterSelectorPopup.IsOpen(); }
    CharacterSelectorPopup* OpenCharacterSelector() const { return _characterSelectorPopup.Popup.Get(); }
    void CloseCharacterSelectorPopup(bool skipAnimation);
    void WriteCurrentStageProgress(const StageProgressRecord& record) override;
    void ClearCurrentStageProgress() override;
    void FinishChapterWithoutStageResultPopup(const StageReport& report) override;
    void ReportStageResult(const StageReport& report) override;
    void ReportMonsterBaseStats(
        const Shared::GetDynamicMonsterBaseStatsRequest& request,
        std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> onAnswered) override;
    void LeaveForLobby(const std::string& reason) override { GoToLobby(reason); }
    // As a stage end, but with totals that the caller has fixed instead of what the hero collected.
    void ReportStageResult(const StageRunTotals& totals);
    // Sends the run's end and hands the answer to the result screen, never offering the comment request instead.
    void SaveStageResult(const StageRunTotals& totals);
    Vec2 JoystickDirection() const override { return _joystick->Direction(); }
    bool IsKeyHeld(Engine::Key key) const override;

    // The guild's chat, shown while the chat window is.
    bool AddNewGuildChattingMessage(const ChattingMemberPublicInfo& memberInfo, const std::string& message,
                                    GlobalTime createdAt, bool isMyself) override;
    bool AddNewGuildChattingSystemMessage(const std::string& localizedMessage, GlobalTime createdAt) override;
    // A line that the hidden window dropped is not kept for later: the stage has no chat to open.
    bool CountsUnreadMessages() const override { return false; }
    StageChattingWindow& ChattingWindow() const { return *_stageChattingWindow; }

    // The bars and counters in play, for previews: level, experience ratio and seconds on the clock.
    void ShowHUDForPreview(int level, float expRatio, float seconds);

    // Read by scripts and tests.
    StageJoystick& Joystick() const { return *_joystick; }
    const ExpBarGroup& ExpBar() const { return *_expBarGroup; }
    const BossHPBarGroup& BossBar() const { return *_bossHPBarGroup; }
    const StageTimer& Timer() const { return *_stageTimer; }
    const StageBossTimeAttackTimer& BossTimeAttackTimer() const { return *_bossTimeAttackTimer; }
    StageNameUI& NameUI() const { return *_stageNameUI; }
    const KillCount& Kills() const { return *_killCount; }
    SkillSelectorPopup* OpenSkillSelector() const { return _skillSelectorPopup.Popup.Get(); }
    StageResultPopup* OpenResult() const { return _stageResultPopup.Popup.Get(); }
    const NavigationArrow* FindNavigationArrow(int arrowId) const;
    AutoSelectPace& SkillAutoSelectPace();
    bool IsAutoPlayActivated() const { return _autoPlayButton->IsAutoPlayActivated(); }
    AccelerationButton& Acceleration() const { return *_accelerationButton; }
    AutoPlayButton& AutoPlay() const { return *_autoPlayButton; }
    AutoPlayHUDGroup& AutoPlayPanel() const { return *_autoPlayHUDGroup; }
    void ShowAutoPlayUI() { _autoPlayHUDGroup->ShowAutoPlayUI(); }
    void HideAutoPlayUI() { _autoPlayHUDGroup->HideAutoPlayUI(); }
    void UpdateDPS(float currentDPS, float maxDPS) override;
    // The tutorial's joystick hint, once the hero has entered.
    void AddTutorialControllerGroup();
    void DestroyTutorialControllerGroup();
    TutorialControllerGroup* TutorialController() const { return _tutorialControllerGroup.Get(); }
    void PauseAccelerationButon() { _accelerationButton->PauseAccelerationButton(); }
    void ResumeAccelerationButton() { _accelerationButton->ResumeAccelerationButton(); }
    // The hero's controller, which the auto-play button switches; the scene sets it before the hero enters.
    PlayerCharacterController* Controller = nullptr;
    // The answer of the finish request, once it has come: the gold kept on the server.
    std::optional<std::int64_t> SavedGold;
    // Changes to a new run of that main chapter; the stage scene sets it.
    PlayMainChapterHook PlayMainChapter;
    // Which raid, defence, dungeon or challenge this is; the scene sets it before the run starts.
    StageRun Run;
    // A run resumed from the device's record, which keeps no record of its own.
    bool IsResumedRun = false;

private:
    void PutUnderPopups(Widget& widget);
    template <class T>
    T* OpenInSlot(PopupSlot<T>& slot, const char* templatePath, bool playSound);
    template <class T>
    void CloseSlot(PopupSlot<T>& slot, bool skipAnimation, std::function<void()> afterClosed = {});
    // What the hero and the schedule collected in this run, beside the stage's report.
    static StageRunTotals TotalsOf(const StageReport& report);
    // Sends the finish request of the run's mode; the gold it reports back is what the player keeps.
    void SendFinish(const StageRunTotals& totals, std::function<void()> onSaved);
    StageResultSetup MakeResultSetup(Stage& stage, StagePlayResult result, const StageRunTotals* reported) const;
    void GoToLobby(std::string reason = "스테이지 종료", float fadeDelay = 0, float fadeSeconds = FadeSeconds);
    // The auto-play panel's icons follow what the hero holds once a popup has taught it skills.
    void UpdateAcquiredSkills();
    void AddGoHomeConfirmation();
    void GiveUp();

    struct ArrowEntry {
        int Id;
        std::string TemplatePath;
        Handle<NavigationArrow> Arrow;
    };

    StageJoystick* _joystick;
    Widget* _navigationArrowGroup;
    StageObjectivePanels* _objectivePanels;
    std::vector<ArrowEntry> _navigationArrows;
    int _lastArrowId = 0;
    TopSpace* _topSpace;
    Widget* _topGroup;
    WarningPopup* _warningPopup;
    ExpBarGroup* _expBarGroup;
    BossHPBarGroup* _bossHPBarGroup;
    StageTimer* _stageTimer;
    StageBossTimeAttackTimer* _bossTimeAttackTimer;
    StageNameUI* _stageNameUI;
    KillCount* _killCount;
    StagePCStatGroup* _stagePCStatGroup;
    StageWallet* _wallet;
    VexelButton* _pauseButton;
    AccelerationButton* _accelerationButton;
    AutoPlayButton* _autoPlayButton;
    AutoPlayHUDGroup* _autoPlayHUDGroup;
    Handle<TutorialControllerGroup> _tutorialControllerGroup;
    bool _hasAddedTutorialController = false;
    StageChattingWindow* _stageChattingWindow;
    Image* _sceneFadeOutScreen;
    // A root with no client about it, as a preview's, keeps a pace of its own.
    AutoSelectPace _autoSelectPace;
    StageType _stageType = StageType::Chapter;
    std::optional<StageResultRewards> _savedRewards;
    // A run that ends on the comment request, which saves it itself once it opens.
    std::optional<StageRunTotals> _commentRequestTotals;
    // From the give-up's request on: the server is closing the run, so no result of it is sent or shown.
    bool _isGivingUp = false;

    // A talk is opened without asking whether one is open already; the root keeps the last.
    Handle<DialogPopup> _dialogPopup;
    PopupSlot<CartoonPopup> _cartoonPopup{{},
                                          "카툰 팝업이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
                                          "_cartoonPopup 팝업이 없는데 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<PauseMenuPopup> _pausePopup{{},
                                          "일시정지 메뉴창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
                                          "일시정지 메뉴창이 없는데 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<SkillSelectorPopup> _skillSelectorPopup{
        {},
        "스킬선택팝업이 이미 있는데 스킬선택팝업 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "스킬팝업이 없는데 스킬팝업 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<SkillBoxPopup> _skillBoxPopup{
        {},
        "스킬박스팝업이 이미 있는데 스킬박스팝업 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "스킬박스팝업이 없는데 스킬박스팝업 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<DungeonStartingSkillSelectionPopup> _dungeonStartingSkillSelectionPopup{
        {},
        "지하 은신처 시작 스킬 선택 팝업이 이미 있는데 같은 걸 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "지하 은신처 시작 스킬 선택 팝업이 없는데 닫으려했음. 로직 잘못됨 수정하세요."};
    bool _isDungeonStarted = false;
    PopupSlot<BossVSSequencePopup> _bossVSSequencePopup{
        {},
        "보스 연출팝업이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "보스 연출팝업이 없는데 팝업 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<CharacterSelectorPopup> _characterSelectorPopup{
        {},
        "캐릭터 선택 팝업이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "캐릭터 선택 팝업이 없는데 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<GoldRoulettePopup> _goldRoulettePopup{
        {},
        "골드 룰렛 팝업이 이미 있는데 골드 룰렛 팝업을 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "골드 룰렛 팝업이 없는데 골드 룰렛 팝업을 닫으려 했음. 로직 잘못됨. 수정하세요."};
    PopupSlot<ResurrectionPopup> _resurrectionPopup{{},
                                                    "부활창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
                                                    "부활창이 없는데 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<StageResultPopup> _stageResultPopup{
        {},
        "스테이지 결과창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "스테이지 결과창이 없는데 닫으려했음. 로직 잘못됨 수정하세요.",
        true};
    PopupSlot<StageCommentRequestPopup> _stageCommentRequestPopup{
        {},
        "코멘트 요청창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "코멘트 요청창이 없는데 닫으려했음. 로직 잘못됨 수정하세요."};
    PopupSlot<CommentWritePopup> _stageCommentWritePopup{
        {},
        "리뷰 작성 창이 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        "리뷰 작성 창이 없는데 닫으려했음. 로직 잘못됨 수정하세요.",
        true};
};

}  // namespace Vexel

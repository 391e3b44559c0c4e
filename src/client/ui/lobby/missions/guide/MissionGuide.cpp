/*
 * Keeps a small lobby panel on the first guide mission that is not completed, and steers a pointer
 * to the control the player has to press next. Initialize picks the mission and resets the guide;
 * after that UpdateLogic rereads the borrowed records and asks the current selector which step
 * applies. ChangeMissionGuideState does the work that belongs to entering a state. _currentStep
 * points into the steps that _checkChangeStep keeps alive, so it is cleared before that selector
 * is replaced or dropped. Page changes go through PlaceForPage and ShowMissionGuide, which share
 * _isMissionGuideShown.
 */
#include "client/ui/lobby/missions/guide/MissionGuide.h"

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/missions/guide/MissionGuideRoutines.h"
#include "client/ui/lobby/missions/guide/MissionGuideWidgets.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tweens.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::NormalMissionType;

namespace {

// The panel keeps plain pointers to entries found through this repository, so those entries have
// to stay in place for as long as a mission is guided.
const Shared::MissionStaticDataRepository& Missions() {
    return Shared::StaticDataRepository::Instance().Missions();
}

}  // namespace

// Any of the functions may be empty. GetTarget then answers null, and the three runners below skip
// the call, because invoking an empty std::function throws std::bad_function_call.
MissionGuide::Step::Step(TargetGetter getTarget, float pointerZaxisRotation, std::function<void()> startStep,
                         std::function<void()> endStep, std::function<void()> update)
    : _getTarget(std::move(getTarget)),
      _pointerRotation(pointerZaxisRotation),
      _startStep(std::move(startStep)),
      _endStep(std::move(endStep)),
      _update(std::move(update)) {}

void MissionGuide::Step::StartStep() const {
    if (_startStep)
        _startStep();
}

void MissionGuide::Step::EndStep() const {
    if (_endStep)
        _endStep();
}

void MissionGuide::Step::Update() const {
    if (_update)
        _update();
}

// Until this has run the handle is empty and Check answers None.
void MissionGuideRedDotSensor::Initialize(VexelButton& acquireButton) {
    InitializeBase();
    _acquireButton = Handle<VexelButton>(&acquireButton);
}

// Follows the button's own active flag, which UpdateMissionProgressStatus sets once the achieved
// amount reaches the target. The badge therefore stays lit while the button is shown but locked
// during a claim.
RedDotStatus MissionGuideRedDotSensor::Check() {
    const VexelButton* button = _acquireButton.Get();
    return button && button->IsActive() ? RedDotStatus::Updated : RedDotStatus::None;
}

// Builds the parts once, with the claim button and the animated border switched off; Initialize
// fills in the mission later. Parts placed with Input off leave taps to _panelButton, which
// stretches over the whole panel.
MissionGuide::MissionGuide() {
    SetSize({420, 250});
    _panelButton = &AddChild<VexelButton>("_panelButton");
    _panelButton->SetShape(PanelShape());
    _panelButton->StretchOverParent();
    _borderImage = &AddImage(*this, "_borderImage", {.Input = false});
    _borderImage->SetShape(
        Shape{.Top = Color::Clear, .Radius = Radius, .Border = Colors::PanelBorder, .BorderWidth = 6});
    _borderImage->StretchOverParent();
    _borderAnimation = &Place(AddChild<RigView>("_borderAnimation", MissionGuideWidgets::BORDER_ANIMATION_PATH),
                              {.Size = {420, 250}, .Pin = Anchor::Center, .Input = false});
    // The card is 130 wide and starts at 24, so it ends at 154; the text column beside it starts
    // at 168.
    _rewardItemCard =
        &Place(AddChild<RewardItemCard>("_rewardItemCard"), {.Size = {130, 130}, .Pin = {Anchor::Left, {24, 10}}});
    // The progress stands above the description: the tutorial's pointer reaches in over the panel's upper right, and
    // the mission's words stay clear of the finger there.
    _missionDescriptionText = &AddText(*this, "_missionDescriptionText", "", CaptionText().Aligned(TextAlign::Left),
                                       {.Size = {240, 96}, .Pin = {Anchor::TopLeft, {168, -140}}, .Input = false});
    // The slider and the claim button take the same part of the column, since
    // UpdateMissionProgressStatus shows one of them at a time. The count is a child of the slider
    // and disappears with it.
    _missionProgressStatusSlider = &Place(AddChild<Slider>("_missionProgressStatusSlider", 4.0f),
                                          {.Size = {228, 44}, .Pin = {Anchor::TopLeft, {168, -40}}, .Input = false});
    _missionProgressStatusSlider->SetShape(InsetShape());
    _missionProgressStatusSlider->FillImage().SetShape(PillShape(Colors::Positive));
    _missionProgressStatusText =
        &AddText(*_missionProgressStatusSlider, "_missionProgressStatusText", "", CaptionText().OnOneLine(),
                 {.Size = {228, 44}, .Pin = Anchor::Center, .Input = false});
    _acquireButton =
        &Place(PrimaryButton(*this, "_acquireButton"), {.Size = {228, 84}, .Pin = {Anchor::TopLeft, {168, -20}}});
    _acquireButton->SetMinSize({});
    _acquireText = _acquireButton->ButtonText();
    _missionGuideRedDotSensor = &_acquireButton->AddChild<MissionGuideRedDotSensor>("_missionGuideRedDotSensor");
    // On the corner, and the caption keeps to the room left of it.
    PinBadgeOnCorner(*_missionGuideRedDotSensor);
    _acquireButton->EditChildLayout()->Padding.Right += 28;
    _acquireButton->SetActive(false);
    _borderAnimation->SetActive(false);
}

// Empty until a mission has been picked, and again after ForgetMission.
std::optional<Shared::NormalMissionId> MissionGuide::GuidedMission() const {
    if (!_missionStaticData)
        return std::nullopt;
    return _missionStaticData->Id;
}

// Can be called again at any later time to pick anew. Both records are kept by address and read
// again on every refresh, so they must outlive the panel's use of them.
void MissionGuide::Initialize(LobbySceneUIRoot& lobbySceneUIRoot, const Shared::Achievement& achievement,
                              const Shared::MissionStatusData& missionStatus) {
    _lobbySceneUIRoot = &lobbySceneUIRoot;
    _achievement = &achievement;
    _missionStatus = &missionStatus;
    std::optional<Shared::NormalMissionId> candidate;
    // Walks the guide order until it runs out. If the missions at orders 0 and 1 are completed and
    // the one at 2 is not, 2 becomes the candidate and nothing behind it is looked at.
    for (int order = 0;; ++order) {
        const auto guided = Missions().FindMissionToGuide(order);
        if (!guided)
            break;
        if (!missionStatus.CompletedLifetimeMissions.contains(*guided)) {
            candidate = guided;
            break;
        }
    }
    const Shared::NormalMissionStaticData* mission = candidate ? Missions().FindNormalMission(*candidate) : nullptr;
    // A chapter that the service does not offer yet cannot be guided to, nor can anything after it.
    if (mission && mission->TargetAchievement == Shared::AchievementId::ClearedHighestMainChapter &&
        FinalChapterNumber() < mission->TargetAmount)
        mission = nullptr;
    // A mission that targets chapter 5 while the final chapter is 4 has been dropped just above,
    // as 4 < 5. A player who has completed the whole order ends up here too.
    if (!mission) {
        ForgetMission();
        return;
    }
    // The same mission keeps its state, its current step and its pointer, so picking again does
    // not interrupt a running guide. The root and the records have already been renewed above.
    if (_missionStaticData && _missionStaticData->Id == mission->Id)
        return;
    // What the step of the earlier mission had out, a dimming or the tutorial's talk, goes with it.
    if (_currentStep)
        _currentStep->EndStep();
    _currentStep = nullptr;

    // Must come before ShowMissionGuide below, which does nothing on an inactive panel.
    SetActive(true);
    _missionStaticData = mission;
    _achievementStaticData = &Missions().GetAchievement(mission->TargetAchievement);
    if (Parent() != &lobbySceneUIRoot)
        SetParent(&lobbySceneUIRoot, Keep::Local);
    SetIgnoresLayout(true);
    SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft);
    SetPivot(Anchor::BottomLeft);
    // The 420 by 250 panel takes up 336 by 200 of its parent, shrinking towards the bottom left
    // pivot. At HiddenX its right edge lies at -424 + 336 = -88, past the left edge.
    SetLocalScale(0.8f);
    // Cleared before PlaceForPage, which would otherwise leave a shown panel where it is. The new
    // mission thus starts from the hidden position and slides in.
    _isMissionGuideShown = false;
    PlaceForPage(lobbySceneUIRoot.CurrentPage());

    _rewardItemCard->Initialize(Shared::RewardItemType::Gem, mission->RewardGems);
    _rewardItemCard->ChangeIconTouchAction([this] { OnPanelTapped(); });
    // The button outlives the mission, so without clearing it would collect one more handler with
    // each mission.
    _panelButton->onClick().Clear();
    _panelButton->onClick().Add([this] { OnPanelTapped(); });
    _missionDescriptionText->SetPlainText(Format(_achievementStaticData->Description, mission->TargetAmount));
    _borderImage->SetActive(true);
    _borderAnimation->SetActive(false);
    UpdateMissionProgressStatus();
    if (lobbySceneUIRoot.CurrentPage() == LobbyPageType::MainLobbyPage)
        ShowMissionGuide(true);
    _missionGuideRedDotSensor->Initialize(*_acquireButton);
    // Comes last because it drops the earlier mission's selector, whose steps nothing points to
    // any more, and fetches a pointer if the earlier mission gave its own back.
    ChangeMissionGuideState(MissionGuideState::NotStarted);
}

// Nothing is left to guide: the panel goes, and with it whatever it had out.
void MissionGuide::ForgetMission() {
    // Has to run while the handles are still set: EndTutorial reads _dimmedScreen and
    // _emphasizedTarget to decide whether there is an emphasis to undo.
    if (_missionGuideState == MissionGuideState::Tutorial)
        EndTutorial();
    _missionStaticData = nullptr;
    _achievementStaticData = nullptr;
    if (Widget* pointer = _pointer.Get())
        ResourcePool::Instance().PutBackInstance(POINTER_TEMPLATE_PATH, *pointer);
    _pointer = nullptr;
    if (Widget* dimmed = _dimmedScreen.Get())
        ResourcePool::Instance().PutBackInstance(DIMMED_SCREEN_TEMPLATE_PATH, *dimmed);
    _dimmedScreen = nullptr;
    _emphasizedTarget = nullptr;
    // Goes before the selector, whose release may destroy the step this points to.
    _currentStep = nullptr;
    _checkChangeStep = nullptr;
    // A sequence left running could still slide the panel in or out for a mission picked later.
    _showAndHideMissionGuide.Kill();
    _showAndHideMissionGuide = {};
    SetActive(false);
}

void MissionGuide::UpdateLogic() {
    if (!IsActive() || !_missionStaticData)
        return;
    UpdateMissionProgressStatus();
    // The refresh hides the panel when the mission proves to be completed already, and a hidden
    // panel must not go on to point or finish.
    if (IsActive())
        ProgressMissionGuide();
}

// Brings the bar, the count and the claim button in line with the records, and leaves
// _achievedAmount and _targetAmount for the other methods to compare. A mission must be set, since
// _missionStaticData is dereferenced without a check.
void MissionGuide::UpdateMissionProgressStatus() {
    const Shared::Achievement& achievement = *_achievement;
    const Shared::MissionStatusData& status = *_missionStatus;
    const Shared::AchievementAmounts* amounts = nullptr;
    const std::set<Shared::NormalMissionId>* completed = nullptr;
    // The amounts and the completed set have to belong to the same period; a weekly mission
    // measured by lifetime amounts would count progress from earlier weeks.
    switch (_missionStaticData->Type) {
        case NormalMissionType::Lifetime:
            amounts = &achievement.LifetimeAchievements;
            completed = &status.CompletedLifetimeMissions;
            break;
        case NormalMissionType::Weekly:
            amounts = &achievement.WeeklyAchievements;
            completed = &status.CompletedWeeklyMissions;
            break;
        case NormalMissionType::Daily:
            amounts = &achievement.DailyAchievements;
            completed = &status.CompletedDailyMissions;
            break;
        default:
            throw NotImplementedException(
                Format("미션 종류 {0}이 구현되지 않았습니다.", EnumName(_missionStaticData->Type)));
    }
    _achievedAmount =
        Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(*amounts, _missionStaticData->TargetAchievement);
    _targetAmount = _missionStaticData->TargetAmount;
    const bool isCompleted = completed->contains(_missionStaticData->Id);
    // Both conditions must hold before the panel is hidden. A completed mission whose amount is
    // below the target falls through and shows its progress.
    if (isCompleted && _achievedAmount >= _targetAmount) {
        Log::I().Warn(Format("가이드할 미션은 완료된 상태일 수 없습니다. {0} 미션이 이미 완료되었습니다.",
                             EnumName(_missionStaticData->Id)));
        SetActive(false);
        return;
    }
    if (_achievedAmount < _targetAmount) {
        _missionProgressStatusSlider->SetActive(true);
        _acquireButton->SetActive(false);
        // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0.
        // Amounts that are not negative cannot divide by zero here, because achieved < target
        // already makes the target positive.
        _missionProgressStatusSlider->SetValue(static_cast<float>(_achievedAmount) / static_cast<float>(_targetAmount),
                                               false);
        _missionProgressStatusText->SetPlainText(Format("{0}/{1}", _achievedAmount, _targetAmount));
        return;
    }
    _missionProgressStatusSlider->SetActive(false);
    _acquireButton->SetActive(true);
    _acquireText->SetText(Localize("UI_ACQUIRE"));
    // This runs on every refresh while the claim is open, so the handler is replaced rather than
    // added; otherwise one tap would send as many requests as there were refreshes.
    _acquireButton->onClick().Clear();
    _acquireButton->onClick().Add([this] { RequestCompleteNormalMission(); });
    // A claim that waits for its answer keeps the button locked, so a second tap sends nothing.
    _acquireButton->SetInteractable(!_isClaimSent);
}

// Repeated calls are cheap: a request for the state already chosen returns before it restarts the
// slide. The flag records where the panel is heading, so it is already true while the panel still
// moves in.
void MissionGuide::ShowMissionGuide(bool show) {
    if (!IsActive() || show == _isMissionGuideShown)
        return;
    _slide.Kill();
    _slide = Tweens::AnchorMove(*this, show ? _missionGuideShownAnchoredPos3D : _missionGuideHiddenAnchoredPos3D,
                                ShowSeconds)
                 .SetUnscaled();
    _isMissionGuideShown = show;
}

void MissionGuide::OnPageChanged(LobbyPageType page) {
    const bool mainPage = page == LobbyPageType::MainLobbyPage;
    // Y tells which place the panel is out at, 660 on the main page and 196 elsewhere. The exact
    // comparison works because Y is copied from the same constant.
    if (mainPage && _isMissionGuideShown && _missionGuideShownAnchoredPos3D.Y == PanelY)
        return;
    // The page under the panel goes at once, so the panel goes with it instead of sliding out over the next page; on
    // the main page it comes in afresh, also when it was out on another page.
    _isMissionGuideShown = false;
    // With the flag down this puts the panel at the hidden spot at once. A panel out at (24, 196)
    // on another page jumps to (-424, 660) and then slides to (256, 660) on the main page. On
    // other pages the call after it finds the flag already false and does nothing.
    PlaceForPage(page);
    ShowMissionGuide(mainPage);
}

// A hidden panel is put at once where it comes out on that page; a shown one stays until it slides.
void MissionGuide::PlaceForPage(LobbyPageType page) {
    const bool mainPage = page == LobbyPageType::MainLobbyPage;
    const float y = mainPage ? PanelY : AwayY;
    _missionGuideShownAnchoredPos3D = {mainPage ? ShownX : AwayX, y};
    _missionGuideHiddenAnchoredPos3D = {HiddenX, y};
    // The new positions are stored before this return, so a panel that stays out uses them for its
    // next slide.
    if (_isMissionGuideShown)
        return;
    _slide.Kill();
    SetAnchoredPosition(_missionGuideHiddenAnchoredPos3D);
}

// Exactly one of the two borders is active after the call.
void MissionGuide::ActivateBorderAnimation(bool activate) {
    _borderImage->SetActive(!activate);
    _borderAnimation->SetActive(activate);
    if (activate)
        _borderAnimation->Play("animation", true);
    else
        _borderAnimation->GetRig().SetEmptyAnimation(0, 0);
}

// Leaving the tutorial ends it here, whichever of its steps is current. The entry work runs on
// each call, also for the state already held, so a caller that must not restart a state has to
// check first.
void MissionGuide::ChangeMissionGuideState(MissionGuideState state) {
    if (_missionGuideState == MissionGuideState::Tutorial && state != MissionGuideState::Tutorial)
        EndTutorial();
    _missionGuideState = state;
    switch (state) {
        case MissionGuideState::NotStarted:
            ActivateBorderAnimation(false);
            // Finished hands the pointer back to the pool, so the next mission fetches one here; a
            // pointer that is still held is used again.
            if (!_pointer.Get()) {
                auto& pointer =
                    ResourcePool::Instance().InstantiateFromResource<MissionGuidePointer>(POINTER_TEMPLATE_PATH);
                pointer.SetParent(_lobbySceneUIRoot, Keep::Local);
                _pointer = Handle<Widget>(&pointer);
            }
            _pointer.Get()->SetLocalScale(1);
            _pointer.Get()->SetActive(false);
            _currentStep = nullptr;
            _checkChangeStep = nullptr;
            return;
        case MissionGuideState::Tutorial:
            ActivateBorderAnimation(false);
            _checkChangeStep = GuideClickMissionGuideForTutorial();
            // The tutorial's selector answers one of its two steps and never null, so the step is
            // started without a check.
            _currentStep = _checkChangeStep();
            _currentStep->StartStep();
            return;
        // StartMissionGuide has set the selector and the step before asking for this state. The
        // pointer is only switched on here; Point places it, or hides it again, on the next
        // update.
        case MissionGuideState::InProgress:
            ActivateBorderAnimation(true);
            if (Widget* pointer = _pointer.Get())
                pointer->SetActive(true);
            if (_currentStep)
                _currentStep->StartStep();
            return;
        case MissionGuideState::Finished:
            ActivateBorderAnimation(true);
            PlayShowAndHide(FinishedShowSeconds);
            if (Widget* pointer = _pointer.Get())
                ResourcePool::Instance().PutBackInstance(POINTER_TEMPLATE_PATH, *pointer);
            _pointer = nullptr;
            return;
        case MissionGuideState::NotGuided:
            ActivateBorderAnimation(false);
            if (Widget* pointer = _pointer.Get())
                pointer->SetActive(false);
            return;
    }
}

// Out at once, then back in after a while unless the player is on the main page by then.
void MissionGuide::PlayShowAndHide(float shownSeconds) {
    // The hiding callback of an earlier run would otherwise cut the new showing short.
    _showAndHideMissionGuide.Kill();
    _showAndHideMissionGuide = Tweens::Sequence(*this)
                                   .AppendCallback([this] { ShowMissionGuide(true); })
                                   .AppendInterval(shownSeconds)
                                   .AppendCallback([this] {
                                       // Read when the interval ends, not when the sequence is
                                       // built, so a player who has moved to the main page
                                       // meanwhile keeps the panel out.
                                       if (_lobbySceneUIRoot->CurrentPage() != LobbyPageType::MainLobbyPage)
                                           ShowMissionGuide(false);
                                   })
                                   .SetUnscaled();
}

// Taps do nothing once the guide is running, finished or found to have no routine.
void MissionGuide::OnPanelTapped() {
    if (_missionGuideState == MissionGuideState::NotStarted || _missionGuideState == MissionGuideState::Tutorial)
        StartMissionGuide();
}

void MissionGuide::StartMissionGuide() {
    // The tutorial's talk and dimming end with it, whichever mission the guide goes on to.
    if (_missionGuideState == MissionGuideState::Tutorial) {
        // The step pointer is cleared before the assignment below releases the tutorial's steps.
        // The state is still Tutorial at this point, so ChangeMissionGuideState calls EndTutorial
        // once more, and that call acts only on what is still out.
        EndTutorial();
        _currentStep = nullptr;
    }
    _checkChangeStep = MakeMissionGuideRoutine(*this, _missionStaticData->Id);
    if (!_checkChangeStep) {
        Log::I().Warn(Format("가이드할 미션 {0}에 해당하는 가이드가 구현되지 않았습니다. 가이드를 시작하지 않습니다.",
                             EnumName(_missionStaticData->Id)));
        ChangeMissionGuideState(MissionGuideState::NotGuided);
        return;
    }
    _currentStep = _checkChangeStep();
    ChangeMissionGuideState(MissionGuideState::InProgress);
}

void MissionGuide::ProgressMissionGuide() {
    // Without this return a finished guide would enter Finished again on every update and restart
    // its timed showing.
    if (_missionGuideState == MissionGuideState::Finished)
        return;
    // Tested before the state, so a target reached without any tap on the panel also finishes the
    // guide and brings out the claim.
    if (_achievedAmount >= _targetAmount) {
        FinishMissionGuide();
        return;
    }
    if (_missionGuideState != MissionGuideState::Tutorial && _missionGuideState != MissionGuideState::InProgress)
        return;
    // Only Tutorial and InProgress get this far; the other states leave the selector empty, and
    // calling it would throw.
    const Step* step = _checkChangeStep();
    // Steps are compared by address, so a selector has to answer the same object for as long as
    // the same step applies. A new object each time would end and start the step on every update.
    if (step != _currentStep) {
        if (_currentStep)
            _currentStep->EndStep();
        _currentStep = step;
        if (_currentStep)
            _currentStep->StartStep();
        if (Widget* pointer = _pointer.Get())
            pointer->SetAsLastSibling();
    }
    if (!_currentStep)
        return;
    _currentStep->Update();
    Point(_currentStep->GetTarget(), _currentStep->GetPointerRotation());
}

void MissionGuide::Point(Widget* target, float pointerRotation) {
    Widget* pointer = _pointer.Get();
    if (!pointer)
        return;
    if (target && target->IsActiveInHierarchy() &&
        !_lobbySceneUIRoot->FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind)) {
        if (!pointer->IsActive())
            pointer->SetActive(true);
        // Worked out again on every update, so the pointer follows a control that scrolls or
        // slides. The centre of the local rectangle is used because the widget's own position
        // depends on its pivot.
        pointer->SetPosition(target->TransformPoint(target->LocalRect().Center()));
        pointer->SetRotation(pointerRotation);
        return;
    }
    if (pointer->IsActive())
        pointer->SetActive(false);
}

// The step is ended while the selector still keeps it alive; only then are both dropped and the
// state changed.
void MissionGuide::FinishMissionGuide() {
    if (_currentStep)
        _currentStep->EndStep();
    _currentStep = nullptr;
    _checkChangeStep = nullptr;
    ChangeMissionGuideState(MissionGuideState::Finished);
}

// The tutorial has two steps, first the talk without a pointer, then the dimmed lobby with the
// panel itself as the target. The end of the talk sets IsDialogEnded, and the next time the
// selector is asked it answers the second step.
MissionGuide::StepSelector MissionGuide::GuideClickMissionGuideForTutorial() {
    struct Steps {
        bool IsDialogEnded = false;
        std::optional<Step> AddDialogPopup;
        std::optional<Step> ClickMissionGuide;
    };
    // The selector returned below is the lasting owner. The first step captures only the weak
    // pointer, since a shared one stored inside Steps would make Steps own itself and never be
    // freed.
    auto steps = std::make_shared<Steps>();
    // The talk may end after the guide has dropped the tutorial's steps.
    const std::weak_ptr<Steps> weak = steps;
    steps->AddDialogPopup.emplace(nullptr, 0.0f, [this, weak] {
        _lobbySceneUIRoot->AddDialogPopup(TutorialDialogIndex, DialogPopup::LobbyBottomMargin, false, [weak] {
            if (const auto alive = weak.lock())
                alive->IsDialogEnded = true;
        });
    });
    steps->ClickMissionGuide.emplace([this]() -> Widget* { return this; }, 225.0f,
                                     [this] {
                                         EmphasizeTarget([this]() -> Widget* { return this; },
                                                         Localize("FIRST_GROWTH_GUIDE_START_MISSION_GUIDE"));
                                     },
                                     [this] {
                                         _lobbySceneUIRoot->CloseDialogPopup(true);
                                         Deemphasize();
                                     },
                                     [this] { ShowMissionGuide(true); });
    return [steps]() -> const Step* {
        return steps->IsDialogEnded ? &*steps->ClickMissionGuide : &*steps->AddDialogPopup;
    };
}

// Whichever of its steps was current, the talk closes and the dimming goes.
void MissionGuide::EndTutorial() {
    for (BasePopup* popup : _lobbySceneUIRoot->Popups())
        if (dynamic_cast<DialogPopup*>(popup) && !popup->IsClosing())
            _lobbySceneUIRoot->CloseDialogPopup(true);
    if (_dimmedScreen.Get() || _emphasizedTarget.Get())
        Deemphasize();
}

void MissionGuide::StartTutorialIfNeeded() {
    // Relies on the numbering of the states: NotStarted and Tutorial lie below InProgress, the
    // others at or above it.
    if (!IsActive() || !_missionStaticData || _missionGuideState >= MissionGuideState::InProgress)
        return;
    if (_missionStaticData->Id != Missions().FindMissionToGuide(0))
        return;
    // The talk waits for the screens the player has open; the chain's next pass, once they close, starts it. A player
    // who has reached the first mission's target already is past what it teaches.
    UpdateMissionProgressStatus();
    if (_lobbySceneUIRoot->HasAnyPopup() || !IsActive() || _achievedAmount >= _targetAmount)
        return;
    if (_lobbySceneUIRoot->CurrentPage() == LobbyPageType::MainLobbyPage) {
        if (_missionGuideState != MissionGuideState::Tutorial)
            ChangeMissionGuideState(MissionGuideState::Tutorial);
        return;
    }
    // Acts as if the player had pressed the main page's button. The tutorial is not started by
    // this call; a later one finds the main page current and does it.
    if (VexelButton* mainLobbyButton = _lobbySceneUIRoot->NavigationBar().ButtonOf(LobbyPageType::MainLobbyPage))
        mainLobbyButton->onClick().Invoke();
}

}  // namespace Vexel

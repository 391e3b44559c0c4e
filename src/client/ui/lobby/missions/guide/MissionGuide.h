// The small panel at the lobby's left edge that shows one lifetime mission at a time, the first of the guide order the
// player has not completed, with its progress or its claim button and its gems. A tap on it starts leading the player
// there: a pointer stands over the one control to press next, chosen again in every frame from the lobby's page and
// open popups by the mission's chain of steps.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/Handle.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RigView.h"
#include "engine/ui/Slider.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/MissionStatusData.h"

namespace Vexel {

class ResourcePool;

VEXEL_ENUM(MissionGuideState, NotStarted = 0, Tutorial = 1, InProgress = 2, Finished = 3, NotGuided = 4);

// Lit while the guide's acquire button shows.
class MissionGuideRedDotSensor final : public RedDotSensorBase {
public:
    MissionGuideRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(VexelButton& acquireButton);
    RedDotStatus Check() override;

private:
    Handle<VexelButton> _acquireButton;
};

class MissionGuide final : public LobbyOverlay {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MissionGuides/MissionGuide";
    static constexpr const char* POINTER_TEMPLATE_PATH = "Lobbys/UIs/MissionGuides/Pointer";
    static constexpr const char* DIMMED_SCREEN_TEMPLATE_PATH = "Lobbys/UIs/MissionGuides/DimmedScreen";
    static constexpr float ShowSeconds = 0.3f;
    // On the main page it stands right of the left column and under the start button, and hides just past the
    // screen's left edge.
    static constexpr float ShownX = 256;
    static constexpr float HiddenX = -424;
    static constexpr float PanelY = 660;
    // On the other pages, where it only shows for a while once a target is reached: in the lower left corner, just
    // over the navigation bar, where the pages keep their lists rather than their fixed controls.
    static constexpr float AwayX = 24;
    static constexpr float AwayY = 196;
    // How long the panel stays out after the target is reached, and after a claim.
    static constexpr float FinishedShowSeconds = 60;
    static constexpr float ClaimedShowSeconds = 10;
    // The drawing orders of an emphasis: the dimmed screen, the control raised above it and the pointer above both.
    static constexpr int DimmedScreenSortOrder = 100;
    static constexpr int EmphasizedTargetSortOrder = 200;
    static constexpr int PointerSortOrder = 300;
    static constexpr int TutorialDialogIndex = 5;

    // One place the guide leads to: the control to point at (none hides the pointer), the pointer's turn about the
    // axis out of the screen in degrees, and what runs when the step becomes current, stops being current, and in
    // each frame while it is.
    class Step {
    public:
        using TargetGetter = std::function<Widget*()>;
        Step(TargetGetter getTarget, float pointerZaxisRotation, std::function<void()> startStep = {},
             std::function<void()> endStep = {}, std::function<void()> update = {});

        Widget* GetTarget() const { return _getTarget ? _getTarget() : nullptr; }
        float GetPointerRotation() const { return _pointerRotation; }
        void StartStep() const;
        void EndStep() const;
        void Update() const;

    private:
        TargetGetter _getTarget;
        float _pointerRotation = 0;
        std::function<void()> _startStep;
        std::function<void()> _endStep;
        std::function<void()> _update;
    };
    // Answers the step that applies now; the steps it answers live as long as it does.
    using StepSelector = std::function<const Step*()>;

    MissionGuide();
    void Initialize(LobbySceneUIRoot& lobbySceneUIRoot, const Shared::Achievement& achievement,
                    const Shared::MissionStatusData& missionStatus);
    void UpdateLogic() override;
    void OnPageChanged(LobbyPageType page) override;
    void OnAutoPopupsCompleted() override { StartTutorialIfNeeded(); }
    void ShowMissionGuide(bool show);
    void StartTutorialIfNeeded();
    // Dims the lobby and raises the control that `getTarget` answers above it, with the message over the dimming.
    void EmphasizeTarget(const std::function<Widget*()>& getTarget, const std::string& guideMessage);
    void Deemphasize();
    // Closes the tutorial's talk and removes its dimming, whichever of them is still out.
    void EndTutorial();

    MissionGuideState State() const { return _missionGuideState; }
    std::optional<Shared::NormalMissionId> GuidedMission() const;
    const Step* CurrentStep() const { return _currentStep; }
    Widget* Pointer() const { return _pointer.Get(); }
    Widget* DimmedScreen() const { return _dimmedScreen.Get(); }
    std::int64_t AchievedAmount() const { return _achievedAmount; }
    LobbySceneUIRoot& Root() const { return *_lobbySceneUIRoot; }
    bool IsMissionGuideShown() const { return _isMissionGuideShown; }

    // The parts of the panel.
    RewardItemCard* _rewardItemCard = nullptr;
    Label* _missionDescriptionText = nullptr;
    Image* _borderImage = nullptr;
    RigView* _borderAnimation = nullptr;
    Slider* _missionProgressStatusSlider = nullptr;
    Label* _missionProgressStatusText = nullptr;
    VexelButton* _acquireButton = nullptr;
    Label* _acquireText = nullptr;
    MissionGuideRedDotSensor* _missionGuideRedDotSensor = nullptr;
    VexelButton* _panelButton = nullptr;

private:
    void UpdateMissionProgressStatus();
    void RequestCompleteNormalMission();
    void OnCompleteNormalMissionSucceeded(std::int64_t rewardGems);
    void ActivateBorderAnimation(bool activate);
    void ChangeMissionGuideState(MissionGuideState state);
    void StartMissionGuide();
    void OnPanelTapped();
    void Point(Widget* target, float pointerRotation);
    void ProgressMissionGuide();
    void FinishMissionGuide();
    void ForgetMission();
    void PlayShowAndHide(float shownSeconds);
    void PlaceForPage(LobbyPageType page);
    StepSelector GuideClickMissionGuideForTutorial();

    bool _isMissionGuideShown = false;
    // Beside the main page's left column of feature buttons, which runs down to the event banners, between the
    // chapter's start and the lobby's talks; hidden, it waits off the left edge.
    Vec2 _missionGuideShownAnchoredPos3D{ShownX, PanelY};
    Vec2 _missionGuideHiddenAnchoredPos3D{HiddenX, PanelY};
    const Shared::NormalMissionStaticData* _missionStaticData = nullptr;
    const Shared::AchievementStaticData* _achievementStaticData = nullptr;
    LobbySceneUIRoot* _lobbySceneUIRoot = nullptr;
    const Shared::Achievement* _achievement = nullptr;
    const Shared::MissionStatusData* _missionStatus = nullptr;
    std::int64_t _achievedAmount = 0;
    std::int64_t _targetAmount = 0;
    Handle<Widget> _pointer;
    Handle<Widget> _dimmedScreen;
    Handle<Widget> _emphasizedTarget;
    // What the emphasized control drew at before, given back when the emphasis ends.
    std::optional<int> _emphasizedTargetSortOrder;
    const Step* _currentStep = nullptr;
    StepSelector _checkChangeStep;
    MissionGuideState _missionGuideState = MissionGuideState::NotStarted;
    Tween _showAndHideMissionGuide;
    Tween _slide;
    // Set while a claim waits for its answer, so that the per-frame refresh does not free the button early.
    bool _isClaimSent = false;
};

// After missions were claimed elsewhere, the guide picks its mission again from the player's records.
void ReinitializeMissionGuide(LobbySceneUIRoot& root);

// The guide's templates and its place over the lobby's pages.
void RegisterMissionGuide(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel

// The linear pass: a timed track of numbered rewards taken strictly one after another, each needing a cleared chapter
// and free, priced in gems or sold in the store. The list keeps the next reward on a focus line, scales rows by
// their distance from it and snaps back to it when a fling ends.
#pragma once

#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

// The pass that the main page offers: the first of the first six that runs now and whose chapters hold the player's.
std::optional<Shared::LinearPassId> OfferedLinearPass(DateTime utcNow, int clearedHighestChapter);
// The next reward is open to the player.
bool HasAcquirableLinearPassReward(Shared::LinearPassId id, int lastAcquiredOrder, int clearedHighestChapter);
// A row's scale by its distance from the focus line.
float LinearPassDisplayerScale(float distance, float scaleDistance, float maxScale, float minScale);

class RequiredChapterLine final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/LinearPasses/RequiredChapterLine";
    static constexpr float Height = 70;

    RequiredChapterLine();
    void Initialize(int requiredChapterNumber);

    Label* _text = nullptr;
};

class LinearPassRewardDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/LinearPasses/LinearPassRewardDisplayer";
    static constexpr const char* FREE_BUTTON = "Commons/Buttons/YellowButton.png";
    static constexpr const char* PAID_BUTTON = "Commons/Buttons/PinkButton2.png";
    static constexpr const char* CHECK_ICON = "Lobbys/UIs/LinearPasses/CheckIcon";
    static constexpr float Height = 200;

    LinearPassRewardDisplayer();
    void Initialize(LobbySceneUIRoot& root, const Shared::LinearPassRewardStaticData& linearPassReward,
                    int lastAcquiredRewardOrder, int clearedHighestChapterNumber,
                    std::function<void()> initializeLinearPassPopup, std::function<void()> updateLinearPassPopupLayout);
    void Update() override;
    void RequestAcquireLinearPassFreeReward();
    void RequestPurchaseAndAcquireLinearPassPaidReward();
    int Order() const { return _reward ? _reward->Order : 0; }

    Widget* _rewardBackground = nullptr;
    VexelButton* _button = nullptr;
    Image* _gemIcon = nullptr;
    Label* _buttonText = nullptr;
    Label* _lockIcon = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;
    Widget* _superDealIcon = nullptr;
    Label* _superDealText = nullptr;

private:
    void UpdatePriceText();
    void Rebuild();

    LobbySceneUIRoot* _root = nullptr;
    const Shared::LinearPassRewardStaticData* _reward = nullptr;
    std::vector<RewardItemCard*> _rewards;
    std::vector<Node*> _checkIcons;
    std::function<void()> _initializeLinearPassPopup;
    std::function<void()> _updateLinearPassPopupLayout;
    bool _isAvailable = false;
    bool _waitsForPrice = false;
};

class LinearPassPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/LinearPasses/LinearPassPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    LinearPassPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    Shared::LinearPassId linearPassId,
                    OrderedMap<Shared::LinearPassId, int>& linearPassLastAcquiredRewardOrders,
                    int clearedHighestChapterNumber);
    void Initialize(Shared::LinearPassId linearPassId,
                    OrderedMap<Shared::LinearPassId, int>& linearPassLastAcquiredRewardOrders,
                    int clearedHighestChapterNumber);
    void Update() override;
    void UpdateLayout(float duration);
    // After a reward is taken: waits a frame and for the reward popup to close, then glides to the next reward.
    void UpdateLinearPassPopupLayout();
    void ScrollToFocusTarget(float duration);
    void UpdateRemainingTime();
    void UpdateDisplayerScales();
    void UpdateUnlockedBackgroundAnchoredPosition();

    const std::vector<LinearPassRewardDisplayer*>& Displayers() const { return _displayers; }
    const LinearPassRewardDisplayer* FocusTarget() const { return _focusTarget; }
    float UnlockedHeight() const;

    Image* _banner = nullptr;
    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _descriptionText = nullptr;
    Label* _remainingTimeText = nullptr;
    Engine::ScrollView* _scrollRect = nullptr;
    Image* _unlockedBackground = nullptr;
    std::vector<Label*> _ostrelIcons;
    std::vector<Label*> _decos;
    float _displayerMaxScale = 1.0f;
    float _displayerMinScale = 0.8f;
    float _displayerScaleDistance = 700;
    float _displayerFocusRatioFromTop = 0.3f;

private:
    // Where a child of the list stands: the distance of its middle from the content's top.
    float MiddleOf(const Widget& child) const;
    void Snap();
    void AnimateDecorations();

    LobbySceneUIRoot* _root = nullptr;
    Shared::LinearPassId _linearPassId{};
    OrderedMap<Shared::LinearPassId, int>* _orders = nullptr;
    int _clearedHighestChapterNumber = 0;
    std::vector<LinearPassRewardDisplayer*> _displayers;
    std::vector<RequiredChapterLine*> _requiredChapterLines;
    DateTime _linearPassEndAt;
    // Followed from season to season while the popup stays open.
    const Shared::LinearPassStaticData* _linearPass = nullptr;
    float _focusPointY = 0;
    float _unlockedHeight = 0;
    // Frames left before the layout after a taken reward; -1 while none is due.
    int _layoutFramesToWait = -1;
    Tween _snapTween;
    LinearPassRewardDisplayer* _focusTarget = nullptr;
    LinearPassRewardDisplayer* _lastUnlocked = nullptr;
};

// Null while one is open.
LinearPassPopup* AddLinearPassPopup(LobbySceneUIRoot& root, Shared::LinearPassId linearPassId);

// The main page's button of the offered pass, hidden while none is.
Widget& BuildLinearPassButton(LobbySceneUIRoot& root, Widget& parent);
// Shows the button again on a return to the main page exactly while a pass is offered.
void ChooseLinearPassAgain(LobbySceneUIRoot& root, Widget& button);

}  // namespace Vexel

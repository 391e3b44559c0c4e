// The adventure tracks: rows of rewards by account level or cleared chapter, each with a normal reward, and an
// advanced and a premium one that open once their upgrade is bought in the store. A claim on a track takes every
// unclaimed row of it up to the pressed one.
#pragma once

#include <array>
#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "shared/static_data/shops/AdventureStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class AdventurePopup;

// A reached row with an unclaimed reward on the normal track or on a bought one; the walk stops at the first row not
// yet reached.
bool HasAcquirableAdventureReward(const Shared::UserGameData& data, const Shared::AdventureStaticData& adventure);
bool HasAcquirableAdventureReward(const Shared::UserGameData& data, Shared::AdventureGoal goal);
bool HasAcquirableAdventureReward(const Shared::UserGameData& data);

// The highest target claimed on a track.
std::int64_t AcquiredHighestTargetAmount(const Shared::AdventureStatusData& status, Shared::AdventureType type);

// What a claim up to `targetAmount` pays: one entry per row above the claimed mark, gold or gems.
std::vector<Shared::RewardItemData> AdventureRewardsUpTo(const std::vector<Shared::AdventureRewardStaticData>& rows,
                                                         Shared::AdventureType type, std::int64_t acquiredHighest,
                                                         std::int64_t targetAmount);

// Where the list of rows stands: the locked background's top below the reached rows, the list opening three rows
// above the first row not reached.
struct AdventureListLayout {
    float LockedBackgroundTop = 0;
    bool ShowsLockedBackground = false;
    float ContentY = 0;
};
AdventureListLayout LayOutAdventureList(float rowHeight, float topPadding, float spacing, int reachedRows,
                                        int rowCount);

class AdventureRewardButton final : public Widget {
public:
    static constexpr const char* GOLD_BACKGROUND_PATH = "Commons/CardIcons/Gold_Back.png";
    static constexpr const char* GOLD_ICON_PATH = "Commons/Icon/Gold_Icon.png";
    static constexpr const char* GEM_BACKGROUND_PATH = "Commons/CardIcons/Gem_Back.png";
    static constexpr const char* GEM_ICON_PATH = "Commons/Icon/Gem_Icon.png";

    AdventureRewardButton();
    void Initialize(AdventurePopup& popup, const Shared::AdventureRewardStaticData& row, Shared::AdventureType type,
                    bool hasAchieved, bool hasBought, std::int64_t acquiredHighestTargetAmount);
    void RequestAcquireAdventureReward();

    Image* _backgroundImage = nullptr;
    Image* _iconImage = nullptr;
    Label* _amountText = nullptr;
    VexelButton* _button = nullptr;
    Label* _lockIcon = nullptr;
    Label* _checkIcon = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    AdventurePopup* _popup = nullptr;
    const Shared::AdventureRewardStaticData* _row = nullptr;
    Shared::AdventureType _type{};
    std::int64_t _acquiredHighestTargetAmount = 0;
};

class AdventureRewardDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Adventures/AdventureRewardDisplayer";
    static constexpr const char* LOCKED_TARGET_AMOUNT_BACKGROUND_PATH =
        "Lobbys/UIs/Adventures/LockedTargetAmountBackground.png";
    static constexpr const char* UNLOCKED_TARGET_AMOUNT_BACKGROUND_PATH =
        "Lobbys/UIs/Adventures/UnlockedTargetAmountBackground.png";
    static constexpr float Height = 170;

    AdventureRewardDisplayer();
    void Initialize(AdventurePopup& popup, const Shared::AdventureRewardStaticData& row,
                    const Shared::AdventureStatusData& status, bool hasAchieved);

    std::array<AdventureRewardButton*, 3> _buttons{};
    Image* _targetAmountBackground = nullptr;
    Label* _targetAmountText = nullptr;
};

class AdventurePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Adventures/AdventurePopup";
    static constexpr const char* OpensOverIt[] = {CommonPopup::TEMPLATE_PATH, RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::Adventure, .BackKeyWaitsFor = OpensOverIt};
    static constexpr int MaxOrderTabs = 6;

    AdventurePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    OrderedMap<Shared::AdventureId, Shared::AdventureStatusData>& adventureStatusesData);
    void Update() override;
    void DisplayAdventure(const Shared::AdventureStaticData& adventure);
    void UpdateAdventure();
    void RequestBuyPaidAdventure(Shared::AdventureType adventureType);
    void SetAdventureOrderToggles(Shared::AdventureGoal goal);

    LobbySceneUIRoot& Root() const { return *_root; }
    const std::vector<AdventureRewardDisplayer*>& Displayers() const { return _displayers; }

    VexelButton* _closeButton = nullptr;
    Widget* _totalGroups = nullptr;
    Label* _advancedTotalAmountText = nullptr;
    Label* _premiumTotalAmountText = nullptr;
    Label* _advancedValueText = nullptr;
    Label* _premiumValueText = nullptr;
    Widget* _firstPageGroups = nullptr;
    Label* _advancedFirstPageAmountText = nullptr;
    Label* _premiumFirstPageAmountText = nullptr;
    Label* _advancedFirstPageValueText = nullptr;
    Label* _premiumFirstPageValueText = nullptr;
    Label* _advancedBonusText = nullptr;
    Label* _premiumBonusText = nullptr;
    Widget* _advancedBubble = nullptr;
    Label* _advancedBubbleText = nullptr;
    VexelButton* _advancedBubbleCloseButton = nullptr;
    Widget* _premiumBubble = nullptr;
    Label* _premiumBubbleText = nullptr;
    VexelButton* _premiumBubbleCloseButton = nullptr;
    Label* _adventureNameText = nullptr;
    Label* _adventureDescriptionText = nullptr;
    VexelButton* _advancedBuyButton = nullptr;
    Label* _advancedPriceText = nullptr;
    VexelButton* _premiumBuyButton = nullptr;
    Label* _premiumPriceText = nullptr;
    Engine::ScrollView* _rewardsScrollView = nullptr;
    Image* _lockedBackground = nullptr;
    std::vector<ScreenKit::ThemedToggle*> _orderToggles;
    ScreenKit::ThemedToggle* _levelToggle = nullptr;
    ScreenKit::ThemedToggle* _chapterToggle = nullptr;

private:
    void SetBuyButtons();
    void SetPriceTexts();
    void ShowBubbles(const Shared::AdventureStatusData& status);
    void ClaimFirstRowAfterPurchase(Shared::AdventureType type, std::vector<Shared::RewardItemData> rewards);

    LobbySceneUIRoot* _root = nullptr;
    OrderedMap<Shared::AdventureId, Shared::AdventureStatusData>* _adventureStatusesData = nullptr;
    const Shared::AdventureStaticData* _currentAdventure = nullptr;
    std::vector<AdventureRewardDisplayer*> _displayers;
    Tween _advancedBubbleLoop;
    Tween _premiumBubbleLoop;
    bool _isPriceTextUpdated = false;
};

// Null while one is open.
AdventurePopup* AddAdventurePopup(LobbySceneUIRoot& root);

// The main page's adventure button, badged while any track has a reward to claim.
Widget& BuildAdventureButton(LobbySceneUIRoot& root, Widget& parent);

}  // namespace Vexel

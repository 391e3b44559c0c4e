// The monthly subscriptions VIP and VVIP: the main page's button that shows which run and collects their daily
// rewards, the popup that sells and extends them in the store, and the popup of a day's subscription rewards.
#pragma once

#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {
struct ItemWrapperStaticData;
}

namespace Vexel {

// What the server granted beside the bundles' amounts, gathered over one or more claims: an amount of a hero or a slot
// met twice is added up.
struct SubscriptionAcquisitions {
    std::vector<HeroType> AddedHeroes;
    OrderedMap<HeroType, std::int64_t> PromotedHeroes;
    std::vector<Shared::EquipmentData> AddedEquipments;
    OrderedMap<Shared::EquipmentSlot, std::int64_t> AcquiredEquipmentElements;

    void Add(const Shared::AcquiredItemWrapper& acquired);
};

class LobbyFeatures;
class ResourcePool;

// Lit while one of its subscriptions may be extended; a VVIP trial never asks for it.
class SubscriptionProductRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(std::vector<Shared::SubscriptionId> subscriptionIds);
    RedDotStatus Check() override;
    static RedDotStatus Check(const std::vector<Shared::SubscriptionId>& subscriptionIds,
                              const Shared::UserGameData* data, DateTime utcNow);

private:
    std::vector<Shared::SubscriptionId> _subscriptionIds;
};

// The bubble over a subscription that may be extended: the bonus gems and the time left until it ends.
class ExtensionDisplayer final : public Widget {
public:
    static constexpr TimeSpan THREE_DAYS = TimeSpan::FromDays(3);

    ExtensionDisplayer();
    void Initialize(std::int64_t bonusGems, DateTime endAt);
    void UpdateRemainingTime();
    void Update() override;
    static std::string RemainingTimeText(DateTime endAt, DateTime utcNow);

    VexelButton* _closeButton = nullptr;
    Label* _titleText = nullptr;
    Label* _bonusDescriptionText = nullptr;
    Label* _gemAmountText = nullptr;
    Label* _expiryDescriptionText = nullptr;
    Label* _remainingTimeText = nullptr;
    DateTime _endAt;
};

// One subscription's column of the popup.
struct SubscriptionColumn {
    Label* TitleText = nullptr;
    std::vector<Label*> Benefits;
    Label* RightNowText = nullptr;
    Label* RightNowGemText = nullptr;
    Label* DailyText = nullptr;
    Label* DailyGemText = nullptr;
    VexelButton* SubscribeButton = nullptr;
    Label* PriceText = nullptr;
    Label* SubscribeButtonText = nullptr;
    SubscriptionProductRedDotSensor* RedDotSensor = nullptr;
    Widget* Subscribing = nullptr;
    Label* SubscribingText = nullptr;
    Label* LeftDaysText = nullptr;
    Widget* Trial = nullptr;
    Label* TrialText = nullptr;
    Label* TrialLeftDaysText = nullptr;
    ExtensionDisplayer* Extension = nullptr;
};

class MonthlySubscriptionProductPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Lobbys/UIs/MonthlySubscriptionProduct/MonthlySubscriptionProductPopup";
    // A failed purchase's message.
    static constexpr const char* OpensOverIt[] = {CommonPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH,
        .PlaySound = false,
        .Gate = Shared::ContentType::MonthlySubscription,
        .OpenTwiceError = "월정액 창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        .BackKeyOrder = BackKeyOrder::MonthlySubscriptionProduct,
        .BackKeyWaitsFor = OpensOverIt};

    MonthlySubscriptionProductPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick);
    // Fills it again from the current records, as after a purchase.
    void Refresh() { Initialize(_close, true); }
    void Update() override;
    void RequestPurchaseSubscription(Shared::SubscriptionId subscriptionId);
    // Whole days left, counting the last one; what the columns and the reward popup show.
    static int LeftDays(const Shared::SubscriptionStatusData& status, DateTime utcNow);

    VexelButton* _closeButton = nullptr;
    Label* _overlapDescriptionText = nullptr;
    SubscriptionColumn _vip;
    SubscriptionColumn _vvip;
    Label* _vvipNoAdsText = nullptr;
    Label* _vvipSpeedUpText = nullptr;
    bool _isPriceTextUpdated = false;

private:
    void InitializeColumn(SubscriptionColumn& column, Shared::SubscriptionId id);
    void ShowState(SubscriptionColumn& column, Shared::SubscriptionId id, bool isTrial);
    void SetSubscribeButtonsInteractable(bool interactable);

    CloseRequester _close;
};

// The main page's subscription button; it also collects the monthly subscriptions' daily rewards, VIP first, one
// request at a time, and shows them all at the end.
class MonthlySubscriptionProduct final : public Widget {
public:
    static constexpr const char* VIP_VVIP_ICON_PATH = "Lobbys/UIs/MonthlySubscriptionProduct/Icon_VIP_VVIP.png";
    static constexpr const char* VIP_ICON_PATH = "Lobbys/UIs/MonthlySubscriptionProduct/Icon_VIP.png";
    static constexpr const char* VVIP_ICON_PATH = "Lobbys/UIs/MonthlySubscriptionProduct/Icon_VVIP.png";
    static constexpr const char* DISABLE_ICON_PATH = "Lobbys/UIs/MonthlySubscriptionProduct/Icon_Disable.png";

    explicit MonthlySubscriptionProduct(LobbySceneUIRoot& root);
    void Initialize();
    void UpdateButtonImage();
    bool CheckDailyRewardNotifyPopup();
    bool AcquireSubscriptionDailyReward();
    VexelButton& Button() const { return *_button; }

    VexelButton* _button = nullptr;
    Image* _icon = nullptr;
    Widget* _enabled = nullptr;
    Label* _enabledText = nullptr;
    Widget* _disabled = nullptr;
    Label* _disabledText = nullptr;
    SubscriptionProductRedDotSensor* _redDotSensor = nullptr;
    bool _dailyRewardRequestLock = false;
    std::vector<Shared::SubscriptionId> _saveSubscriptionIds;
    std::vector<std::string> _saveDailyRewardItemWrapperIds;
    SubscriptionAcquisitions _saveAcquisitions;

private:
    void AcquireSubscriptionDailyReward(Shared::SubscriptionId subscriptionId);

    LobbySceneUIRoot& _root;
};

class SubscriptionDailyRewardPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MonthlySubscriptionProduct/SubscriptionDailyRewardPopup";
    // It plays its own sound as it opens. Closed, it runs the lobby's chain while it still counts as open.
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .PlaySound = false, .FollowUp = LobbyPopupFollowUp::CheckThenForget};

    SubscriptionDailyRewardPopup();
    void Initialize(const std::vector<Shared::SubscriptionId>& subscriptionIds,
                    const std::vector<Shared::RewardItemData>& items, CloseRequester closeRequester);
    void InitializeRewardItemCards(const std::vector<Shared::RewardItemData>& items);
    // 0 without a running record.
    static int GetLeftDays(Shared::SubscriptionId subscriptionId, const Shared::UserGameData& data);

    Image* _titleBackground = nullptr;
    Label* _titleText = nullptr;
    Label* _messageText = nullptr;
    VexelButton* _claimButton = nullptr;
    Widget* _rewardItemCardsContainer = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    Image* _subscriptionIcon1 = nullptr;
    Image* _subscriptionIcon2 = nullptr;
    Widget* _leftDaysBackground1 = nullptr;
    Label* _nameText1 = nullptr;
    Label* _leftDaysText1 = nullptr;
    Widget* _leftDaysBackground2 = nullptr;
    Label* _nameText2 = nullptr;
    Label* _leftDaysText2 = nullptr;
};

// The player as the lobby that shows the widget sees them, else the cached data.
const Shared::UserGameData& LobbyPlayerDataOf(const Node& widget);

void AddMonthlySubscriptionProductPopup(LobbySceneUIRoot& root);
// After a subscription was bought: the button's icon and the open popup show the new records.
void UpdateMonthlySubscriptionProductPopup(LobbySceneUIRoot& root);
// Appends what the bundle gives to the day's reward list, each kind only when above zero.
void AppendSubscriptionDailyRewards(const Shared::ItemWrapperStaticData& bundle,
                                    std::vector<Shared::RewardItemData>& rewards);
// The day's reward list: the bundles' amounts in their order, then the pieces of equipment, the heroes, the heroes'
// promotion points (shown as the hero) and the equipment tickets.
std::vector<Shared::RewardItemData> SubscriptionDailyRewardItems(
    const std::vector<std::string>& dailyRewardItemWrapperIds, const SubscriptionAcquisitions& acquisitions);
// The day's rewards of the bundles that the server granted, in one popup.
void DisplaySubscriptionRewardDisplayerPopup(LobbySceneUIRoot& root,
                                             const std::vector<Shared::SubscriptionId>& subscriptionIds,
                                             const std::vector<std::string>& dailyRewardItemWrapperIds,
                                             const SubscriptionAcquisitions& acquisitions = {});
// One at a time: does nothing while one is open.
void AddSubscriptionDailyRewardPopup(LobbySceneUIRoot& root, const std::vector<Shared::SubscriptionId>& subscriptionIds,
                                     const std::vector<Shared::RewardItemData>& rewards);
void RegisterSubscriptions(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel

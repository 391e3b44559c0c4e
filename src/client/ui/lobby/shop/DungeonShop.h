// The dungeon shop: energy cores, the dungeon's currency, become watches at the creator, buy the day's watch products,
// and the dungeon subscription and the two dungeon offers are sold beside them.
#pragma once

#include <array>
#include <functional>

#include "client/ui/common/VexelAdButton.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/RigView.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {

// Marks the create button. The check takes the lobby's player data afresh and the sensor keeps no
// state of its own, so Initialize needs no argument.
class CreateWatchButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize() { InitializeBase(); }
    RedDotStatus Check() override;
};

// Marks one product tile. Until Initialize has named a product, the check answers None.
class WatchDailyShopProductRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(const Shared::WatchDailyShopProductStaticData& product);
    RedDotStatus Check() override;

private:
    // Not owned: the address of a static data row, which must outlive the sensor.
    const Shared::WatchDailyShopProductStaticData* _product = nullptr;
};

// One creation runs as a cycle: tap, locked button, server answer, animation, reward popup, then
// Initialize again. Initialize must be called before use, since the constructor adds no click
// action and listens to no animation.
class WatchCreatorGroup final : public Widget {
public:
    static constexpr const char* RIG_PATH = "Lobbys/UIs/DungeonShops/WatchCreator";

    WatchCreatorGroup();
    void Initialize(std::function<void()> refresh);
    // Sets the button from the current balance; a balance equal to the cost is enough, and absent
    // player data counts as 0 cores.
    void CheckEnergyCoreAndActivateButton();
    void PlayAppearAnimation();
    // The callback runs when the "summon_end" clip completes, not when the whole queue has played.
    // A second call before that point replaces the waiting callback.
    void PlayCreateAnimation(std::function<void()> onCompleted);
    // Hears of the completed clips of the rig and acts on "summon_end" alone.
    void OnWatchCreatorTrackCompleted(TrackEntry& entry);
    void OnCompleteCreateAnimation();

    Label* _titleText = nullptr;
    RigView* _skeletonGraphic = nullptr;
    VexelButton* _createButton = nullptr;
    Label* _createButtonText = nullptr;
    Label* _costText = nullptr;
    CreateWatchButtonRedDotSensor* _redDotSensor = nullptr;

private:
    void RequestCreateWatch();
    void OnCreated(Shared::CreateWatchResponse& response);

    // Kept so that the group can hand it back to Initialize after a creation has been shown.
    std::function<void()> _refresh;
    // Set only while a creation is being shown. It is emptied before it is called, so one creation
    // shows its rewards at most once.
    std::function<void()> _onCompleted;
};

// A tile is in one of three states, chosen by Initialize from the chances left: sold out, free for
// an advert, or priced. The tile keeps references to the product row in its button actions, so the
// row must outlive them.
class WatchDailyShopProduct final : public Widget {
public:
    WatchDailyShopProduct();
    void Initialize(const Shared::WatchDailyShopProductStaticData& product, std::function<void()> refresh);

    // Each refills the player's day's chances first when a new UTC day has begun.
    static int ReadLeftPurchaseChance(Shared::UserGameData* data, int slotNumber);
    // Answers false when there is no player data, as ReadLeftPurchaseChance answers 0.
    static bool IsFreeForWatchingAdd(Shared::UserGameData* data, int slotNumber);
    // Both prices must be covered, so a currency that the product does not ask for is passed as 0.
    // With 7 cores and no gems, prices of 5 and 0 pass, while 5 and 1 do not.
    static bool HasEnoughCurrency(const Shared::UserGameData* data, std::int64_t energyCorePrice,
                                  std::int64_t gemPrice);
    // The priced route only; the advert route goes straight to RequestBuyWatchDailyShopProduct.
    void AddConfirmPurchasePopup(const Shared::WatchDailyShopProductStaticData& product, std::function<void()> refresh);
    void RequestBuyWatchDailyShopProduct(const Shared::WatchDailyShopProductStaticData& product,
                                         std::function<void()> refresh);

    // Its enabled flag doubles as the lock of a running purchase request.
    VexelButton* _buttonWidget = nullptr;
    // Works on _buttonWidget and decides what a tap does: play an advert first or open the
    // confirmation.
    VexelAdButton* _button = nullptr;
    Label* _nameText = nullptr;
    RewardItemCard* _rewardItemCard = nullptr;
    Label* _remainingChancesText = nullptr;
    Label* _soldOutIcon = nullptr;
    Image* _priceIcon = nullptr;
    Label* _priceText = nullptr;
    Label* _adIcon = nullptr;
    Label* _vvipIcon = nullptr;
    WatchDailyShopProductRedDotSensor* _redDotSensor = nullptr;
};

class WatchDailyShopGroup final : public Widget {
public:
    WatchDailyShopGroup();
    void Initialize(std::function<void()> refresh);

    Label* _titleText = nullptr;
    // The index is the slot number less one: _products[0] is slot 1. The tiles are children of the
    // grid widget.
    std::vector<WatchDailyShopProduct*> _products;
};

// Shown only to a player who owns a watch. It offers either the buy button or the subscribed
// marker, never both.
class DungeonSubscriptionGroup final : public Widget {
public:
    DungeonSubscriptionGroup();
    void Initialize(std::function<void()> refresh);
    // Waits for the store, whose prices may arrive after Initialize, then fills in the price and
    // unlocks the button once.
    void Update() override;
    void RequestSubscribeStarCandy(std::function<void()> refresh);

    Label* _titleText = nullptr;
    Label* _nameText = nullptr;
    Label* _rightNowText = nullptr;
    RewardItemCard* _rightNowRewardCard = nullptr;
    Label* _dailyText = nullptr;
    RewardItemCard* _dailyRewardCard = nullptr;
    VexelButton* _buyButton = nullptr;
    Label* _priceText = nullptr;
    Label* _buyText = nullptr;
    Widget* _subscribedMarker = nullptr;
    Label* _subscribedText = nullptr;
    Label* _leftDaysText = nullptr;
    // True when Update has nothing left to do: the price has been written, or the subscription is
    // active and needs none.
    bool _isPriceTextUpdated = false;
};

// A banner of one dungeon offer while its sale runs and it is not bought.
class DungeonOfferBanner : public Widget {
public:
    // Holds bare pointers, so the strings must live as long as the banner that keeps them; string
    // literals do.
    struct Texts {
        const char* Title;
        const char* Description;
    };
    DungeonOfferBanner(Shared::LimitedTimeIAPProductId offer, Texts texts);
    void Initialize();
    bool IsActivated() const;
    void Update() override;
    void UpdateLeftTimeText();
    // Opens the offer's popup for the player's record of it; nothing without one or outside the lobby.
    static void ShowLimitedTimeIAPProductPopup(const Node& from, Shared::LimitedTimeIAPProductId offer);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _valueText = nullptr;
    Label* _showButtonText = nullptr;
    Label* _limitText = nullptr;
    Label* _remainingTimeText = nullptr;
    VexelButton* _showProductButton = nullptr;

private:
    Shared::LimitedTimeIAPProductId _offer;
    Texts _texts;
};

class DungeonStarterPackageBanner final : public DungeonOfferBanner {
public:
    DungeonStarterPackageBanner();
};

class DungeonJumpingPackageBanner final : public DungeonOfferBanner {
public:
    DungeonJumpingPackageBanner();
};

class DungeonShopSpecialOfferGroup final : public Widget {
public:
    DungeonShopSpecialOfferGroup();
    void Initialize();
    bool IsActivated() const;
    void Update() override;

    Label* _titleText = nullptr;
    DungeonStarterPackageBanner* _starterBanner = nullptr;
    DungeonJumpingPackageBanner* _jumpingBanner = nullptr;
};

class DungeonShopPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/DungeonShops/DungeonShopPopup";
    // It opens without its animation and lets taps through around it; a tap outside closes it.
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .SkipOpenAnimation = true, .UseUIBlocker = false};
    static const Vec2 LOGO_MOVE_VELOCITY;

    DungeonShopPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::DailyShopStatusData& dailyShopStatus);
    void Update() override;
    // This and the two methods below it run the same Refresh, so a caller may use whichever name
    // fits its group.
    void RefreshWatchCreatorGroup() { Refresh(); }
    void RefreshDungeonSubscriptionGroup() { Refresh(); }
    void RefreshWatchDailyShopGroup() { Refresh(); }

    // "Resets in 05h 07m" until the next UTC midnight.
    static std::string RemainingTimeText(DateTime utcNow);

    std::array<Image*, 4> _logos{};
    Label* _titleText = nullptr;
    Label* _remainingTimeText = nullptr;
    ScrollView* _scroll = nullptr;
    WatchCreatorGroup* _watchCreatorGroup = nullptr;
    DungeonSubscriptionGroup* _dungeonSubscriptionGroup = nullptr;
    DungeonShopSpecialOfferGroup* _specialOfferGroup = nullptr;
    WatchDailyShopGroup* _watchDailyShopGroup = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _energyCoreAmountText = nullptr;

private:
    void Refresh();
};

// At most one; a tap outside closes it.
DungeonShopPopup* AddDungeonShopPopup(LobbySceneUIRoot& root, const Shared::DailyShopStatusData& dailyShopStatus);
void RegisterDungeonShop(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel

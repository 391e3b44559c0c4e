// The lower part of the space-coin exchange shop: the space-defence buff, a subscription bought with gems, and the
// space-coin packages of the store, each offered once a shop period. A package card shows "-" and takes no taps
// until the store has named its prices.
#pragma once

#include <functional>

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Shared {
struct SpaceCoinPackageIAPProductStaticData;
}

namespace Vexel {

// Shows either the offer with its gem price or, while the subscription runs, the days left.
// Initialize must run before a purchase is requested, as it sets the lobby the request works with.
class SpaceDefenceBuffSubscription final : public Widget {
public:
    SpaceDefenceBuffSubscription();
    // Safe to repeat on the same card; a successful purchase calls it to show the new state.
    void Initialize(LobbySceneUIRoot& root);
    void RequestPurchaseSubscriptionByGem();

    Label* _titleText = nullptr;
    Label* _accountNameText = nullptr;
    Label* _rightNowText = nullptr;
    Label* _rightNowRewardAmountText = nullptr;
    Label* _dailyText = nullptr;
    Label* _dailyRewardAmountText = nullptr;
    // Its size sets how many benefit lines are built and how many numbered texts must exist in the
    // localization.
    std::array<Label*, 6> _benefitTexts{};
    VexelButton* _purchaseButton = nullptr;
    Label* _purchaseText = nullptr;
    Label* _priceText = nullptr;
    // The row shown in place of the purchase button, never together with it.
    Widget* _activated = nullptr;
    Label* _activatedText = nullptr;
    Label* _leftDaysText = nullptr;

private:
    // Not owned; click handlers use it directly, so the lobby must outlive the card.
    LobbySceneUIRoot* _root = nullptr;
};

// One reward inside a package card: an icon and its amount. Instances are pooled and belong to a
// card only until its ClearItems.
class SpaceCoinPackageItem final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/SpaceCoinExchangeShops/SpaceCoinPackageItem";

    SpaceCoinPackageItem();
    void Initialize(Shared::SpaceCoinPackageIAPProductId id, Shared::RewardItemType rewardItemType,
                    std::int64_t amount);

    Image* _iconImage = nullptr;
    Label* _amountText = nullptr;
};

class SpaceCoinPackageIAPProduct final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/SpaceCoinExchangeShops/SpaceCoinPackageIAPProduct";

    SpaceCoinPackageIAPProduct();
    void Initialize(const Shared::SpaceCoinPackageIAPProductStaticData& product,
                    std::function<bool()> checkAndOpenResettingPopup, std::function<void()> refreshPurchaseShopGroup);
    void Update() override;
    // Call before returning the card to the pool.
    void ClearItems();
    void AddItem(Shared::RewardItemType rewardItemType, std::int64_t amount);
    void RequestPurchaseSpaceCoinPackageIAPProduct();
    // Counts the rewards actually shown, so those with an amount below 1 are left out.
    std::size_t ItemCount() const { return _items.size(); }

    Image* _backgroundImage = nullptr;
    Label* _nameText = nullptr;
    Widget* _itemsBackground = nullptr;
    VexelButton* _purchaseButton = nullptr;
    Label* _purchaseText = nullptr;
    Label* _priceText = nullptr;

private:
    void ShowPrice();

    const Shared::SpaceCoinPackageIAPProductStaticData* _product = nullptr;
    // Borrowed from the pool, in grid order.
    std::vector<SpaceCoinPackageItem*> _items;
    std::function<bool()> _checkAndOpenResettingPopup;
    std::function<void()> _refreshPurchaseShopGroup;
    // True once the store's price is on the card and the button has been enabled for it.
    bool _isPriceTextUpdated = false;
};

// Holds the cards of the packages still on sale in this period, and swaps them all at each
// Initialize.
class SpaceCoinPackageIAPProductGroup final : public Widget {
public:
    SpaceCoinPackageIAPProductGroup();
    void Initialize(const std::vector<Shared::SpaceCoinPackageIAPProductId>& purchasedSpaceCoinPackages,
                    const std::function<bool()>& checkAndOpenResettingPopup,
                    const std::function<void()>& refreshPurchaseShopGroup);
    // The pointers are good only until the next Initialize, which returns these cards to the pool.
    const std::vector<SpaceCoinPackageIAPProduct*>& Packages() const { return _packages; }

    Label* _titleText = nullptr;
    Widget* _packagesBackground = nullptr;

private:
    std::vector<SpaceCoinPackageIAPProduct*> _packages;
};

// The days left of a subscription that ends at `endAt`, the day in progress counted.
int SubscriptionLeftDays(DateTime endAt, DateTime utcNow);

}  // namespace Vexel

// The space-coin exchange shop: what the coins of space defence buy in the shop period in progress, each product
// so many times a period. A new period first resets the player's purchases on the server.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/battle_entry/SpaceCoinPackages.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Shared {
struct SpaceCoinExchangeShopScheduleStaticData;
struct SpaceCoinExchangeShopProductStaticData;
}  // namespace Shared

namespace Vexel {

class RewardItemCard;

class ExchangeShopProduct final : public Widget {
public:
    // `beforePurchase` is true when a new period stopped the purchase; `refresh` rebuilds the grid.
    void Initialize(LobbySceneUIRoot& root, const Shared::SpaceCoinExchangeShopProductStaticData& product,
                    int purchaseCount, bool isHighValue, std::function<bool()> beforePurchase,
                    std::function<void()> refresh);
    void RequestPurchaseSpaceCoinExchangeShopProduct();
    // Puts the pooled reward card back before the product goes.
    void ReturnCard();

    VexelButton* _button = nullptr;
    Label* _nameText = nullptr;
    Label* _chancesText = nullptr;
    Label* _priceText = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    const Shared::SpaceCoinExchangeShopProductStaticData* _product = nullptr;
    RewardItemCard* _card = nullptr;
    std::function<bool()> _beforePurchase;
    std::function<void()> _refresh;
};

// Says what the temporary coins of the ended period became; its button shows the result as rewards.
class ConvertTemporarySpaceCoinPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/SpaceCoinExchangeShops/ConvertTemporarySpaceCoinPopup";
    static constexpr LobbySceneUIRoot::PopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    ConvertTemporarySpaceCoinPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, std::int64_t convertedTemporarySpaceCoins,
                    std::int64_t permanentSpaceCoins, std::int64_t golds);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _acquireButton = nullptr;
    RewardItemCard* _temporarySpaceCoinCard = nullptr;
    RewardItemCard* _permanentSpaceCoinCard = nullptr;
    RewardItemCard* _goldCard = nullptr;
};

class SpaceCoinExchangeShopPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/SpaceCoinExchangeShops/SpaceCoinExchangeShopPopup";
    static constexpr LobbySceneUIRoot::PopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .SkipOpenAnimation = true, .UseUIBlocker = false};

    SpaceCoinExchangeShopPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                    const Shared::SpaceCoinExchangeShopScheduleStaticData& schedule,
                    std::function<bool()> checkAndOpenResettingPopup);
    void ExchangeShopGroupRefresh();
    void SpaceCoinPackageIAPProductGroupRefresh();
    void ShowDescription();
    void Animate() override;

    Label* _gemAmountText = nullptr;
    Label* _temporarySpaceCoinText = nullptr;
    Label* _temporarySpaceCoinRemainingTimeText = nullptr;
    Label* _permanentSpaceCoinText = nullptr;
    Label* _remainingTimeText = nullptr;
    Widget* _rows = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _descriptionButton = nullptr;
    // What the two kinds of coins and the two shops are, over the shop until the next press.
    Image* _descriptionPopup = nullptr;
    Label* _temporarySpaceCoinNameText = nullptr;
    Label* _temporarySpaceCoinDescription = nullptr;
    Label* _permanentSpaceCoinNameText = nullptr;
    Label* _permanentSpaceCoinDesciprion = nullptr;
    Label* _exchangeShopAndPurchaseShopText = nullptr;
    Label* _exchangeShopAndPurchaseShopDescription = nullptr;
    bool _isDescriptionJustShown = false;
    Label* _subscriptionTitleText = nullptr;
    SpaceDefenceBuffSubscription* _spaceDefenceBuffSubscription = nullptr;
    SpaceCoinPackageIAPProductGroup* _spaceCoinPackageIAPProductGroup = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    const Shared::SpaceCoinExchangeShopScheduleStaticData* _schedule = nullptr;
    std::function<bool()> _checkAndOpenResettingPopup;
    std::vector<ExchangeShopProduct*> _products;
};

// The time to a period's end: days and hours above a day, else hours and minutes, and 0 and 0 once it has passed.
std::string RemainingTimeForResetText(TimeSpan remaining);
// The same time, as the temporary coins' expiry beside their balance.
std::string TemporarySpaceCoinRemainingTimeText(TimeSpan remaining);
// A balance of the shop's wallet: in full up to 100000, shortened above.
std::string ShopBalanceText(std::int64_t amount);

}  // namespace Vexel

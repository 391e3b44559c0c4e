// The product groups of the shop page: the daily shop's six slots, gems sold in the store, and gold sold for gems.
#pragma once

#include <array>
#include <optional>

#include "client/ui/common/VexelAdButton.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/user_data/ShopStatusData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class LobbySceneUIRoot;

// Lit while the slot's product is free.
class DailyShopProductRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(int slotNumber);
    RedDotStatus Check() override;
    // Refills the chances of the data it is given, a few seconds ahead as the slots do.
    static RedDotStatus Check(int slotNumber, Shared::UserGameData* userGameData);

private:
    int _slotNumber = 0;
};

// Lit while today's free gold has not been taken.
class GoldProductRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize();
    RedDotStatus Check() override;
    static RedDotStatus Check(const Shared::UserGameData* userGameData);
};

// The shop's price colours and the text of a time left until midnight.
inline constexpr Color UnaffordablePriceColor{1, 0, 0, 1};
std::string RefreshLeftTimeText(DateTime utcNow);
// A group's title on the left and the time until its refresh on the right.
void AddRefreshHeader(Widget& group, Label*& title, Label*& refreshMessage, Label*& refreshLeftTime);
bool HasActiveVVIPSubscription(const Shared::UserGameData& data, DateTime utcNow);
// The shop's drifting logo tiles: laid as a two by two mosaic that ends at the origin, then moved each frame and
// wrapped round, so that the pattern never runs out.
void PlaceLogoTiles(const std::array<Image*, 4>& logos);
void DriftLogoTiles(const std::array<Image*, 4>& logos, Vec2 velocity, float deltaTime);
// The lobby's view of the player, which is the cached data while the client runs; null outside the lobby without one.
// Given a node, the player of the lobby that holds it.
Shared::UserGameData* LobbyPlayerData();
Shared::UserGameData* LobbyPlayerData(const Node& node);
// The lobby that holds the node, else the current scene's lobby.
LobbySceneUIRoot* LobbyRootOf(const Node& node);

class DailyShopProductButton final : public Widget {
public:
    static constexpr const char* BACKGROUND_DAILY_RED_SPRITE_PATH = "Lobbys/UIs/ShopPages/Sprites/Daily_Red.png";
    static constexpr const char* BACKGROUND_DAILY_GREEN_SPRITE_PATH = "Lobbys/UIs/ShopPages/Sprites/Daily_Green.png";
    static constexpr const char* BACKGROUND_DAILY_GOLD_SPRITE_PATH = "Lobbys/UIs/ShopPages/Sprites/Daily_Gold.png";
    static constexpr const char* BACKGROUND_DAILY_BLUE_SPRITE_PATH = "Lobbys/UIs/ShopPages/Sprites/Daily_Blue.png";
    static constexpr const char* BACKGROUND_DAILY_BLACK_SPRITE_PATH = "Lobbys/UIs/ShopPages/Sprites/Daily_Black.png";
    static constexpr const char* GEM_ICON_PATH = "Commons/Icon/Gem_BackupIcon.png";
    static constexpr const char* GOLD_ICON_PATH = "Commons/Icon/Gold_BackupIcon.png";

    DailyShopProductButton(LobbySceneUIRoot& root, int slotNumber);
    void Initialize(Shared::DailyShopStatusData& userDailyShopStatus);
    Shared::DailyShopProductId ProductId() const { return _productStaticData->Id; }
    void Update() override;

    // The background's picture by the product's run of ids.
    static const char* BackgroundSpritePathOf(Shared::DailyShopProductId id);

    const Shared::DailyShopProductStaticData* _productStaticData = nullptr;
    int _slotNumber = 0;
    Image* _background = nullptr;
    Label* _productTitleText = nullptr;
    Image* _saleBand = nullptr;
    Label* _saleBandText = nullptr;
    RewardItemCard* _rewardItemCard = nullptr;
    Image* _priceIcon = nullptr;
    Label* _priceText = nullptr;
    Label* _adIcon = nullptr;
    Widget* _vvipIcon = nullptr;
    Label* _vvipIconVVIPText = nullptr;
    Label* _vvipIconSkipText = nullptr;
    Label* _soldOutIcon = nullptr;
    VexelButton* _buttonWidget = nullptr;
    VexelAdButton* _button = nullptr;
    DailyShopProductRedDotSensor* _redDotSensor = nullptr;
    std::optional<Shared::DailyShopProductAvailability> _availability;
    bool _isVVIP = false;

private:
    void UpdateProductAvailabilityAndPrice(Shared::DailyShopStatusData& dailyShopStatus);
    void UpdateVVIPSubscription(const Shared::UserGameData& userGameData);
    void SetBackgroundSprite();
    void InitializeProductButton();
    void InitializeAdWatchingButton();
    void RequestBuyProduct();

    LobbySceneUIRoot& _root;
};

class DailyShopProductGroup final : public Widget {
public:
    explicit DailyShopProductGroup(LobbySceneUIRoot& root);
    void Initialize(Shared::DailyShopStatusData& userDailyShopStatus);
    const std::vector<DailyShopProductButton*>& Products() const { return _products; }

    std::vector<DailyShopProductButton*> _products;
    Label* _titleText = nullptr;
    Label* _refreshMessageText = nullptr;
    Label* _refreshLeftTimeText = nullptr;
};

class GemIAPProductButton final : public Widget {
public:
    // The first top-up tag, and how far it reaches past the card's top right corner.
    static constexpr Vec2 TagSize{180, 120};
    static constexpr Vec2 TagOverhang{40, 36};

    explicit GemIAPProductButton(Shared::GemIAPProductId productId);
    void Initialize(bool withBonus);
    void InitializeWithResurrectionPopup(bool withBonus, std::function<void()> onClickAction,
                                         std::function<void()> productBuySuccessAction);
    void UpdatePriceString();
    Shared::GemIAPProductId ProductId() const { return _productId; }
    void Update() override;

    VexelButton* _button = nullptr;
    Image* _background = nullptr;
    Shared::GemIAPProductId _productId{};
    Image* _icon = nullptr;
    Label* _iconAmountText = nullptr;
    Label* _priceText = nullptr;
    Image* _saleBand = nullptr;
    Label* _saleBandText = nullptr;
    Widget* _gemBonusTag = nullptr;
    Label* _firstChargeText = nullptr;
    Label* _doubleBonusText = nullptr;
    Label* _bonusAmountText = nullptr;
    bool _isPriceUpdated = false;

private:
    void AddGemBonusTag();
    void InitializeCommon(bool withBonus);
    // The shop's press: buy through the store.
    void SetButtonAction() { SetButtonActionWithResurrectionPopup({}, {}); }
    // The revival popup's: `onClickAction` before each purchase starts, `productBuySuccessAction` once it succeeded.
    void SetButtonActionWithResurrectionPopup(std::function<void()> onClickAction,
                                              std::function<void()> productBuySuccessAction);
    void ShowSaleBand();
};

// Gems sold in the store; the stage's resurrection prompt shows it too, with its own title.
class GemIAPProductGroup final : public Widget {
public:
    // A failed purchase shows through the root of the scene that shows the group, the lobby's or the stage's.
    GemIAPProductGroup();
    void Initialize(const std::set<Shared::GemIAPProductId>& bonusReceivedGemIAPProducts);
    void InitializeWithResurrectionPopup(const std::set<Shared::GemIAPProductId>& bonusReceivedGemIAPProducts,
                                         std::function<void()> onClickAction,
                                         std::function<void()> productBuySuccessAction);

    std::vector<GemIAPProductButton*> _products;
    Label* _titleText = nullptr;
};

class GoldProductButton final : public Widget {
public:
    explicit GoldProductButton(LobbySceneUIRoot& root);
    void Initialize(Shared::GoldShopStatusData& status, Shared::GoldShopProductId id, int clearedHighestChapter,
                    std::function<void()> refreshGoldShop);
    void Update() override;

    VexelButton* _buttonWidget = nullptr;
    VexelAdButton* _button = nullptr;
    Label* _harvestGoldsHoursText = nullptr;
    Label* _amountText = nullptr;
    Image* _gemIcon = nullptr;
    Label* _adIcon = nullptr;
    Widget* _vvipIcon = nullptr;
    Label* _vvipIconVVIPText = nullptr;
    Label* _vvipIconSkipText = nullptr;
    Label* _soldOutIcon = nullptr;
    Label* _priceText = nullptr;
    GoldProductRedDotSensor* _goldProductRedDotSensor = nullptr;
    Shared::GoldShopStatusData* _goldShopStatusData = nullptr;
    std::function<void()> _refreshGoldShop;
    std::int64_t _goldAmount = 0;
    std::int64_t _gemPrice = 0;
    bool _isFreeGold = false;
    bool _isVVIP = false;
    Shared::GoldShopProductId _id{};

private:
    void ShowSoldOut();
    void SetFreeGoldProductButtonAction();
    void OpenConfirmation(Shared::GoldShopProductId id);
    void RequestBuyGoldShopProduct(Shared::GoldShopProductId id);

    LobbySceneUIRoot& _root;
};

class GoldProductGroup final : public Widget {
public:
    explicit GoldProductGroup(LobbySceneUIRoot& root);
    void Initialize(Shared::GoldShopStatusData& status, int clearedHighestChapter);

    Label* _titleText = nullptr;
    Label* _refreshMessageText = nullptr;
    Label* _refreshLeftTimeText = nullptr;
    GoldProductButton* _freeGoldButton = nullptr;
    GoldProductButton* _smallGoldButton = nullptr;
    GoldProductButton* _largeGoldButton = nullptr;
};

// The banner of the space defence's coin exchange shop, while the space defence is open: how long the shop's period
// runs, and a button that takes the player there.
class SpaceDefenceShopGoGroup final : public Widget {
public:
    explicit SpaceDefenceShopGoGroup(LobbySceneUIRoot& root);
    void Initialize();
    bool CheckSpaceDefenceGoShow() const;
    void UpdateRemainingTimeText();
    void Update() override;

    // Days and hours past a day, else hours and minutes; none at all without a period.
    static std::string RemainingTimeText(DateTime utcNow);

    Label* _titleText = nullptr;
    Label* _bannerText = nullptr;
    Label* _centerText = nullptr;
    Label* _rightText = nullptr;
    Label* _remainingTimeText = nullptr;
    VexelButton* _goSpaceDefenceShopButton = nullptr;

private:
    LobbySceneUIRoot& _root;
};

}  // namespace Vexel

// The supply boxes of the shop page: each is opened with its keys, one box at a time or five at once, and once a
// period for free after an advert. What opened shows on the package result popup.
#pragma once

#include <optional>

#include "client/services/AnalyticsClient.h"
#include "client/ui/common/VexelAdButton.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class LobbySceneUIRoot;

// Lit while the player holds a key of the product; the single and the ten-pack button of one product light together.
class PackageShopProductRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(Shared::PackageShopProductId productId, bool is10BulkProduct);
    RedDotStatus Check() override;
    static RedDotStatus Check(Shared::PackageShopProductId productId, bool is10BulkProduct,
                              const Shared::UserGameData* userGameData);

private:
    Shared::PackageShopProductId _productId{};
    bool _is10BulkProduct = false;
};

// What a package purchase gave, logged and shown on the package result popup.
struct OpenedPackages {
    std::vector<Shared::EquipmentData> Equipments;
    std::vector<Shared::HeroData> Heroes;
    std::vector<Shared::DisguiseKitData> Kits;
    Shared::SlotAmounts Elements;
};
// `byAdvert` marks a free box; `noted` is the purse as it was at the tap, if anybody was signed in.
void ShowOpenedPackages(LobbySceneUIRoot& root, const Shared::PackageShopProductStaticData& product, bool byAdvert,
                        const std::optional<NotedMoney>& noted, const OpenedPackages& opened);
// What a purchase's or an advert's answer says came out of the boxes.
template <class Response>
OpenedPackages OpenedBy(const Response& response) {
    return {.Equipments = response.AcquiredEquipments.value_or(std::vector<Shared::EquipmentData>{}),
            .Heroes = response.AcquiredHeroes.value_or(std::vector<Shared::HeroData>{}),
            .Kits = response.AcquiredDisguiseKits.value_or(std::vector<Shared::DisguiseKitData>{}),
            .Elements = response.AcquiredEquipmentElements};
}

// The addresses of a package box's probability and crown-effect pages, in the player's language.
std::string PackageProbabilityPageUrl(Shared::PackageBoxId box);
std::string PackageCrownEffectPageUrl(Shared::PackageBoxId box);

class PackageShopProductButton final : public Widget {
public:
    static constexpr const char* NORMAL_SUPPLYBOX_ICON_PATH = "Commons/ProductIcons/NormalSupplyBoxIcon.png";
    static constexpr const char* RARE_SUPPLYBOX_ICON_PATH = "Commons/ProductIcons/RareSupplyBoxIcon.png";
    // Five keys or more open five boxes in one request.
    static constexpr std::int64_t HalfBulkKeys = 5;

    PackageShopProductButton(LobbySceneUIRoot& root, Shared::PackageShopProductId productId);
    void Initialize();
    void Update() override;
    void UpdateVVIPSubscription(const Shared::UserGameData& userGameData);
    void RequestGetPackageShopProductByWatchingAds();
    VexelButton& BuyButton() const { return *_buyButton; }
    Shared::PackageShopProductId ProductId() const { return _productId; }

    Shared::PackageShopProductId _productId{};
    Label* _productTitleText = nullptr;
    Label* _productDescriptionText = nullptr;
    Image* _productIcon = nullptr;
    VexelButton* _adButtonWidget = nullptr;
    VexelAdButton* _adButton = nullptr;
    VexelButton* _vvipAdButtonWidget = nullptr;
    VexelAdButton* _vvipAdButton = nullptr;
    Label* _vvipAdButtonVVIPText = nullptr;
    Image* _adButtonRedDot = nullptr;
    Label* _adLeftTimeText = nullptr;
    VexelButton* _buyButton = nullptr;
    Image* _buyButtonPriceIcon = nullptr;
    PackageShopProductRedDotSensor* _buyButtonRedDot = nullptr;
    Label* _buyButtonMessage = nullptr;
    Label* _buyButtonPriceText = nullptr;
    VexelButton* _probabilityInformationButton = nullptr;
    const Shared::PackageShopProductStaticData* _productStaticData = nullptr;
    bool _isVVIP = false;
    // From the advert's reward until the server answers: the free box is asked for once.
    bool _isAdRewardRequested = false;

private:
    void InitializeAdButtons();
    void InitializeBuyButton();
    void UpdateAdState(const Shared::UserGameData& data);
    void UpdateKeyState(const Shared::UserGameData& data);
    void RequestBuyPackageShopProduct();
    void ShowShortOfKeys();

    LobbySceneUIRoot& _root;
};

class PackageShopProductGroup final : public Widget {
public:
    explicit PackageShopProductGroup(LobbySceneUIRoot& root);
    void Initialize();
    PackageShopProductButton& NormalSupplyBox() const { return *_normalSupplyBox; }
    PackageShopProductButton& RareSupplyBox() const { return *_rareSupplyBox; }

    PackageShopProductButton* _normalSupplyBox = nullptr;
    PackageShopProductButton* _rareSupplyBox = nullptr;
    Label* _titleText = nullptr;
};

// The time since the last free box of a product, against its period; zero or less once the next is ready.
TimeSpan FreeSupplyBoxTimeLeft(const Shared::UserGameData& data, Shared::PackageShopProductId productId,
                               DateTime utcNow);

}  // namespace Vexel

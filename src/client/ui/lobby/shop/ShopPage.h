// The shop page of the lobby: a scroll of product groups over drifting logo tiles. It sells nothing itself; it sets
// its groups up once per lobby and scrolls to the one another screen names.
#pragma once

#include <array>

#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shop/BulkProductGroups.h"
#include "client/ui/lobby/shop/LevelUpPackages.h"
#include "client/ui/lobby/shop/PackageShopGroups.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

class ResourcePool;

VEXEL_ENUM(ShopContentLockState, Hidden = 0, Locked = 1, Unlocked = 2);
// The groups that other screens scroll the shop page to.
VEXEL_ENUM(ShopPageGroup, LevelUpPackage = 0, RateUpPackage = 1, DailyShop = 2, LegendarySupplyBox = 3,
           SpaceDefenceShopGo = 4, SupplyBox = 5, Gem = 6, Gold = 7);

class ShopPage final : public LobbyPage {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/ShopPage";
    static const Vec2 LOGO_MOVE_VELOCITY;
    // How far below the view's top a group that is scrolled to comes to stand.
    static constexpr float SCROLL_TOP_OFFSET = 500;

    explicit ShopPage(LobbySceneUIRoot& root);
    void Initialize(Shared::UserGameData& data);
    void ScrollTo(ShopPageGroup targetGroup);
    // Puts the top of a widget inside the page's content at the top of the view.
    void ScrollTo(const Widget& target);
    void UpdateLayouts();
    // After a level-up package from the store has been delivered, with the player's updated record.
    void InitializeLevelUpPackageProducts(const std::set<int>& purchasedLevelUpPackageChapterNumbers,
                                          int clearedHighestChapter);
    void ShowLevelUpPackageProducts(bool showContent);
    void SetLockDailyShop(ShopContentLockState lockState);
    void SetLockLegendaryPackageShopProducts(bool lockContent);
    void SetLockRateUpPackageShopProducts(ShopContentLockState lockState);
    const std::vector<DailyShopProductButton*>& GetAllDailyShopProductButtons() const {
        return _dailyShopProducts->Products();
    }
    VexelButton& LegendaryPackageBuy10ButtonTransform() const {
        return _legendaryPackageShopProducts->LegendarySupplyBox().Buy10Button();
    }
    VexelButton& NormalSupplyBoxBuyButtonTransform() const {
        return _packageShopProducts->NormalSupplyBox().BuyButton();
    }
    void Update() override;

    std::array<Image*, 4> _logos{};
    ScrollView* _scroll = nullptr;
    Widget* _contentRect = nullptr;
    LevelUpPackageIAPProductGroup* _levelUpPackageProducts = nullptr;
    PackageShopProductGroup* _packageShopProducts = nullptr;
    RateUpPackageShopBulkProductGroup* _rateUpPackageShopProducts = nullptr;
    PackageShopBulkProductGroup* _legendaryPackageShopProducts = nullptr;
    SpaceDefenceShopGoGroup* _spaceDefenceShopGoGroup = nullptr;
    DailyShopProductGroup* _dailyShopProducts = nullptr;
    GemIAPProductGroup* _gemIAPProducts = nullptr;
    GoldProductGroup* _goldProducts = nullptr;

private:
    Widget& GroupOf(ShopPageGroup group) const;

    LobbySceneUIRoot& _root;
};

// The navigation bar's badge of the shop: a supply box the player holds a key for, or a free daily product.
RedDotStatus CheckShopNavigationRedDotStatus(const LobbySceneUIRoot& root, Shared::UserGameData* data);

void RegisterShopFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel

/*
 * Builds the lobby's shop page, a scrolling column of product groups over slowly drifting logo
 * tiles, and hooks it into the lobby. RegisterShopFeature is the way in: it hands the lobby a
 * factory that creates the page and at once fills it from the player's data, along with a
 * navigation badge, content looks and go-to targets. The content looks later lock, hide or open
 * single groups through the page's setters. A change to a group is followed by a layout rebuild,
 * because the groups share one column and scrolling to a group reads the positions that layout
 * produced.
 */
#include "client/ui/lobby/shop/ShopPage.h"

#include "client/ui/lobby/shop/ConsumableShopPopups.h"
#include "client/ui/lobby/shop/DungeonShop.h"
#include "client/ui/lobby/shop/LimitedTimeIAPProducts.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "client/ui/lobby/shop/Subscriptions.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"

namespace Vexel {

using namespace ScreenKit;

// Normalizing first makes 30 the speed itself, in layout units per second, while 4 and 7 set only
// the direction. This comes to about 14.9 across and 26.1 up. Both parts must stay positive, since
// DriftLogoTiles wraps only tiles that have gone too far in the positive direction.
const Vec2 ShopPage::LOGO_MOVE_VELOCITY = Vec2{4, 7}.Normalized() * 30;

ShopPage::ShopPage(LobbySceneUIRoot& root) : _root(root) {
    StretchOverParent();
    Image& backdrop = Theme::AddBackdrop(*this, "_backgroundImage");
    backdrop.StretchOverParent();
    // The page lies over the main page, whose buttons must not take the taps meant for this one.
    backdrop.BlocksPointer = true;
    Widget& logos = AddChild<Widget>("_logos");
    logos.PinTo(Anchor::Center, {0, 0});
    // The tiles are far larger than the content column, so they must not catch pointer input.
    logos.ReceivesInput = false;
    const Sprite* logo = ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/ShopPages/Sprites/Logo");
    for (std::size_t i = 0; i < _logos.size(); ++i) {
        _logos[i] = &AddImage(logos, "_logo" + std::to_string(i), {.Size = {1400, 2600}, .Input = false});
        _logos[i]->SetSprite(logo);
        // With the pivot in the tile's corner, the positions set by PlaceLogoTiles make the four
        // tiles meet at the centre anchor.
        _logos[i]->SetPivot({0, 0});
    }
    _scroll = &AddChild<ScrollView>("_scroll");
    // Below the user info and the wallet.
    _scroll->StretchOverParent({0, 330, 0, NavigationBarHeight});
    _contentRect = &_scroll->Content();
    _contentRect->SetChildLayout({.Kind = LayoutKind::Column,
                                  .Spacing = 60,
                                  .Padding = Insets(0, 40),
                                  .Horizontal = Align::Center,
                                  .Vertical = Align::Start});
    _contentRect->SetWidth(1080);
    // The column stacks its children, so the order of these calls is the order of the groups on
    // the page.
    _levelUpPackageProducts = &_contentRect->AddChild<LevelUpPackageIAPProductGroup>("_levelUpPackageProducts");
    _packageShopProducts = &_contentRect->AddChild<PackageShopProductGroup>("_packageShopProducts", root);
    _rateUpPackageShopProducts =
        &_contentRect->AddChild<RateUpPackageShopBulkProductGroup>("_rateUpPackageShopProducts", root);
    _legendaryPackageShopProducts =
        &_contentRect->AddChild<PackageShopBulkProductGroup>("_legendaryPackageShopProducts", root);
    _spaceDefenceShopGoGroup = &_contentRect->AddChild<SpaceDefenceShopGoGroup>("_spaceDefenceShopGoGroup", root);
    _dailyShopProducts = &_contentRect->AddChild<DailyShopProductGroup>("_dailyShopProducts", root);
    _gemIAPProducts = &_contentRect->AddChild<GemIAPProductGroup>("_gemIAPProducts");
    _goldProducts = &_contentRect->AddChild<GoldProductGroup>("_goldProducts", root);
}

// The data is taken as mutable because the daily shop and gold groups take their status parts by
// non-const reference. The closing layout pass has to come after every group has been filled, as
// their contents decide how much room they take.
void ShopPage::Initialize(Shared::UserGameData& data) {
    PlaceLogoTiles(_logos);
    InitializeLevelUpPackageProducts(data.PurchasedLevelUpPackageChapterNumbers, data.ClearedHighestChapter);
    _packageShopProducts->Initialize();
    _rateUpPackageShopProducts->Initialize(data.PackageFailureStatuses, data.ClearedHighestChapter);
    _legendaryPackageShopProducts->Initialize(data.PackageFailureStatuses);
    _spaceDefenceShopGoGroup->Initialize();
    _dailyShopProducts->Initialize(data.DailyShopStatusData);
    _gemIAPProducts->Initialize(data.BonusReceivedGemIAPProducts);
    _goldProducts->Initialize(data.GoldShopStatusData, data.ClearedHighestChapter);
    UpdateLayouts();
}

void ShopPage::Update() {
    LobbyPage::Update();
    // Scaling by the frame's delta keeps the drift at the same speed at any frame rate.
    DriftLogoTiles(_logos, LOGO_MOVE_VELOCITY, GameTime::Delta());
}

// Each corner is counted in whole tile sizes. For tiles of 1400 by 2600, X becomes 0 or -1400 and
// Y becomes 0 or -2600, so neighbours touch without a gap. The tiles need their size before this
// runs.
void PlaceLogoTiles(const std::array<Image*, 4>& logos) {
    const std::array<Vec2, 4> corners = {Vec2{0, 0}, Vec2{-1, 0}, Vec2{-1, -1}, Vec2{0, -1}};
    for (std::size_t i = 0; i < logos.size(); ++i) {
        const Vec2 size = logos[i]->Size();
        logos[i]->SetAnchoredPosition({corners[i].X * size.X, corners[i].Y * size.Y});
    }
}

// Moves each tile on its own, with no state beyond its position. The mosaic is two tiles long on
// each axis, so stepping back by two sizes puts a tile exactly one size behind its neighbour and
// the pattern stays unbroken.
void DriftLogoTiles(const std::array<Image*, 4>& logos, Vec2 velocity, float deltaTime) {
    for (Image* logo : logos) {
        const Vec2 size = logo->Size();
        Vec2 at = logo->AnchoredPosition() + velocity * deltaTime;
        // For a width of 1400 the limit is 1260: a tile reaching 1270 goes to -1530, while its
        // neighbour stands at -130, one width ahead. One step back is enough as long as a frame
        // moves the tile by much less than its size.
        if (at.X > 0.9f * size.X)
            at.X -= 2 * size.X;
        if (at.Y > 0.95f * size.Y)
            at.Y -= 2 * size.Y;
        logo->SetAnchoredPosition(at);
    }
}

void ShopPage::UpdateLayouts() {
    _contentRect->RebuildLayout();
}

// Also serves as its own refresh. The callback given to the group runs this method again with the
// player data as it is at that moment, not with the arguments of the first call, so a package
// bought since then is taken into account.
void ShopPage::InitializeLevelUpPackageProducts(const std::set<int>& purchasedLevelUpPackageChapterNumbers,
                                                int clearedHighestChapter) {
    _levelUpPackageProducts->Initialize(purchasedLevelUpPackageChapterNumbers, clearedHighestChapter, [this] {
        const Shared::UserGameData& data = _root.PlayerData();
        InitializeLevelUpPackageProducts(data.PurchasedLevelUpPackageChapterNumbers, data.ClearedHighestChapter);
    });
    UpdateLayouts();
}

void ShopPage::ShowLevelUpPackageProducts(bool showContent) {
    _levelUpPackageProducts->Show(showContent);
    UpdateLayouts();
}

// Returns the group whether or not it is currently shown. A new ShopPageGroup value needs a case
// here, otherwise scrolling to it throws.
Widget& ShopPage::GroupOf(ShopPageGroup group) const {
    switch (group) {
        case ShopPageGroup::LevelUpPackage: return *_levelUpPackageProducts;
        case ShopPageGroup::SupplyBox: return *_packageShopProducts;
        case ShopPageGroup::RateUpPackage: return *_rateUpPackageShopProducts;
        case ShopPageGroup::LegendarySupplyBox: return *_legendaryPackageShopProducts;
        case ShopPageGroup::SpaceDefenceShopGo: return *_spaceDefenceShopGoGroup;
        case ShopPageGroup::DailyShop: return *_dailyShopProducts;
        case ShopPageGroup::Gem: return *_gemIAPProducts;
        case ShopPageGroup::Gold: return *_goldProducts;
        default: throw NotImplementedException(Format("상점 페이지 그룹 {0}이 구현되지 않았습니다.", group));
    }
}

void ShopPage::ScrollTo(ShopPageGroup targetGroup) {
    UpdateLayouts();
    ScrollTo(GroupOf(targetGroup));
}

// The target may sit at any depth below the scrolled content. The layout is rebuilt first, since
// positions left from before a group changed would scroll to the wrong place.
void ShopPage::ScrollTo(const Widget& target) {
    UpdateLayouts();
    // The target's top, summed up to the content from local positions.
    const Rect own = target.LocalRect();
    // Y grows upwards here, so the top edge is the rectangle's Y plus its height.
    Vec2 top{0, own.Y + own.Height};
    // Each step turns the point from a node's own space into its parent's by scaling and then
    // shifting; rotation is not considered. The walk stops before the content itself, whose
    // position moves with scrolling.
    for (const Node* node = &target; node && node != _contentRect; node = node->Parent())
        top = node->LocalPosition() + top * node->LocalScale();
    // Going down the content makes Y negative, hence the sign change. A target at -1200 whose
    // rectangle runs from -200 to 200 has its top at -1000, giving 1000 less SCROLL_TOP_OFFSET,
    // which leaves that much space above the target.
    _scroll->SetOffset(-top.Y - SCROLL_TOP_OFFSET);
}

// The daily shop has no locked look: Locked hides the group just as Hidden does.
void ShopPage::SetLockDailyShop(ShopContentLockState lockState) {
    switch (lockState) {
        case ShopContentLockState::Hidden:
        case ShopContentLockState::Locked: _dailyShopProducts->SetActive(false); break;
        case ShopContentLockState::Unlocked: _dailyShopProducts->SetActive(true); break;
        default: throw NotImplementedException(Format("{0} 구현 안 됨.", lockState));
    }
    UpdateLayouts();
}

void ShopPage::SetLockLegendaryPackageShopProducts(bool lockContent) {
    if (lockContent)
        _legendaryPackageShopProducts->LockLegendaryPackages();
    else
        _legendaryPackageShopProducts->UnlockLegendaryPackages();
    UpdateLayouts();
}

// Unlike the daily shop, the rate-up group tells Locked from Hidden, so the caller has to choose
// between them.
void ShopPage::SetLockRateUpPackageShopProducts(ShopContentLockState lockState) {
    switch (lockState) {
        case ShopContentLockState::Unlocked: _rateUpPackageShopProducts->UnlockRateUpPackages(); break;
        case ShopContentLockState::Locked: _rateUpPackageShopProducts->LockRateUpPackages(); break;
        case ShopContentLockState::Hidden: _rateUpPackageShopProducts->HideRateUpPackages(); break;
        default: throw NotImplementedException(Format("{0} 구현 안 됨", lockState));
    }
    UpdateLayouts();
}

// Returns the first status found, not the strongest, so the order of the checks decides which one
// shows. The data is mutable because the daily shop's check refills the chances in it. Null data,
// a lobby still being set up or a locked shop gives None.
RedDotStatus CheckShopNavigationRedDotStatus(const LobbySceneUIRoot& root, Shared::UserGameData* data) {
    using Shared::ContentType;
    using Shared::PackageShopProductId;
    if (!data || !root.IsCompleteInitialize() || !root.Locker().IsUnlocked(ContentType::Shop))
        return RedDotStatus::None;
    // A supply box the player holds a key for, then, once the daily shop is open, a product of it for free.
    for (const auto product : {PackageShopProductId::NormalSupplyBox, PackageShopProductId::RareSupplyBox,
                               PackageShopProductId::LegendarySupplyBox})
        if (const RedDotStatus status = PackageShopProductRedDotSensor::Check(product, false, data);
            status != RedDotStatus::None)
            return status;
    if (!root.Locker().IsUnlocked(ContentType::DailyShop))
        return RedDotStatus::None;
    // Slots are numbered from 1, so the maximum itself is included.
    for (int slot = 1; slot <= Shared::GameConstants::DAILY_SHOP_MAX_SLOTS; ++slot)
        if (const RedDotStatus status = DailyShopProductRedDotSensor::Check(slot, data); status != RedDotStatus::None)
            return status;
    return RedDotStatus::None;
}

namespace {

// Invokes the navigation button's click, so the page opens the same way as by a tap, and only then
// scrolls. Without a button the scroll is still tried; without a shop page nothing scrolls.
void GoToShopGroup(LobbySceneUIRoot& root, ShopPageGroup group) {
    if (VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::ShopPage))
        button->onClick().Invoke();
    if (auto* page = dynamic_cast<ShopPage*>(root.PageOf(LobbyPageType::ShopPage)))
        page->ScrollTo(group);
}

// Null when the lobby has no shop page, or holds a page of another type in its place; the content
// looks then leave the page alone.
ShopPage* ShopPageOf(LobbySceneUIRoot& root) {
    return dynamic_cast<ShopPage*>(root.PageOf(LobbyPageType::ShopPage));
}

// The shop's contents that open with the player's progress: the shop itself, the daily shop, the level-up packages,
// the legendary box and the rate-ups.
void RegisterShopContentLooks(LobbyFeatures& features) {
    // The shop's own lock shows on its navigation button, so this look works without the page; the
    // looks after it change groups inside the page.
    features.RegisterContentLook(
        Shared::ContentType::Shop,
        [](LobbySceneUIRoot& root, bool unlocked) {
            if (VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::ShopPage))
                ShowNavigationLock(*button, !unlocked);
        },
        {.Picture = "Lobbys/UIs/NavigationBar/Shop_Icon", .Target = [](LobbySceneUIRoot& root) -> Widget* {
             return root.NavigationBar().IconTargetOf(LobbyPageType::ShopPage);
         }});
    features.RegisterContentLook(Shared::ContentType::DailyShop, [](LobbySceneUIRoot& root, bool unlocked) {
        if (ShopPage* page = ShopPageOf(root))
            page->SetLockDailyShop(unlocked ? ShopContentLockState::Unlocked : ShopContentLockState::Hidden);
    });
    features.RegisterContentLook(Shared::ContentType::ShopLevelUpPackage, [](LobbySceneUIRoot& root, bool unlocked) {
        if (ShopPage* page = ShopPageOf(root))
            page->ShowLevelUpPackageProducts(unlocked);
    });
    features.RegisterContentLook(Shared::ContentType::ShopLegendaryPackage, [](LobbySceneUIRoot& root, bool unlocked) {
        if (ShopPage* page = ShopPageOf(root))
            page->SetLockLegendaryPackageShopProducts(!unlocked);
    });
    features.RegisterContentLook(Shared::ContentType::ShopRateUpPackage, [](LobbySceneUIRoot& root, bool unlocked) {
        ShopPage* page = ShopPageOf(root);
        if (!page)
            return;
        if (unlocked) {
            page->SetLockRateUpPackageShopProducts(ShopContentLockState::Unlocked);
            return;
        }
        // Shown locked once only the chapter is missing, hidden while the account level is too low as well.
        const auto* row = Shared::StaticDataRepository::Instance().ContentLocks().ContentLockStaticDatas().Find(
            Shared::ContentType::ShopRateUpPackage);
        // A missing row counts as the level not being met, so the group stays hidden. If the row
        // asks for level 10, a player at level 10 who is still locked out sees the group locked,
        // and one at level 9 does not see it.
        const bool levelMet = row && root.PlayerData().AccountLevel >= row->OpenConditionAccountLevel;
        page->SetLockRateUpPackageShopProducts(levelMet ? ShopContentLockState::Locked : ShopContentLockState::Hidden);
    });
}

}  // namespace

void RegisterShopFeature(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<PackageResultPopup>(PackageResultPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<StaminaShopPopup>(StaminaShopPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<RocketFuelShopPopup>(RocketFuelShopPopup::TEMPLATE_PATH);
    RegisterLevelUpPackages(pool);
    RegisterDungeonShop(features, pool);
    // The page is filled before it is handed over, so the lobby never receives one with empty
    // groups.
    features.RegisterPage(LobbyPageType::ShopPage, [](LobbySceneUIRoot& root, Widget& parent) -> LobbyPage& {
        auto& page = parent.AddChild<ShopPage>("_shopPage", root);
        page.Initialize(root.MutablePlayerData());
        return page;
    });
    features.RegisterNavigationBadge(LobbyPageType::ShopPage, [](LobbySceneUIRoot& root) {
        // The cached data may be null, which the check answers with None.
        return CheckShopNavigationRedDotStatus(root, GameClient::CachedPlayerData());
    });
    RegisterShopContentLooks(features);
    RegisterSubscriptions(features, pool);
    RegisterLimitedTimeIAPProducts(features, pool);
    RegisterPreviewPopups(pool);
    // Gems and gold are groups of the page, so these targets open it and scroll; stamina and
    // rocket fuel have popups of their own and leave the current page as it is.
    features.RegisterGoToContent(GoToContentType::GemShop,
                                 [](LobbySceneUIRoot& root) { GoToShopGroup(root, ShopPageGroup::Gem); });
    features.RegisterGoToContent(GoToContentType::StaminaShop,
                                 [](LobbySceneUIRoot& root) { AddStaminaShopPopup(root); });
    features.RegisterGoToContent(GoToContentType::RocketFuelShop,
                                 [](LobbySceneUIRoot& root) { AddRocketFuelShopPopup(root); });
    features.RegisterGoToContent(GoToContentType::GoldShop,
                                 [](LobbySceneUIRoot& root) { GoToShopGroup(root, ShopPageGroup::Gold); });
}

}  // namespace Vexel

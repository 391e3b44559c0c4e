/*
 * Registers a set of named previews of the shop's screens, each of which opens a page or popup in
 * a given scene with made-up player data. The helpers build on each other: one writes the player's
 * record, the next hands it to a lobby, and the last adds the page or popup and finishes its
 * opening tweens. Registering opens nothing; a screen is built when its function is called, and
 * times are counted from the clock at that moment. Because a preview is looked at as a still,
 * animations are pushed to their end or to a chosen moment instead of being waited for.
 */
#include "client/ui/lobby/shop/ShopScreenPreviews.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "client/ui/lobby/shop/BulkProductGroups.h"
#include "client/ui/lobby/shop/ConfirmEnterLaboratoryPopup.h"
#include "client/ui/lobby/shop/ConsumableShopPopups.h"
#include "client/ui/lobby/shop/DungeonShop.h"
#include "client/ui/lobby/shop/LimitedTimeIAPProducts.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "client/ui/lobby/shop/Subscriptions.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"

namespace Vexel {
namespace {

// Four chapters in, today's first daily chances taken, the small gold bought once and one gem bonus received.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 9;
    data.Gold = 18250;
    data.FreeGem = 120;
    data.PaidGem = 40;
    data.ClearedHighestChapter = 4;
    data.PackageFailureStatuses.push_back(
        {.ProductId = Shared::PackageShopProductId::LegendarySupplyBox, .EpicEquipmentFailureCount = 12});
    const DateTime now = UIServices::Current().UtcNow();
    // The refill comes before the chances are set, so that it cannot overwrite them. Key 1 is then
    // left with one chance and key 3 with none.
    data.DailyShopStatusData.CheckAndRefillChances(now);
    data.DailyShopStatusData.LeftChances.Set(1, 1);
    data.DailyShopStatusData.LeftChances.Set(3, 0);
    // The purchase count is stamped with the present time, so that it belongs to today and not to
    // whatever date the record starts with.
    data.GoldShopStatusData.UpdatedAt = now;
    data.GoldShopStatusData.ProductPurchaseCounts.Set(Shared::GoldShopProductId::SmallGold, 1);
    data.BonusReceivedGemIAPProducts = {Shared::GemIAPProductId::gem_80};
    data.PackageBoxKeys.Set(Shared::PackageBoxKey::NormalSupplyBox, 7);
    // The free normal box taken an hour ago, the rare one ready.
    data.ShopFreeSupplyBoxReceivedAt = now - TimeSpan::FromHours(1);
    return data;
}

// The common ground of the previews that need nothing special of the player: the sample player's
// lobby, already turned to the shop page, so that popups open over it. Previews that need another
// record build their own root instead.
LobbySceneUIRoot& OpenShopRoot(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    root.ChangeToPage(LobbyPageType::ShopPage);
    return root;
}

// VIP for three more days, so that it may be extended; no VVIP. The subscription's content is open. Signed in, as the
// subscription badges read the player's data from the game client.
LobbySceneUIRoot& OpenSubscriberRoot(Scene& scene) {
    Shared::UserGameData data = SamplePlayer();
    const DateTime now = UIServices::Current().UtcNow();
    // 74 hours are three days and two hours. The extension bubble shows whole days as long as more
    // than THREE_DAYS are left, so it reads 3 days here and not a running clock.
    data.Subscriptions.Set(Shared::SubscriptionId::Monthly_Gem_VIP, {.Id = Shared::SubscriptionId::Monthly_Gem_VIP,
                                                                     .EndAt = now + TimeSpan::FromHours(74),
                                                                     .RewardReceivedAt = now});
    return SignedInPreviewLobby(scene, data);
}

// The level-up packages, which the content locker has just opened, stand where their slide in ends.
ShopPage& OpenShopPage(Scene& scene) {
    // The cast is not checked at run time, so the lobby must hold a ShopPage under this page type.
    auto& page = static_cast<ShopPage&>(*OpenShopRoot(scene).PageOf(LobbyPageType::ShopPage));
    Tweens::Complete(*page._levelUpPackageProducts->_productsBackground, true);
    return page;
}

// A ten-pack's worth: Zavod again (now C with 5 chips), a new Alpha, a kit at B, two pieces and three shoe chips.
PackageResultPopup& OpenPackageResult(Scene& scene) {
    using namespace Shared;
    SlotAmounts chips;
    chips.GetOrAdd(EquipmentSlot::Shoes) = 3;
    // The order of these lists is not the order of the reveal. The previews at the end of this
    // file count the promoted hero as item 1, the new hero as 2, the kit as 3 and a piece of
    // equipment as 4, so adding a hero or a kit here shifts the numbers that they pass.
    PackageResultPopup* popup = AddShopPackageResultPopUp(
        OpenShopRoot(scene), Localize("SHOP_PRODUCT_LEGENDARYSUPPLYBOX"), true,
        {{.EquipmentId = EquipmentId::TimeRulerArmor, .Grade = Grade::S},
         {.EquipmentId = EquipmentId::PredatorArmor, .Grade = Grade::C}},
        {{.HeroType = HeroType::Zavod, .Grade = Grade::C, .PromotionPoint = 5, .Level = 12},
         {.HeroType = HeroType::Alpha, .Grade = Grade::D}},
        {{.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::B, .PromotionPoint = 30}}, std::move(chips));
    Tweens::Complete(*popup, true);
    return *popup;
}

// The reveal as it stands once its clip has played, the next button shown.
void ShowRevealAtItsEnd(PackageResultPopup& popup, int item) {
    // Items count from one, since each call opens one more: 3 makes three calls and ends on the
    // third item, while 0 would open none.
    for (int i = 0; i < item; ++i)
        popup.OpenNextItem();
    AcquireAnimationDisplay& display = *popup._characterDisplayer;
    // The clip is moved 2.5 seconds on by hand, as no frames pass in between. The display learns
    // of it in its own Update, which is therefore called here directly, and before the promotion
    // sequence is looked at.
    display._effectSkeletal->GetRig().Advance(2.5f);
    display.Update();
    display.Update();
    // The sequence is put at FillSeconds instead of being completed, so whatever it holds after
    // that moment stays unplayed. An item with no active sequence is left as the updates above
    // have put it.
    if (display.PromotionSequence().IsActive())
        display.PromotionSequence().Goto(AcquireAnimationDisplay::FillSeconds);
}

// Two offers on sale, the first ending in a little over five hours; the player could buy either.
LobbySceneUIRoot& OpenOfferRoot(Scene& scene) {
    using Shared::LimitedTimeIAPProductId;
    Shared::UserGameData data = SamplePlayer();
    data.FreeGem = 2000;
    const DateTime now = UIServices::Current().UtcNow();
    // 18,727 seconds are 5 hours, 12 minutes and 7 seconds; 50 hours are two days and two hours.
    // So one offer ends within the day and the other does not. Each status repeats its key as the
    // target product.
    for (const auto& [id, left] : {std::pair{LimitedTimeIAPProductId::AlphaPowerUp, TimeSpan::FromSeconds(18'727)},
                                   std::pair{LimitedTimeIAPProductId::WeekendTimeRulerArmor, TimeSpan::FromHours(50)}})
        data.LimitedTimeIAPProductStatusesData.Set(
            id, {.TargetLimitedTimeIAPProduct = id, .EndOfSaleAt = now + left, .HasPurchased = false});
    return SignedInPreviewLobby(scene, data);
}

// A box's notable prizes, opened on its first item, then with the card at `card` pressed.
PreviewPopup& OpenBoxPreview(Scene& scene, Shared::PackageBoxId id, std::size_t card) {
    const auto& box = Shared::StaticDataRepository::Instance().PackageBoxes().Get(id);
    PreviewPopup* popup = AddPreviewPopup(OpenShopRoot(scene), box.HeroesToDisplayPreview,
                                          box.EquipmentsToDisplayPreview, box.DisguiseKitsToDisplayPreview);
    Tweens::Complete(*popup, true);
    // The press goes through the card's own click handlers, so the popup changes its selection as
    // it would for a player. The index counts from zero and must lie within the cards that the
    // box's three preview lists produce.
    popup->_previewItemCrads.at(card)->_button->onClick().Invoke();
    return *popup;
}

// Seven energy cores and a watch, the watch ticket's free chance taken, the dungeon starter offer on sale.
DungeonShopPopup& OpenDungeonShop(Scene& scene) {
    using namespace Shared;
    UserGameData data = SamplePlayer();
    data.EnergyCore = 7;
    const DateTime now = UIServices::Current().UtcNow();
    data.Equipments.Set(EquipmentInstanceId::CreateNew(),
                        {.EquipmentId = EquipmentId::LaserDroneWatch, .Grade = Grade::B, .Level = 3});
    data.DailyShopStatusData.LeftChancesOnWatchSlots.Set(7, 1);
    // 51.5 hours are two days, three hours and a half, so the offer is still on sale whenever the
    // preview is opened.
    data.LimitedTimeIAPProductStatusesData.Set(
        LimitedTimeIAPProductId::DungeonStarterPackage,
        {.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DungeonStarterPackage,
         .EndOfSaleAt = now + TimeSpan::FromHours(51.5),
         .HasPurchased = false});
    LobbySceneUIRoot& root = PreviewLobby(scene, data);
    // The popup is given the lobby's own record and not the local one, which ends with this
    // function while the popup stays open.
    DungeonShopPopup* popup = AddDungeonShopPopup(root, root.PlayerData().DailyShopStatusData);
    Tweens::Complete(*popup, true);
    // The creator once it has come in and idles.
    popup->_watchCreatorGroup->_skeletonGraphic->GetRig().Advance(1.0f);
    return *popup;
}

}  // namespace

// Each screen is registered under its template's path; a suffix after a slash marks another state
// of the same template. The functions are kept and called later, so those made in loops capture
// their loop variable by value.
void RegisterShopScreenPreviews(ScreenPreviews& previews) {
    previews.Register(DungeonShopPopup::TEMPLATE_PATH, [](Scene& scene) { OpenDungeonShop(scene); });
    previews.Register(std::string(DungeonShopPopup::TEMPLATE_PATH) + "/WatchShop", [](Scene& scene) {
        DungeonShopPopup& popup = OpenDungeonShop(scene);
        // The furthest offset depends on how tall the content is, and the popup has only just been
        // filled. The layout is rebuilt first, as MaxOffset would otherwise be read from stale
        // sizes and the scroll could stop short of the watch shop.
        popup._scroll->Content().RebuildLayout();
        popup._scroll->SetOffset(popup._scroll->MaxOffset());
    });
    previews.Register(ShopPage::TEMPLATE_PATH, [](Scene& scene) { OpenShopPage(scene); });
    // TEMPLATE_PATH is a plain C string, so it is wrapped in a std::string before the suffix is
    // joined on; two C strings cannot be added.
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/SupplyBox",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::SupplyBox); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/RateUp",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::RateUpPackage); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/LevelUp",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::LevelUpPackage); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/LaboratoryRateUp", [](Scene& scene) {
        ShopPage& page = OpenShopPage(scene);
        // Stops at the first rate-up product that has a laboratory button and scrolls to that
        // product itself, not to its whole group. If no product has one, the page stays where it
        // opened.
        for (const PackageShopBulkProductButton* product : page._rateUpPackageShopProducts->_products)
            if (product->_enterLaboratoryButton)
                return page.ScrollTo(*product);
    });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/SpaceDefence",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::SpaceDefenceShopGo); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/Legendary",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::LegendarySupplyBox); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/Gem",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::Gem); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/Gold",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::Gold); });
    previews.Register(StaminaShopPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = OpenShopRoot(scene);
        AddStaminaShopPopup(root);
        // The popup is fetched back from the root by its kind, so this must follow the call that
        // adds it.
        Tweens::Complete(*root.OpenPopupOfKind<StaminaShopPopup>(StaminaShopPopup::Kind), true);
    });
    previews.Register(RocketFuelShopPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = OpenShopRoot(scene);
        AddRocketFuelShopPopup(root);
        Tweens::Complete(*root.OpenPopupOfKind<RocketFuelShopPopup>(RocketFuelShopPopup::Kind), true);
    });
    previews.Register(MonthlySubscriptionProductPopup::TEMPLATE_PATH, [](Scene& scene) {
        // The content is locked for a preview's player, so the popup is opened past its gate.
        LobbySceneUIRoot& root = OpenSubscriberRoot(scene);
        auto& popup = root.CreateAndAddPopup<MonthlySubscriptionProductPopup>(
            MonthlySubscriptionProductPopup::TEMPLATE_PATH, false, true, true);
        // The close requester does nothing, so pressing the close button leaves the preview open.
        popup.Initialize([](bool) {}, true);
        Tweens::Complete(popup, true);
        // The bubble starts at scale zero and grows by a sequence of its own, so it would be
        // missing from the picture if that were not finished too. VVIP's bubble needs no such
        // step: the player has no VVIP, so it is hidden.
        Tweens::Complete(*popup._vip.Extension, true);
    });
    previews.Register(SubscriptionDailyRewardPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = OpenSubscriberRoot(scene);
        // The subscriptions to show are named here directly; VVIP is among them although the
        // player's record holds only VIP.
        DisplaySubscriptionRewardDisplayerPopup(
            root, {Shared::SubscriptionId::Monthly_Gem_VIP, Shared::SubscriptionId::Monthly_Gem_VVIP},
            {"Subscription_Monthly_Gem_VIP_Daily", "Subscription_Monthly_Gem_VVIP_Daily"});
        Tweens::Complete(*root.OpenPopupOfKind<SubscriptionDailyRewardPopup>(SubscriptionDailyRewardPopup::Kind), true);
    });
    previews.Register(std::string(LimitedTimeIAPProductButton::TEMPLATE_PATH) + "/MainPage",
                      [](Scene& scene) { OpenOfferRoot(scene).ChangeToMainLobbyPage(); });
    // Each product has a popup template of its own, so one preview is registered for each enum
    // value. The sale status is made up on the spot, which lets products open that the player's
    // record does not list.
    for (const Shared::LimitedTimeIAPProductId id : EnumValues<Shared::LimitedTimeIAPProductId>())
        previews.Register(LimitedTimeIAPProductPopup::TemplatePathOf(id), [id](Scene& scene) {
            LobbySceneUIRoot& root = OpenOfferRoot(scene);
            const DateTime end = UIServices::Current().UtcNow() + TimeSpan::FromSeconds(18'727);
            LimitedTimeIAPProductPopup* popup = AddLimitedTimeIAPProductPopup(
                root, {.TargetLimitedTimeIAPProduct = id, .EndOfSaleAt = end, .HasPurchased = false});
            Tweens::Complete(*popup, true);
            // A still of the weekend piece once it has grown in; its bobbing would not show on a picture.
            if (auto* weekend = dynamic_cast<SpecialEquipmentWeekendPackagePopup*>(popup)) {
                // Killing the tween leaves the card at whatever scale it had reached, so the scale
                // is then set by hand.
                Tweens::Kill(*weekend->_equipmentCard);
                weekend->_equipmentCard->SetLocalScale(1);
            }
        });
    const std::string preview = PreviewPopup::TEMPLATE_PATH;
    using Shared::PackageBoxId;
    previews.Register(preview, [](Scene& scene) { OpenBoxPreview(scene, PackageBoxId::NormalSupplyBox, 1); });
    // Cards count from zero, so 12 is the thirteenth. The box's preview lists must hold at least
    // that many entries together, which matters when its static data is shortened.
    previews.Register(preview + "/Equipment",
                      [](Scene& scene) { OpenBoxPreview(scene, PackageBoxId::LegendarySupplyBox, 12); });
    previews.Register(preview + "/Kit",
                      [](Scene& scene) { OpenBoxPreview(scene, PackageBoxId::LimitedDisguiseKitRandomBox, 2); });
    // A preview's player is signed in nowhere, so the day's entries read as spent.
    const std::string laboratory = ConfirmEnterLaboratoryPopup::TEMPLATE_PATH;
    for (const bool kit : {false, true})
        previews.Register(kit ? laboratory + "/Kit" : laboratory, [kit](Scene& scene) {
            // The hero is passed ahead of the kit and the last two lists are empty. The kit
            // variant relies on this: it presses the last card to get the kit.
            ConfirmEnterLaboratoryPopup* popup = AddConfirmEnterLaboratoryPopup(
                OpenShopRoot(scene), {Shared::HeroType::Ziduv}, {Shared::DisguiseKitId::Ziduv_Dancer}, {}, {});
            Tweens::Complete(*popup, true);
            if (kit)
                popup->_previewItemCards.back()->_button->onClick().Invoke();
        });
    // The single-item panel, with a hero met for the first time and with a piece of equipment.
    const std::string opening = "Lobbys/UIs/ShopPages/PackageOpeningDisplayer";
    for (const bool equipment : {false, true})
        previews.Register(equipment ? opening + "/Equipment" : opening, [equipment](Scene& scene) {
            using namespace Shared;
            // The panel is added straight to the lobby's root and not through a popup function, so
            // it is placed by hand.
            auto& displayer = OpenShopRoot(scene).AddChild<PackageOpeningDisplayer>("_packageOpeningDisplayer");
            displayer.PinTo(Anchor::Center, {0, 0});
            const HeroData alpha{.HeroType = HeroType::Alpha, .Grade = Grade::D};
            if (equipment)
                displayer.InitializeWithEquipment(
                    StaticDataRepository::Instance().Equipments().Get(EquipmentId::TimeRulerArmor), Grade::S);
            else
                displayer.InitializeWithCharacter(alpha, alpha);
        });
    const std::string result = PackageResultPopup::TEMPLATE_PATH;
    previews.Register(result, [](Scene& scene) { OpenPackageResult(scene); });
    // The number is how many items are opened; it has to match the order in which the popup
    // reveals the sample ten-pack.
    previews.Register(result + "/PromotedHero", [](Scene& scene) { ShowRevealAtItsEnd(OpenPackageResult(scene), 1); });
    previews.Register(result + "/NewHero", [](Scene& scene) { ShowRevealAtItsEnd(OpenPackageResult(scene), 2); });
    previews.Register(result + "/PromotedKit", [](Scene& scene) { ShowRevealAtItsEnd(OpenPackageResult(scene), 3); });
    previews.Register(result + "/Equipment", [](Scene& scene) { ShowRevealAtItsEnd(OpenPackageResult(scene), 4); });
    previews.Register(result + "/Total", [](Scene& scene) {
        PackageResultPopup& popup = OpenPackageResult(scene);
        // Goes straight to the summary without opening the items one by one.
        popup.ShowTotalResult();
        Tweens::Complete(*popup._totalResultDisplayer, true);
        // The cards are finished one by one after the panel that holds them, so that none is
        // caught part way through its own tween.
        for (const auto& card : popup._totalResultDisplayer->_resultItemGroup->Children())
            Tweens::Complete(*card, true);
    });
}

}  // namespace Vexel

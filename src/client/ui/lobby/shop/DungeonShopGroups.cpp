
/*
 * Runs the shop's watch creator, daily watch tiles and subscription panel, and registers the shop
 * popup with the lobby. Constructors lay the widgets out once; Initialize fills them from player
 * and static data and may run again, so it clears old button actions first. A tap locks its
 * button, then goes to the game server or the store, and the answer returns through a handle that
 * tells whether the widget still exists. After a success the tiles and the subscription call the
 * refresh callback they were given, while the creator plays its animation and initialises itself
 * again.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "client/ui/lobby/shop/DungeonShop.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::DailyShopProductAvailability;

namespace {

// The creator's cost and the tiles' prices share this icon.
constexpr const char* ENERGY_CORE_ICON_PATH = "Commons/Icon/EnergyCoreIcon.png";
constexpr const char* GEM_ICON_PATH = "Commons/Icon/Gem_BackupIcon.png";

// The card is built from a resource template rather than added as a child, so it has to be
// parented by hand before it is placed.
RewardItemCard& AddRewardCard(Widget& parent, const Placement& placement) {
    auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    card.SetParent(&parent, Keep::Local);
    Place(card, placement);
    return card;
}

// The subscription serves watch owners only.
bool HasWatch(const Shared::UserGameData* data) {
    // Without player data the answer is no, which keeps the subscription hidden.
    if (!data)
        return false;
    const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
    // An owned equipment whose id has no static data row is passed over; the row is tested before
    // its slot is read.
    for (const auto& [id, equipment] : data->Equipments)
        if (const auto* row = equipments.Find(equipment.EquipmentId); row && row->Slot == Shared::EquipmentSlot::Watch)
            return true;
    return false;
}

// The message is a localisation key, not finished text. Nothing is shown when the node is not
// under a lobby root.
void ShowShortOf(const Node& from, const char* message) {
    if (LobbySceneUIRoot* root = LobbyRootOf(from))
        root->AddCommonMessagePopup(Localize("UI_FAILED"), Localize(message), Localize("UI_OK"), {});
}

}  // namespace

RedDotStatus CreateWatchButtonRedDotSensor::Check() {
    return CheckCreateWatchButtonRedDotStatus(LobbyPlayerData(*this));
}

void WatchDailyShopProductRedDotSensor::Initialize(const Shared::WatchDailyShopProductStaticData& product) {
    // Set before InitializeBase, so that a check made from there already finds the product.
    _product = &product;
    InitializeBase();
}

RedDotStatus WatchDailyShopProductRedDotSensor::Check() {
    return _product ? CheckWatchDailyShopProductRedDotStatus(LobbyPlayerData(*this), *_product) : RedDotStatus::None;
}

// The watch creator

WatchCreatorGroup::WatchCreatorGroup() {
    SetSize({940, 520});
    Image& panel = AddImage(*this, "_panel", {.Input = false});
    // The panel is the first child and takes no input, so it lies behind the rest and leaves taps
    // to the button.
    panel.StretchOverParent();
    panel.SetShape(Theme::CardShape(Theme::Colors::Secondary));
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(),
                          {.Size = {880, 80}, .Pin = {Anchor::Top, {0, -16}}, .Input = false});
    _skeletonGraphic = &Place(AddChild<RigView>("_skeletonGraphic", RIG_PATH),
                              {.Size = {300, 260}, .Pin = {Anchor::Center, {0, 20}}, .Input = false});
    _createButton =
        &Place(PrimaryButton(*this, "_createButton"), {.Size = {420, 130}, .Pin = {Anchor::Bottom, {0, 24}}});
    _createButtonText = _createButton->ButtonText();
    // The caption moves to the top of the button because the cost row takes the bottom.
    _createButtonText->PinTo(Anchor::Top, {0, -10});
    _createButtonText->SetSize({400, 60});
    Widget& cost = Place(Theme::AddRow(*_createButton, "_cost"), {.Pin = {Anchor::Bottom, {0, 12}}, .Input = false});
    Image& core = AddImage(cost, "_costIcon", {.Size = {48, 48}, .Input = false});
    core.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(ENERGY_CORE_ICON_PATH));
    _costText = &AddText(cost, "_costText", "", NumberText().OnOneLine(), {.Size = {120, 52}});
    // A child of the button, so the dot keeps to its corner wherever the button is placed.
    _redDotSensor = &_createButton->AddChild<CreateWatchButtonRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

// Also run by the group itself after each creation, so each step here must bear repeating: actions
// are cleared before they are added and the animation listener is assigned, not appended.
void WatchCreatorGroup::Initialize(std::function<void()> refresh) {
    _refresh = std::move(refresh);
    // Drops a callback left from an earlier animation, so that it cannot fire for a later one.
    _onCompleted = {};
    _costText->SetPlainText(std::to_string(Shared::GameConstants::WATCH_CREATOR_ENERGYCORE_COST));
    _redDotSensor->Initialize();
    _createButton->SetInteractable(true);
    _titleText->SetText(Localize("UI_DUNGEON_CONVERTER_NAME"));
    _createButtonText->SetText(Localize("UI_DUNGEON_CONVERTER_CRAFT_BUTTON"));
    // Without the clearing, each further Initialize would add one more RequestCreateWatch to the
    // same tap.
    _createButton->onClick().Clear();
    _createButton->onClick().Add([this] { RequestCreateWatch(); });
    _skeletonGraphic->GetRig().OnComplete = [this](TrackEntry& entry) { OnWatchCreatorTrackCompleted(entry); };
    // Has the last word on the button: the unlocking above stands only if the balance covers the
    // cost.
    CheckEnergyCoreAndActivateButton();
    PlayAppearAnimation();
}

void WatchCreatorGroup::CheckEnergyCoreAndActivateButton() {
    const Shared::UserGameData* data = LobbyPlayerData(*this);
    // Absent player data reads as an empty balance, which leaves the button locked.
    const std::int64_t cores = data ? data->EnergyCore : 0;
    _createButton->SetInteractable(cores >= Shared::GameConstants::WATCH_CREATOR_ENERGYCORE_COST);
}

void WatchCreatorGroup::PlayAppearAnimation() {
    Rig& rig = _skeletonGraphic->GetRig();
    // SetAnimation replaces what track 0 was playing, and the looping "idle" is queued to follow
    // once "appear" has ended.
    rig.SetAnimation(0, "appear", false);
    rig.AddAnimation(0, "idle", true);
}

void WatchCreatorGroup::RequestCreateWatch() {
    // Locked from the tap until the answer, and after a success until the creation has been shown.
    if (!_createButton->Interactable())
        return;
    // This lock is what the test above reads, so a second tap before the answer returns at once.
    _createButton->SetInteractable(false);
    Shared::CreateWatchRequest request;
    // The popup may be closed before the answer comes, so the callback holds a handle instead of a
    // bare pointer and tests it before use.
    auto onCompleted = [handle = Handle<WatchCreatorGroup>(this)](Shared::CreateWatchResponse& response) {
        using Code = Shared::CreateWatchResultCode;
        if (handle) {
            // With the group alive, OnCreated handles each result code; the switch below serves
            // only an answer that finds no group.
            handle->OnCreated(response);
            return;
        }
        // Without the creator only what it would show is lost: a stale session or a restart still happens.
        switch (response.ResultCode) {
            case Code::Success:
                // The watches were gained even though nobody sees the animation, so the gain is
                // logged here too. The player data comes from the game client because there is no
                // widget left to find it from.
                AnalyticsClient::LogGainEquipments(
                    response.AcquiredEquipments.value_or(std::vector<Shared::EquipmentData>{}),
                    MoneyChangeReason::BuyPackageShopProduct, MoneyChangeCategory::Content,
                    GameClient::Instance().CS().UserGameData());
                return;
            // A short balance calls only for a message, and there is no screen left to put it on.
            case Code::InsufficientEnergyCore: return;
            case Code::InvalidSessionInfo: ReactToInvalidSession("CreateWatchResultCode"); return;
            default: ReactToSystemError("CreateWatchResponse", EnumName(response.ResultCode)); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void WatchCreatorGroup::OnCreated(Shared::CreateWatchResponse& response) {
    using Code = Shared::CreateWatchResultCode;
    // Unlocked before the result is examined, so that each failure below returns with a button
    // that can be tapped again. A success locks it once more further down.
    _createButton->SetInteractable(true);
    switch (response.ResultCode) {
        case Code::Success: break;
        case Code::InsufficientEnergyCore: ShowShortOf(*this, "UI_SHORT_ON_ENERGYCORE"); return;
        case Code::InvalidSessionInfo: ReactToInvalidSession("CreateWatchResultCode"); return;
        default: ReactToSystemError("CreateWatchResponse", EnumName(response.ResultCode)); return;
    }
    // The response's lists are optional; an absent one counts as empty here and in the loops
    // below.
    const auto equipments = response.AcquiredEquipments.value_or(std::vector<Shared::EquipmentData>{});
    AnalyticsClient::LogGainEquipments(equipments, MoneyChangeReason::BuyPackageShopProduct,
                                       MoneyChangeCategory::Content, LobbyPlayerData(*this));
    // One list gathers watches, heroes and disguise kits, each entry with a count of 1. Two
    // watches and one hero, for example, give three entries, in that order.
    std::vector<Shared::RewardItemData> rewards;
    for (const auto& equipment : equipments)
        rewards.push_back(Shared::RewardItemData::CreateForEquipment(equipment.EquipmentId, equipment.Grade, 1));
    for (const auto& hero : response.AcquiredHeroes.value_or(std::vector<Shared::HeroData>{}))
        rewards.push_back(Shared::RewardItemData::CreateForCharacter(hero.HeroType, hero.Grade, 1));
    for (const auto& kit : response.AcquiredDisguiseKits.value_or(std::vector<Shared::DisguiseKitData>{}))
        rewards.push_back(Shared::RewardItemData::CreateForDisguiseKit(kit.Id, 1));
    // Locked again while the creation is shown; the callback below unlocks it.
    _createButton->SetInteractable(false);
    // The rewards are copied into the callback because it runs after the animation, when the
    // response can no longer be relied on.
    PlayCreateAnimation([this, rewards] {
        _createButton->SetInteractable(true);
        // Reads the balance again and restarts the "appear" animation, so the creator behind the
        // reward popup is ready for the next creation.
        Initialize(_refresh);
        if (LobbySceneUIRoot* root = LobbyRootOf(*this))
            root->AddRewardDisplayerPopup(rewards);
    });
}

void WatchCreatorGroup::PlayCreateAnimation(std::function<void()> onCompleted) {
    // Stored before the animation starts, since OnCompleteCreateAnimation looks here for it.
    _onCompleted = std::move(onCompleted);
    Rig& rig = _skeletonGraphic->GetRig();
    rig.SetAnimation(0, "click", false);
    // The clips follow "click" in this order, with "summon_idle" played twice to lengthen the
    // wait. Renaming or dropping "summon_end" would leave the rewards unshown, as
    // OnWatchCreatorTrackCompleted waits for that name.
    for (const char* clip : {"summon_idle", "summon_idle", "summon_end", "appear"})
        rig.AddAnimation(0, clip, false);
    // Only the last clip loops; a looping clip earlier in the queue would get in the way of those
    // after it.
    rig.AddAnimation(0, "idle", true);
}

void WatchCreatorGroup::OnWatchCreatorTrackCompleted(TrackEntry& entry) {
    // An entry may carry no clip, hence the first test. Completions of "appear", "idle" and the
    // others pass without effect.
    if (entry.Clip && entry.Clip->Name == "summon_end")
        OnCompleteCreateAnimation();
}

void WatchCreatorGroup::OnCompleteCreateAnimation() {
    // The callback is moved out of the field before it runs, because it calls Initialize, which
    // clears that same field. Calling it in place would destroy the function while it is
    // executing.
    if (const std::function<void()> onCompleted = std::exchange(_onCompleted, {}))
        onCompleted();
    // Runs with or without a callback, so the button ends up matching the balance either way.
    CheckEnergyCoreAndActivateButton();
}

// The watch daily shop

WatchDailyShopProduct::WatchDailyShopProduct() {
    SetSize({300, 430});
    // The button covers the whole tile and its own caption is hidden, as the tile draws name, card
    // and price over it.
    _buttonWidget = &SecondaryButton(*this, "_button");
    _buttonWidget->StretchOverParent();
    _buttonWidget->ButtonText()->SetActive(false);
    _button = &_buttonWidget->AddComponent<VexelAdButton>(*_buttonWidget);
    _nameText = &AddText(*this, "_nameText", "", CaptionText().OnOneLine(),
                         {.Size = {280, 50}, .Pin = {Anchor::Top, {0, -16}}, .Input = false});
    _rewardItemCard = &AddRewardCard(*this, {.Pin = {Anchor::Center, {0, 40}}, .Input = false});
    _remainingChancesText = &AddText(*this, "_remainingChancesText", "", CaptionText().OnOneLine(),
                                     {.Size = {280, 44}, .Pin = {Anchor::Bottom, {0, 96}}, .Input = false});
    // The price row, the advert icon, the VVIP text and the sold-out text share this one place at
    // the bottom, so Initialize must show one and hide the others.
    Widget& price = Place(Theme::AddRow(*this, "_price"), {.Pin = {Anchor::Bottom, {0, 24}}, .Input = false});
    _priceIcon = &AddImage(price, "_priceIcon", {.Size = {52, 52}, .Input = false});
    _priceText = &AddText(price, "_priceText", "", NumberText().OnOneLine(), {.Size = {180, 60}});
    _adIcon = &AddText(*this, "_adIcon", "🎬", HeadingText(), {.Size = {80, 64}, .Pin = {Anchor::Bottom, {0, 24}}});
    _vvipIcon = &AddText(*this, "_vvipIcon", "VVIP", HeadingText().OnOneLine().Tinted(Theme::Colors::Gold),
                         {.Size = {200, 64}, .Pin = {Anchor::Bottom, {0, 24}}, .Input = false});
    _soldOutIcon =
        &AddText(*this, "_soldOutIcon", "SOLD OUT", HeadingText().OnOneLine().Tinted(Theme::Colors::Negative),
                 {.Size = {280, 64}, .Pin = {Anchor::Bottom, {0, 24}}, .Input = false});
    _redDotSensor = &AddChild<WatchDailyShopProductRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

int WatchDailyShopProduct::ReadLeftPurchaseChance(Shared::UserGameData* data, int slotNumber) {
    if (!data)
        return 0;
    // The refill writes into the player's data, which is why the pointer is not const. It comes
    // before the read, or a shop left open past midnight would still report the chances spent the
    // day before.
    data->DailyShopStatusData.CheckAndRefillChances(UIServices::Current().UtcNow());
    return data->DailyShopStatusData.GetLeftChanceOnWatchSlot(slotNumber);
}

bool WatchDailyShopProduct::IsFreeForWatchingAdd(Shared::UserGameData* data, int slotNumber) {
    if (!data)
        return false;
    // Refilled here as well, so that the answer does not depend on ReadLeftPurchaseChance having
    // been called first.
    data->DailyShopStatusData.CheckAndRefillChances(UIServices::Current().UtcNow());
    return data->DailyShopStatusData.CheckProductAvailabilityOnWatchSlot(slotNumber) ==
           DailyShopProductAvailability::FreeForWatchingAd;
}

bool WatchDailyShopProduct::HasEnoughCurrency(const Shared::UserGameData* data, std::int64_t energyCorePrice,
                                              std::int64_t gemPrice) {
    // The gem side compares the total gem amount. A price of 0 is met by an empty balance, but
    // absent player data fails even a free product.
    return data && data->EnergyCore >= energyCorePrice && data->GetTotalGemAmount() >= gemPrice;
}

// Settles the tile in the order sold out, free for an advert, priced; the first that fits returns
// or ends the method. Each branch sets the visibility of the icons it may have inherited from an
// earlier call.
void WatchDailyShopProduct::Initialize(const Shared::WatchDailyShopProductStaticData& product,
                                       std::function<void()> refresh) {
    _nameText->SetPlainText(product.Name);
    if (product.RewardItemWrapper)
        _rewardItemCard->InitializeForSingleItemInItemWrapperStaticData(*product.RewardItemWrapper);
    const int left = ReadLeftPurchaseChance(LobbyPlayerData(*this), product.SlotNumber);
    // Shows the chances left against the day's total: with 1 left of 3 the text receives 1 and 3.
    _remainingChancesText->SetText(Localize("UI_REMAINING_PURCHASE_CHANCES", left, product.PurchaseCount));
    _remainingChancesText->SetColor(left >= 1 ? Color::White : UnaffordablePriceColor);
    _redDotSensor->Initialize(product);
    // Done before the branches, so a sold-out tile keeps no action and the other two start without
    // the previous one.
    _button->RemoveAllButtonActions();
    if (left < 1) {
        _soldOutIcon->SetActive(true);
        _priceIcon->SetActive(false);
        _priceText->SetActive(false);
        _adIcon->SetActive(false);
        _vvipIcon->SetActive(false);
        // No action is attached on this path either, so a tap on a sold-out tile buys nothing.
        _button->SetAvailable(false);
        return;
    }
    _soldOutIcon->SetActive(false);
    if (IsFreeForWatchingAdd(LobbyPlayerData(*this), product.SlotNumber)) {
        _priceIcon->SetActive(false);
        _priceText->SetActive(false);
        const Shared::UserGameData* data = LobbyPlayerData(*this);
        // An active VVIP subscription swaps the advert icon for the VVIP text. The button is set
        // up the same way in both cases.
        const bool adsRemoved = data && HasActiveVVIPSubscription(*data, UIServices::Current().UtcNow());
        _adIcon->SetActive(!adsRemoved);
        _vvipIcon->SetActive(adsRemoved);
        _button->SetAvailable(true);
        // The purchase is requested from the reward callback, with no confirmation popup. The
        // handle is tested because the tile may be gone when the advert ends.
        _button->InitializeAdsButton(
            AdContent::WatchDailyShopFreeWatchTicket,
            [this, &product, refresh, handle = Handle<WatchDailyShopProduct>(this)](const std::string&) {
                if (handle)
                    RequestBuyWatchDailyShopProduct(product, refresh);
            },
            {}, {});
        return;
    }
    _adIcon->SetActive(false);
    _vvipIcon->SetActive(false);
    _priceIcon->SetActive(true);
    _priceText->SetActive(true);
    // The price depends on the chances left, so two purchases on one day may cost different
    // amounts.
    const auto [energyCores, gems] = product.GetPrices(left);
    // Cores take precedence: prices of 3 cores and 10 gems show 3 with the core icon. Gems are
    // shown only when the core price is below 1, and with neither the text says free.
    if (energyCores >= 1) {
        _priceIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(ENERGY_CORE_ICON_PATH));
        _priceText->SetPlainText(std::to_string(energyCores));
    } else if (gems >= 1) {
        _priceIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(GEM_ICON_PATH));
        _priceText->SetPlainText(std::to_string(gems));
    } else {
        _priceIcon->SetActive(false);
        _priceText->SetText(Localize("UI_SHOP_DAILYSHOP_FREE"));
    }
    // The colour is only a hint. The button stays available to a player who is short, and the
    // server's answer has the final say on the balance.
    _priceText->SetColor(HasEnoughCurrency(LobbyPlayerData(*this), energyCores, gems) ? Color::White
                                                                                      : UnaffordablePriceColor);
    _button->SetAvailable(true);
    // Capturing this suffices here, since the action sits on the tile's own button.
    _button->InitializeNormalButton([this, &product, refresh] { AddConfirmPurchasePopup(product, refresh); });
}

void WatchDailyShopProduct::AddConfirmPurchasePopup(const Shared::WatchDailyShopProductStaticData& product,
                                                    std::function<void()> refresh) {
    LobbySceneUIRoot* root = LobbyRootOf(*this);
    if (!root)
        return;
    std::string name, description;
    // The texts are looked up by the item type of the card, which Initialize has filled. Without
    // an entry, name and description stay empty and the popup still opens.
    if (const auto* brief = Shared::StaticDataRepository::Instance().BriefPopupData().FindBriefPopupStaticData(
            _rewardItemCard->GetItemType())) {
        name = brief->itemName;
        description = brief->itemDescription;
    }
    // Prices are computed again at the tap, because the chances may have been refilled since
    // Initialize and the price goes with them.
    const auto [energyCores, gems] =
        product.GetPrices(ReadLeftPurchaseChance(LobbyPlayerData(*this), product.SlotNumber));
    // The same precedence as on the tile: anything without a core price is confirmed in gems,
    // including a free product at 0.
    const bool byEnergyCore = energyCores >= 1;
    // Taken out as a pointer so that the card callback below depends on the static data alone, not
    // on this tile.
    const Shared::ItemWrapperStaticData* items = product.RewardItemWrapper;
    root->AddConfirmPurchasePopup(
        name, description, byEnergyCore ? energyCores : gems,
        byEnergyCore ? ConfirmPurchasePopup::CurrencyType::EnergyCore : ConfirmPurchasePopup::CurrencyType::Gem,
        [items](RewardItemCard& card) {
            if (items)
                card.InitializeForSingleItemInItemWrapperStaticData(*items);
        },
        [&product, refresh, handle = Handle<WatchDailyShopProduct>(this)] {
            if (handle)
                handle->RequestBuyWatchDailyShopProduct(product, refresh);
        });
}

void WatchDailyShopProduct::RequestBuyWatchDailyShopProduct(const Shared::WatchDailyShopProductStaticData& product,
                                                            std::function<void()> refresh) {
    // One request at a time: a second tap, or a second advert reward, would buy twice.
    if (!_buttonWidget->IsEnabled())
        return;
    // The disabled flag is the lock tested above. It is separate from SetAvailable, which
    // Initialize uses for the sold-out state.
    _buttonWidget->SetEnabled(false);
    Shared::BuyWatchDailyShopProductRequest request;
    // The request names both the slot and the product, as both come from the same row.
    request.WatchSlotNumber = product.SlotNumber;
    request.WatchDailyShopProductId = product.Id;
    auto onCompleted =
        [refresh, handle = Handle<WatchDailyShopProduct>(this)](Shared::BuyWatchDailyShopProductResponse& response) {
            using Code = Shared::BuyWatchDailyShopProductResultCode;
            // Released ahead of the switch, so that no result can leave the tile locked.
            if (handle)
                handle->_buttonWidget->SetEnabled(true);
            switch (response.ResultCode) {
                case Code::Success:
                    // Items are displayed only with the tile alive, a lobby root above it and a
                    // wrapper in the response.
                    if (LobbySceneUIRoot* root = handle ? LobbyRootOf(*handle) : nullptr;
                        root && response.AcquiredItemWrapper)
                        root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                    // The refresh belongs to the shop that holds the tile, so it is skipped once
                    // the tile is gone. It sets the tile's next price or its sold-out state.
                    if (handle && refresh)
                        refresh();
                    return;
                case Code::SystemError: ReactToSystemError("BuyWatchDailyShopProductRequest"); return;
                // The balance ran short between the tap and the answer: said plainly, and the shop goes on.
                case Code::InsufficientEnergyCore:
                    if (handle)
                        ShowShortOf(*handle, "UI_SHORT_ON_ENERGYCORE");
                    return;
                case Code::InsufficientGem:
                    if (handle)
                        ShowShortOf(*handle, "UI_SHORT_ON_GEM");
                    return;
                // Every code not named above is treated as a lost session, so a new result code
                // needs its own case to be handled otherwise.
                default: ReactToInvalidSession("BuyWatchDailyShopProductRequest"); return;
            }
        };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

WatchDailyShopGroup::WatchDailyShopGroup() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(), {.Size = {940, 80}});
    Widget& grid = AddChild<Widget>("_products");
    grid.SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 18, .Columns = 3});
    // Slots count from 1 in the static data, and the tiles are added in that order so that
    // Initialize can find the slot from the index.
    for (int slot = 1; slot <= Shared::GameConstants::DAILY_SHOP_MAX_WATCH_SLOTS; ++slot)
        _products.push_back(&grid.AddChild<WatchDailyShopProduct>("_slot" + std::to_string(slot)));
}

void WatchDailyShopGroup::Initialize(std::function<void()> refresh) {
    _titleText->SetText(Localize("UI_DUNGEON_SPECIAL_SHOP_NAME"));
    const auto& shops = Shared::StaticDataRepository::Instance().Shops();
    // Index 0 asks for slot 1, index 1 for slot 2. A slot without a row is skipped and its tile is
    // left as it was.
    for (std::size_t i = 0; i < _products.size(); ++i)
        if (const auto* row = shops.FindWatchDailyShopProductBySlotNumber(static_cast<int>(i) + 1))
            _products[i]->Initialize(*row, refresh);
}

// The dungeon subscription

DungeonSubscriptionGroup::DungeonSubscriptionGroup() {
    SetSize({940, 420});
    Image& panel = AddImage(*this, "_panel", {.Input = false});
    panel.StretchOverParent();
    panel.SetShape(Theme::CardShape(Theme::Colors::Gold));
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(),
                          {.Size = {880, 70}, .Pin = {Anchor::Top, {0, -14}}, .Input = false});
    _nameText = &AddText(*this, "_nameText", "", BodyText().OnOneLine().Tinted(Theme::Colors::Gold),
                         {.Size = {880, 50}, .Pin = {Anchor::Top, {0, -84}}, .Input = false});
    _rightNowText = &AddText(*this, "_rightNowText", "", CaptionText().OnOneLine(),
                             {.Size = {260, 44}, .Pin = {Anchor::TopLeft, {40, -140}}, .Input = false});
    _rightNowRewardCard = &AddRewardCard(*this, {.Pin = {Anchor::TopLeft, {100, -190}}, .Input = false});
    _dailyText = &AddText(*this, "_dailyText", "", CaptionText().OnOneLine(),
                          {.Size = {260, 44}, .Pin = {Anchor::TopLeft, {320, -140}}, .Input = false});
    _dailyRewardCard = &AddRewardCard(*this, {.Pin = {Anchor::TopLeft, {380, -190}}, .Input = false});
    // The buy button and the subscribed marker further down share the bottom right corner;
    // Initialize shows one of them.
    _buyButton =
        &Place(PrimaryButton(*this, "_buyButton"), {.Size = {300, 140}, .Pin = {Anchor::BottomRight, {-30, 30}}});
    _buyText = _buyButton->ButtonText();
    _buyText->PinTo(Anchor::Top, {0, -10});
    _buyText->SetSize({280, 56});
    // The dash stands until Update receives the store's price.
    _priceText = &AddText(*_buyButton, "_priceText", "-", ButtonText().OnOneLine(),
                          {.Size = {280, 60}, .Pin = {Anchor::Bottom, {0, 14}}, .Input = false});
    _subscribedMarker =
        &Place(Theme::AddColumn(*this, "_subscribedMarker"), {.Pin = {Anchor::BottomRight, {-40, 40}}, .Input = false});
    _subscribedText = &AddText(*_subscribedMarker, "_subscribedText", "",
                               HeadingText().OnOneLine().Tinted(Theme::Colors::Positive), {.Size = {280, 64}});
    _leftDaysText = &AddText(*_subscribedMarker, "_leftDaysText", "", CaptionText().OnOneLine(), {.Size = {280, 44}});
}

void DungeonSubscriptionGroup::Initialize(std::function<void()> refresh) {
    // Tested at each Initialize, so the panel appears on the first refresh after the player has
    // gained a watch. The early return leaves the texts and actions untouched.
    if (!HasWatch(LobbyPlayerData(*this))) {
        SetActive(false);
        return;
    }
    SetActive(true);
    const auto* row = Shared::StaticDataRepository::Instance().SubscriptionRewards().Find(
        Shared::SubscriptionId::DungeonSubscription);
    // A missing row is an error in the static data, not a state of the player, so it throws
    // instead of hiding the panel.
    if (!row)
        throw InvalidStaticDataException("There are no rewards of the dungeon subscription.");
    _titleText->SetText(Localize("UI_DUNGEON_MEMBERSHIP_TITLE"));
    _nameText->SetText(Localize("UI_DUNGEON_MEMBERSHIP_NAME"));
    _rightNowText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_SUBREWARD"));
    // Either reward may be absent from the row; its card is then not filled.
    if (row->SubscriptionReward)
        _rightNowRewardCard->InitializeForSingleItemInItemWrapperStaticData(*row->SubscriptionReward);
    _dailyText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_DAILYREWARD"));
    if (row->DailyReward)
        _dailyRewardCard->InitializeForSingleItemInItemWrapperStaticData(*row->DailyReward);
    _subscribedText->SetText(Localize("UI_SUBSCRIBING"));
    _buyText->SetText(Localize("UI_SUBSCRIBE_NOW"));
    // Locked until Update has a price, so that nothing can be bought while the dash is showing.
    _buyButton->SetInteractable(false);
    _buyButton->onClick().Clear();
    const Shared::UserGameData* data = LobbyPlayerData(*this);
    const DateTime now = UIServices::Current().UtcNow();
    // Null both for absent player data and for a subscription never bought; either way the panel
    // goes on to offer the purchase.
    const auto* status = data ? data->Subscriptions.Find(Shared::SubscriptionId::DungeonSubscription) : nullptr;
    if (status && status->IsActivated(now)) {
        _buyButton->SetActive(false);
        _subscribedMarker->SetActive(true);
        // The added 1 counts the day in progress: when Days() gives 0 the label reads 1, and 6
        // reads as 7.
        _leftDaysText->SetText(Localize("UI_LEFT_DAYS", (status->EndAt - now).Days() + 1));
        // Keeps Update from unlocking the hidden buy button.
        _isPriceTextUpdated = true;
        return;
    }
    _buyButton->SetActive(true);
    _buyButton->onClick().Add([this, refresh] { RequestSubscribeStarCandy(refresh); });
    _subscribedMarker->SetActive(false);
    // Sends Update to fetch the price again, which also lifts the lock set above.
    _isPriceTextUpdated = false;
}

void DungeonSubscriptionGroup::Update() {
    Widget::Update();
    const StoreService& store = StoreService::Instance();
    // Asked on each update, as nothing here is told when the store becomes ready. Once the flag is
    // set the method costs no more than this test.
    if (_isPriceTextUpdated || !store.HasInitialized())
        return;
    const auto* row = Shared::StaticDataRepository::Instance().SubscriptionRewards().Find(
        Shared::SubscriptionId::DungeonSubscription);
    _priceText->SetPlainText(row ? store.GetLocalizedPriceString(row->IAPProductId) : std::string());
    _buyButton->SetInteractable(true);
    _isPriceTextUpdated = true;
}

// Buys the product of the DungeonSubscription row. The enabled flag guards against a second
// purchase, while the interactable flag belongs to the price, so neither undoes the other.
void DungeonSubscriptionGroup::RequestSubscribeStarCandy(std::function<void()> refresh) {
    if (!_buyButton->IsEnabled())
        return;
    const auto* row = Shared::StaticDataRepository::Instance().SubscriptionRewards().Find(
        Shared::SubscriptionId::DungeonSubscription);
    if (!row)
        return;
    // Set only after the row has been found, because the early return above would otherwise leave
    // the button locked for good.
    _buyButton->SetEnabled(false);
    StoreService::Instance().Purchase(row->IAPProductId, [refresh, handle = Handle<DungeonSubscriptionGroup>(this)](
                                                             Shared::DeliverStorePurchaseResultCode result) {
        // With the panel gone there is no button to release and no place for a message.
        if (!handle)
            return;
        if (result == Shared::DeliverStorePurchaseResultCode::Success) {
            handle->_buyButton->SetEnabled(true);
            // The refresh leads back to Initialize, which then finds the subscription active and
            // swaps the button for the marker.
            if (refresh)
                refresh();
            return;
        }
        // Every result other than success ends here: the button is released for another try, the
        // result is logged and the player is told.
        handle->_buyButton->SetEnabled(true);
        Log::I().Error(Format("Failed to purchase IAP Item. SubscriptionId[{0}]. [{1}]",
                              Shared::SubscriptionId::DungeonSubscription, result));
        if (LobbySceneUIRoot* root = LobbyRootOf(*handle))
            root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"), Localize("UI_PURCHASE_FAILURE_MESSAGE"),
                                        Localize("UI_OK"), {});
    });
}

void RegisterDungeonShop(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<DungeonShopPopup>(DungeonShopPopup::TEMPLATE_PATH);
    // The daily shop status is read when the jump is made, not at registration, so the popup opens
    // with the player's current data.
    features.RegisterGoToContent(GoToContentType::DungeonShop, [](LobbySceneUIRoot& root) {
        AddDungeonShopPopup(root, root.PlayerData().DailyShopStatusData);
    });
}

}  // namespace Vexel

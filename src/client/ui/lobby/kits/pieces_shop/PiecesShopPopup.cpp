/*
 * Runs the pieces shop with its two tabs: today's hero pieces and equipment boxes for star
 * candies, and a catalogue of disguise kit promotion points for moon candies. Initialize opens the
 * first tab; the toggle row switches, and each switch fills its tab again from the player data.
 * Entering the moon candy tab on a new day first asks the server for a new catalogue. Item buttons
 * come from a pool and go back before a list is refilled, while Update keeps the balances, the
 * countdown and the subscription price current. The last function decides the red dot without the
 * popup.
 */
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPieceButton.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointButton.h"
#include "client/ui/lobby/kits/pieces_shop/EquipmentBoxButton.h"
#include "client/ui/lobby/kits/pieces_shop/RerollMoonCandyShopPopup.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/protocols/PiecesShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {

// The bound must match the class's declaration; with fewer than 4 entries the rest would be null
// pointers.
const char* const PiecesShopPopup::OpensOverIt[4] = {ConfirmPurchasePopup::TEMPLATE_PATH,
                                                     RewardDisplayerPopup::TEMPLATE_PATH, CommonPopup::TEMPLATE_PATH,
                                                     CharacterPiecePopup::TEMPLATE_PATH};

using namespace ScreenKit;
using Shared::SubscriptionId;

namespace {

// Day changes, the countdown and the subscription's end all use this UTC clock, so they agree on
// when a day turns.
DateTime Now() {
    return UIServices::Current().UtcNow();
}

Label& Balance(Widget& row, const std::string& name, const char* icon) {
    AddImage(row, name + "Icon", {.Size = {56, 56}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
    return AddText(row, name, "", NumberText().Sized(32).OnOneLine(), {.Size = {170, 60}, .Input = false});
}

// Three columns of 300 with two gaps of 16 take 932 of the 960 width. The cell is as large as the
// item buttons make themselves.
ScrollView& ButtonList(Widget& parent, const std::string& name) {
    ScrollView& list = Place(parent.AddChild<ScrollView>(name), {.Size = {960, 900}});
    list.Content().SetChildLayout(
        {.Kind = LayoutKind::Grid, .Spacing = 16, .Horizontal = Align::Center, .Columns = 3, .CellSize = {300, 400}});
    return list;
}

// Puts a pooled button under the list's content.
template <class T>
T& TakeButton(ScrollView& list, const char* templatePath) {
    // The button may come with the contents of an earlier use, so callers run its Initialize right
    // after taking it.
    T& button = ResourcePool::Instance().InstantiateFromResource<T>(templatePath);
    button.SetParent(&list.Content(), Keep::Local);
    // Local values are kept when the parent changes, so a scale left from an earlier use would
    // otherwise carry over.
    button.SetLocalScale(1);
    return button;
}

// The path must be the one the buttons were taken with, since the pool is addressed by it.
// Clearing the list afterwards matters: the buttons belong to the pool again and could be handed
// out elsewhere.
template <class T>
void PutBack(std::vector<T*>& buttons, const char* templatePath) {
    for (T* button : buttons)
        ResourcePool::Instance().PutBackInstance(templatePath, *button);
    buttons.clear();
}

// Null when the static data has no such row; each caller checks before using it.
const Shared::SubscriptionRewardsStaticData* StarCandySubscription() {
    return Shared::StaticDataRepository::Instance().SubscriptionRewards().Find(SubscriptionId::StarCandySubscription);
}

}  // namespace

// Builds both tabs at the same size of 960 by 1460, of which ShowTab shows one. Localized texts
// are left to the methods that fill a tab.
PiecesShopPopup::PiecesShopPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_piecesShopText", "_closeButton", 1040);
    _piecesShopText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _toggleButtons = &Theme::AddRow(frame.Panel, "_toggleButtons");
    _characterPieceShopButton =
        &Place(SecondaryButton(*_toggleButtons, "_characterPieceShopButton"), {.Size = {440, 100}});
    _moonCandyShopButton = &Place(SecondaryButton(*_toggleButtons, "_moonCandyShopButton"), {.Size = {440, 100}});
    _characterPieceShopButton->SetMinSize({});
    _moonCandyShopButton->SetMinSize({});

    _piecesShop = &Place(frame.Panel.AddChild<Widget>("_piecesShop"), {.Size = {960, 1460}});
    _piecesShop->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Horizontal = Align::Center, .Vertical = Align::Start});
    Widget& header = Theme::AddRow(*_piecesShop, "_piecesShopHeader");
    header.EditChildLayout()->Vertical = Align::Center;
    _starCandiesButton = &Place(SecondaryButton(header, "_starCandiesButton"), {.Size = {280, 90}});
    _starCandiesButton->SetMinSize({});
    _starCandiesButton->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 6, .Horizontal = Align::Center, .Vertical = Align::Center});
    _starCandiesText = &Balance(*_starCandiesButton, "_starCandiesText", "Commons/Icon/StarCandyIcon");
    _piecesShopUpdateText = &AddText(header, "_piecesShopUpdateText", "", CaptionText().Tinted(Theme::Colors::TextDim),
                                     {.Size = {420, 80}});
    _leftTimeText = &AddText(header, "_leftTimeText", "", NumberText().Sized(34).OnOneLine(), {.Size = {160, 70}});
    // The heights add up to the tab: 90 for the header, 1016 for the list, 330 for the card and
    // two gaps of 12 make 1460.
    _characterPieceButtonsScrollView = &ButtonList(*_piecesShop, "_characterPieceButtonsScrollView");
    // With the header and the subscription card below, the list fills the tab's height exactly.
    _characterPieceButtonsScrollView->SetHeight(1016);

    _starCandySubscription = &Place(Theme::AddPanel(*_piecesShop, "_starCandySubscription"), {.Size = {940, 330}});
    _starCandySubscription->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 6, .Padding = Insets(20, 16), .Horizontal = Align::Center});
    _starCandySubscriptionText = &AddText(*_starCandySubscription, "_starCandySubscriptionText", "",
                                          HeadingText().OnOneLine(), {.Size = {880, 64}});
    // What the subscription gives at once and every day, each caption beside its count of star candies.
    Widget& rewards = Theme::AddRow(*_starCandySubscription, "_starCandySubscriptionRewards");
    rewards.EditChildLayout()->Spacing = 12;
    rewards.EditChildLayout()->Vertical = Align::Center;
    _rightNowStarCandiesText =
        &AddText(rewards, "_rightNowStarCandiesText", "", CaptionText().OnOneLine(), {.Size = {200, 48}});
    _rightNowStarCandiesAmountText = &AddText(rewards, "_rightNowStarCandiesAmountText", "",
                                              NumberText().Tinted(Theme::Colors::Gem).OnOneLine(), {.Size = {200, 48}});
    _dailyStarCandiesText =
        &AddText(rewards, "_dailyStarCandiesText", "", CaptionText().OnOneLine(), {.Size = {200, 48}});
    _dailyStarCandiesAmountText = &AddText(rewards, "_dailyStarCandiesAmountText", "",
                                           NumberText().Tinted(Theme::Colors::Gem).OnOneLine(), {.Size = {200, 48}});
    _subscribeStarCandyButton =
        &Place(PrimaryButton(*_starCandySubscription, "_subscribeStarCandyButton"), {.Size = {560, 110}});
    _subscribeStarCandyButton->SetMinSize({});
    _subscribeStarCandyButton->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Center});
    // The caption stands in its own label beside the price, so the button's own label stays out of the row.
    _subscribeStarCandyButton->ButtonText()->SetActive(false);
    _subscribeText = &AddText(*_subscribeStarCandyButton, "_subscribeText", "", ButtonText().OnOneLine(),
                              {.Size = {300, 80}, .Input = false});
    _priceText = &AddText(*_subscribeStarCandyButton, "_priceText", "", ButtonText().OnOneLine(),
                          {.Size = {200, 80}, .Input = false});
    // Takes the place of the subscribe button while a subscription runs;
    // InitializeStarCandySubscriptionProduct shows one of the two.
    _subscribing = &Theme::AddRow(*_starCandySubscription, "_subscribing");
    _subscribingText = &AddText(*_subscribing, "_subscribingText", "",
                                HeadingText().Tinted(Theme::Colors::Positive).OnOneLine(), {.Size = {400, 70}});
    _leftDaysText = &AddText(*_subscribing, "_leftDaysText", "", BodyText().OnOneLine(), {.Size = {400, 70}});

    _moonCandyShop = &Place(frame.Panel.AddChild<Widget>("_moonCandyShop"), {.Size = {960, 1460}});
    _moonCandyShop->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Horizontal = Align::Center, .Vertical = Align::Start});
    _moonCandyShopBannerSkeletonGraphic = &Place(
        _moonCandyShop->AddChild<RigView>("_moonCandyShopBannerSkeletonGraphic"), {.Size = {400, 300}, .Input = false});
    _moonCandyShopText =
        &AddText(*_moonCandyShop, "_moonCandyShopText", "", HeadingText().OnOneLine(), {.Size = {900, 64}});
    Widget& moonHeader = Theme::AddRow(*_moonCandyShop, "_moonCandyShopHeader");
    moonHeader.EditChildLayout()->Vertical = Align::Center;
    Widget& moonBalance = Theme::AddRow(moonHeader, "_moonCandies");
    moonBalance.EditChildLayout()->Vertical = Align::Center;
    _moonCandiesText = &Balance(moonBalance, "_moonCandiesText", "Commons/Icon/MoonCandyIcon");
    _moonCandyShopUpdateText = &AddText(moonHeader, "_moonCandyShopUpdateText", "",
                                        CaptionText().Tinted(Theme::Colors::TextDim), {.Size = {300, 80}});
    _moonCandyShopUpdateLeftTimeText = &AddText(moonHeader, "_moonCandyShopUpdateLeftTimeText", "",
                                                NumberText().Sized(34).OnOneLine(), {.Size = {140, 70}});
    _moonCandyShopRerollButton =
        &Place(SecondaryButton(moonHeader, "_moonCandyShopRerollButton", "🔄"), {.Size = {110, 90}});
    _moonCandyShopRerollButton->SetMinSize({});
    _disguiseKitPromotionPointButtonsScrollView =
        &ButtonList(*_moonCandyShop, "_disguiseKitPromotionPointButtonsScrollView");
    // 300 for the banner, 64 for the title, 90 for the header, 840 for the list and three gaps of
    // 12 come to 1330, which fits into the tab's 1460.
    _disguiseKitPromotionPointButtonsScrollView->SetHeight(840);
}

// The subscription appears 3 chapters after the shop's own unlock value: if that is 5, chapter 8
// must be cleared. Without player data or an unlock row it stays hidden.
bool PiecesShopPopup::ShowStarCandySubscriptionProduct(const Shared::UserGameData* data) {
    if (!data)
        return false;
    const auto* row = Shared::StaticDataRepository::Instance().ContentLocks().Get(Shared::ContentType::PiecesShop);
    return row && data->ClearedHighestChapter >= row->OpenConditionValue + 3;
}

// Time to the next UTC midnight, without seconds: at 21:35:00 it gives "02:25", and half a minute
// later "02:24".
std::string PiecesShopPopup::LeftTimeText(DateTime utcNow) {
    const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    return Format("{0:D2}:{1:D2}", left.Hours(), left.Minutes());
}

// The toggle row is settled first, as it depends on the kits owned. The popup then opens on the
// hero pieces, the tab that needs no kit.
void PiecesShopPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    CheckAndActivateToggleButtons();
    ActivateCharacterPieceShop();
}

// Without a kit beyond the default one the toggle row is hidden, and with it the way to the moon
// candy tab. This runs again after a gem reroll, so the handlers are cleared before they are
// added; otherwise one tap would act twice.
void PiecesShopPopup::CheckAndActivateToggleButtons() {
    const Shared::UserGameData& data = KitRequests::PlayerData(*this);
    const bool hasKit = Shared::DisguiseExtension::GetDisguiseKitCountWithoutDefault(data.DisguiseKits) > 0;
    _toggleButtons->SetActive(hasKit);
    if (!hasKit)
        return;
    _characterPieceShopButton->ButtonText()->SetText(Localize("UI_PIECES_SHOP_TITLE"));
    _characterPieceShopButton->onClick().Clear();
    _characterPieceShopButton->onClick().Add([this] { ActivateCharacterPieceShop(); });
    _moonCandyShopButton->ButtonText()->SetText(Localize("UI_MOON_CANDY_SHOP_TITLE"));
    _moonCandyShopButton->onClick().Clear();
    _moonCandyShopButton->onClick().Add([this] { CheckAndActivateMoonCandyShop(); });
}

// Only switches which tab is visible and which button is lit; the Activate methods fill the tab
// right after it.
void PiecesShopPopup::ShowTab(bool characterPieces) {
    // The open tab takes no taps but stands lit, so it reads as the one chosen rather than as one switched off.
    for (auto [button, isShown] :
         {std::pair{_characterPieceShopButton, characterPieces}, std::pair{_moonCandyShopButton, !characterPieces}}) {
        button->SetInteractable(!isShown, false);
        button->SetShape(isShown ? PrimaryButtonShape() : SecondaryButtonShape());
    }
    _piecesShop->SetActive(characterPieces);
    _moonCandyShop->SetActive(!characterPieces);
}

void PiecesShopPopup::ActivateCharacterPieceShop() {
    ShowTab(true);
    InitializePiecesShop();
}

void PiecesShopPopup::InitializePiecesShop() {
    // Mutable, because the day check below may reset the purchase counts in the player data
    // itself.
    Shared::UserGameData& data = KitRequests::MutablePlayerData(*this);
    _starCandiesText->SetText(Shared::NumericText::ToShortNumericText(data.StarCandy));
    _piecesShopText->SetText(Localize("UI_PIECES_SHOP_TITLE"));
    _piecesShopUpdateText->SetText(Localize("UI_PIECES_SHOP_UPDATE"));
    _starCandiesButton->onClick().Clear();
    _starCandiesButton->onClick().Add([] { KitRequests::GoToDailyShop(); });
    // Must run before the buttons are filled: they read the purchase counts from this status, and
    // yesterday's counts would make items look bought up.
    data.PiecesShopStatusData.CheckAndClearPiecesShopStatus(Now());
    InitializeStarCandySubscriptionProduct();

    const auto& repository = Shared::StaticDataRepository::Instance();
    // Both kinds of button share one scroll view, so both are taken out before either is filled;
    // the boxes are added first, ahead of the heroes.
    PutBack(_equipmentBoxButtons, EquipmentBoxButton::TEMPLATE_PATH);
    PutBack(_characterPieceButtons, CharacterPieceButton::TEMPLATE_PATH);
    const Shared::UserInventory inventory(data);
    // Counts the heroes at or above the highest implemented grade. The boxes appear when the count
    // reaches the required number; with 3 required, 2 heroes show none and 3 show one button per
    // box type.
    const auto atTop = std::ranges::count_if(data.Heroes, [](const auto& entry) {
        return entry.second.Grade >= Shared::GameConstants::IMPLEMENTED_MAX_GRADE;
    });
    if (atTop >= Shared::PiecesShopStaticDataRepository::RequiredUniqueGradeHeroesCountForPurchaseEquipmentBox())
        for (const auto type : EnumValues<Shared::PiecesShopEquipmentBoxType>()) {
            auto& button =
                TakeButton<EquipmentBoxButton>(*_characterPieceButtonsScrollView, EquipmentBoxButton::TEMPLATE_PATH);
            button.Initialize(type, data.PiecesShopStatusData.PurchasedEquipmentBoxes.GetOr(type));
            _equipmentBoxButtons.push_back(&button);
        }
    // Every hero of the day gets a button, owned or not, as nothing is filtered here.
    for (const HeroType hero : repository.PiecesShop().GetTodayPiecesShopHeroes(Now())) {
        auto& button =
            TakeButton<CharacterPieceButton>(*_characterPieceButtonsScrollView, CharacterPieceButton::TEMPLATE_PATH);
        button.Initialize(data.PiecesShopStatusData, inventory, hero);
        _characterPieceButtons.push_back(&button);
    }
    UpdateLeftTimeText(Now());
}

// Puts the card in one of three states: hidden, subscribed with the days left, or for sale.
// _isPriceTextUpdated tells Update whether the store price is still to be fetched, so it is false
// just in the last state.
void PiecesShopPopup::InitializeStarCandySubscriptionProduct() {
    const Shared::UserGameData* data = &KitRequests::PlayerData(*this);
    const Shared::SubscriptionRewardsStaticData* row = StarCandySubscription();
    if (!ShowStarCandySubscriptionProduct(data) || !row) {
        _starCandySubscription->SetActive(false);
        _isPriceTextUpdated = true;
        return;
    }
    _starCandySubscription->SetActive(true);
    _starCandySubscriptionText->SetText(Localize("UI_STAR_CANDY_SUBSCRIPTION"));
    // The dash is shown until the store reports its price. The button is switched off below for
    // the same time, so nobody buys before the price is on it.
    _priceText->SetText("-");
    _subscribeText->SetText(Localize("UI_SUBSCRIBE_NOW"));
    _subscribingText->SetText(Localize("UI_SUBSCRIBING"));
    _rightNowStarCandiesText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_SUBREWARD"));
    _rightNowStarCandiesAmountText->SetPlainText(
        std::to_string(row->SubscriptionReward ? row->SubscriptionReward->StarCandies : 0));
    _dailyStarCandiesText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_DAILYREWARD"));
    _dailyStarCandiesAmountText->SetPlainText(std::to_string(row->DailyReward ? row->DailyReward->StarCandies : 0));
    _subscribeStarCandyButton->SetInteractable(false);
    _subscribeStarCandyButton->onClick().Clear();
    const Shared::SubscriptionStatusData* status = data->Subscriptions.Find(SubscriptionId::StarCandySubscription);
    if (status && Now() < status->EndAt) {
        _subscribing->SetActive(true);
        _subscribeStarCandyButton->SetActive(false);
        // A started day counts as a whole one: 30 hours are 1.25 days, cut to 1, plus 1 shows 2,
        // and the last 5 hours show 1.
        _leftDaysText->SetText(
            Localize("UI_LEFT_DAYS", static_cast<int>((status->EndAt - Now()).TotalHours() / 24) + 1));
        _isPriceTextUpdated = true;
        return;
    }
    _subscribing->SetActive(false);
    _subscribeStarCandyButton->SetActive(true);
    _subscribeStarCandyButton->onClick().Add([this] { RequestSubscribeStarCandy(); });
    _isPriceTextUpdated = false;
}

void PiecesShopPopup::RequestSubscribeStarCandy() {
    const Shared::SubscriptionRewardsStaticData* row = StarCandySubscription();
    if (!row)
        return;
    // Off until the store answers, so a second tap cannot start another purchase.
    _subscribeStarCandyButton->SetInteractable(false);
    StoreService::Instance().Purchase(
        row->IAPProductId, [handle = Handle<PiecesShopPopup>(this)](Shared::DeliverStorePurchaseResultCode result) {
            // Null when the popup was closed during the purchase. The failure message below
            // appears all the same.
            PiecesShopPopup* popup = handle.Get();
            if (result == Shared::DeliverStorePurchaseResultCode::Success) {
                if (popup)
                    popup->InitializeStarCandySubscriptionProduct();
                return;
            }
            if (popup)
                popup->_subscribeStarCandyButton->SetInteractable(true);
            Log::I().Error(Format("Failed to purchase IAP Item. SubscriptionId[{0}]. [{1}]",
                                  SubscriptionId::StarCandySubscription, result));
            ShowCommonMessage(Localize("UI_PURCHASE_FAILURE_TITLE"), Localize("UI_PURCHASE_FAILURE_MESSAGE"),
                              Localize("UI_OK"));
        });
}

// A new day needs a new catalogue before the tab is shown. The request opens the tab only after a
// successful answer, so until then the tab that was open stays visible.
void PiecesShopPopup::CheckAndActivateMoonCandyShop() {
    const Shared::UserGameData& data = KitRequests::PlayerData(*this);
    if (!data.MoonCandyShopStatusData.IsAbleToDayChangeReroll(Now())) {
        ActivateMoonCandyShop();
        return;
    }
    // Capturing this is enough here: the callback runs only after the request's handle has found
    // the popup alive.
    RequestRerollMoonCandyShopCatalogue(Shared::MoonCandyShopRerollReason::DayChanged,
                                        [this] { ActivateMoonCandyShop(); });
}

void PiecesShopPopup::ActivateMoonCandyShop() {
    ShowTab(false);
    InitializeMoonCandyShop(KitRequests::PlayerData(*this).MoonCandyShopStatusData);
}

// Takes the status as a parameter, since a reroll answer brings its own catalogue, while the
// balance and the kits come from the player data.
void PiecesShopPopup::InitializeMoonCandyShop(const Shared::MoonCandyShopStatusData& status) {
    const Shared::UserGameData& data = KitRequests::PlayerData(*this);
    _moonCandiesText->SetText(Shared::NumericText::ToShortNumericText(data.MoonCandy));
    _moonCandyShopText->SetText(Localize("UI_MOON_CANDY_SHOP_TITLE"));
    _moonCandyShopUpdateText->SetText(Localize("UI_MOON_CANDY_SHOP_UPDATE"));
    _moonCandyShopRerollButton->onClick().Clear();
    _moonCandyShopRerollButton->onClick().Add([this] { RerollByGem(); });
    PutBack(_disguiseKitPromotionPointButtons, DisguiseKitPromotionPointButton::TEMPLATE_PATH);
    // One button per kit in the catalogue. Find gives null for a kit the player lacks, which the
    // button takes as not owned.
    for (const auto& [kit, limit] : status.MaxPurchases) {
        auto& button = TakeButton<DisguiseKitPromotionPointButton>(*_disguiseKitPromotionPointButtonsScrollView,
                                                                   DisguiseKitPromotionPointButton::TEMPLATE_PATH);
        button.Initialize(status, data.DisguiseKits.Find(kit), kit, limit);
        _disguiseKitPromotionPointButtons.push_back(&button);
    }
    // Comes after the loop, as the banner is picked from the buttons just made.
    SetBannerAnimation();
    UpdateLeftTimeText(Now());
}

// An empty catalogue leaves the banner as it was.
void PiecesShopPopup::SetBannerAnimation() {
    if (_disguiseKitPromotionPointButtons.empty())
        return;
    // Drawn from the clock, which the game injects, so that a run on one seed shows the same banner.
    Random random(static_cast<std::uint64_t>(Now().Ticks()));
    // Needs at least one button, which the check at the top ensures; with 4 buttons the pick lies
    // between 0 and 3.
    const std::size_t pick = random.Index(_disguiseKitPromotionPointButtons.size());
    const Shared::DisguiseKitId kit = _disguiseKitPromotionPointButtons[pick]->DisguiseKitId();
    _moonCandyShopBannerSkeletonGraphic->Load(
        Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKitImagePath(kit).LD_AnimationPath);
    // The loop's position is taken from the game time, so filling the tab again does not put the
    // animation back to its start.
    _moonCandyShopBannerSkeletonGraphic->Play("illust_idle", true).TrackTime = GameTime::Now();
}

// Checks the daily chances first and only then opens the confirmation; the reroll itself starts
// from that popup's callback.
void PiecesShopPopup::RerollByGem() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data) {
        Log::I().Error("UserGameData is null");
        return;
    }
    const Shared::MoonCandyShopStatusData& status = data->MoonCandyShopStatusData;
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root)
        return;
    if (status.DailyGemRerollCount == Shared::GameConstants::MOON_CANDY_SHOP_MAX_DAILY_GEM_REROLL_COUNT) {
        root->DisplayContentLockedToastMessage(Localize("UI_MOON_CANDY_SHOP_SHORT_ON_REROLL_CHANCE"), 0);
        return;
    }
    BasePopup::CloseRequester close;
    // Passes on the chances left and the next cost: with a limit of 5 and 2 used, 3 remain. The
    // callback holds a handle, as the shop may be gone when the player confirms.
    if (auto* popup = root->AddPopupOfKind<RerollMoonCandyShopPopup>(RerollMoonCandyShopPopup::Kind, close))
        popup->Initialize(
            close, true, Localize("UI_MOON_CANDY_SHOP_REROLL_TITLE"), Localize("UI_MOON_CANDY_SHOP_REROLL_DESCRIPTION"),
            Shared::GameConstants::MOON_CANDY_SHOP_MAX_DAILY_GEM_REROLL_COUNT - status.DailyGemRerollCount,
            status.GetNextGemRerollCost(), [handle = Handle<PiecesShopPopup>(this)] {
                // The inner callback can hold the plain pointer, since
                // RequestRerollMoonCandyShopCatalogue calls it only while the popup exists.
                if (PiecesShopPopup* shop = handle.Get())
                    shop->RequestRerollMoonCandyShopCatalogue(Shared::MoonCandyShopRerollReason::Gem,
                                                              [shop] { shop->CheckAndActivateToggleButtons(); });
            });
}

// Asks the server for a new catalogue, for gems or because the day changed, and shows it.
// onComplete runs only on success, with the popup alive and a status in the answer; callers put
// there what must wait for the new catalogue.
void PiecesShopPopup::RequestRerollMoonCandyShopCatalogue(Shared::MoonCandyShopRerollReason reason,
                                                          std::function<void()> onComplete) {
    // Blocks a second reroll while this one is under way; the success branch opens the button
    // again.
    _moonCandyShopRerollButton->SetInteractable(false);
    Shared::RerollMoonCandyShopCatalogueRequest request;
    request.Reason = reason;
    const std::string name = reason == Shared::MoonCandyShopRerollReason::Gem
                                 ? "RequestRerollMoonCandyShopCatalogueByGem"
                                 : "RequestRerollMoonCandyShopCatalogueByDayChanged";
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<PiecesShopPopup>(this), name,
         onComplete = std::move(onComplete)](Shared::RerollMoonCandyShopCatalogueResponse& response) {
            using Code = Shared::RerollMoonCandyShopCatalogueResultCode;
            switch (response.ResultCode) {
                case Code::Success:
                    if (PiecesShopPopup* popup = handle.Get(); popup && response.MoonCandyShopStatus) {
                        // The list is filled from the answer before onComplete, which for a day
                        // change shows the tab.
                        popup->InitializeMoonCandyShop(*response.MoonCandyShopStatus);
                        popup->_moonCandyShopRerollButton->SetInteractable(true);
                        onComplete();
                    }
                    break;
                case Code::InvalidSession: ReactToInvalidSession(name); break;
                case Code::SystemError: ReactToSystemError(name); break;
                default: KitRequests::WarnAndHandleAbusingUser(name, response.ResultCode); break;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Both labels get the same text, so the countdown is right on whichever tab is shown next.
void PiecesShopPopup::UpdateLeftTimeText(DateTime utcNow) {
    const std::string left = LeftTimeText(utcNow);
    _leftTimeText->SetText(left);
    _moonCandyShopUpdateLeftTimeText->SetText(left);
}

// Refreshes the balances from the player data, so a purchase made in a popup above shows here
// without a refill of the lists.
void PiecesShopPopup::Update() {
    BasePopup::Update();
    UpdateLeftTimeText(Now());
    const Shared::UserGameData& data = KitRequests::PlayerData(*this);
    _starCandiesText->SetText(Shared::NumericText::ToShortNumericText(data.StarCandy));
    _moonCandiesText->SetText(Shared::NumericText::ToShortNumericText(data.MoonCandy));
    // The store may get ready after the popup opens. Until then each call returns here, and once
    // the price has been dealt with the flag ends the work.
    if (_isPriceTextUpdated || !StoreService::Instance().HasInitialized())
        return;
    if (const Shared::SubscriptionRewardsStaticData* row = StarCandySubscription()) {
        _priceText->SetText(StoreService::Instance().GetLocalizedPriceString(row->IAPProductId));
        _subscribeStarCandyButton->SetInteractable(true);
    }
    _isPriceTextUpdated = true;
}

void AddPiecesShopPopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<PiecesShopPopup>(PiecesShopPopup::Kind, close))
        popup->Initialize(close, true);
}

// True as soon as one hero of the day can be bought now: owned, below the highest grade, under the
// daily limit and affordable for at least one piece. Equipment boxes and the moon candy tab do not
// count.
bool CheckPiecesShopButtonRedDotStatus(const ContentLocker& locker, const Shared::UserGameData& data,
                                       const Shared::UserInventory& heroInventory, DateTime now) {
    if (!locker.IsUnlocked(Shared::ContentType::PiecesShop))
        return false;
    const auto& repository = Shared::StaticDataRepository::Instance();
    for (const HeroType heroType : repository.PiecesShop().GetTodayPiecesShopHeroes(now)) {
        const Shared::HeroData* hero = heroInventory.FindHero(heroType);
        if (!hero || hero->Grade >= Shared::GameConstants::IMPLEMENTED_MAX_GRADE)
            continue;
        // Limit and price depend on rarity. With a limit of 10 and a price of 50, 9 pieces bought
        // and 50 star candies still give the dot; 10 bought or 49 star candies do not.
        const Shared::CharacterPieceStaticData* piece =
            repository.PiecesShop().FindCharacterPieceByRarity(repository.Heroes().Get(heroType).Rarity);
        if (piece && data.PiecesShopStatusData.PurchasedCharacterPieces.GetOr(heroType) < piece->MaxPiecesPerDay &&
            data.StarCandy >= piece->StarCandiesPerPiece)
            return true;
    }
    return false;
}

}  // namespace Vexel

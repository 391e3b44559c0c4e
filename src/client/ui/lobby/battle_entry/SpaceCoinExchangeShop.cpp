/*
 * Runs the shop where space coins are traded for products, along with the notice that shows
 * temporary coins turned into permanent ones and gold. The shop's Initialize stores the root, the
 * schedule and a reset check, then builds one ExchangeShopProduct per scheduled id. A press on a
 * product leads through a confirmation to a purchase request, and success calls back into the
 * shop, which rebuilds its rows from the current player data. Animate keeps the balances and the
 * countdown current and closes the explanation panel. The reset check goes down to each product
 * and to the package group.
 */
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"

#include "client/ui/common/requests/RequestReactions.h"
#include "engine/ui/UISystem.h"
#include "shared/user_data/RewardItemData.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Two days, five hours and thirty minutes give 2 and 5 with the days text, dropping the minutes;
// five and a half hours give 5 and 30 with the other. Once the time is up the values stay at 0 and
// 0, so a period that has ended does not count into negative numbers.
std::string RemainingTimeText(TimeSpan remaining, const char* daysAndHours, const char* hoursAndMinutes) {
    if (remaining > TimeSpan::FromDays(1))
        return Localize(daysAndHours, remaining.Days(), remaining.Hours());
    if (remaining > TimeSpan())
        return Localize(hoursAndMinutes, remaining.Hours(), remaining.Minutes());
    return Localize(hoursAndMinutes, 0, 0);
}

// The name's width follows from this: 280 less 40 leaves 240.
constexpr Vec2 ProductSize{280, 312};
// Within the card's rounded corners: a long name is drawn smaller instead of over the card's edge.
constexpr float NameWidth = ProductSize.X - 40;

}  // namespace

std::string RemainingTimeForResetText(TimeSpan remaining) {
    return RemainingTimeText(remaining, "UI_REMAINING_TIME_FOR_RESET_DAYS_HOURS",
                             "UI_REMAINING_TIME_FOR_RESET_HOURS_MINUTES");
}

// Shares its cut-offs with the reset text, so given the same time both lines go from days to hours
// at the same moment.
std::string TemporarySpaceCoinRemainingTimeText(TimeSpan remaining) {
    return RemainingTimeText(remaining, "UI_TIMESPAN_FORMAT_DAYS_HOURS", "UI_TIMESPAN_FORMAT_HOURS_MINUTES");
}

// The wallet's gems and both kinds of coin go through this one threshold, so the three figures are
// shortened from the same size on.
std::string ShopBalanceText(std::int64_t amount) {
    return Shared::NumericText::ToShortNumericText(amount, Shared::GameConstants::GEM_THRESHOLD_TO_SHORTEN);
}

// A product

void ExchangeShopProduct::Initialize(LobbySceneUIRoot& root,
                                     const Shared::SpaceCoinExchangeShopProductStaticData& product, int purchaseCount,
                                     bool isHighValue, std::function<bool()> beforePurchase,
                                     std::function<void()> refresh) {
    // The root and the product are kept as pointers and read again at the press and on the answer,
    // so both must outlive this widget.
    _root = &root;
    _product = &product;
    _beforePurchase = std::move(beforePurchase);
    _refresh = std::move(refresh);
    SetSize(ProductSize);
    _button = &SecondaryButton(*this, "_button");
    _button->StretchOverParent();
    if (isHighValue)
        _button->SetShape(PrimaryButtonShape());
    // The column lies over the button and takes no input, and neither does the card in it, so a
    // press anywhere on the product reaches the button.
    auto& column = AddColumn(*_button, "Column");
    column.EditChildLayout()->Horizontal = Align::Center;
    column.EditChildLayout()->Spacing = 0;
    column.PinTo(Anchor::Center, {0, 0});
    column.ReceivesInput = false;
    _nameText = &AddText(column, "_nameText", product.Name, BodyText());
    _nameText->SetSize({NameWidth, 42});
    // This card is borrowed from the pool, and ReturnCard has to give it back before the widget
    // goes.
    auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    _card = &card;
    card.SetParent(&column, Keep::Local);
    card.SetLocalScale(1);
    card.ReceivesInput = false;
    // A product without an item keeps its card, only unfilled; the confirmation below makes the
    // same test.
    if (product.RewardItemWrapper)
        card.InitializeForSingleItemInItemWrapperStaticData(*product.RewardItemWrapper);
    // With three purchases allowed and one made, the text says 2 of 3 in white. After the third it
    // says 0 of 3 in red and the button is disabled.
    const bool soldOut = purchaseCount >= product.PurchasableCount;
    _chancesText = &AddText(
        column, "_chancesText",
        Localize("UI_REMAINING_PURCHASE_CHANCES", product.PurchasableCount - purchaseCount, product.PurchasableCount),
        CaptionText().Tinted(soldOut ? Color{1, 0, 0, 1} : Color::White));
    _chancesText->SetSize({270, 40});
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Both kinds of coin count towards the price: 30 temporary and 20 permanent coins are enough
    // for a price of 50. Without cached player data the product counts as too expensive.
    const bool canPay = data && data->TemporarySpaceCoin + data->PermanentSpaceCoin >= product.RequiredSpaceCoins;
    _priceText = &AddText(column, "_priceText", Format("🪙 {0}", product.RequiredSpaceCoins),
                          NumberText().Tinted(canPay ? Color::White : Color{1, 0, 0, 1}));
    _priceText->SetSize({270, 46});
    // This is settled once, when the widget is built. A purchase changes the balance for the other
    // products too, which is why the shop rebuilds them all afterwards.
    _button->SetInteractable(!soldOut && canPay);
    _button->onClick().Clear();
    _button->onClick().Add([this] {
        // The description is the brief text of the product's item, or its name.
        std::string description = _product->Name;
        if (const auto* brief = Shared::StaticDataRepository::Instance().BriefPopupData().FindBriefPopupStaticData(
                _card->GetItemType()))
            description = brief->itemDescription;
        // The card callback below captures this pointer and not the widget, so the confirmation
        // can fill its card even if the shop's rows have been rebuilt in the meantime.
        const Shared::ItemWrapperStaticData* wrapper = _product->RewardItemWrapper;
        _root->AddConfirmPurchasePopup(
            _product->Name, description, _product->RequiredSpaceCoins, ConfirmPurchasePopup::CurrencyType::SpaceCoin,
            [wrapper](RewardItemCard& card) {
                if (wrapper)
                    card.InitializeForSingleItemInItemWrapperStaticData(*wrapper);
            },
            [this, handle = Handle<ExchangeShopProduct>(this)] {
                if (handle.Get())
                    RequestPurchaseSpaceCoinExchangeShopProduct();
            });
    });
}

// Clearing the pointer makes a second call harmless, where the same card would otherwise enter the
// pool twice.
void ExchangeShopProduct::ReturnCard() {
    if (_card)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, _card);
    _card = nullptr;
}

void ExchangeShopProduct::RequestPurchaseSpaceCoinExchangeShopProduct() {
    // The yes comes some time after the press, so the button is asked again whether it may still
    // be used.
    if (!_button->IsClickable())
        return;
    // A new period closes the shop and announces the reset instead.
    if (_beforePurchase && _beforePurchase())
        return;
    RequestButtonLock::TrySend(*_button, [this](std::function<void()> unlock) {
        Shared::PurchaseSpaceCoinExchangeShopProductRequest request;
        request.TargetSpaceCoinExchangeShopProduct = _product->Id;
        // The answer may arrive after the shop was closed or its rows rebuilt, so the handle is
        // tested before the button is unlocked or a member read.
        auto onCompleted = [this, unlock, handle = Handle<ExchangeShopProduct>(this)](
                               Shared::PurchaseSpaceCoinExchangeShopProductResponse& response) {
            using Code = Shared::PurchaseSpaceCoinExchangeShopProductResultCode;
            if (!handle.Get())
                return;
            unlock();
            switch (response.ResultCode) {
                case Code::Success: {
                    // The refresh destroys this very widget, and with it the _refresh member that
                    // would be running. The copy keeps the function alive for the length of the
                    // call, and after it the handler returns without touching a member.
                    LobbySceneUIRoot& root = *_root;
                    const auto refresh = _refresh;
                    // An answer without items shows an empty set.
                    root.DisplayAcquiredItems(response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{}));
                    refresh();
                    return;
                }
                case Code::SystemError: ReactToSystemError("PurchaseSpaceCoinExchangeShopProductRequest"); return;
                // The server can notice the new period before the client does. The same check that
                // guards the request then runs on its answer, so both ways lead to the reset
                // announcement.
                case Code::StatusResetRequired:
                    if (_beforePurchase)
                        _beforePurchase();
                    return;
                // The remaining codes are all treated as an invalid session, so a new result code
                // needs its own case above to be handled differently.
                default: ReactToInvalidSession("PurchaseSpaceCoinExchangeShopProductRequest"); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// The conversion notice

ConvertTemporarySpaceCoinPopup::ConvertTemporarySpaceCoinPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 900);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = Padding, .Horizontal = Align::Center});
    _titleText = &AddTitle(panel, "_titleText", "");
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({820, 130});
    Widget& cards = AddRow(panel, "_cards");
    cards.EditChildLayout()->Vertical = Align::Center;
    // These cards are made as children of the popup and not taken from the pool, so they are
    // filled anew at each Initialize and need no returning.
    _temporarySpaceCoinCard = &cards.AddChild<RewardItemCard>("_temporarySpaceCoinCard");
    AddText(cards, "_arrow", "➜", TitleText()).SetSize({110, 110});
    _permanentSpaceCoinCard = &cards.AddChild<RewardItemCard>("_permanentSpaceCoinCard");
    _goldCard = &cards.AddChild<RewardItemCard>("_goldCard");
    _acquireButton = &PrimaryButton(panel, "_acquireButton", Localize("UI_ACQUIRE"));
}

void ConvertTemporarySpaceCoinPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                                                std::int64_t convertedTemporarySpaceCoins,
                                                std::int64_t permanentSpaceCoins, std::int64_t golds) {
    // The texts, amounts and handler are set here and not in the constructor, so the same popup
    // can be shown again with other figures.
    InitializeBase(std::move(closeRequester));
    _titleText->SetText(Localize("UI_CONVERT_TEMPORARY_SPACE_COIN_POPUP_TITLE"));
    _descriptionText->SetText(Localize("UI_CONVERT_TEMPORARY_SPACE_COIN_POPUP_DESCRIPTION"));
    _acquireButton->SetInteractable(true);
    _temporarySpaceCoinCard->Initialize(Shared::RewardItemType::TemporarySpaceCoin, convertedTemporarySpaceCoins);
    // A result that came to nothing is left out: with 5 permanent coins and 0 gold, only the coin
    // card stands after the arrow. The card is switched on again when a later conversion does
    // bring some.
    _permanentSpaceCoinCard->SetActive(permanentSpaceCoins >= 1);
    _permanentSpaceCoinCard->Initialize(Shared::RewardItemType::PermanentSpaceCoin, permanentSpaceCoins);
    _goldCard->SetActive(golds >= 1);
    _goldCard->Initialize(Shared::RewardItemType::Gold, golds);
    _acquireButton->onClick().Clear();
    // The coins came with the reset; the rewards popup only shows them.
    _acquireButton->onClick().Add([this, &root, permanentSpaceCoins, golds] {
        Close(true);
        root.AddRewardDisplayerPopup(
            {{.RewardItemType = Shared::RewardItemType::PermanentSpaceCoin, .Amount = permanentSpaceCoins},
             {.RewardItemType = Shared::RewardItemType::Gold, .Amount = golds}});
    });
}

// The shop

SpaceCoinExchangeShopPopup::SpaceCoinExchangeShopPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1000);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = Padding, .Horizontal = Align::Center});
    Widget& header = AddRow(panel, "Header");
    header.EditChildLayout()->Vertical = Align::Center;
    AddTitle(header, "_titleText", Localize("UI_SPACE_DEFENCE_SHOP_TITLE"));
    _descriptionButton = &SecondaryButton(header, "_descriptionButton", "?");
    // Dropping the minimum size lets the button become as narrow as SmallButtonHeight, which suits
    // its single character.
    _descriptionButton->SetMinSize({});
    _descriptionButton->SetWidth(SmallButtonHeight);
    Widget& wallet = AddRow(panel, "Wallet");
    wallet.EditChildLayout()->Vertical = Align::Center;
    // The wallet's labels stay empty here because Animate writes them, the first time at the end
    // of Initialize.
    _gemAmountText = &AddText(wallet, "_gemAmountText", "", NumberText());
    _gemAmountText->SetSize({210, 60});
    _temporarySpaceCoinText = &AddText(wallet, "_temporarySpaceCoinText", "", NumberText());
    _temporarySpaceCoinText->SetSize({210, 60});
    _temporarySpaceCoinRemainingTimeText =
        &AddText(wallet, "_temporarySpaceCoinRemainingTimeText", "", CaptionText().Tinted(Colors::TextDim));
    _temporarySpaceCoinRemainingTimeText->SetSize({150, 60});
    _permanentSpaceCoinText = &AddText(wallet, "_permanentSpaceCoinText", "", NumberText());
    _permanentSpaceCoinText->SetSize({210, 60});
    _remainingTimeText = &AddText(panel, "_remainingTimeText", "", CaptionText().Tinted(Colors::TextDim));
    _remainingTimeText->SetSize({900, 50});
    // The shop is longer than the screen: the exchange, the buff and the packages scroll under the wallet.
    auto& scroll = panel.AddChild<ScrollView>("_shopScroll", Axis::Y);
    scroll.SetSize({920, 1080});
    Widget& content = scroll.Content();
    content.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Horizontal = Align::Center});
    AddText(content, "_exchangeTitleText", Localize("UI_SPACE_DEFENCE_SHOP_EXCHANGE_TITLE"), HeadingText());
    _rows = &AddColumn(content, "_rows");
    _rows->EditChildLayout()->Spacing = 6;
    _subscriptionTitleText = &AddText(content, "_subscriptionTitleText", "", HeadingText());
    _spaceDefenceBuffSubscription = &content.AddChild<SpaceDefenceBuffSubscription>("_spaceDefenceBuffSubscription");
    _spaceCoinPackageIAPProductGroup =
        &content.AddChild<SpaceCoinPackageIAPProductGroup>("_spaceCoinPackageIAPProductGroup");
    _closeButton = &SecondaryButton(panel, "_closeButton", Localize("UI_CANCEL"));

    // Over the whole shop; any press puts it away.
    _descriptionPopup = &AddChild<Image>("_descriptionPopup", ScrimShape());
    // The panel covers the shop and blocks the pointer, so the press that puts it away does not
    // also land on a product beneath.
    _descriptionPopup->StretchOverParent();
    _descriptionPopup->BlocksPointer = true;
    Image& explained = PopupPanel(*_descriptionPopup, "_panel", 900);
    explained.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 8, .Padding = Padding, .Horizontal = Align::Center});
    // Makes one heading with its text and hands back both labels, which std::tie then stores in
    // the two members. The three calls also set the order in which the explanations stand.
    const auto entry = [&explained](const char* nameField, const char* descriptionField) {
        Label& name = AddText(explained, nameField, "", HeadingText().Tinted(Colors::Gold));
        name.SetSize({820, 70});
        Label& description = AddText(explained, descriptionField, "", BodyText());
        description.SetSize({820, 150});
        return std::pair{&name, &description};
    };
    std::tie(_temporarySpaceCoinNameText, _temporarySpaceCoinDescription) =
        entry("_temporarySpaceCoinNameText", "_temporarySpaceCoinDescription");
    std::tie(_permanentSpaceCoinNameText, _permanentSpaceCoinDesciprion) =
        entry("_permanentSpaceCoinNameText", "_permanentSpaceCoinDesciprion");
    std::tie(_exchangeShopAndPurchaseShopText, _exchangeShopAndPurchaseShopDescription) =
        entry("_exchangeShopAndPurchaseShopText", "_exchangeShopAndPurchaseShopDescription");
    // It starts hidden and is only switched on by ShowDescription.
    _descriptionPopup->SetActive(false);
}

void SpaceCoinExchangeShopPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                                            const Shared::SpaceCoinExchangeShopScheduleStaticData& schedule,
                                            std::function<bool()> checkAndOpenResettingPopup) {
    InitializeBase(std::move(closeRequester), true);
    // The root, the schedule and the reset check must be stored before the refreshes below, which
    // read them. The schedule is kept as a pointer and has to outlive the popup.
    _root = &root;
    _schedule = &schedule;
    _checkAndOpenResettingPopup = std::move(checkAndOpenResettingPopup);
    CloseOnClick(*_closeButton, true);
    _descriptionButton->onClick().Clear();
    _descriptionButton->onClick().Add([this] { ShowDescription(); });
    // Closes an explanation left open from an earlier showing.
    _descriptionPopup->SetActive(false);
    ExchangeShopGroupRefresh();
    _subscriptionTitleText->SetText(Localize("UI_SPACE_DEFENCE_SHOP_SUBSCRIPTION_TITLE"));
    _spaceDefenceBuffSubscription->Initialize(root);
    SpaceCoinPackageIAPProductGroupRefresh();
    // Fills the wallet and the countdown at once, so the popup does not appear with blank labels.
    Animate();
}

// The group gets this method back as its refresh callback, so each refresh hands over the current
// list of purchased packages along with a new callback. The handle makes that callback do nothing
// once the shop is gone.
void SpaceCoinExchangeShopPopup::SpaceCoinPackageIAPProductGroupRefresh() {
    _spaceCoinPackageIAPProductGroup->Initialize(
        _root->PlayerData().SpaceCoinExchangeShopStatusData.PurchasedSpaceCoinPackages, _checkAndOpenResettingPopup,
        [handle = Handle<SpaceCoinExchangeShopPopup>(this)] {
            if (SpaceCoinExchangeShopPopup* shop = handle.Get())
                shop->SpaceCoinPackageIAPProductGroupRefresh();
        });
}

// The order matters. The pooled cards sit inside the rows and must go back before the rows are
// destroyed, and the list of plain pointers has to be emptied before it is filled again.
void SpaceCoinExchangeShopPopup::ExchangeShopGroupRefresh() {
    for (ExchangeShopProduct* product : _products)
        product->ReturnCard();
    _products.clear();
    _rows->DestroyChildren();
    const auto& shops = Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops();
    const Shared::UserGameData& data = _root->PlayerData();
    for (std::size_t rowIndex = 0; rowIndex < _schedule->ProductsInRows.size(); ++rowIndex) {
        Widget& row = AddRow(*_rows, Format("ExchangeShopRow{0}", rowIndex));
        for (const Shared::SpaceCoinExchangeShopProductId id : _schedule->ProductsInRows[rowIndex]) {
            // An id without static data is passed over, so its row just gets shorter and the other
            // products still appear.
            const auto* product = shops.FindSpaceCoinExchangeShopProduct(id);
            if (!product)
                continue;
            auto& widget = row.AddChild<ExchangeShopProduct>("ExchangeShopProduct" + EnumName(id));
            _products.push_back(&widget);
            // A product that was never bought has no count stored and starts at 0. Only the
            // products of the first row are marked as high value, so the schedule's row order
            // decides which stand out.
            widget.Initialize(*_root, *product, data.SpaceCoinExchangeShopStatusData.ProductPurchaseCount.GetOr(id, 0),
                              rowIndex == 0, _checkAndOpenResettingPopup,
                              [this, handle = Handle<SpaceCoinExchangeShopPopup>(this)] {
                                  if (handle.Get())
                                      ExchangeShopGroupRefresh();
                              });
        }
    }
}

void SpaceCoinExchangeShopPopup::ShowDescription() {
    // The texts are looked up at each opening, as the labels are created empty.
    _temporarySpaceCoinNameText->SetText(Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE_BRIEF_TITLE_1"));
    _temporarySpaceCoinDescription->SetText(Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE_BRIEF_DESC_1"));
    _permanentSpaceCoinNameText->SetText(Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE_BRIEF_TITLE_2"));
    _permanentSpaceCoinDesciprion->SetText(Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE_BRIEF_DESC_2"));
    _exchangeShopAndPurchaseShopText->SetText(Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE_BRIEF_TITLE_3"));
    _exchangeShopAndPurchaseShopDescription->SetText(Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE_BRIEF_DESC_3"));
    _descriptionPopup->SetActive(true);
    // As the last sibling the panel comes after the rest of the shop, including anything added
    // since the constructor ran.
    _descriptionPopup->SetAsLastSibling();
    // Tells the next Animate that the current press belongs to the opening.
    _isDescriptionJustShown = true;
}

// After ShowDescription the first pass finds the flag set, clears it and skips the pointer test;
// from the second pass on a press hides the panel. The flag is only read while the panel is
// active, so it cannot be used up before the panel is shown.
void SpaceCoinExchangeShopPopup::Animate() {
    // The press that opened the panel is not the one that closes it.
    if (_descriptionPopup->IsActive() && !std::exchange(_isDescriptionJustShown, false) &&
        UISystem::Current().WasPointerPressed())
        _descriptionPopup->SetActive(false);
    // Animate may run before Initialize has supplied a root and a schedule, and there is nothing
    // to show until then.
    if (!_root || !_schedule)
        return;
    // Balances are read afresh on each pass, so a purchase or a reset shows up here without anyone
    // having to notify the popup.
    const Shared::UserGameData& data = _root->PlayerData();
    _gemAmountText->SetText("💎 " + ShopBalanceText(data.GetTotalGemAmount()));
    _temporarySpaceCoinText->SetText("⏳🪙 " + ShopBalanceText(data.TemporarySpaceCoin));
    _permanentSpaceCoinText->SetText("🪙 " + ShopBalanceText(data.PermanentSpaceCoin));
    // The temporary coins and the shop share one end, so a single difference feeds both
    // countdowns. It turns negative once the schedule is over, and the text then stays at zero.
    const TimeSpan remaining = _schedule->EndAt - UIServices::Current().UtcNow();
    _temporarySpaceCoinRemainingTimeText->SetText(TemporarySpaceCoinRemainingTimeText(remaining));
    _remainingTimeText->SetText(RemainingTimeForResetText(remaining));
}

}  // namespace Vexel

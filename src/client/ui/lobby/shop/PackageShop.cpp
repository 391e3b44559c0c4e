
/*
 * Sells two supply boxes in the lobby shop, each of which can be opened with keys or, once its
 * waiting time has run out, by watching an advert. The group initialises both box buttons, and
 * from then on a button refreshes its advert and key state from the player's data on every update.
 * Tapping buy or finishing an advert sends a request, and a successful answer of either kind goes
 * through the same function, which logs the gains and opens the result popup. Answers can arrive
 * after the button is gone, so the completions hold a handle to it and test that before touching
 * members. The free time left, the badge and the web page addresses are worked out by functions
 * that need no button.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "client/ui/lobby/shop/PackageShopGroups.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "network/framework/Uri.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::PackageShopProductId;

namespace {

const Shared::PackageShopProductStaticData& ProductOf(PackageShopProductId id) {
    return Shared::StaticDataRepository::Instance().Shops().GetPackageShopProduct(id);
}

// A player without an entry for this product's key type counts as having 0 keys, so callers need
// no check of their own for a missing entry.
std::int64_t KeysFor(const Shared::UserGameData& data, const Shared::PackageShopProductStaticData& product) {
    const std::int64_t* keys = data.PackageBoxKeys.Find(product.PackageBoxKey);
    return keys ? *keys : 0;
}

const Sprite* SpriteAt(const char* address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

// The badge

void PackageShopProductRedDotSensor::Initialize(PackageShopProductId productId, bool is10BulkProduct) {
    InitializeBase();
    _productId = productId;
    _is10BulkProduct = is10BulkProduct;
}

RedDotStatus PackageShopProductRedDotSensor::Check() {
    return Check(_productId, false, GameClient::CachedPlayerData());
}

// The badge shows from the first key on: 0 keys give None, 1 or more give Updated. Without player
// data there is nothing to count, so the answer is None as well.
RedDotStatus PackageShopProductRedDotSensor::Check(PackageShopProductId productId, bool,
                                                   const Shared::UserGameData* userGameData) {
    if (!userGameData)
        return RedDotStatus::None;
    return KeysFor(*userGameData, ProductOf(productId)) >= 1 ? RedDotStatus::Updated : RedDotStatus::None;
}

namespace {

// Fills the pattern with the enum names of the box as {0} and of the current language as {1}, then
// resolves the result as a path relative to a base address. Renaming an enumerator of either type
// therefore changes the address that is asked for.
std::string PackagePageUrl(const char* pattern, Shared::PackageBoxId box) {
    const std::string page = Format(pattern, EnumName(box), EnumName(Shared::Localizer::Instance().CurrentLanguage()));
    const GameClient& client = GameClient::Instance();
    const std::string& store = client.Settings().ServiceDataStoreAddress;
    // A configured store address wins; with none set, the page is looked for under the address of
    // the game server connection.
    return (store.empty() ? client.CS().BaseAddress() : Uri(store)).Resolve(page).ToString();
}

}  // namespace

std::string PackageProbabilityPageUrl(Shared::PackageBoxId box) {
    return PackagePageUrl("live/Packages/{0}_{1}.html", box);
}

std::string PackageCrownEffectPageUrl(Shared::PackageBoxId box) {
    return PackagePageUrl("live/Packages/{0}_Preview_{1}.html", box);
}

// Time until the next free box: the waiting period less the time since the last one was received.
// If the period were 4 hours, a box received 1 hour ago would leave 3 hours, and one received 5
// hours ago would give minus 1 hour. Zero or less therefore means ready, and callers must not
// expect the result to stop at zero. The two boxes have separate receive times, so taking one does
// not delay the other.
TimeSpan FreeSupplyBoxTimeLeft(const Shared::UserGameData& data, PackageShopProductId productId, DateTime utcNow) {
    namespace GameConstants = Shared::GameConstants;
    switch (productId) {
        case PackageShopProductId::NormalSupplyBox:
            return GameConstants::AD_REWARD_NORMAL_SUPPLYBOX_PERIOD - (utcNow - data.ShopFreeSupplyBoxReceivedAt);
        case PackageShopProductId::RareSupplyBox:
            return GameConstants::AD_REWARD_RARE_SUPPLYBOX_PERIOD - (utcNow - data.ShopFreeRareSupplyBoxReceivedAt);
        // UpdateAdState reaches this from the button's update, so a button for a new product needs
        // a case here as well as in InitializeAdButtons.
        default: throw NotImplementedException(Format("{0} 구현 안 됨", EnumName(productId)));
    }
}

// A supply box

PackageShopProductButton::PackageShopProductButton(LobbySceneUIRoot& root, PackageShopProductId productId)
    : _productId(productId), _root(root) {
    SetSize({490, 560});
    Image& panel = AddImage(*this, "_panel", {.Size = {490, 560}, .Pin = Anchor::Center, .Input = false});
    panel.SetShape(Theme::CardShape(productId == PackageShopProductId::NormalSupplyBox ? Theme::Colors::Secondary
                                                                                       : Theme::Colors::Gold));
    // From the card's left margin to just short of the ? button, so that a long name shrinks rather than run under it.
    _productTitleText = &AddText(*this, "_productTitleText", "", HeadingText().OnOneLine(),
                                 {.Size = {340, 70}, .Pin = {Anchor::TopLeft, {24, -20}}, .Input = false});
    _productIcon =
        &AddImage(*this, "_productIcon", {.Size = {200, 200}, .Pin = {Anchor::Top, {0, -90}}, .Input = false});
    _productDescriptionText = &AddText(*this, "_productDescriptionText", "", CaptionText(),
                                       {.Size = {440, 70}, .Pin = {Anchor::Top, {0, -290}}, .Input = false});
    // With the card 490 wide, this button's left edge lies at 490 - 12 - 90 = 388, while the title
    // ends at 24 + 340 = 364. Widening either one eats into the 24 units between them.
    _probabilityInformationButton = &Place(SecondaryButton(*this, "_probabilityInformationButton", "?"),
                                           {.Size = {90, 90}, .Pin = {Anchor::TopRight, {-12, -12}}});

    _adButtonWidget =
        &Place(SecondaryButton(*this, "_adButton", "🎬"), {.Size = {200, 120}, .Pin = {Anchor::BottomLeft, {24, 24}}});
    _adButton = &_adButtonWidget->AddComponent<VexelAdButton>(*_adButtonWidget);
    _adButtonRedDot = &AddImage(*_adButtonWidget, "_adButtonRedDot",
                                {.Size = {36, 36}, .Pin = {Anchor::TopRight, {-4, -4}}, .Input = false});
    _adButtonRedDot->SetShape(Theme::PillShape(Theme::Colors::Negative));
    // Sits just above the advert button, whose top edge is at 24 + 120 = 144, so the text at 150
    // clears it by 6 units.
    _adLeftTimeText = &AddText(*this, "_adLeftTimeText", "", CaptionText().OnOneLine(),
                               {.Size = {200, 40}, .Pin = {Anchor::BottomLeft, {24, 150}}, .Input = false});
    // Takes exactly the same place and size as the plain advert button, so the two must not be
    // active together; UpdateAdState switches one off whenever it switches the other on.
    _vvipAdButtonWidget =
        &Place(PrimaryButton(*this, "_vvipAdButton"), {.Size = {200, 120}, .Pin = {Anchor::BottomLeft, {24, 24}}});
    _vvipAdButton = &_vvipAdButtonWidget->AddComponent<VexelAdButton>(*_vvipAdButtonWidget);
    _vvipAdButtonVVIPText = _vvipAdButtonWidget->ButtonText();

    _buyButton =
        &Place(PrimaryButton(*this, "_buyButton"), {.Size = {220, 150}, .Pin = {Anchor::BottomRight, {-24, 24}}});
    // The button's built-in label is hidden because the message, icon and number added below take
    // its place.
    _buyButton->ButtonText()->SetActive(false);
    _buyButtonMessage = &AddText(*_buyButton, "_buyButtonMessage", "", CaptionText().OnOneLine(),
                                 {.Size = {200, 50}, .Pin = {Anchor::Top, {0, -14}}, .Input = false});
    _buyButtonPriceIcon = &AddImage(*_buyButton, "_buyButtonPriceIcon",
                                    {.Size = {60, 60}, .Pin = {Anchor::Bottom, {-40, 20}}, .Input = false});
    _buyButtonPriceText = &AddText(*_buyButton, "_buyButtonPriceText", "", NumberText().OnOneLine(),
                                   {.Size = {90, 60}, .Pin = {Anchor::Bottom, {40, 20}}, .Input = false});
    _buyButtonRedDot = &_buyButton->AddChild<PackageShopProductRedDotSensor>("_buyButtonRedDot");
    _buyButtonRedDot->PinTo(Anchor::TopRight, {-6, -6});
}

// Binds the button to its product's data and sets up its handlers; it can run again on the same
// button, since click handlers are cleared before they are added.
void PackageShopProductButton::Initialize() {
    SetLocalScale(1);
    // Comes first because the texts, the probability link and the key count read through this
    // pointer. While it is null, Update leaves the advert and key state alone.
    _productStaticData = &ProductOf(_productId);
    _productTitleText->SetText(_productStaticData->ProductName);
    _productDescriptionText->SetText(_productStaticData->ProductDescription);
    _buyButtonPriceText->SetPlainText("");
    _buyButtonRedDot->Initialize(_productId, false);
    const char* icon =
        _productId == PackageShopProductId::NormalSupplyBox ? NORMAL_SUPPLYBOX_ICON_PATH : RARE_SUPPLYBOX_ICON_PATH;
    _buyButtonPriceIcon->SetSprite(SpriteAt(icon));
    _productIcon->SetSprite(SpriteAt(icon));
    UpdateVVIPSubscription(_root.PlayerData());
    InitializeAdButtons();
    InitializeBuyButton();
    // Kept transparent until UpdateAdState finds a free box ready for a player without the
    // subscription, and makes the dot opaque white.
    _adButtonRedDot->SetColor(Color::White.WithAlpha(0));
    _probabilityInformationButton->onClick().Clear();
    // Captures the box id by value, so the handler does not depend on the button's fields. Where
    // no UI services exist or they offer no way to open a link, the tap does nothing.
    _probabilityInformationButton->onClick().Add([box = _productStaticData->PackageBox->Id] {
        if (UIServices* services = UIServices::TryCurrent(); services && services->OpenURL)
            services->OpenURL(PackageProbabilityPageUrl(box));
    });
}

void PackageShopProductButton::UpdateVVIPSubscription(const Shared::UserGameData& userGameData) {
    _isVVIP = HasActiveVVIPSubscription(userGameData, UIServices::Current().UtcNow());
}

void PackageShopProductButton::InitializeAdButtons() {
    AdContent content{};
    switch (_productId) {
        case PackageShopProductId::NormalSupplyBox: content = AdContent::NormalSupplyBox; break;
        case PackageShopProductId::RareSupplyBox: content = AdContent::RareSupplyBox; break;
        default:
            throw NotImplementedException(
                Format("패키지 상점 상품 [{0}]가 구현되지 않았습니다.", EnumName(_productId)));
    }
    // The advert may end after the button has been destroyed, so the callback goes through a
    // handle and then does nothing. Its string argument is not used.
    const auto grant = [handle = Handle<PackageShopProductButton>(this)](const std::string&) {
        if (handle)
            handle->RequestGetPackageShopProductByWatchingAds();
    };
    // Both variants get the same content and the same callback, so whichever button is shown, a
    // watched advert ends in the same request.
    _vvipAdButton->InitializeAdsButton(content, grant, {}, {});
    _adButton->InitializeAdsButton(content, grant, {}, {});
}

void PackageShopProductButton::InitializeBuyButton() {
    _buyButton->onClick().Clear();
    _buyButton->SetEnabled(true);
    _buyButton->SetInteractable(true);
    _buyButtonPriceText->SetColor(Color::White);
    _buyButtonMessage->SetColor(Color::White);
    _buyButton->onClick().Add([this] { RequestBuyPackageShopProduct(); });
}

void PackageShopProductButton::Update() {
    Widget::Update();
    if (!_productStaticData)
        return;
    const Shared::UserGameData& data = _root.PlayerData();
    // Looked up again only while the answer is no, so a subscription that starts while the shop is
    // open is picked up on the next update. Once true, the value is kept until Initialize runs
    // again.
    if (!_isVVIP)
        UpdateVVIPSubscription(data);
    UpdateAdState(data);
    UpdateKeyState(data);
}

// Picks one of three looks: a ready box for a subscriber, a ready box for other players, or a
// countdown. It runs on every update and overwrites what the request code set on these widgets, so
// a lasting change to their state belongs here.
void PackageShopProductButton::UpdateAdState(const Shared::UserGameData& data) {
    const TimeSpan remaining = FreeSupplyBoxTimeLeft(data, _productId, UIServices::Current().UtcNow());
    if (remaining <= TimeSpan{}) {
        if (_isVVIP) {
            _vvipAdButtonWidget->SetActive(true);
            // An unanswered request keeps the button unavailable. Without this flag the next
            // update would offer the advert again, because the receive time in the player's data
            // may not have changed yet.
            _vvipAdButton->SetAvailable(!_isAdRewardRequested);
            _vvipAdButtonVVIPText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
            _adButtonWidget->SetActive(false);
        } else {
            _adButtonWidget->SetActive(true);
            _adButton->SetAvailable(!_isAdRewardRequested);
            _adLeftTimeText->SetActive(false);
            _adButtonRedDot->SetActive(true);
            _adButtonRedDot->SetColor(Color::White);
            _vvipAdButtonWidget->SetActive(false);
        }
        return;
    }
    // While the time runs, subscribers also see the plain button, disabled and with the countdown
    // above it.
    _adButtonWidget->SetActive(true);
    _adButton->SetAvailable(false);
    _vvipAdButtonWidget->SetActive(false);
    _adButtonRedDot->SetActive(false);
    _adLeftTimeText->SetActive(true);
    // Hours and minutes are padded to two digits and seconds are left out: 3 hours, 5 minutes and
    // 40 seconds read "03h 05m". In the last minute the text is "00h 00m" although the button is
    // still unavailable.
    _adLeftTimeText->SetPlainText(Format("{0:D2}h {1:D2}m", remaining.Hours(), remaining.Minutes()));
}

void PackageShopProductButton::UpdateKeyState(const Shared::UserGameData& data) {
    const std::int64_t keys = KeysFor(data, *_productStaticData);
    // This is the number of keys the player owns, not the price of an opening.
    _buyButtonPriceText->SetPlainText(std::to_string(keys));
    // The label must promise what the purchase sends, so RequestBuyPackageShopProduct tests the
    // same HalfBulkKeys limit. Exactly HalfBulkKeys keys already offer the larger opening; one
    // fewer offers a single one, and 0 keys disable the button and recolour the number.
    if (keys >= HalfBulkKeys) {
        _buyButtonMessage->SetText(Localize("UI_SHOP_COST_FOR_5CHANCE"));
        _buyButton->SetInteractable(true);
        _buyButtonPriceText->SetColor(Color::White);
    } else {
        _buyButtonMessage->SetText(Localize("UI_SHOP_COST_FOR_1CHANCE"));
        _buyButton->SetInteractable(keys >= 1);
        _buyButtonPriceText->SetColor(keys >= 1 ? Color::White : UnaffordablePriceColor);
    }
    _buyButtonMessage->SetColor(Color::Black);
}

// Used both when the local count finds no key and when the server answers InsufficientGem, so the
// player sees the same message either way.
void PackageShopProductButton::ShowShortOfKeys() {
    _root.AddCommonMessagePopup(Localize("UI_FAILED"), Localize("UI_SHORT_ON_GEM"), Localize("UI_OK"), {});
}

// Shared end of a key purchase and of an advert reward. `noted` must be the money recorded before
// the request went out, since it is logged against the player's data as cached now. `byAdvert`
// changes just the category under which the gains are logged.
void ShowOpenedPackages(LobbySceneUIRoot& root, const Shared::PackageShopProductStaticData& product, bool byAdvert,
                        const std::optional<NotedMoney>& noted, const OpenedPackages& opened) {
    const Shared::UserGameData* player = GameClient::CachedPlayerData();
    const MoneyChangeCategory category = byAdvert ? MoneyChangeCategory::IAA : MoneyChangeCategory::Content;
    AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::BuyPackageShopProduct, category, EnumName(product.Id),
                                             static_cast<int>(product.Id), noted, player);
    AnalyticsClient::LogGainEquipments(opened.Equipments, MoneyChangeReason::BuyPackageShopProduct, category, player);
    // Any product other than NormalSupplyBox is presented as a rare package, so a newly added
    // product would be too unless this test changes.
    AddShopPackageResultPopUp(root, product.ProductName, product.Id != PackageShopProductId::NormalSupplyBox,
                              opened.Equipments, opened.Heroes, opened.Kits, opened.Elements);
}

void PackageShopProductButton::RequestBuyPackageShopProduct() {
    const Shared::UserGameData& data = _root.PlayerData();
    // Counted afresh at the tap, and the same number decides below between one opening and the
    // larger one. With no key, no request is sent.
    const std::int64_t keys = KeysFor(data, *_productStaticData);
    if (keys < 1) {
        ShowShortOfKeys();
        return;
    }
    // Recorded before sending, because by the time the answer is handled the cached data may
    // already contain the result and the difference would be lost.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    RequestButtonLock::TrySend(*_buyButton, [&](std::function<void()> unlock) {
        Shared::BuyPackageShopProductRequest request;
        request.PackageShopProductId = _productId;
        request.BuyingType = keys >= HalfBulkKeys ? Shared::PackageShopProductBuyingType::HalfBulk
                                                  : Shared::PackageShopProductBuyingType::Once;
        request.PayByKeyItems = true;
        // `unlock` and `noted` are copied into the completion because it runs after this method's
        // locals are gone. The handle is carried beside `this` to tell whether `this` may still be
        // used.
        auto onCompleted = [this, unlock, noted, handle = Handle<PackageShopProductButton>(this)](
                               Shared::BuyPackageShopProductResponse& response) {
            using Code = Shared::BuyPackageShopProductResultCode;
            // Comes before the early return and the switch, so the lock is released whatever the
            // result code says and even if the button no longer exists.
            unlock();
            // Without the button only what it would show is lost: a stale session or a restart still happens.
            if (!handle && (response.ResultCode == Code::Success || response.ResultCode == Code::InsufficientGem))
                return;
            switch (response.ResultCode) {
                case Code::Success:
                    ShowOpenedPackages(_root, *_productStaticData, false, noted, OpenedBy(response));
                    return;
                case Code::InvalidSessionInfo: ReactToInvalidSession("BuyPackageShopProductRequest"); return;
                case Code::InsufficientGem: ShowShortOfKeys(); return;
                default: ReactToSystemError("BuyPackageShopProductRequest", EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

void PackageShopProductButton::RequestGetPackageShopProductByWatchingAds() {
    // One free box per advert: a second advert while the first is unanswered would only earn the "Already Got
    // AdReward" message.
    if (_isAdRewardRequested)
        return;
    // Set before the call goes out, so that UpdateAdState keeps the advert unavailable from the
    // next update until the answer arrives.
    _isAdRewardRequested = true;
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    // Shows the disabled plain button at once, for subscribers too, rather than waiting for the
    // next update.
    _adButtonWidget->SetActive(true);
    _adButton->SetAvailable(false);
    _vvipAdButtonWidget->SetActive(false);
    Shared::GetPackageShopProductByWatchingAdRequest request;
    request.PackageShopProductId = _productId;
    auto onCompleted = [this, noted, handle = Handle<PackageShopProductButton>(this)](
                           Shared::GetPackageShopProductByWatchingAdResponse& response) {
        using Code = Shared::GetPackageShopProductByWatchingAdResultCode;
        // These two outcomes use the button's members, so they end here once it is gone. The
        // remaining codes lead to reactions that need nothing from it.
        if (!handle && (response.ResultCode == Code::Success || response.ResultCode == Code::NoAdRewardChance))
            return;
        // Cleared for every result code, refusals included, so a later advert can send a new
        // request. It writes to a member, hence the check of the handle.
        if (handle)
            _isAdRewardRequested = false;
        switch (response.ResultCode) {
            case Code::Success:
                // Takes the offer away before the popup opens; the next update then sets these
                // widgets again from the player's new receive time.
                _adButtonWidget->SetActive(true);
                _adButton->SetAvailable(false);
                _adButtonRedDot->SetActive(false);
                _vvipAdButtonWidget->SetActive(false);
                ShowOpenedPackages(_root, *_productStaticData, true, noted, OpenedBy(response));
                return;
            case Code::InvalidSessionInfo: ReactToInvalidSession("GetPackageShopProductByWatchingAdRequest"); return;
            case Code::InvalidProductId: ReactToAbuse("GetPackageShopProductByWatchingAdRequest"); return;
            case Code::NoAdRewardChance:
                _root.AddCommonMessagePopup(Localize("UI_FAILED"), "Already Got AdReward. Retry Later.",
                                            Localize("UI_OK"), {});
                return;
            default:
                ReactToSystemError("GetPackageShopProductByWatchingAdRequest", EnumName(response.ResultCode));
                return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

PackageShopProductGroup::PackageShopProductGroup(LobbySceneUIRoot& root) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    SetWidth(1080);
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(), {.Size = {1000, 90}});
    // Two cards of 490 take 980 of the group's 1080 width, which leaves 100 for the gap between
    // them and the margins. A third card would not fit in this row.
    Widget& line = Theme::AddRow(*this, "_row");
    _normalSupplyBox =
        &line.AddChild<PackageShopProductButton>("_normalSupplyBox", root, PackageShopProductId::NormalSupplyBox);
    _rareSupplyBox =
        &line.AddChild<PackageShopProductButton>("_rareSupplyBox", root, PackageShopProductId::RareSupplyBox);
}

// Has to run before the boxes are of use: until then they have no texts, no click handlers and no
// product data to update from.
void PackageShopProductGroup::Initialize() {
    _titleText->SetText(Localize("UI_SHOP_PACKAGESHOP_PRODUCT_GROUP_TITLE"));
    _normalSupplyBox->Initialize();
    _rareSupplyBox->Initialize();
}

}  // namespace Vexel

/*
 * Shows one package product that is paid for with keys and sends the request to open it. The
 * constructor looks the product up, builds the card and wires both buttons. From then on the price
 * text, the badge and the check before a purchase all read HeldKeys, so the three agree. A
 * purchase locks the button, sends the request and, once the answer comes, unlocks it and opens
 * the result popup or reacts to the error code.
 */
#include "client/ui/lobby/events/shop/TavickDisguiseKitRandomBox.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr const char* RequestName = "BuyPackageShopProductRequest";

// Moves the list out of the response, so a field can be taken just once; a missing list becomes an
// empty one.
template <class T>
std::vector<T> Taken(std::optional<std::vector<T>>& list) {
    return list ? std::move(*list) : std::vector<T>{};
}

}  // namespace

TavickDisguiseKitRandomBox::TavickDisguiseKitRandomBox()
    : _product(Shared::StaticDataRepository::Instance().Shops().GetPackageShopProduct(PRODUCT_ID)) {
    SetSize({900, 300});
    Image& background = AddImage(*this, "_background");
    background.SetShape(CardShape(Colors::Secondary));
    background.StretchOverParent();
    background.ReceivesInput = false;
    _labelText = &AddText(*this, "_labelText", "", CaptionText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {160, 50}, .Pin = {Anchor::TopLeft, {20, -14}}, .Input = false});
    // Each shadow is a second label in the outline colour, added before the one it belongs to and
    // shifted by 3 on both axes here, by 2 for the description. Both labels of a pair must get the
    // same text.
    _titleShadowText = &AddText(*this, "_titleShadowText", "", HeadingText().Tinted(Colors::Outline).OnOneLine(),
                                {.Size = {600, 70}, .Pin = {Anchor::Top, {3, -17}}, .Input = false});
    _titleText = &AddText(*this, "_titleText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {600, 70}, .Pin = {Anchor::Top, {0, -14}}, .Input = false});
    _descriptionShadowText = &AddText(*this, "_descriptionShadowText", "", CaptionText().Tinted(Colors::Outline),
                                      {.Size = {560, 110}, .Pin = {Anchor::Left, {32, -12}}, .Input = false});
    _descriptionText = &AddText(*this, "_descriptionText", "", CaptionText(),
                                {.Size = {560, 110}, .Pin = {Anchor::Left, {30, -10}}, .Input = false});
    _probabilityButton = &Place(SecondaryButton(*this, "_probabilityButton", "?"),
                                {.Size = {100, 100}, .Pin = {Anchor::TopRight, {-14, -14}}});
    _probabilityButton->SetMinSize({});
    Widget& buy = Place(AddColumn(*this, "_buy"), {.Pin = {Anchor::BottomRight, {-24, 20}}});
    buy.EditChildLayout()->Spacing = 6;
    _priceText = &AddText(buy, "_priceText", "", BodyText().OnOneLine(), {.Size = {240, 50}, .Input = false});
    _buyButton = &Place(PrimaryButton(buy, "_buyButton"), {.Size = {240, SmallButtonHeight}});
    _buyButton->SetMinSize({});
    _buyButtonText = _buyButton->ButtonText();
    // Uses the same condition as RequestBuyPackageShopProduct, so the badge shows when a click
    // would send a request and not the shortage popup.
    _redDotSensor = &AddBadge(*_buyButton, [this] { return HeldKeys() >= _product.RequiredKey; });

    _labelText->SetText(Localize("UI_TAVICK_EVENT_GUARNTEEDBOX_LABEL"));
    for (Label* title : {_titleText, _titleShadowText})
        title->SetText(Localize("UI_TAVICK_EVENT_GUARNTEEDBOX_TITLE"));
    for (Label* description : {_descriptionText, _descriptionShadowText})
        description->SetText(Localize("UI_TAVICK_EVENT_GUARNTEEDBOX_DESCRIPTION"));
    _buyButton->SetInteractable(true);
    _buyButton->onClick().Clear();
    _buyButton->onClick().Add([this] { RequestBuyPackageShopProduct(); });
    _buyButtonText->SetText(Localize("UI_SHOP_COST_FOR_1CHANCE"));
    _probabilityButton->SetInteractable(true);
    _probabilityButton->onClick().Clear();
    _probabilityButton->onClick().Add([this] { ShowProbability(); });
    RefreshPrice();
}

// Player data that is not there yet counts as no keys, so a product that needs keys shows a red 0
// and a click ends in the shortage popup.
std::int64_t TavickDisguiseKitRandomBox::HeldKeys() const {
    const Shared::UserGameData* data = EventPlayerData(this);
    return data ? data->PackageBoxKeys.GetOr(_product.PackageBoxKey) : 0;
}

void TavickDisguiseKitRandomBox::OnEnable() {
    RefreshPrice();
}

// Reads the count again on each update, so a changed number of keys shows up without a
// notification; the purchase handler does not refresh the price itself.
void TavickDisguiseKitRandomBox::Update() {
    RefreshPrice();
}

// Only the held amount is coloured. With 10 keys required, 3 held gives a red 3 before "/ 10", and
// 10 held gives a white 10, since exactly enough will do.
void TavickDisguiseKitRandomBox::RefreshPrice() {
    const std::int64_t held = HeldKeys();
    _priceText->SetText(Format("<color={0}>{1}</color> / {2}", held < _product.RequiredKey ? "red" : "white", held,
                               _product.RequiredKey));
}

// A kit's chance is its share of the box's total weight: 25 of 2000 gives 1.25%. The weights
// become floats before the division, as an integer division would give 0 here.
std::string TavickDisguiseKitRandomBox::ProbabilityText(const Shared::PackageBoxStaticData& box) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    std::string text;
    for (const Shared::DisguiseKitChanceInfo& kit : box.DisguiseKits) {
        const float percent = static_cast<float>(kit.ChanceWeight) / static_cast<float>(box.TotalChanceWeight) * 100.0f;
        text += Format("{0}: {1:0.00}%", disguises.GetDisguiseKit(kit.DisguiseKitId).Name, percent) + "\n";
    }
    return text;
}

void TavickDisguiseKitRandomBox::ShowProbability() {
    auto* root = EventLobby(this);
    // Without a lobby to hold the popup or a box to list, the click does nothing.
    if (!root || !_product.PackageBox)
        return;
    root->AddCommonMessagePopup(Localize("UI_TAVICK_EVENT_GUARNTEEDBOX_RATES"), ProbabilityText(*_product.PackageBox),
                                Localize("UI_OK"), {});
}

void TavickDisguiseKitRandomBox::RequestBuyPackageShopProduct() {
    auto* root = EventLobby(this);
    // The early return does not depend on root: without a lobby the message is skipped, but the
    // request is still not sent.
    if (HeldKeys() < _product.RequiredKey) {
        if (root)
            root->AddCommonMessagePopup(Localize("UI_TAVICK_EVENT_KEY_SHORTAGE"),
                                        Localize("UI_TAVICK_EVENT_NOT_ENOUGH_KEYS"), Localize("UI_OK"), {});
        return;
    }
    // Locked until the server answers, so that a double tap opens one box.
    RequestButtonLock::TrySend(*_buyButton, [this](std::function<void()> unlock) {
        Shared::BuyPackageShopProductRequest request;
        request.PackageShopProductId = _product.Id;
        request.BuyingType = Shared::PackageShopProductBuyingType::Once;
        request.PayByKeyItems = true;
        // Captures copies of the name and the rare flag and not this, so the handler does not read
        // the box's members when the answer comes. The flag is true for any product but
        // NormalSupplyBox.
        auto onCompleted = [unlock, name = _product.ProductName,
                            rare = _product.Id != Shared::PackageShopProductId::NormalSupplyBox](
                               Shared::BuyPackageShopProductResponse& response) {
            using Code = Shared::BuyPackageShopProductResultCode;
            // Runs before the result code is looked at, so each outcome, error codes included,
            // frees the button.
            unlock();
            switch (response.ResultCode) {
                case Code::Success:
                    if (auto* lobby = EventLobby())
                        AddShopPackageResultPopUp(*lobby, name, rare, Taken(response.AcquiredEquipments),
                                                  Taken(response.AcquiredHeroes), Taken(response.AcquiredDisguiseKits),
                                                  response.AcquiredEquipmentElements);
                    break;
                case Code::InvalidSessionInfo: ReactToInvalidSession(RequestName); break;
                case Code::SystemError: {
                    ReactToSystemError(RequestName, "SystemError");
                    break;
                }
                // Any code not named above ends up here, so a new result code needs its own case
                // if it should be treated otherwise.
                default: {
                    ReactToAbuse(RequestName);
                    break;
                }
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel

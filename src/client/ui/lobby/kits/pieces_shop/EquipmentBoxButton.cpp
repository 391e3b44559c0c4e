/*
 * Shows one kind of equipment box as a card with its name, the boxes left today and the price, and
 * sells it for star candies. Initialize fills the card from static data and the number already
 * purchased, and attaches a tap that opens a confirmation popup. Confirming calls
 * RequestPurchasePiecesShopEquipmentBox, and a successful answer runs Initialize again with the
 * new count. The badge draws on the same state: the price kept in _starCandiesPerBox and whether
 * the button can be pressed.
 */
#include "client/ui/lobby/kits/pieces_shop/EquipmentBoxButton.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/pieces_shop/PieceButtonBase.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/protocols/PiecesShopOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// May be null, so Initialize falls back to empty strings for the name and the description.
const Shared::BriefPopupStaticData* BriefOf(Shared::PackageBoxId box) {
    return Shared::StaticDataRepository::Instance().BriefPopupData().FindBriefPopupStaticData(
        Shared::ItemTypeExtension::ToItemType(box));
}

}  // namespace

EquipmentBoxButton::EquipmentBoxButton() {
    SetSize({300, 400});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(Theme::CardShape(Theme::Colors::Gold));
    // The longer box names take two lines, and both keep clear of the badge in the corner.
    _equipmentBoxNameText = &AddText(*_button, "_equipmentBoxNameText", "", CaptionText().Sized(24),
                                     {.Size = {210, 62}, .Pin = {Anchor::Top, {0, -6}}, .Input = false});
    _equipmentBoxItemCard = &Place(_button->AddChild<RewardItemCard>("_equipmentBoxItemCard"),
                                   {.Size = {170, 170}, .Pin = {Anchor::Top, {0, -70}}, .Input = false});
    _leftBoxesText = &AddText(*_button, "_leftBoxesText", "", NumberText().Sized(30).OnOneLine(),
                              {.Size = {260, 50}, .Pin = {Anchor::Bottom, {0, 96}}, .Input = false});
    Widget& price = Place(Theme::AddRow(*_button, "_price"), {.Pin = {Anchor::Bottom, {0, 18}}, .Input = false});
    price.EditChildLayout()->Vertical = Align::Center;
    AddImage(price, "_priceIcon", {.Size = {52, 52}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/StarCandyIcon"));
    _priceText = &AddText(price, "_priceText", "", NumberText().Sized(32).OnOneLine(), {.Size = {150, 60}});
    // The condition is a callback, so it reads the balance and price current when it is asked. It
    // holds when the button can be pressed and the star candies cover one box, and fails without
    // player data.
    _redDot = &AddBadge(*_button, [this] {
        const Shared::UserGameData* data = GameClient::CachedPlayerData();
        return _button->IsClickable() && _button->Interactable() && data && data->StarCandy >= _starCandiesPerBox;
    });
    _notAvailableForPurchase = &AddImage(*this, "_notAvailableForPurchase", {.Input = false});
    static_cast<Image*>(_notAvailableForPurchase)->SetShape(Theme::CardShape(Theme::Colors::Scrim));
    _notAvailableForPurchase->StretchOverParent();
    _soldOut = &AddText(*this, "_soldOut", "", HeadingText().Tinted(Theme::Colors::Negative).OnOneLine(),
                        {.Size = {280, 80}, .Pin = {Anchor::Center, {0, 40}}, .Input = false});
}

// Can run many times on one button, as the shop takes it from a pool and a purchase refills it;
// hence each state is set both ways, not just switched on.
void EquipmentBoxButton::Initialize(Shared::PiecesShopEquipmentBoxType type, std::int64_t purchasedEquipmentBoxes) {
    const auto& box = Shared::StaticDataRepository::Instance().PiecesShop().GetPiecesShopEquipmentBox(type);
    const Shared::BriefPopupStaticData* brief = BriefOf(box.TargetPackageBoxId);
    const std::string name = brief ? brief->itemName : std::string();
    _equipmentBoxNameText->SetText(name);
    _equipmentBoxItemCard->InitializeForPackageBox(box.TargetPackageBoxId, 1);
    _starCandiesPerBox = box.StarCandiesPerBox;
    // For a daily limit of 3 with 1 box purchased, left is 2 and the text reads "2/3"; with 3
    // purchased it is 0, which counts as sold out.
    const std::int64_t left = box.MaxBoxesPerDay - purchasedEquipmentBoxes;
    _leftBoxesText->SetText(Format("{0}/{1}", left, box.MaxBoxesPerDay));
    _priceText->SetText(std::to_string(box.StarCandiesPerBox));
    _soldOut->SetText(Localize("UI_PIECES_SHOP_SOLD_OUT"));
    // Handlers from an earlier use go first, or one tap would open several popups, perhaps for
    // another box type.
    _button->onClick().Clear();
    const bool soldOut = left < 1;
    _notAvailableForPurchase->SetActive(soldOut);
    _soldOut->SetActive(soldOut);
    _button->SetInteractable(!soldOut);
    // Comes after the price and the interactable state are set, because the badge's condition
    // reads both.
    CheckBadgeNow(*_redDot);
    if (soldOut)
        return;
    // The box row is copied into the handler, while brief stays a pointer into the static data.
    _button->onClick().Add([this, type, name, box, brief] {
        LobbySceneUIRoot* root = CurrentLobby();
        if (!root)
            return;
        // The player may confirm after the button is gone, so the last callback goes through a
        // handle. The price passed here is that of one box.
        root->AddConfirmPurchasePopup(
            name, brief ? brief->itemDescription : std::string(), box.StarCandiesPerBox,
            ConfirmPurchasePopup::CurrencyType::StarCandy,
            [id = box.TargetPackageBoxId](RewardItemCard& card) { card.InitializeForPackageBox(id, 1); },
            [handle = Handle<EquipmentBoxButton>(this), type] {
                if (EquipmentBoxButton* button = handle.Get())
                    button->RequestPurchasePiecesShopEquipmentBox(type);
            });
    });
}

// Blocks further taps while the request is under way. On success Initialize decides whether the
// button opens again, by what is left.
void EquipmentBoxButton::RequestPurchasePiecesShopEquipmentBox(Shared::PiecesShopEquipmentBoxType type) {
    _button->SetInteractable(false);
    Shared::PurchasePiecesShopEquipmentBoxRequest request;
    request.TargetEquipmentBoxType = type;
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<EquipmentBoxButton>(this), type](Shared::PurchasePiecesShopEquipmentBoxResponse& response) {
            using Code = Shared::PurchasePiecesShopEquipmentBoxResultCode;
            constexpr const char* Name = "PurchasePiecesShopEquipmentBoxRequest";
            switch (response.ResultCode) {
                case Code::Success:
                    // The items are shown even if the button no longer exists; only the refill
                    // needs the button.
                    if (LobbySceneUIRoot* root = CurrentLobby(); root && response.AcquiredItemWrapper)
                        root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                    if (EquipmentBoxButton* button = handle.Get())
                        button->Initialize(type, response.ResultPurchasedEquipmentBoxes.value_or(0));
                    break;
                case Code::InvalidSession: ReactToInvalidSession(Name); break;
                case Code::SystemError: ReactToSystemError(Name); break;
                default: KitRequests::WarnAndHandleAbusingUser(Name, response.ResultCode); break;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel

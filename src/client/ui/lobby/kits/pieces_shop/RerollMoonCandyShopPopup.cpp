/*
 * Builds the reroll confirmation and fills it for one offer. The constructor lays out the widgets
 * with empty texts. Initialize then writes the offer into them and ties the purchase button to the
 * caller's action. No request is sent from here: the popup compares the gems held with the price,
 * closes on purchase and leaves the reroll itself to that action.
 */
#include "client/ui/lobby/kits/pieces_shop/RerollMoonCandyShopPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/UITweenExtension.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/lobby/kits/KitRequests.h"

namespace Vexel {

using namespace ScreenKit;

RerollMoonCandyShopPopup::RerollMoonCandyShopPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Widget& gems = Theme::AddRow(frame.Panel, "_gems");
    gems.EditChildLayout()->Vertical = Align::Center;
    AddImage(gems, "_gemIcon", {.Size = {56, 56}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_Icon"));
    _gemAmountText = &AddText(gems, "_gemAmountText", "", NumberText().OnOneLine(), {.Size = {240, 64}});
    _descriptionText = &AddText(frame.Panel, "_descriptionText", "", BodyText(), {.Size = {840, 160}});
    _leftChanceText =
        &AddText(frame.Panel, "_leftChanceText", "", CaptionText().Tinted(Theme::Colors::TextDim), {.Size = {840, 60}});
    _purchaseButton = &Place(PrimaryButton(frame.Panel, "_purchaseButton"), {.Size = {420, 130}});
    // Lays the gem icon and the price side by side, centred, as the face of the button.
    _purchaseButton->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 8, .Horizontal = Align::Center, .Vertical = Align::Center});
    AddImage(*_purchaseButton, "_gemPriceIcon", {.Size = {56, 56}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_Icon"));
    _gemPriceText =
        &AddText(*_purchaseButton, "_gemPriceText", "", ButtonText().OnOneLine(), {.Size = {200, 80}, .Input = false});
}

// Needs the player data that KitRequests reads through this popup, so the popup must already be in
// place when this runs.
void RerollMoonCandyShopPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                          const std::string& titleText, const std::string& descriptionText,
                                          int leftChance, std::int64_t price, std::function<void()> purchaseAction) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _titleText->SetText(titleText);
    _descriptionText->SetText(descriptionText);
    const std::int64_t gems = KitRequests::PlayerData(*this).GetTotalGemAmount();
    _gemAmountText->SetText(std::to_string(gems));
    _leftChanceText->SetText(Localize("UI_MOON_CANDY_SHOP_REROLL_CHANCE", leftChance));
    // Gems equal to the price are enough: 100 gems at a price of 100 leave the button enabled, 99
    // disable it.
    _purchaseButton->SetInteractable(gems >= price);
    // Drops the action of an earlier Initialize, so that one press runs one purchase.
    _purchaseButton->onClick().Clear();
    _purchaseButton->onClick().Add([this, purchaseAction = std::move(purchaseAction)] {
        Close(false);
        purchaseAction();
    });
    UITweenExtension::DOButtonInitialTween(*_purchaseButton);
    _gemPriceText->SetText(std::to_string(price));
    // Same test as the button's, so a red price and a disabled button go together.
    _gemPriceText->SetColor(gems >= price ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
}

}  // namespace Vexel

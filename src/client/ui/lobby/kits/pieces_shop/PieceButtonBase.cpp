/*
 * Builds the shared card of the pieces shop's buttons and switches it between buyable and blocked.
 * The constructor lays out the widgets once with empty texts. ShowStatus then takes the numbers
 * from a derived button, writes the count left and picks at most one reason for blocking the card.
 */
#include "client/ui/lobby/kits/pieces_shop/PieceButtonBase.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

void CheckBadgeNow(RedDotSensorBase& badge) {
    // The order matters: turning the sensor on last makes it start afresh and leaves it running.
    badge.TurnOff();
    badge.TurnOn();
}

PieceButtonBase::PieceButtonBase() {
    SetSize({Width, Height});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(Theme::CardShape(Theme::Colors::PanelBorder));
    _characterNameText = &AddText(*_button, "_characterNameText", "", CaptionText().Sized(28).OnOneLine(),
                                  {.Size = {280, 50}, .Pin = {Anchor::Top, {0, -14}}, .Input = false});
    _characterPieceIcon = &AddImage(*_button, "_characterPieceIcon",
                                    {.Size = {170, 170}, .Pin = {Anchor::Top, {0, -70}}, .Input = false});
    _leftPiecesText = &AddText(*_button, "_leftPiecesText", "", NumberText().Sized(30).OnOneLine(),
                               {.Size = {260, 50}, .Pin = {Anchor::Bottom, {0, 96}}, .Input = false});
    Widget& price = Place(Theme::AddRow(*_button, "_price"), {.Pin = {Anchor::Bottom, {0, 18}}, .Input = false});
    price.EditChildLayout()->Vertical = Align::Center;
    _priceIcon = &AddImage(price, "_priceIcon", {.Size = {52, 52}, .Input = false});
    _priceText = &AddText(price, "_priceText", "", NumberText().Sized(32).OnOneLine(), {.Size = {150, 60}});
    // The scrim and the sold-out text stand beside _button under this widget. The reason text lies
    // inside the scrim, so it can be seen only while the scrim is active, and ShowStatus switches
    // on both.
    _notAvailableForPurchase = &AddImage(*this, "_notAvailableForPurchase", {.Input = false});
    static_cast<Image*>(_notAvailableForPurchase)->SetShape(Theme::CardShape(Theme::Colors::Scrim));
    _notAvailableForPurchase->StretchOverParent();
    _notAvailableForPurchaseText = &AddText(*_notAvailableForPurchase, "_notAvailableForPurchaseText", "",
                                            CaptionText(), {.Size = {270, 120}, .Pin = {Anchor::Center, {}}});
    _soldOut = &AddText(*this, "_soldOut", "", HeadingText().Tinted(Theme::Colors::Negative).OnOneLine(),
                        {.Size = {280, 80}, .Pin = {Anchor::Center, {0, 40}}, .Input = false});
}

void PieceButtonBase::SetPriceIcon(const char* iconPath) {
    _priceIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(iconPath));
}

// The order of the tests decides which reason shows: an item that is not owned says so whatever is
// left, and one that is both bought up and at the highest grade reads as sold out.
void PieceButtonBase::ShowStatus(const Status& status) {
    _leftPiecesText->SetText(Format("{0}/{1}", status.Left, status.DailyMaximum));
    // All overlays are hidden first, since a reused button may still show the reason of its last
    // item.
    _notAvailableForPurchase->SetActive(false);
    _soldOut->SetActive(false);
    _notAvailableForPurchaseText->SetActive(false);
    if (!status.IsOwned) {
        _button->SetInteractable(false);
        _notAvailableForPurchase->SetActive(true);
        _notAvailableForPurchaseText->SetActive(true);
        _notAvailableForPurchaseText->SetText(Localize(status.NotOwnedKey));
    } else if (status.Left < 1) {
        _button->SetInteractable(false);
        _notAvailableForPurchase->SetActive(true);
        _soldOut->SetActive(true);
        _soldOut->SetText(Localize("UI_PIECES_SHOP_SOLD_OUT"));
    } else if (status.IsAtHighestGrade) {
        _button->SetInteractable(false);
        _notAvailableForPurchase->SetActive(true);
        _notAvailableForPurchaseText->SetActive(true);
        _notAvailableForPurchaseText->SetText(Localize("UI_PIECES_SHOP_REACHED_MAXIMUM_GRADE"));
    } else {
        _button->SetInteractable(true);
    }
}

}  // namespace Vexel

/*
 * Draws a shop slot with nothing to exchange yet: a card with a picture, a title and a fixed
 * coming-soon line, and no button. It borrows its size from SculptureExchangeButton, so both kinds
 * of slot stay equally large when that size changes.
 */
#include "client/ui/lobby/events/sculptures/EmptySculptureExchangeButton.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangeButton.h"

namespace Vexel {

using namespace ScreenKit;

EmptySculptureExchangeButton::EmptySculptureExchangeButton() {
    SetSize(SculptureExchangeButton::SlotSize);
    Image& background = AddImage(*this, "_background");
    background.SetShape(CardShape(Colors::PanelBorder));
    background.StretchOverParent();
    background.ReceivesInput = false;
    _emptyImage =
        &Place(AddImage(*this, "_emptyImage"), {.Size = {150, 150}, .Pin = {Anchor::Top, {0, -20}}, .Input = false});
    _nameText = &AddText(*this, "_nameText", "", CaptionText().OnOneLine(),
                         {.Size = {190, 46}, .Pin = {Anchor::Bottom, {0, 96}}, .Input = false});
    _exchangeText = &AddText(*this, "_exchangeText", "", CaptionText().Tinted(Colors::TextDim),
                             {.Size = {190, 80}, .Pin = {Anchor::Bottom, {0, 10}}, .Input = false});
}

// Only the title and the picture differ between slots. Each call overwrites all three children, so
// the slot can be filled again without clearing it first.
void EmptySculptureExchangeButton::Initialize(const std::string& title, const std::string& emptyImagePath) {
    _nameText->SetText(title);
    _exchangeText->SetText(Localize("UI_OSTREL2_EXCHANGE_COMINGSOON"));
    _emptyImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(emptyImagePath));
}

}  // namespace Vexel

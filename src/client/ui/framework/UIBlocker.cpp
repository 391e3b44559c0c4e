/*
 * Lays a scrim over the whole parent with a clear button above it that catches the taps. Draw
 * opens the overlay and DrawOverChildren ends its dimmer part once the scrim is drawn.
 */
#include "client/ui/framework/UIBlocker.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Theme.h"

namespace Vexel {

UIBlocker::UIBlocker() {
    _blockImage = &AddChild<Image>("_blockImage", Theme::ScrimShape());
    _blockImage->StretchOverParent();
    _blockClickButton = &AddChild<Button>("_blockClickButton");
    _blockClickButton->StretchOverParent();
    _blockClickButton->SetColor(Color::Clear);
}

void UIBlocker::Draw(DrawList& list, float) {
    list.BeginOverlay();
}

void UIBlocker::DrawOverChildren(DrawList& list, float) {
    list.EndOverlayDimmer();
}

void UIBlocker::SetTargetPopup(BasePopup& targetPopup) {
    _targetPopup = Handle<BasePopup>(targetPopup);
    // The handler reads `_targetPopup` at the tap, so it acts on the latest target.
    _blockClickButton->SetOnClick([this] {
        BasePopup* popup = _targetPopup.Get();
        if (popup && !popup->IsDestroyed() && !popup->IsClosing() && popup->IsCloseOnOutsideClick())
            popup->Close(false);
    });
}

}  // namespace Vexel

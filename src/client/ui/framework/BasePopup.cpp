/*
 * Shared base of popups: it keeps a close callback and passes close requests on to it instead of
 * closing anything itself.
 */
#include "client/ui/framework/BasePopup.h"

#include "engine/render/DrawList.h"

namespace Vexel {

void BasePopup::InitializeBase(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    _closeRequester = std::move(closeRequester);
    _isCloseOnOutsideClick = isCloseOnOutsideClick;
}

void BasePopup::CloseOnClick(Button& button, bool skipAnimation) {
    button.SetOnClick([this, skipAnimation] { Close(skipAnimation); });
}

void BasePopup::Draw(DrawList& list, float) {
    _firstHiding = list.Hidings();
}

void BasePopup::Close(bool skipAnimation) {
    // Without a requester, closing does nothing here.
    if (_closeRequester)
        _closeRequester(skipAnimation);
}

}  // namespace Vexel

#include "client/ui/framework/BasePopup.h"

namespace Vexel {

void BasePopup::InitializeBase(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    _closeRequester = std::move(closeRequester);
    _isCloseOnOutsideClick = isCloseOnOutsideClick;
}

void BasePopup::CloseOnClick(Button& button, bool skipAnimation) {
    button.SetOnClick([this, skipAnimation] { Close(skipAnimation); });
}

void BasePopup::Close(bool skipAnimation) {
    if (_closeRequester)
        _closeRequester(skipAnimation);
}

}  // namespace Vexel

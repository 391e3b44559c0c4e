// The base of every popup. A popup never opens, closes or destroys itself: the scene's UI root makes it from its
// template and animates it, and the popup asks its owner to close it through the requester the owner gave it.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace Vexel {

class BasePopup : public Widget {
public:
    using CloseRequester = std::function<void(bool skipAnimation)>;

    bool IsCloseOnOutsideClick() const { return _isCloseOnOutsideClick; }
    // From the moment its root starts to close it. A closing popup takes no input, so no action runs twice.
    bool IsClosing() const { return _isClosing; }

    // Asks the owner to close it; does nothing before an owner has initialised it.
    virtual void Close(bool skipAnimation);
    // The root calls it when the popup stands at full size, also when the animation was skipped.
    virtual void OnPopupOpenAnimationFinished() {}

    // Notes where in the frame's hidings its own begin, for the root to tell the next frame's list.
    void Draw(DrawList& list, float opacity) override;

protected:
    // Every popup's own initialiser calls one of these first.
    void InitializeBase(CloseRequester closeRequester, bool isCloseOnOutsideClick = false);
    // Makes a tap on the button close this popup, and nothing else, however often the popup is filled again.
    void CloseOnClick(Button& button, bool skipAnimation);

private:
    friend class BaseSceneUIRoot;

    CloseRequester _closeRequester;
    bool _isCloseOnOutsideClick = false;
    bool _isClosing = false;
    std::size_t _firstHiding = 0;
};

}  // namespace Vexel

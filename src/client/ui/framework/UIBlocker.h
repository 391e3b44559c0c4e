// The dark layer under the topmost blocking popup. It swallows every tap that reaches it, and closes its popup when
// that popup allows closing by a tap outside it.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "engine/ui/Button.h"

namespace Vexel {

class UIBlocker : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/Popups/UIBlocker";

    UIBlocker();

    void SetTargetPopup(BasePopup& targetPopup);
    BasePopup* TargetPopup() const { return _targetPopup.Get(); }

    // The dimmer and the popup over it lie over the page as an overlay, so that a window paints the page under them
    // again only where it changes while the popup opens, stands and closes.
    void Draw(DrawList& list, float opacity) override;
    // The popup over the dimmer lies over it apart, so that a popup that grows or shrinks paints only its own pixels
    // over the dimmed page.
    void DrawOverChildren(DrawList& list, float opacity) override;

private:
    Image* _blockImage;
    Button* _blockClickButton;
    Handle<BasePopup> _targetPopup;
};

}  // namespace Vexel

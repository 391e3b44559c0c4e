// The usual frame of a popup: its panel, stacking what it holds in a column, under a title with a close button.
#pragma once

#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

struct TitledPopupPanel {
    Image& Panel;
    Label& Title;
    VexelButton& CloseButton;
    // The room across from the close button, which keeps the title in the panel's middle.
    Widget& CloseButtonBalance;

    // For a popup that closes only through its own buttons; the title stays in the middle.
    void HideCloseButton() const;
};

// The popup is stretched over its parent; the title and the close button keep the given field names. The title stands
// in the panel's middle, and a title too long for that moves left into the room across from the close button.
TitledPopupPanel AddTitledPopupPanel(Widget& popup, std::string titleName, std::string closeName = "_closeButton",
                                     float width = ScreenKit::PopupWidth);

}  // namespace Vexel

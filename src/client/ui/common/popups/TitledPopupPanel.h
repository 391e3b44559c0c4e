// The usual frame of a popup: its panel, stacking what it holds in a column, under a title with a close button.
#pragma once

#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

struct TitledPopupPanel {
    Image& Panel;
    Label& Title;
    VexelButton& CloseButton;
};

// The popup is stretched over its parent; the title and the close button keep the given field names.
TitledPopupPanel AddTitledPopupPanel(Widget& popup, std::string titleName, std::string closeName = "_closeButton",
                                     float width = ScreenKit::PopupWidth);

}  // namespace Vexel

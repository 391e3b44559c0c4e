#include "client/ui/common/popups/TitledPopupPanel.h"

namespace Vexel {

using namespace ScreenKit;

void TitledPopupPanel::HideCloseButton() const {
    CloseButton.SetActive(false);
    CloseButtonBalance.SetActive(false);
}

TitledPopupPanel AddTitledPopupPanel(Widget& popup, std::string titleName, std::string closeName, float width) {
    popup.StretchOverParent();
    Image& panel = PopupPanel(popup, "_panel", width);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    // The row spreads its three over the panel's width: the balance at the left end as wide as the close button at
    // the right, so that the title between them stands in the middle. The balance gives way first when a long title
    // needs the room.
    Widget& header = AddRow(panel, "_header");
    header.EditChildLayout()->Horizontal = Align::Stretch;
    header.EditChildLayout()->Vertical = Align::Center;
    header.SetWidthMode(Sizing::Fill);
    Widget& balance = header.AddChild<Widget>("_closeButtonBalance");
    balance.SetWidthMode(Sizing::Fill);
    balance.SetMaxSize({ButtonHeight, balance.MaxSize().Y});
    Label& title = AddText(header, std::move(titleName), "", HeadingText().OnOneLine());
    title.SetHeight(100);
    VexelButton& close = SecondaryButton(header, std::move(closeName), "X");
    close.SetMinSize({});
    close.SetWidth(ButtonHeight);
    return {panel, title, close, balance};
}

}  // namespace Vexel

#include "client/ui/common/popups/TitledPopupPanel.h"

namespace Vexel {

using namespace ScreenKit;

TitledPopupPanel AddTitledPopupPanel(Widget& popup, std::string titleName, std::string closeName, float width) {
    popup.StretchOverParent();
    Image& panel = PopupPanel(popup, "_panel", width);
    panel.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center};
    Widget& header = AddRow(panel, "_header");
    header.ChildLayout.Vertical = Align::Center;
    Label& title = AddText(header, std::move(titleName), "", HeadingText().OnOneLine());
    title.SetSize({width - 2 * Padding - ButtonHeight - Spacing, 100});
    VexelButton& close = SecondaryButton(header, std::move(closeName), "X");
    close.MinSize = {};
    close.SetWidth(ButtonHeight);
    return {panel, title, close};
}

}  // namespace Vexel

/*
 * Lays a page out as a column and adds two empty texts at its head, for the caller to fill in. The
 * labels belong to the page, so the returned references must not be used after it.
 */
#include "client/ui/lobby/events/EventPageHeader.h"

#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

EventPageHeader AddEventPageHeader(Widget& page) {
    page.StretchOverParent();
    page.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Padding = 20, .Horizontal = Align::Center});
    Label& title = AddText(page, "_titleText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                           {.Size = {900, 100}, .Input = false});
    Label& description =
        AddText(page, "_descriptionText", "", BodyText().Tinted(Colors::TextDim), {.Size = {900, 130}, .Input = false});
    return {title, description};
}

}  // namespace Vexel

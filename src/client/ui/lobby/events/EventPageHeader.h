// The head of an event's tab: the page is laid out as a column under the event's name in gold and a line or two on
// what the tab holds.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace Vexel {

struct EventPageHeader {
    Label& Title;
    Label& Description;
};

// The page is stretched over its parent; the texts are named "_titleText" and "_descriptionText".
EventPageHeader AddEventPageHeader(Widget& page);

}  // namespace Vexel

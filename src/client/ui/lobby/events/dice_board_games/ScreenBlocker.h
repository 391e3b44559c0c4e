// The dimmed backdrop that a roll or a draw puts over the whole screen, tabs and close button included, although the
// board page it belongs to stands below the event's tabs.
#pragma once

#include "engine/ui/Image.h"

namespace Vexel {

Engine::Image& AddScreenBlocker(Engine::Widget& page);

}  // namespace Vexel

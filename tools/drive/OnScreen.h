// What the player sees of the UI, as the driver's scripts name it, for telling its frames and its screens apart.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Handle.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

// Visits the active widgets of a subtree, each with its depth below `node`, in the order they are drawn.
void VisitActive(Node& node, const std::function<void(Widget&, int)>& visit, int depth = 0);

// The lobby's page that shows and the topmost popup, by their widget names, "-" where there is none; and whether a
// scroll view's content moved since the frame before.
struct OnScreen {
    static constexpr const char* None = "-";
    std::string Page = None;
    std::string Popup = None;
    bool Scrolling = false;
};

// Looks at the screen once a frame: a list is moving when its content stands elsewhere than it did at the last look.
class ScreenWatch {
public:
    OnScreen Look();

private:
    std::vector<std::pair<Handle<ScrollView>, float>> _offsets;
};

}  // namespace Vexel

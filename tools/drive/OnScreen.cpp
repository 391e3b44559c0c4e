#include "drive/OnScreen.h"

#include <algorithm>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace Vexel {

void VisitActive(Node& node, const std::function<void(Widget&, int)>& visit, int depth) {
    if (Widget* widget = Widget::Of(&node))
        visit(*widget, depth);
    for (const auto& child : node.Children())
        if (child->IsActiveInHierarchy())
            VisitActive(*child, visit, depth + 1);
}

OnScreen ScreenWatch::Look() {
    OnScreen seen;
    const bool inLobby = World::Current().ActiveScene().Name() == "Lobby";
    std::vector<std::pair<Handle<ScrollView>, float>> offsets;
    for (Canvas* canvas : UISystem::Current().Canvases())
        VisitActive(*canvas, [&](Widget& widget, int) {
            if (inLobby && dynamic_cast<const LobbyPage*>(&widget))
                seen.Page = widget.Name();
            // A popup opened over another comes after it, so the last one is drawn on top. It is named after its
            // template address, which a script names by its last part.
            else if (dynamic_cast<const BasePopup*>(&widget))
                seen.Popup = widget.Name().substr(widget.Name().rfind('/') + 1);
            else if (ScrollView* list = widget.AsScrollView())
                offsets.emplace_back(Handle<ScrollView>(list), list->Offset());
        });
    for (const auto& [list, offset] : offsets)
        seen.Scrolling = seen.Scrolling || std::ranges::any_of(_offsets, [&](const auto& before) {
                             return before.first == list && before.second != offset;
                         });
    _offsets = std::move(offsets);
    return seen;
}

}  // namespace Vexel

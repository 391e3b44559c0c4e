/*
 * Creates one button per collaboration event on construction, while Initialize decides which of
 * them are active, so ShownBanners reflects the schedules only after that call.
 */
#include "client/ui/lobby/events/EventBannerGroup.h"

#include "client/ui/lobby/events/EventButton.h"

namespace Vexel {

EventBannerGroup::EventBannerGroup() {
    ChildLayout = {.Kind = LayoutKind::Row, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Center};
    for (const CollaborationEvent& event : CollaborationEvents())
        _banners.push_back(&AddChild<EventButton>(event.Name + "EventButton", event));
}

void EventBannerGroup::Initialize() {
    for (EventBanner* banner : _banners) {
        banner->Initialize();
        banner->SetActive(banner->Show());
    }
    // Comes after the loop, so that the row is laid out from the final set of active banners.
    RebuildLayout();
}

std::vector<EventBanner*> EventBannerGroup::ShownBanners() const {
    std::vector<EventBanner*> shown;
    for (EventBanner* banner : _banners)
        if (banner->IsActive())
            shown.push_back(banner);
    return shown;
}

}  // namespace Vexel

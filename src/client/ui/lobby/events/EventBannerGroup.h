// The lobby's event banners: one button per collaboration event, of which those whose event is on show.
#pragma once

#include <vector>

#include "client/ui/lobby/events/EventBanner.h"

namespace Vexel {

class EventBannerGroup final : public Widget {
public:
    EventBannerGroup();
    // Initialises every banner, then shows those that say they show.
    void Initialize();
    const std::vector<EventBanner*>& Banners() const { return _banners; }
    std::vector<EventBanner*> ShownBanners() const;

private:
    std::vector<EventBanner*> _banners;
};

}  // namespace Vexel

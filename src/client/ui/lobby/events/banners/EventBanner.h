// A banner of the lobby's event banner group: the group initialises each banner and keeps those that say they show.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

namespace Vexel {

class EventBanner : public Widget {
public:
    // The size every banner of the group takes.
    static constexpr Vec2 BANNER_SIZE = {560, 130};

    virtual bool Show() const = 0;
    virtual void Initialize() = 0;
};

// The banners' caption beat: two quick swells every two seconds, forever. The pulse a banner ran before is killed.
void StartCaptionPulse(Widget& caption, Tween& pulse);

}  // namespace Vexel

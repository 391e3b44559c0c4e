// A banner of the lobby's event banner group: the group initialises each banner and keeps those that say they show.
#pragma once

#include "engine/ui/Widget.h"

namespace Vexel {

class EventBanner : public Widget {
public:
    virtual bool Show() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Vexel

// The local platform, but for the services that a test puts in their place. It is `Current` while it lives.
#pragma once

#include "base/ProcessWide.h"
#include "engine/platform/Platform.h"

namespace Vexel {

struct PlatformWith : IPlatform {
    explicit PlatformWith(IPlatform& local) : Local(local) {}

    IDevice& Device() override { return Local.Device(); }
    IAdverts& Adverts() override { return Local.Adverts(); }
    IAnalytics& Analytics() override { return Local.Analytics(); }
    INotifications& Notifications() override { return Local.Notifications(); }
    IStore& Store() override { return Local.Store(); }

    IPlatform& Local;
    ProcessWide<IPlatform> Current{*this};
};

}  // namespace Vexel

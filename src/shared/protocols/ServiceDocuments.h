// The two documents that the client reads outside the game operations.
#pragma once

#include "base/JsonBinding.h"

namespace Shared {

// One game server.
struct ServiceGroupInformation {
    int ServiceNumber = 0;
    std::string ServiceName;
    std::string ServiceAddress;
    int AllocationWeight = 1;  // its share of the new players

    VEXEL_FIELDS(ServiceNumber, ServiceName, ServiceAddress, AllocationWeight)
};

struct ServiceGroupList {
    std::vector<ServiceGroupInformation> ServiceGroups;

    VEXEL_FIELDS(ServiceGroups)
};

struct NoticeInformation {
    std::int64_t Id = 0;  // 0 while the service is running; anything else means maintenance
    std::string Title;
    std::string Description;
    std::string ImageUrl;

    VEXEL_FIELDS(Id, Title, Description, ImageUrl)
};

}  // namespace Shared

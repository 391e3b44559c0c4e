// Windows of the player's local time in which stamina, once started, costs nothing for a while.
#pragma once

#include <string>
#include <vector>

#include "base/Time.h"
#include "shared/user_data/LocalizedLogicTime.h"

namespace Shared {

struct StaticDataSource;

struct UnlimitedStaminaEventStaticData {
    // Both ends are in the window.
    LocalizedLogicTime OpenAt;
    LocalizedLogicTime CloseAt;
    // How long it lasts once started.
    TimeSpan Duration;
    std::vector<DayOfWeek> DaysOfWeek;
    std::string EventName;
    std::string EventButtonText;
    std::string EventDescription;

    bool IsInProgress(LocalizedLogicTime clientNow) const;
};

class UnlimitedStaminaEventStaticDataRepository {
public:
    explicit UnlimitedStaminaEventStaticDataRepository(const StaticDataSource& source);

    // The first in sheet order.
    const UnlimitedStaminaEventStaticData* FindEventInProgress(LocalizedLogicTime clientNow) const;

private:
    std::vector<UnlimitedStaminaEventStaticData> _unlimitedStaminaEvents;
};

}  // namespace Shared

/*
 * Turns instants into whole-second clock readings and stores them in JSON as separate calendar
 * fields. JSON input is rebuilt as an instant and goes through FromUtcTime as well, so a loaded
 * reading has no fraction either.
 */
#include "shared/user_data/LocalizedLogicTime.h"

#include <ctime>

namespace Shared {
namespace {

struct ClockReading {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    VEXEL_FIELDS(Year, Month, Day, Hour, Minute, Second)
};

}  // namespace

// The remainder within the second is taken off: 12:00:05.7 becomes 12:00:05.
LocalizedLogicTime LocalizedLogicTime::FromUtcTime(DateTime time) {
    LocalizedLogicTime logicTime;
    logicTime._time = time - TimeSpan(time.Ticks() % TimeSpan::TicksPerSecond);
    return logicTime;
}

TimeSpan LocalizedLogicTime::GetLocalUtcOffset(DateTime utcNow) {
    const std::time_t seconds = (utcNow - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    // localtime_r fills this local record rather than a shared buffer. tm_gmtoff is in seconds
    // east of UTC, so UTC+9 gives 32400.
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

LocalizedLogicTime LocalizedLogicTime::FromJson(const JsonValue& json) {
    // The names bind by position, so they must keep the order in which ClockReading declares its
    // fields.
    const auto [year, month, day, hour, minute, second] = Base::FromJson<ClockReading>(json);
    return FromUtcTime(DateTime(year, month, day, hour, minute, second));
}

JsonValue LocalizedLogicTime::ToJson() const {
    return Base::ToJson(
        ClockReading{_time.Year(), _time.Month(), _time.Day(), _time.Hour(), _time.Minute(), _time.Second()});
}

}  // namespace Shared

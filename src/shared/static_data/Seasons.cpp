#include "shared/static_data/Seasons.h"

#include <algorithm>

namespace Shared {

DateTime RepeatStartAt(DateTime beginAt, int repeatDays, DateTime utcNow) {
    if (repeatDays <= 0 || utcNow < beginAt)
        return beginAt;
    const std::int64_t period = TimeSpan::FromDays(repeatDays).Ticks();
    return beginAt + TimeSpan((utcNow - beginAt).Ticks() / period * period);
}

DateTime SeasonEndAt(DateTime beginAt, DateTime endAt, int repeatDays, DateTime utcNow) {
    if (repeatDays <= 0)
        return endAt;
    const DateTime next = RepeatStartAt(beginAt, repeatDays, utcNow) + TimeSpan::FromDays(repeatDays);
    return std::min(endAt, next - TimeSpan::FromSeconds(1));
}

}  // namespace Shared

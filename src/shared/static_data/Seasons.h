// Rows whose dates run for years come back every so many days, so that a countdown reads like a season of a few weeks.
#pragma once

#include "base/Time.h"

namespace Shared {

// The start of the repetition of beginAt that runs at utcNow: beginAt itself before it, or when nothing repeats.
DateTime RepeatStartAt(DateTime beginAt, int repeatDays, DateTime utcNow);

// The last second of the season of repeatDays that runs at utcNow within a run from beginAt to endAt (both ends
// counting), and never past endAt. Without a season it is endAt.
DateTime SeasonEndAt(DateTime beginAt, DateTime endAt, int repeatDays, DateTime utcNow);

}  // namespace Shared

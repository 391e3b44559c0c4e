// Rows whose dates run for years come back every so many days, so that a countdown reads like a season of a few weeks.
#pragma once

#include <optional>
#include <string_view>

#include "base/Time.h"

namespace Shared {

// The start of the repetition of beginAt that runs at utcNow: beginAt itself before it, or when nothing repeats.
DateTime RepeatStartAt(DateTime beginAt, int repeatDays, DateTime utcNow);

// The last second of the season of repeatDays that runs at utcNow within a run from beginAt to endAt (both ends
// counting), and never past endAt. Without a season it is endAt.
DateTime SeasonEndAt(DateTime beginAt, DateTime endAt, int repeatDays, DateTime utcNow);

// The seasons of a run whose start is written against the data's year are counted from that start as read in
// FirstDataYear, the year the game was first played in, so that they fall on the same days whatever year the data is
// read in and a season under way at New Year goes on after a restart. The run then begins with the season that is
// under way at its start as read in the data's year. Any other start is read as it stands.
constexpr int FirstDataYear = 2026;
std::optional<DateTime> TryParseRepeatingStartCell(std::string_view text, int repeatDays);

}  // namespace Shared

/*
 * Finds season borders by counting whole periods in ticks from a fixed start. SeasonEndAt builds
 * on RepeatStartAt, and TryParseRepeatingStartCell moves a start written against the data's year
 * back onto the grid that begins in FirstDataYear.
 */
#include "shared/static_data/Seasons.h"

#include <algorithm>

#include "shared/static_data/CellText.h"

namespace Shared {

DateTime RepeatStartAt(DateTime beginAt, int repeatDays, DateTime utcNow) {
    if (repeatDays <= 0 || utcNow < beginAt)
        return beginAt;
    const std::int64_t period = TimeSpan::FromDays(repeatDays).Ticks();
    // The division drops the part of a season under way: 30 days into 14-day seasons gives 28.
    return beginAt + TimeSpan((utcNow - beginAt).Ticks() / period * period);
}

DateTime SeasonEndAt(DateTime beginAt, DateTime endAt, int repeatDays, DateTime utcNow) {
    if (repeatDays <= 0)
        return endAt;
    const DateTime next = RepeatStartAt(beginAt, repeatDays, utcNow) + TimeSpan::FromDays(repeatDays);
    // A second less, since the end itself still counts and must not fall into the next season.
    return std::min(endAt, next - TimeSpan::FromSeconds(1));
}

std::optional<DateTime> TryParseRepeatingStartCell(std::string_view text, int repeatDays) {
    const std::optional<DateTime> start = TryParseDateTimeCell(text);
    if (!start || repeatDays <= 0 || !text.starts_with('Y'))
        return start;
    const std::optional<DateTime> first = TryParseDateTimeCell(text, FirstDataYear);
    if (!first)  // a 29 February that the first year lacks
        return start;
    const std::int64_t period = TimeSpan::FromDays(repeatDays).Ticks();
    const std::int64_t since = (*start - *first).Ticks();
    // Whole seasons, rounded down also for a data year before the first.
    const std::int64_t seasons = since / period - (since % period < 0 ? 1 : 0);
    // With 14-day seasons, a start one day before the first gives -1 seasons and lands 14 days
    // before it.
    return *first + TimeSpan(seasons * period);
}

}  // namespace Shared

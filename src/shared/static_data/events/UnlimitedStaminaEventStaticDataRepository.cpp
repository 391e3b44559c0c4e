/*
 * Loads the unlimited stamina events in table order and finds the one running at a given client
 * time. An event runs between its opening and closing times, but only on its listed weekdays.
 * Duration is carried along for the callers and plays no part in that test.
 */
#include "shared/static_data/events/UnlimitedStaminaEventStaticDataRepository.h"

#include <algorithm>

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.UnlimitedStaminaEvents.h"

namespace Shared {
namespace {

LocalizedLogicTime ReadClockCell(int index, std::string_view column, const std::string& cell) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}]이 잘못됨."), index, cell);
    return LocalizedLogicTime::FromUtcTime(*time);
}

}  // namespace

// Both ends count. The weekday is that of the client's own clock, so an event listed for Saturday
// and Sunday pauses from Monday to Friday and resumes, as long as CloseAt has not passed. With no
// days listed it never runs.
bool UnlimitedStaminaEventStaticData::IsInProgress(LocalizedLogicTime clientNow) const {
    return OpenAt <= clientNow && clientNow <= CloseAt &&
           std::ranges::find(DaysOfWeek, clientNow.DayOfWeek()) != DaysOfWeek.end();
}

UnlimitedStaminaEventStaticDataRepository::UnlimitedStaminaEventStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::UnlimitedStaminaEvents>()) {
        UnlimitedStaminaEventStaticData event{
            .OpenAt = ReadClockCell(row.Index, "OpenAt", row.OpenAt),
            .CloseAt = ReadClockCell(row.Index, "CloseAt", row.CloseAt),
            .Duration = TimeSpan::FromMinutes(row.DurationInMinutes),
        };
        // Blanks go first so that "Saturday, Sunday" yields two names without a leading space.
        for (const std::string& piece : Split(RemoveBlanks(row.DaysOfWeek), ",")) {
            const std::optional<DayOfWeek> day = TryParseEnum<DayOfWeek>(piece, true);
            // One unreadable day rejects the whole table instead of quietly shortening the event.
            if (!day)
                throw StaticDataValidationError(piece + "은 유효한 요일이 아닙니다.");
            event.DaysOfWeek.push_back(*day);
        }
        event.EventName = source.Text(row.EventNameKey);
        event.EventButtonText = source.Text(row.EventButtonTextKey);
        event.EventDescription = source.Text(row.EventDescriptionKey);
        _unlimitedStaminaEvents.push_back(std::move(event));
    }
}

// Where events overlap, the one earlier in the table wins, so row order matters. The pointer
// refers to the repository's own entry, and null means that none is running.
const UnlimitedStaminaEventStaticData* UnlimitedStaminaEventStaticDataRepository::FindEventInProgress(
    LocalizedLogicTime clientNow) const {
    const auto found = std::ranges::find_if(_unlimitedStaminaEvents,
                                            [clientNow](const auto& event) { return event.IsInProgress(clientNow); });
    return found == _unlimitedStaminaEvents.end() ? nullptr : &*found;
}

}  // namespace Shared

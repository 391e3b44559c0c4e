// The player's state in the lobby events: attendance, board games, roulettes and unlimited stamina.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/EventTypes.h"
#include "shared/user_data/LocalizedLogicTime.h"

namespace Shared {

struct AttendanceStatus {
    AttendanceEventId Id{};
    int AttendancePoint = 0;
    DateTime LastAttendedAt;
    int AttendedDays = 0;
    int RewardedCount = 0;  // day rewards claimed, always the first ones
    int AttendancePointRewardedCount = 0;

    VEXEL_FIELDS(Id, AttendancePoint, LastAttendedAt, AttendedDays, RewardedCount, AttendancePointRewardedCount)
};

struct DiceBoardGameData {
    std::string GameName;
    std::int64_t AvailableDices = 0;
    int PawnPosition = 0;
    int NumberOfCompletions = 0;
    int LastRewardedCompletionCount = 0;

    VEXEL_FIELDS(GameName, AvailableDices, PawnPosition, NumberOfCompletions, LastRewardedCompletionCount)
};

using DiceBoardGameMap = OrderedMap<std::string, DiceBoardGameData>;

namespace DiceBoardGameDataExtension {

// Adds a fresh record for each game in progress that has none; existing records are left alone, also those of games
// that have ended.
void CheckAndAddDiceBoardGameDatas(DiceBoardGameMap& diceBoardGameDatas, std::span<const std::string> gamesInProgress);
void CheckAndAddDiceBoardGameDatas(DiceBoardGameMap& diceBoardGameDatas, DateTime utcNow);

}  // namespace DiceBoardGameDataExtension

struct DailyRouletteStatusData {
    Shared::RouletteState RouletteState = Shared::RouletteState::NormalRouletteForFree;
    DateTime UpdatedAt;
    DateTime EndOfSpecialRouletteAt;

    // A new day brings back the free spin, but waits for a special roulette that is still on sale.
    void CheckAndUpdateRouletteState(DateTime utcNow);

    VEXEL_FIELDS(RouletteState, UpdatedAt, EndOfSpecialRouletteAt)
};

struct EventRouletteStatusData {
    EventRouletteId Id{};
    std::int64_t Tickets = 0;
    std::int64_t TotalPoints = 0;
    std::int64_t LastRewardedPoints = 0;
    std::int64_t DailyAcquiredTickets = 0;  // on the day of UpdatedAt
    DateTime UpdatedAt;

    // While the roulette runs and today's tickets have not reached its daily most. The day of UpdatedAt is over at the
    // next midnight UTC.
    bool CanAcquireTickets(DateTime utcNow) const;

    VEXEL_FIELDS(Id, Tickets, TotalPoints, LastRewardedPoints, DailyAcquiredTickets, UpdatedAt)
};

using EventRouletteStatusMap = OrderedMap<EventRouletteId, EventRouletteStatusData>;

namespace EventRouletteStatusDataExtension {

// Creates the status, empty and stamped now, when it is missing.
EventRouletteStatusData& Get(EventRouletteStatusMap& statuses, EventRouletteId id, DateTime utcNow);

}  // namespace EventRouletteStatusDataExtension

// The event is scheduled on the device's clock and can be started once per local day; it runs out on UTC.
struct UnlimitedStaminaEventStatusData {
    LocalizedLogicTime ClientStartAt;
    DateTime StartAt;

    // The duration is that of the event in progress at ClientStartAt, zero when none was.
    DateTime EndAt(TimeSpan eventDuration) const { return StartAt + eventDuration; }
    bool IsActivated(DateTime utcNow, TimeSpan eventDuration) const {
        return StartAt <= utcNow && utcNow <= EndAt(eventDuration);
    }
    // Once per day of the device's calendar, while an event is in progress on the device's clock.
    bool CanStart(LocalizedLogicTime clientNow, DateTime utcNow, TimeSpan eventDuration, bool isEventInProgress) const {
        if (IsActivated(utcNow, eventDuration))
            return false;
        if (clientNow.ClampAndChangeToYmdFormat() <= ClientStartAt.ClampAndChangeToYmdFormat())
            return false;
        return isEventInProgress;
    }
    // The same, with the event that the static data has in progress at ClientStartAt.
    DateTime EndAt() const;
    bool IsActivated(DateTime utcNow) const;
    bool CanStart(LocalizedLogicTime clientNow, DateTime utcNow) const;
    void CopyFrom(const UnlimitedStaminaEventStatusData& source) { *this = source; }

    VEXEL_FIELDS(ClientStartAt, StartAt)
};

}  // namespace Shared

/*
 * Keeps the player's event records in step with time: adds missing board game and roulette
 * records, brings back the daily free spin, and answers whether tickets can be acquired or
 * unlimited stamina started. Schedules and limits are looked up in the static data on each call.
 * Day changes are found by comparing UpdatedAt with the given time, and CanAcquireTickets does so
 * without changing the record.
 */
#include "shared/user_data/EventStatusData.h"

#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ProgressRepositories.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/events/UnlimitedStaminaEventStaticDataRepository.h"

namespace Shared {

void DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(DiceBoardGameMap& diceBoardGameDatas,
                                                               std::span<const std::string> gamesInProgress) {
    // TryAdd leaves a game that already has a record untouched, so repeated calls do not lose dice
    // or progress.
    for (const std::string& game : gamesInProgress)
        diceBoardGameDatas.TryAdd(game, {.GameName = game});
}

void DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(DiceBoardGameMap& diceBoardGameDatas, DateTime utcNow) {
    const std::vector<std::string> games =
        StaticDataRepository::Instance().DiceBoardGames().FindDiceBoardGamesInProgress(utcNow);
    CheckAndAddDiceBoardGameDatas(diceBoardGameDatas, games);
}

void DailyRouletteStatusData::CheckAndUpdateRouletteState(DateTime utcNow) {
    // This comes before the day check and leaves UpdatedAt alone, so the reset is only put off.
    // With a state stamped on Monday and a special roulette that ends on Tuesday at 10:00, a call
    // on Tuesday at 09:00 changes nothing and one at 10:01 brings back the free spin.
    if (RouletteState == RouletteState::SpecialRouletteForPurchase && utcNow <= EndOfSpecialRouletteAt)
        return;
    if (!ResetSchedule::HasNewDayBegun(UpdatedAt, utcNow))
        return;
    RouletteState = RouletteState::NormalRouletteForFree;
    UpdatedAt = utcNow;
}

EventRouletteStatusData& EventRouletteStatusDataExtension::Get(EventRouletteStatusMap& statuses, EventRouletteId id,
                                                               DateTime utcNow) {
    if (EventRouletteStatusData* status = statuses.Find(id))
        return *status;
    return statuses.Add(id, {.Id = id, .UpdatedAt = utcNow});
}

bool EventRouletteStatusData::CanAcquireTickets(DateTime utcNow) const {
    const EventRouletteStaticData* roulette = StaticDataRepository::Instance().EventRoulettes().FindEventRoulette(Id);
    if (!roulette || !roulette->IsInProgress(utcNow))
        return false;
    // A count from an earlier day reads as 0 here, while the stored value stays. With a daily most
    // of 10, a count of 9 still gives true and 10 gives false.
    const std::int64_t today = ResetSchedule::HasNewDayBegun(UpdatedAt, utcNow) ? 0 : DailyAcquiredTickets;
    return today < roulette->MaxDailyTickets;
}

namespace {

TimeSpan DurationOfEventAt(LocalizedLogicTime clientTime) {
    const auto* event = StaticDataRepository::Instance().UnlimitedStaminaEvents().FindEventInProgress(clientTime);
    return event ? event->Duration : TimeSpan();
}

}  // namespace

DateTime UnlimitedStaminaEventStatusData::EndAt() const {
    return EndAt(DurationOfEventAt(ClientStartAt));
}

bool UnlimitedStaminaEventStatusData::IsActivated(DateTime utcNow) const {
    return IsActivated(utcNow, DurationOfEventAt(ClientStartAt));
}

// Looks up events at two different times: the one at clientNow decides whether there is anything
// to start, the one at ClientStartAt gives the length of the earlier run, which must be over
// first.
bool UnlimitedStaminaEventStatusData::CanStart(LocalizedLogicTime clientNow, DateTime utcNow) const {
    const bool inProgress =
        StaticDataRepository::Instance().UnlimitedStaminaEvents().FindEventInProgress(clientNow) != nullptr;
    return CanStart(clientNow, utcNow, DurationOfEventAt(ClientStartAt), inProgress);
}

}  // namespace Shared

#include "shared/user_data/EventStatusData.h"

#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ProgressRepositories.h"

namespace Shared {

void DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(DiceBoardGameMap& diceBoardGameDatas,
                                                               std::span<const std::string> gamesInProgress) {
    for (const std::string& game : gamesInProgress)
        diceBoardGameDatas.TryAdd(game, {.GameName = game});
}

void DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(DiceBoardGameMap& diceBoardGameDatas, DateTime utcNow) {
    const std::vector<std::string> games = StaticDataRepository::Instance().DiceBoardGames().GetGamesInProgress(utcNow);
    CheckAndAddDiceBoardGameDatas(diceBoardGameDatas, games);
}

void DailyRouletteStatusData::CheckAndUpdateRouletteState(DateTime utcNow) {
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

}  // namespace Shared

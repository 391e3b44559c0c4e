// Dice board games: a ring of cells with rewards that a pawn walks around by dice, each game open in its window and
// paying again for completed laps.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Time.h"
#include "shared/static_data/Seasons.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct DiceBoardGameStaticData {
    std::string GameName;
    int SpaceIndex = 0;
    // How likely a roll that can reach the cell lands there.
    int DiceWeight = 0;
    const ItemWrapperStaticData* RewardItem = nullptr;
};

struct DiceBoardGameScheduleStaticData {
    static constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-ddTHH:mm:ss";

    std::string GameName;
    DateTime StartAt;
    DateTime EndAt;
    // The game runs from StartAt to EndAt in seasons of this many days, each counted down on its own; what the
    // player holds carries over, and the leftovers are converted once the whole run has ended.
    int RepeatDays = 0;

    // Both ends count.
    bool IsInProgress(DateTime utcNow) const { return StartAt <= utcNow && utcNow <= EndAt; }
    DateTime SeasonEndAt(DateTime utcNow) const { return Shared::SeasonEndAt(StartAt, EndAt, RepeatDays, utcNow); }
};

struct DiceBoardGameCompletionRewardStaticData {
    std::string GameName;
    int CompletionCount = 0;
    const ItemWrapperStaticData* RewardItem = nullptr;
};

class DiceBoardGameStaticDataRepository {
public:
    // The number rolled, the cell landed on, and whether the roll finished a lap.
    using Roll = std::tuple<int, const DiceBoardGameStaticData*, bool>;

    DiceBoardGameStaticDataRepository(const StaticDataSource& source,
                                      const ItemWrapperStaticDataRepository& itemWrappers);
    DiceBoardGameStaticDataRepository(const DiceBoardGameStaticDataRepository&) = delete;

    const std::vector<DiceBoardGameStaticData>* FindDiceBoardGame(std::string_view gameName) const;
    const std::vector<DiceBoardGameStaticData>& GetDiceBoardGame(std::string_view gameName) const;
    const DiceBoardGameStaticData* FindBoardGameSpace(std::string_view gameName, int spaceIndex) const;
    int SpaceCount(std::string_view gameName) const;
    const DiceBoardGameScheduleStaticData* FindSchedule(std::string_view gameName) const {
        return _schedulesByGameName.Find(std::string(gameName));
    }
    bool IsAvailableGame(std::string_view gameName, DateTime utcNow) const;
    // In the order of the schedules.
    std::vector<std::string> FindDiceBoardGamesInProgress(DateTime utcNow) const;
    const std::vector<DiceBoardGameCompletionRewardStaticData>& GetCompletionRewards(std::string_view gameName) const;
    const std::vector<DiceBoardGameCompletionRewardStaticData>* FindCompletionRewards(std::string_view gameName) const {
        return _completionRewardsByGameName.Find(std::string(gameName));
    }
    // Those past the last one rewarded, up to the laps now completed.
    std::vector<const DiceBoardGameCompletionRewardStaticData*> CollectAvailableCompletionRewards(
        std::string_view gameName, int lastRewardedCompletionCount, int currentCompletionCount) const;
    // One of the six cells ahead, by their weights, drawn with a generator of its own that nobody can foretell.
    Roll RollADice(std::string_view gameName, int currentPawnSpaceIndex) const;
    // The same drawn from the given source, for a run that must repeat.
    Roll RollADice(std::string_view gameName, int currentPawnSpaceIndex, Random& random) const;

private:
    OrderedMap<std::string, std::vector<DiceBoardGameStaticData>> _games;
    OrderedMap<std::string, DiceBoardGameScheduleStaticData> _schedulesByGameName;
    OrderedMap<std::string, std::vector<DiceBoardGameCompletionRewardStaticData>> _completionRewardsByGameName;
};

}  // namespace Shared

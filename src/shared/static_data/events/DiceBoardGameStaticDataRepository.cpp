/*
 * Loads the boards, schedules and lap rewards of the dice games into three maps keyed by game
 * name, then answers lookups and rolls from them. The constructor does all the checking and throws
 * on bad rows, and the later methods lean on what it proved: cells stored at their own index, and
 * lap rewards in rising order. Nothing is altered after construction, so the pointers and
 * references handed out stay good as long as the repository lives. Rewards are held as pointers
 * obtained from itemWrappers, which therefore has to outlive this object.
 */
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"

#include "base/Digest.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/Seasons.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/GameDataTable.DiceBoardGameCompletionRewards.h"
#include "tables/GameDataTable.DiceBoardGameSchedules.h"
#include "tables/GameDataTable.DiceBoardGames.h"

namespace Shared {
namespace {

// Being above DiceFaces, this keeps the six candidates of a roll distinct and off the pawn's own
// cell. With 10 cells and the pawn on 8, they are 9, 0, 1, 2, 3 and 4.
constexpr int MinimumSpaces = 10;
constexpr int DiceFaces = 6;

// A start is read with its seasons of repeatDays, an end with none.
DateTime ReadDate(const std::string& game, std::string_view column, const std::string& cell, int repeatDays) {
    const std::optional<DateTime> time = TryParseRepeatingStartCell(cell, repeatDays);
    if (!time)
        throw StaticDataValidationError("Invalid " + std::string(column) + "[" + cell +
                                        "] on DiceBoardGameScheduleStaticData. GameName[" + game + "]");
    return *time;
}

}  // namespace

DiceBoardGameStaticDataRepository::DiceBoardGameStaticDataRepository(
    const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<GameDataTable::DiceBoardGames>()) {
        const ItemWrapperStaticData* reward = itemWrappers.Find(row.reward_item_wrapper_id);
        if (!reward)
            throw StaticDataValidationError("DiceBoardGame[" + row.game_name + "]의 보상[" +
                                            row.reward_item_wrapper_id +
                                            "] 이 ItemWrapper테이블에 없습니다. 데이터 정합성을 맞춰주세요.");
        // Cells gather under their game in row order, even when the rows of several games are
        // mixed, which is why the boards are checked only after the whole table is read.
        _games.GetOrAdd(row.game_name).push_back({row.game_name, row.space_index, row.dice_weight, reward});
    }
    for (const auto& [game, spaces] : _games) {
        // Each cell must sit at the position its index names, because FindBoardGameSpace and
        // RollADice index the vector directly. Rows numbered 0, 1, 3 fail at position 2, and a
        // duplicate or a start at 1 fails the same way.
        for (std::size_t i = 0; i < spaces.size(); ++i)
            if (spaces[i].SpaceIndex != static_cast<int>(i))
                FailValidation("DiceBoardGame테이블의 SpaceIndex 순서가 어긋남. [{0}] [{1}]", game,
                               spaces[i].SpaceIndex);
        if (spaces.size() < MinimumSpaces)
            FailValidation("DiceBoardGame에 칸이 10개 미만입니다. 10개 이상 채워주세요. [{0}] [{1}]", game,
                           spaces.size());
    }
    for (const auto& row : source.Rows<GameDataTable::DiceBoardGameSchedules>()) {
        // Checked before ReadDate is given the value. Zero passes.
        if (row.repeat_days < 0)
            FailValidation("DiceBoardGameSchedule[{0}]의 반복 주기[{1}일]가 잘못됨.", row.game_name, row.repeat_days);
        _schedulesByGameName.Add(row.game_name,
                                 {row.game_name, ReadDate(row.game_name, "start_at", row.start_at, row.repeat_days),
                                  ReadDate(row.game_name, "end_at", row.end_at, 0), row.repeat_days});
    }
    for (const auto& row : source.Rows<GameDataTable::DiceBoardGameCompletionRewards>()) {
        const ItemWrapperStaticData* reward = itemWrappers.Find(row.reward_item_wrapper_id);
        if (!reward)
            throw StaticDataValidationError("DiceBoardGame[" + row.game_name + "]의 완주 보상[" +
                                            row.reward_item_wrapper_id +
                                            "] 이 ItemWrapper테이블에 없습니다. 데이터 정합성을 맞춰주세요.");
        _completionRewardsByGameName.GetOrAdd(row.game_name).push_back({row.game_name, row.completion_count, reward});
    }
    for (const auto& [game, rewards] : _completionRewardsByGameName) {
        // Starting from 0 makes the first count at least 1, and the comparison also refuses equal
        // neighbours: 1, 3, 3 fails on the third row. CollectAvailableCompletionRewards depends on
        // this order to stop early.
        int previous = 0;
        for (const auto& reward : rewards) {
            if (reward.CompletionCount <= previous)
                FailValidation(
                    "완주보상은 단조증가해야합니다. 꺼꾸로 가지 않게 데이터 정렬해주세요. [{0}] [{1}] "
                    "lastCompletionCount[{2}]",
                    game, reward.CompletionCount, previous);
            previous = reward.CompletionCount;
        }
    }
}

// Null for an unknown game. A board that is found has at least MinimumSpaces cells.
const std::vector<DiceBoardGameStaticData>* DiceBoardGameStaticDataRepository::FindDiceBoardGame(
    std::string_view gameName) const {
    return _games.Find(std::string(gameName));
}

// For callers that cannot go on without a board: an unknown game throws here instead of giving
// null.
const std::vector<DiceBoardGameStaticData>& DiceBoardGameStaticDataRepository::GetDiceBoardGame(
    std::string_view gameName) const {
    if (const auto* spaces = FindDiceBoardGame(gameName))
        return *spaces;
    throw InvalidStaticDataException("No DiceBoardGame found for game " + std::string(gameName));
}

// Null for an unknown game and for an index off the board at either end. Unlike RollADice it does
// not wrap, so index 10 on a board of 10 cells gives null, not cell 0.
const DiceBoardGameStaticData* DiceBoardGameStaticDataRepository::FindBoardGameSpace(std::string_view gameName,
                                                                                     int spaceIndex) const {
    const auto* spaces = FindDiceBoardGame(gameName);
    return spaces && spaceIndex >= 0 && spaceIndex < static_cast<int>(spaces->size()) ? &(*spaces)[spaceIndex]
                                                                                      : nullptr;
}

int DiceBoardGameStaticDataRepository::SpaceCount(std::string_view gameName) const {
    const auto* spaces = FindDiceBoardGame(gameName);
    return spaces ? static_cast<int>(spaces->size()) : 0;
}

// A game without a schedule is never available, even if it has a board.
bool DiceBoardGameStaticDataRepository::IsAvailableGame(std::string_view gameName, DateTime utcNow) const {
    const auto* schedule = FindSchedule(gameName);
    return schedule && schedule->IsInProgress(utcNow);
}

std::vector<std::string> DiceBoardGameStaticDataRepository::FindDiceBoardGamesInProgress(DateTime utcNow) const {
    std::vector<std::string> games;
    for (const auto& [game, schedule] : _schedulesByGameName)
        if (schedule.IsInProgress(utcNow))
            games.push_back(game);
    return games;
}

const std::vector<DiceBoardGameCompletionRewardStaticData>& DiceBoardGameStaticDataRepository::GetCompletionRewards(
    std::string_view gameName) const {
    return _completionRewardsByGameName.At(std::string(gameName));
}

// Takes the counts above lastRewardedCompletionCount up to and including currentCompletionCount.
// With rewards at 1, 3, 5 and 10, a last count of 1 and a current one of 5 give those at 3 and 5.
// The result is empty when no threshold was crossed, and its pointers refer to the repository's
// own entries.
std::vector<const DiceBoardGameCompletionRewardStaticData*>
DiceBoardGameStaticDataRepository::CollectAvailableCompletionRewards(std::string_view gameName,
                                                                     int lastRewardedCompletionCount,
                                                                     int currentCompletionCount) const {
    std::vector<const DiceBoardGameCompletionRewardStaticData*> rewards;
    for (const auto& reward : GetCompletionRewards(gameName)) {
        if (reward.CompletionCount <= lastRewardedCompletionCount)
            continue;
        // Counts only rise, so nothing after this one can be due either.
        if (reward.CompletionCount > currentCompletionCount)
            break;
        rewards.push_back(&reward);
    }
    return rewards;
}

DiceBoardGameStaticDataRepository::Roll DiceBoardGameStaticDataRepository::RollADice(std::string_view gameName,
                                                                                     int currentPawnSpaceIndex) const {
    // A fresh generator each roll, so that no roll can be told from the ones before it.
    Random random(SecureRandomSeed());
    return RollADice(gameName, currentPawnSpaceIndex, random);
}

// Weighs the six cells ahead against each other, not the whole board, so the odds depend on where
// the pawn stands. The draw picks the first face whose running sum exceeds it: with weights 10, 0,
// 5, 5, 20 and 10 the total is 50, and a draw of 12 passes the sums 10 and 10 and stops at 15,
// which is a roll of 3.
DiceBoardGameStaticDataRepository::Roll DiceBoardGameStaticDataRepository::RollADice(std::string_view gameName,
                                                                                     int currentPawnSpaceIndex,
                                                                                     Random& random) const {
    const auto& spaces = GetDiceBoardGame(gameName);
    const int count = static_cast<int>(spaces.size());
    // A pawn before the first cell would read before the board; one past the last walks on round it, as ever.
    if (currentPawnSpaceIndex < 0)
        throw InvalidStaticDataException(
            Format("DiceBoardGame[{0}]에 말의 위치[{1}] 칸이 없습니다.", gameName, currentPawnSpaceIndex));
    // The remainder closes the ring: from cell 8 of 10, a 3 lands on 11 % 10 = 1. The pointer
    // refers to the stored board, not to a copy, so it may be returned.
    const auto candidate = [&](int dice) { return &spaces[(currentPawnSpaceIndex + dice) % count]; };
    int total = 0;
    for (int dice = 1; dice <= DiceFaces; ++dice)
        total += candidate(dice)->DiceWeight;
    const int drawn = random.Range(0, total);
    int running = 0;
    for (int dice = 1; dice <= DiceFaces; ++dice) {
        running += candidate(dice)->DiceWeight;
        // A cell of weight zero leaves the sum as it was and so is never picked. Landing exactly
        // on cell 0 already finishes a lap: 8 + 2 >= 10.
        if (drawn < running)
            return {dice, candidate(dice), currentPawnSpaceIndex + dice >= count};
    }
    // Reached when the draw is not below the full sum, for example when all six weights are zero
    // and the draw is 0.
    SharedLogger::I().Error(
        Format("보드게임에서 주사위가 하나도 선택되지 못함. 1나온걸로 친다. GameName[{0}] "
               "CurrentPawnSpaceIndex[{1}] DiceNumber[{2}]",
               gameName, currentPawnSpaceIndex, DiceFaces));
    // The lap flag is worked out for a 1 as well, so the caller gets a consistent result.
    return {1, candidate(1), currentPawnSpaceIndex + 1 >= count};
}

}  // namespace Shared

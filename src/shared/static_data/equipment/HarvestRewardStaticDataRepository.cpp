/*
 * Loads the harvest, quick harvest and harvest equipment tables and answers two kinds of question:
 * which reward row fits a highest cleared chapter, and which piece of equipment a weighted draw
 * gives. For each chapter table the constructor fills a map and then a sorted list of pointers
 * into it; the list gives the two ends for clamping, the map the exact row between them. The
 * equipment repository is used during construction alone, to check the reward pieces.
 */
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"

#include <algorithm>

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "tables/GameDataTable.HarvestEquipmentRewards.h"
#include "tables/GameDataTable.HarvestRewards.h"
#include "tables/GameDataTable.QuickHarvestRewards.h"

namespace Shared {
namespace {

// The result points into the given map, so it is valid only while that map lives and its records
// stay in place.
template <class Record>
std::vector<const Record*> OrderedByChapter(const OrderedMap<int, Record>& records) {
    std::vector<const Record*> ordered;
    for (const auto& [chapter, record] : records)
        ordered.push_back(&record);
    // The empty braces select the default less-than; the member pointer is the projection, so
    // records are compared by chapter and not by address.
    std::ranges::stable_sort(ordered, {}, &Record::ChapterNumber);
    return ordered;
}

// With rows for chapters 0 to 10, chapter 12 gives row 10, chapter -1 gives row 0 and chapter 7
// its own row.
template <class Record>
const Record& ClampedByChapter(const std::vector<const Record*>& ordered, const OrderedMap<int, Record>& records,
                               int clearedHighestChapter) {
    if (ordered.empty())
        throw InvalidOperationException("Sequence contains no elements");
    if (clearedHighestChapter < ordered.front()->ChapterNumber)
        return *ordered.front();
    if (clearedHighestChapter > ordered.back()->ChapterNumber)
        return *ordered.back();
    // An exact lookup, so it needs a table without gaps; the constructor checks the chapter
    // numbers for that as it loads.
    return records.At(clearedHighestChapter);
}

}  // namespace

HarvestRewardStaticDataRepository::HarvestRewardStaticDataRepository(const StaticDataSource& source,
                                                                     const EquipmentStaticDataRepository& equipments)
    : _logger(source.Logger) {
    for (const auto& row : source.Rows<GameDataTable::HarvestRewards>()) {
        ExpectNextNumber(
            _harvestRewards, row.ChapterNumber,
            "수확 보상 [{0}]가 나와야 하는데 [{1}]가 나왔습니다. 챕터 번호를 1씩 단조 증가하도록 설정해주세요.", 0);
        // Filled by position: the columns must follow the field order of the struct. The reward
        // fields share one type, so a swapped pair would still compile.
        _harvestRewards.Add(row.ChapterNumber, {row.ChapterNumber, row.MaxGolds, row.MaxGems, row.MaxAccountExps,
                                                row.MaxSupplyBoxes, row.MaxRareSupplyBoxes, row.MaxEquipmentTickets,
                                                row.MaxCharacterTickets, row.MaxEquipments});
    }
    // Built after the last row is added, so the stored addresses don't depend on how the map
    // treats its records when it grows.
    _harvestRewardsOrderedByRequiredChapter = OrderedByChapter(_harvestRewards);
    for (const auto& row : source.Rows<GameDataTable::QuickHarvestRewards>()) {
        ExpectNextNumber(_quickHarvestRewards, row.ChapterNumber,
                         "빠른 수확 보상 [{0}]가 나와야 하는데 [{1}]가 나왔습니다. 챕터 번호를 1씩 단조 증가하도록 "
                         "설정해주세요.",
                         0);
        _quickHarvestRewards.Add(row.ChapterNumber,
                                 {row.ChapterNumber, row.Golds, row.Gems, row.AccountExps, row.SupplyBoxes,
                                  row.RareSupplyBoxes, row.EquipmentTickets, row.CharacterTickets, row.Equipments});
    }
    _quickHarvestRewardsOrderedByRequiredChapter = OrderedByChapter(_quickHarvestRewards);
    for (const auto& row : source.Rows<GameDataTable::HarvestEquipmentRewards>()) {
        // Called for its check alone. It comes first, so a piece that is refused adds neither an
        // entry nor weight.
        equipments.RequireAcquirableGrade(row.EquipmentId, row.Grade);
        _harvestEquipmentRewards.push_back({row.EquipmentId, row.Grade, row.Weight});
        // Must stay equal to the sum of the listed weights, since it is the upper bound of the
        // draw.
        _harvestEquipmentsTotalWeight += row.Weight;
    }
}

const HarvestRewardStaticData& HarvestRewardStaticDataRepository::FindHarvestRewardByChapterRequirement(
    int clearedHighestChapter) const {
    return ClampedByChapter(_harvestRewardsOrderedByRequiredChapter, _harvestRewards, clearedHighestChapter);
}

const QuickHarvestRewardStaticData& HarvestRewardStaticDataRepository::FindQuickHarvestRewardByChapterRequirement(
    int clearedHighestChapter) const {
    return ClampedByChapter(_quickHarvestRewardsOrderedByRequiredChapter, _quickHarvestRewards, clearedHighestChapter);
}

// Weights 5, 3 and 2 give a total of 10: draws 0 to 4 pick the first piece, 5 to 7 the second, 8
// and 9 the third. A weight of 0 doesn't move the running sum, so such a piece is not picked here.
const HarvestEquipmentReward& HarvestRewardStaticDataRepository::GetRandomHarvestEquipmentReward(Random& random) const {
    const int drawn = random.Range(0, _harvestEquipmentsTotalWeight);
    int running = 0;
    for (const HarvestEquipmentReward& reward : _harvestEquipmentRewards) {
        running += reward.Weight;
        if (drawn < running)
            return reward;
    }
    // Reached when no running sum exceeds the draw, for instance a draw of 0 when the weights are
    // all 0. The first piece then serves as fallback; at() throws if the list is empty.
    _logger.Error(
        Format("수확 보상이 제대로 선택되지 않았습니다. 가중치를 확인해보세요. 총 가중치: [{0}], 누적된 가중치: "
               "[{1}], 선택된 숫자: [{2}]",
               _harvestEquipmentsTotalWeight, running, drawn));
    return _harvestEquipmentRewards.at(0);
}

}  // namespace Shared

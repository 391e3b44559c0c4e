// Reward tables by rank: ranges from rank 0 on, without gaps, the last one open-ended (an end of -1).
#pragma once

#include <string>
#include <vector>

#include "shared/static_data/StaticDataErrors.h"

namespace Shared {

template <class Range>
void CheckRankRanges(const std::string& groupId, const std::vector<Range>& ranges) {
    if (ranges.back().EndRank != -1)
        FailValidation("랭킹보상의 마지막 범위의 EndRank는 반드시 -1 (무한대) 여야 합니다. 입력된 EndRank[{0}]",
                       ranges.back().EndRank);
    std::int64_t previousEnd = -1;
    for (const Range& range : ranges) {
        if (range.StartRank != previousEnd + 1)
            FailValidation("랭킹보상은 비는 순위가 없도록 촘촘히 배치되어야 합니다. [{0}] LastRank[{1}] StartRank[{2}]",
                           groupId, previousEnd, range.StartRank);
        if (range.EndRank != -1 && range.EndRank < range.StartRank)
            FailValidation(
                "랭킹보상의 시작순위와 종료순위가 올바른 순위 범위를 지정해야 합니다. [{0}] "
                "RankingReward.StartRank[{1}] RankingReward.EndRank[{2}]",
                groupId, range.StartRank, range.EndRank);
        previousEnd = range.EndRank;
    }
}

// Reads a season's start or end; the clock reading is UTC as written.
DateTime ReadSeasonTime(const std::string& cell, std::string_view message, std::int64_t seasonId);

// Each season starts where the one before ended.
template <class Season>
void CheckSeasonChain(const std::vector<const Season*>& seasons, std::string_view message) {
    for (std::size_t i = 1; i < seasons.size(); ++i)
        if (seasons[i]->StartAt != seasons[i - 1]->EndAt)
            FailValidation(message, seasons[i - 1]->EndAt, seasons[i]->StartAt, seasons[i - 1]->SeasonId());
}

}  // namespace Shared

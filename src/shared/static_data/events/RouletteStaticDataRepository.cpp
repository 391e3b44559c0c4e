/*
 * Builds the roulette wheels from their reward rows and draws a reward from a wheel by weight. The
 * constructor first checks each row on its own, then groups the rows by wheel, checks the size of
 * each group and stores the sum of its weights. That sum is the bound of every later draw.
 */
#include "shared/static_data/events/RouletteStaticDataRepository.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/ShopRewardDataTable.RouletteRewards.h"

namespace Shared {

// Returns the first reward whose running sum exceeds the draw. If the weights begin 5, 3, 2, a
// draw of 6 passes 5 and stops at 8, the second sector. The reference points into this wheel.
const RouletteRewardStaticData& RouletteStaticData::GetRandomRouletteReward(Random& random) const {
    const int drawn = random.Range(0, TotalWeight);
    int running = 0;
    for (const RouletteRewardStaticData& reward : RouletteRewards) {
        running += reward.Weight;
        if (drawn < running)
            return reward;
    }
    SharedLogger::I().Error(
        Format("{0} 룰렛의 보상이 제대로 선택되지 않았습니다. 가중치를 확인해보세요. 총 가중치: [{1}], "
               "누적된 가중치: [{2}], 선택된 숫자: [{3}]",
               RouletteId, TotalWeight, running, drawn));
    // The constructor admits only wheels of ROULETTE_REWARDS_COUNT rewards, so there is a first
    // one to fall back on.
    return RouletteRewards.front();
}

RouletteStaticDataRepository::RouletteStaticDataRepository(const StaticDataSource& source) {
    constexpr std::string_view sheet = "RouletteRewards";
    std::vector<RouletteRewardStaticData> rewards;
    for (const auto& row : source.Rows<ShopRewardDataTable::RouletteRewards>()) {
        const RouletteRewardStaticData reward{row.TargetRoulette, row.PaidGems,    row.FreeGems,
                                              row.Golds,          row.SupplyBoxes, row.Weight};
        // Paid and free gems count as one kind: 10 paid and 5 free make 1 and pass, gems with
        // golds make 2 and fail, and a row with no reward makes 0 and fails.
        const int kinds = (reward.GetTotalGemAmount() > 0) + (reward.Golds > 0) + (reward.SupplyBoxes > 0);
        if (kinds != 1)
            FailValidation(
                "룰렛 보상의 종류는 반드시 1개여야 합니다. {0} 테이블을 확인해주세요. TargetRoulette: [{1}], "
                "Gems: [{2}], Golds: [{3}], SupplyBoxes: [{4}], Weight: [{5}]",
                sheet, reward.TargetRoulette, reward.GetTotalGemAmount(), reward.Golds, reward.SupplyBoxes,
                reward.Weight);
        if (reward.TargetRoulette == RouletteId::Normal && reward.PaidGems >= 1)
            FailValidation(
                "일반 룰렛에 유료 보석이 포함되어 있습니다. {0} 테이블을 확인해주세요. TargetRoulette: [{1}], "
                "PaidGems: [{2}], FreeGems: [{3}]",
                sheet, reward.TargetRoulette, reward.PaidGems, reward.FreeGems);
        rewards.push_back(reward);
    }
    // Sizes can be checked only now, since the rows of a wheel need not stand together in the
    // table.
    for (auto& [id, wheel] : GroupBy(rewards, &RouletteRewardStaticData::TargetRoulette)) {
        if (wheel.size() != RouletteStaticData::ROULETTE_REWARDS_COUNT)
            FailValidation("{0} 룰렛 보상의 개수가 {1}개입니다. {2}개가 되도록 수정해주세요.", id, wheel.size(),
                           RouletteStaticData::ROULETTE_REWARDS_COUNT);
        int total = 0;
        for (const auto& reward : wheel)
            total += reward.Weight;
        _roulettes.Add(id, {id, wheel, total});
    }
}

}  // namespace Shared

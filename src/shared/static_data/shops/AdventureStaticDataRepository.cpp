/*
 * Loads the adventures and their reward steps, refusing rows that break the rules on payouts or
 * order. Adventures come first, because the reward steps are checked against the start value of
 * the adventure they belong to. Besides the map by id, a second map groups pointers to the
 * adventures by goal, sorted by start value. The queries only read these maps and return pointers
 * into them, or copies of ids.
 */
#include "shared/static_data/shops/AdventureStaticDataRepository.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/user_data/ItemWrapperId.h"
#include "tables/ShopRewardDataTable.AdventureRewards.h"
#include "tables/ShopRewardDataTable.Adventures.h"

namespace Shared {
namespace {

using RewardRow = ShopRewardDataTable::AdventureRewards;

// A wrapper with the Invalid id passes without a look at its contents. Any other must hold one
// kind of item and at least 1 gem, so gems together with a second item are refused.
bool IsSingleGemReward(const ItemWrapperStaticData& reward) {
    return reward.Id == ItemWrapperId::Invalid || (reward.DistinctItemsCount == 1 && reward.GetTotalGemAmount() >= 1);
}

// Builds one step with an entry for each of the three tiers, even if its amounts are all 0, so
// later lookups by those tiers find one.
AdventureRewardStaticData ReadReward(const RewardRow& row) {
    AdventureRewardStaticData reward{row.TargetAdventureId, row.TargetAmount, {}};
    reward.Rewards.Add(AdventureType::Normal,
                       {row.NormalRewardGolds, row.NormalRewardPaidGems, row.NormalRewardFreeGems});
    reward.Rewards.Add(AdventureType::Advanced,
                       {row.AdvancedRewardGolds, row.AdvancedRewardPaidGems, row.AdvancedRewardFreeGems});
    reward.Rewards.Add(AdventureType::Premium,
                       {row.PremiumRewardGolds, row.PremiumRewardPaidGems, row.PremiumRewardFreeGems});
    for (const auto& [type, amounts] : reward.Rewards) {
        const auto [golds, paid, free] = amounts;
        // The product is nonzero only if both sides are: 100 golds with 20 free gems gives 2000
        // and fails, while 0 golds with 5 paid and 20 free gems gives 0 and passes.
        if (golds * (paid + free) != 0)
            FailValidation(
                "대상 모험이 {0}이고 목표량이 {1}인 보상 중에 골드와 보석이 동시에 0이 아닌 경우가 있습니다. 둘 "
                "중 하나를 0으로 수정해주세요.",
                row.TargetAdventureId, row.TargetAmount);
    }
    // Index 1 of Amounts is the paid gems. The normal tier is not bought, so it may only give free
    // ones.
    if (std::get<1>(reward.Rewards.At(AdventureType::Normal)) >= 1)
        FailValidation("대상 모험이 {0}이고 목표량이 {1}인 일반 모험 보상에 유료 보석이 포함되어 있습니다.",
                       row.TargetAdventureId, row.TargetAmount);
    return reward;
}

}  // namespace

// Paid and free gems together; golds are left out.
std::int64_t AdventureRewardStaticData::GetTotalGemAmountOf(AdventureType adventureType) const {
    const auto& [golds, paid, free] = Rewards.At(adventureType);
    return paid + free;
}

AdventureStaticDataRepository::AdventureStaticDataRepository(const StaticDataSource& source,
                                                             const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::Adventures>()) {
        // The purchase rewards are pointers into itemWrappers, which therefore has to outlive this
        // repository.
        AdventureStaticData adventure{
            .Id = row.Id,
            .AdventureGoal = row.AdventureGoal,
            .StartValue = row.StartValue,
            .Name = source.Text(row.NameKey),
            .Description = source.Text(row.DescriptionKey),
            .AdvancedAdventurePlatformProductId = row.AdvancedAdventurePlatformProductId,
            .PremiumAdventurePlatformProductId = row.PremiumAdventurePlatformProductId,
            .AdvancedAdventurePurchaseReward = &itemWrappers.Get(row.AdvancedAdventurePurchaseRewardItemWrapperId),
            .PremiumAdventurePurchaseReward = &itemWrappers.Get(row.PremiumAdventurePurchaseRewardItemWrapperId),
            .AdvancedAdventureContributionPoint = row.AdvancedAdventureContributionPoint,
            .PremiumAdventureContributionPoint = row.PremiumAdventureContributionPoint,
        };
        if (!IsSingleGemReward(*adventure.AdvancedAdventurePurchaseReward))
            FailValidation("모험 상품 {0}의 고급 모험 구매 보상이 보석이 아닙니다.", row.Id);
        if (!IsSingleGemReward(*adventure.PremiumAdventurePurchaseReward))
            FailValidation("모험 상품 {0}의 프리미엄 모험 구매 보상이 보석이 아닙니다.", row.Id);
        _adventures.Add(row.Id, std::move(adventure));
    }
    // A separate loop, run once _adventures is complete, so that no later Add can move the
    // adventures pointed to. The pointers refer to this object's own map, hence the deleted copy
    // constructor.
    for (const auto& [id, adventure] : _adventures)
        _adventuresByGoals.GetOrAdd(adventure.AdventureGoal).push_back(&adventure);
    for (auto& [goal, adventures] : _adventuresByGoals)
        SortBy(adventures, [](const AdventureStaticData* adventure) { return adventure->StartValue; });

    // Steps are checked per adventure, in the order in which GroupBy hands over its rows.
    for (const auto& [id, rows] : GroupBy(source.Rows<RewardRow>(), &RewardRow::TargetAdventureId)) {
        const std::int64_t startValue = _adventures.At(id).StartValue;
        std::int64_t previous = 0;
        auto& rewards = _adventureRewardsById.GetOrAdd(id);
        for (const RewardRow& row : rows) {
            // A target equal to the start value is allowed.
            if (row.TargetAmount < startValue)
                FailValidation(
                    "{0} 모험 보상의 목표량이 시작값보다 작습니다. 목표량은 반드시 시작값보다 같거나 커야 "
                    "합니다. 시작값: [{1}], 목표량: [{2}]",
                    id, startValue, row.TargetAmount);
            // Targets must strictly rise, so a duplicate fails: 10, 20, 20 stops at the third row.
            // As previous starts at 0, the first target has to be at least 1, even where the start
            // value is 0.
            if (row.TargetAmount <= previous)
                FailValidation("{0} 모험 보상의 목표량이 정렬되지 않았습니다. 목표량이 단조 증가하도록 수정해주세요.",
                               id);
            rewards.push_back(ReadReward(row));
            previous = row.TargetAmount;
        }
    }
}

// Targets of 10, 20 and 30 with the range 10 to 20 give the first two. An unknown id or a start
// above the end gives an empty list. The pointers stay valid as long as the repository does.
std::vector<const AdventureRewardStaticData*> AdventureStaticDataRepository::FindAdventureRewardsInTargetAmountRange(
    AdventureId id, std::int64_t startTargetAmountRangeInclusive, std::int64_t endTargetAmountRangeInclusive) const {
    std::vector<const AdventureRewardStaticData*> inRange;
    if (const auto* rewards = FindAdventureRewardsById(id))
        for (const auto& reward : *rewards)
            if (reward.TargetAmount >= startTargetAmountRangeInclusive &&
                reward.TargetAmount <= endTargetAmountRangeInclusive)
                inRange.push_back(&reward);
    return inRange;
}

// Tells from a store product which adventure and tier it buys. The first match wins, and within an
// adventure the advanced product is compared before the premium one; without a match the result is
// empty.
std::optional<std::pair<AdventureId, AdventureType>> AdventureStaticDataRepository::FindAdventureIdAndTypeByProductId(
    std::string_view productId) const {
    for (const auto& [id, adventure] : _adventures) {
        if (adventure.AdvancedAdventurePlatformProductId == productId)
            return std::pair{id, AdventureType::Advanced};
        if (adventure.PremiumAdventurePlatformProductId == productId)
            return std::pair{id, AdventureType::Premium};
    }
    return std::nullopt;
}

}  // namespace Shared

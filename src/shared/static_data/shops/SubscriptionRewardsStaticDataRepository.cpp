/*
 * Reads the subscription table into a map by subscription id, then builds a second index from
 * store product id to the same entries. The constructor enforces that each subscription is sold in
 * exactly one way and that extension data appears only on the kinds that can be extended. Lookups
 * come in a throwing form for callers that need a row and in null-returning forms for the rest.
 * The index holds pointers into the main map, so entries in that map must stay where they are once
 * it is built.
 */
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

#include <vector>

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/user_data/ItemWrapperId.h"
#include "tables/ShopRewardDataTable.SubscriptionRewards.h"

namespace Shared {

SubscriptionRewardsStaticDataRepository::SubscriptionRewardsStaticDataRepository(
    const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers) {
    // Every row is read and checked before the first is filed, so a faulty row is told before a repeated id.
    std::vector<SubscriptionRewardsStaticData> rewards;
    for (const auto& row : source.Rows<ShopRewardDataTable::SubscriptionRewards>()) {
        const auto id = row.subscriptionId;
        // Fields that depend on how the subscription is sold are left out here and set once the
        // sale type is settled below. The three rewards are pointers into the item wrapper
        // repository, which has to outlive this one.
        SubscriptionRewardsStaticData reward{
            .SubscriptionId = id,
            .Days = row.days,
            .MultiplyMainChapterGoldReward = row.multiplyMainChapterGoldReward,
            .MultiplyHarvestGold_Exp_Reward = row.multiplyHarvestGold_Exp_Reward,
            .AdditionalQuickHarvestChances = row.additionalQuickHarvestChances,
            .AdditionalMaxStamina = row.additionalMaxStamina,
            .ExtendableDays = row.extendableDays,
            .ExtensionReward = &itemWrappers.Get(row.extensionRewardItemWarpper),
            .SubscriptionReward = &itemWrappers.Get(row.subscriptionRewardItemWrapperId),
            .DailyReward = &itemWrappers.Get(row.dailyRewardItemWrapperId),
            .ContributionPoint = row.contributionPoint,
        };
        const bool hasProductId = !row.iapProductId.empty();
        // Passes only when exactly one of price and product id is present. Price 100 without an id
        // compares false with false and passes, as does price 0 with an id; price 100 with an id,
        // or price 0 without one, gives unequal sides and fails.
        if ((row.gemPrice < 1) != hasProductId)
            FailValidation(
                "구독 상품은 보석으로 판매하거나 IAP 상품으로 판매하거나 둘 중 하나만 해야 함. Id[{0}] "
                "GemPrice[{1}] IAPProductId[{2}]",
                id, row.gemPrice, row.iapProductId);
        reward.ProductSaleType = hasProductId ? ProductSaleType::ByIAP : ProductSaleType::ByGem;
        reward.IAPProductId = hasProductId ? row.iapProductId : "";
        // The unused side is reset, so a store subscription whose cell held a negative price still
        // ends up with 0.
        reward.GemPrice = hasProductId ? 0 : row.gemPrice;
        if (reward.Days < 1)
            FailValidation(
                "{0} SubscriptionRewards의 days{1}가 0이거나 0보다 작습니다. 해당 데이터의 days는 최소 1 "
                "이상이어야 됩니다. ",
                row.index, row.days);
        const bool extendable = id == SubscriptionId::Monthly_Gem_VIP || id == SubscriptionId::Monthly_Gem_VVIP;
        // Get returns a reference, so the pointer is never null; a missing extension reward shows
        // as a wrapper whose id is Invalid.
        const bool hasExtension = reward.ExtensionReward->Id != ItemWrapperId::Invalid;
        // An extendable subscription needs both a positive day count and a real reward. The
        // opposite check below refuses either one on any other subscription, so the two fields are
        // set together or not at all.
        if (extendable && (reward.ExtendableDays <= 0 || !hasExtension))
            FailValidation(
                "구독 상품 {0} 의 연장 가능 일수가 0 이하이거나 연장 보상 아이템 주머니 식별자가 "
                "Invalid입니다.",
                id);
        if (!extendable && (reward.ExtendableDays > 0 || hasExtension))
            FailValidation(
                "구독 상품 {0} 의 연장 가능 일수가 0 초과이거나 연장 보상 아이템 주머니 식별자가 Invalid가 "
                "아닙니다. 구독 상품 연장은 VIP, VVIP만 가능합니다.",
                id);
        rewards.push_back(std::move(reward));
    }
    FileAll(_subscriptionRewardsStaticDatas, std::move(rewards), &SubscriptionRewardsStaticData::SubscriptionId);
    // Runs after filing because the index must point at the entries in the map; the elements of
    // the local vector have been moved from. Gem subscriptions are skipped, as they would all
    // share the empty key.
    for (const auto& [id, reward] : _subscriptionRewardsStaticDatas)
        if (!reward.IAPProductId.empty())
            _subscriptionRewardsByIAPProductId.Add(reward.IAPProductId, &reward);
}

const SubscriptionRewardsStaticData& SubscriptionRewardsStaticDataRepository::GetSubscriptionRewardsData(
    SubscriptionId subscriptionId) const {
    if (const SubscriptionRewardsStaticData* reward = Find(subscriptionId))
        return *reward;
    // FailValidation throws, which is why no return follows it.
    FailValidation("{0}에 해당하는 데이터가 존재하지 않습니다. 데이터 확인해주세요.", subscriptionId);
}

const SubscriptionRewardsStaticData* SubscriptionRewardsStaticDataRepository::FindByIAPProductId(
    std::string_view iapProductId) const {
    // The index is keyed by std::string, so the view is copied into one for the search. Find
    // yields a pointer to the stored pointer, hence the extra dereference. An empty id finds
    // nothing, since no empty key is filed.
    const auto* found = _subscriptionRewardsByIAPProductId.Find(std::string(iapProductId));
    return found ? *found : nullptr;
}

}  // namespace Shared

/*
 * Totals the equipment tickets and renews the quick harvests once per day, from a base number plus
 * the extras of active subscriptions and of the guild's reputation.
 */
#include "shared/user_data/HarvestStatusData.h"

#include "shared/game_logic/GuildLogic.h"
#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ServiceRepositories.h"

namespace Shared {

std::int64_t HarvestStatusData::AccumulatedEquipmentTickets() const {
    return AccumulatedArmorTickets + AccumulatedGlovesTickets + AccumulatedShoesTickets + AccumulatedNecklaceTickets +
           AccumulatedRingTickets;
}

void HarvestStatusData::CheckAndRefillQuickHarvestChances(DateTime utcNow, const SubscriptionMap& subscriptions,
                                                          int guildReputationLevel) {
    if (!ResetSchedule::HasNewDayBegun(QuickHarvestUpdatedAt, utcNow))
        return;
    const SubscriptionRewardsStaticDataRepository& rewards = StaticDataRepository::Instance().SubscriptionRewards();
    int chances = GameConstants::QUICK_HARVEST_CHANCES_PER_DAY;
    // A subscription that has no reward data or is not active at utcNow adds nothing; one that
    // starts after the refill is first counted at the next refill.
    for (const auto& [id, subscription] : subscriptions)
        if (const SubscriptionRewardsStaticData* reward = rewards.Find(id); reward && subscription.IsActivated(utcNow))
            chances += reward->AdditionalQuickHarvestChances;
    chances += GuildLogic::SumReputationEffect(ReputationEffectType::IncreaseQuickHarvestChance, guildReputationLevel);
    // Replaces what was left, so unused chances do not carry over: with a base of 2, a
    // subscription that adds 1 and a guild effect of 1, the result is 4 even if 3 were left.
    QuickHarvestLeftChances = chances;
    HasWatchedAdForQuickHarvest = false;
    QuickHarvestUpdatedAt = utcNow;
}

}  // namespace Shared

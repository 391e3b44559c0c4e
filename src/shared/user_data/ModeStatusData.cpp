/*
 * Refills the daily allowances of the game modes and works out the limits and rewards that depend
 * on subscriptions and guild reputation. Each refill method returns at once unless a new day has
 * begun since its stamp; otherwise it moves the stamp to the current time and refills, so calling
 * it again on the same day changes nothing.
 */
#include "shared/user_data/ModeStatusData.h"

#include "shared/game_logic/GuildLogic.h"
#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

namespace Shared {
namespace {

using ResetSchedule::HasNewDayBegun;

bool HasDefenceBuff(DateTime utcNow, const SubscriptionMap& subscriptions) {
    return IsSubscriptionActivated(subscriptions, SubscriptionId::SpaceDefenceBuff, utcNow);
}

}  // namespace

void RaidStatusData::CheckAndRefillChances(DateTime utcNow) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    UpdatedAt = utcNow;
    // The chances are set, not added, so unused ones do not carry over.
    LeftChances = GameConstants::RAID_MAX_STANDARD_CHANCES;
}

void HologramDiscData::CheckAndRefillChances(DateTime utcNow) {
    if (!HasNewDayBegun(LastRefilledAt, utcNow))
        return;
    LastRefilledAt = utcNow;
    // A stock above the refill amount is kept and a smaller one is raised to it. The purchase
    // count is simply reset.
    HologramDiscs = std::max(HologramDiscs, GameConstants::HOLOGRAM_DISC_REFILL_AMOUNT);
    LeftDailyGemPurchaseCount = GameConstants::HOLOGRAM_DISC_GEM_PURCHASE_REFILL_AMOUNT;
}

// Gives 2, or 3 while the buff is active.
int RocketFuelData::GetMaxRocketFuels(DateTime utcNow, const SubscriptionMap& subscriptions) {
    return DEFAULT_MAX_ROCKET_FUELS +
           (HasDefenceBuff(utcNow, subscriptions) ? SPACE_DEFENCE_BUFF_ADDITIONAL_ROCKET_FUELS : 0);
}

void RocketFuelData::CheckAndUpdateFuels(DateTime utcNow, const SubscriptionMap& subscriptions) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    UpdatedAt = utcNow;
    // The refill never takes fuel away: with a maximum of 3, a stock of 1 becomes 3 and a stock of
    // 5 stays 5.
    RocketFuels = std::max(RocketFuels, GetMaxRocketFuels(utcNow, subscriptions));
    RemainingChancesToRefuel = DEFAULT_CHANCES_TO_REFUEL;
}

// Starts from 2, adds 1 while the buff is active, then adds whatever the guild's reputation level
// grants.
int QuickEscapeStatusData::GetMaxChancesByRocketFuels(DateTime utcNow, const SubscriptionMap& subscriptions,
                                                      int guildReputationLevel) {
    return DEFAULT_MAX_CHANCES_BY_ROCKET_FUELS +
           (HasDefenceBuff(utcNow, subscriptions) ? SPACE_DEFENCE_BUFF_ADDITIONAL_CHANCES_BY_ROCKET_FUELS : 0) +
           GuildLogic::SumReputationEffect(ReputationEffectType::IncreaseQuickEscapeChance, guildReputationLevel);
}

// The result is a fraction of 1 and not a number out of 100: 0.7, or 1.0 with the buff.
float QuickEscapeStatusData::GetQuickEscapeRewardsPercentage(DateTime utcNow, const SubscriptionMap& subscriptions) {
    return DEFAULT_QUICK_ESCAPE_REWARDS_PERCENTAGE +
           (HasDefenceBuff(utcNow, subscriptions) ? SPACE_DEFENCE_BUFF_ADDITIONAL_QUICK_ESCAPE_REWARDS_PERCENTAGE : 0);
}

QuickEscapeRewards QuickEscapeStatusData::GetQuickEscapeRewardsAmount(const DefenceStaticData& defence, DateTime utcNow,
                                                                      const SubscriptionMap& subscriptions) {
    const float percentage = GetQuickEscapeRewardsPercentage(utcNow, subscriptions);
    // The same share applies to every kind of reward. An amount of 1000 gives 700 without the buff
    // and 1000 with it.
    const auto share = [&](std::int64_t amount) { return ToLong(percentage * static_cast<float>(amount)); };
    return {.EquipmentElements = share(defence.RewardEquipmentElements),
            .MainHeroElements = share(defence.RewardMainHeroElements),
            .SubHeroElements = share(defence.RewardSubHeroElements),
            .TemporarySpaceCoins = share(defence.RewardTemporarySpaceCoins),
            .AccountExp = share(defence.RewardAccountExp)};
}

void QuickEscapeStatusData::CheckAndUpdateStatus(DateTime utcNow, const SubscriptionMap& subscriptions,
                                                 int guildReputationLevel) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    UpdatedAt = utcNow;
    // Buff and guild level are judged at the moment of the refill, so a subscription that starts
    // later the same day does not raise the chances until the next one. Leftover chances are
    // overwritten.
    RemainingChancesByRocketFuels = GetMaxChancesByRocketFuels(utcNow, subscriptions, guildReputationLevel);
    RemainingChancesByWatchingAd = DEFAULT_MAX_CHANCES_BY_WATCHING_AD;
}

// The selected assignment is left alone, like the candidates; only the counters start over.
void SpecialDefenceAssignmentStatusData::CheckAndUpdateStatus(DateTime utcNow) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    UpdatedAt = utcNow;
    TodayCompletedCount = 0;
    RemainingRerollChancesForFree = DEFAULT_REROLL_CHANCES_FOR_FREE;
    RemainingRerollChancesByGem = DEFAULT_REROLL_CHANCES_BY_GEM;
}

}  // namespace Shared

/*
 * Works out the stamina ceiling and the current stamina from the clock, starting from the last
 * checked amount. The overloads that take StaminaRules do the arithmetic, and the shorter ones
 * build the rules from static data and pass them on. The ceiling is computed first, because it
 * limits the recovery.
 */
#include "shared/game_logic/StaminaLogic.h"

#include <algorithm>

#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ServiceRepositories.h"

namespace Shared {
namespace StaminaLogic {
namespace {

// Only the gem subscriptions raise the maximum.
constexpr SubscriptionId GemSubscriptions[] = {SubscriptionId::Monthly_Gem_VIP, SubscriptionId::Monthly_Gem_VVIP};

}  // namespace

int CalculateMaxStamina(const StaminaRules& rules, const SubscriptionMap& subscriptions, DateTime utcNow) {
    int max = rules.MaxStamina;
    for (SubscriptionId id : GemSubscriptions)
        if (IsSubscriptionActivated(subscriptions, id, utcNow))
            max += rules.AdditionalMaxStamina(id);
    return max;
}

int CalculateCurrentStamina(const StaminaRules& rules, int lastCheckedStamina, DateTime lastUsedAt,
                            const SubscriptionMap& subscriptions, DateTime utcNow) {
    const int max = CalculateMaxStamina(rules, subscriptions, utcNow);
    // An amount at or above the ceiling is returned as it is, so a surplus is kept and not cut to
    // max. A clock at or before lastUsedAt recovers nothing, which keeps the recovered amount from
    // going negative.
    if (lastCheckedStamina >= max || utcNow <= lastUsedAt)
        return lastCheckedStamina;
    // Only whole intervals count: 25 minutes at one per 10 minutes give 2. The interval must not
    // be zero.
    const std::int64_t recovered = (utcNow - lastUsedAt).Ticks() / rules.RecoveryInterval.Ticks();
    // The sum stays 64-bit until it is capped at max, so a long absence cannot overflow the cast.
    return static_cast<int>(std::min<std::int64_t>(max, lastCheckedStamina + recovered));
}

StaminaRules StaminaRules::FromStaticData() {
    const StaticDataRepository& data = StaticDataRepository::Instance();
    const SubscriptionRewardsStaticDataRepository& rewards = data.SubscriptionRewards();
    return {.MaxStamina = data.GameService().DefaultMaxStamina,
            .RecoveryInterval = data.GameService().StaminaRecoveryInterval,
            .AdditionalMaxStamina = [&rewards](SubscriptionId id) {
                // A subscription without a reward row adds 0. The lambda refers to the repository,
                // which must outlive the rules.
                const SubscriptionRewardsStaticData* reward = rewards.Find(id);
                return reward ? reward->AdditionalMaxStamina : 0;
            }};
}

int CalculateMaxStamina(const SubscriptionMap& subscriptions, DateTime utcNow) {
    return CalculateMaxStamina(StaminaRules::FromStaticData(), subscriptions, utcNow);
}

int CalculateCurrentStamina(int lastCheckedStamina, DateTime lastUsedAt, const SubscriptionMap& subscriptions,
                            DateTime utcNow) {
    return CalculateCurrentStamina(StaminaRules::FromStaticData(), lastCheckedStamina, lastUsedAt, subscriptions,
                                   utcNow);
}

}  // namespace StaminaLogic
}  // namespace Shared

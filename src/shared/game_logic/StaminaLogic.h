// Stamina comes back one point per interval, so the stored amount is only right together with its time.
#pragma once

#include <functional>

#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {
namespace StaminaLogic {

// What the recovery depends on; the static data gives the game's own.
struct StaminaRules {
    int MaxStamina = 0;
    TimeSpan RecoveryInterval;  // for one point
    std::function<int(SubscriptionId)> AdditionalMaxStamina;

    static StaminaRules FromStaticData();
};

// The default maximum plus what each active gem subscription adds.
int CalculateMaxStamina(const StaminaRules& rules, const SubscriptionMap& subscriptions, DateTime utcNow);
int CalculateMaxStamina(const SubscriptionMap& subscriptions, DateTime utcNow);
// The stored amount plus one point per whole interval since it was stored. Recovery stops at the maximum, but a stored
// amount above it is kept.
int CalculateCurrentStamina(const StaminaRules& rules, int lastCheckedStamina, DateTime lastUsedAt,
                            const SubscriptionMap& subscriptions, DateTime utcNow);
int CalculateCurrentStamina(int lastCheckedStamina, DateTime lastUsedAt, const SubscriptionMap& subscriptions,
                            DateTime utcNow);

}  // namespace StaminaLogic
}  // namespace Shared

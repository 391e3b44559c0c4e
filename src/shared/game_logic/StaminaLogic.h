// Stamina comes back one point per interval, so the stored amount is only right together with its time.
#pragma once

#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {
namespace StaminaLogic {

int CalculateMaxStamina(const SubscriptionMap& subscriptions, DateTime utcNow);
// Recovery stops at the maximum, but a stored amount above it is kept.
int CalculateCurrentStamina(int lastCheckedStamina, DateTime lastUsedAt, const SubscriptionMap& subscriptions,
                            DateTime utcNow);

}  // namespace StaminaLogic
}  // namespace Shared

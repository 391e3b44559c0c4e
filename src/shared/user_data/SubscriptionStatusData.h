// The subscriptions and limited-time offers that the player has bought or been offered.
#pragma once

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

struct SubscriptionStatusData {
    SubscriptionId Id{};
    DateTime EndAt;
    DateTime RewardReceivedAt;

    bool IsActivated(DateTime utcNow) const { return utcNow < EndAt; }
    // While fewer than extendableDays, the subscription's own number, are left.
    bool IsExtendable(DateTime utcNow, int extendableDays) const;
    // With the subscription's row; one without a row is never extendable.
    bool IsExtendable(DateTime utcNow) const;
    // One reward for each day since the last was received, up to the day the subscription ends.
    int GetAvailableDailyRewardsCount(DateTime utcNow) const;

    VEXEL_FIELDS(Id, EndAt, RewardReceivedAt)
};

using SubscriptionMap = OrderedMap<SubscriptionId, SubscriptionStatusData>;

bool IsSubscriptionActivated(const SubscriptionMap& subscriptions, SubscriptionId id, DateTime utcNow);

struct LimitedTimeIAPProductStatusData {
    LimitedTimeIAPProductId TargetLimitedTimeIAPProduct{};
    DateTime EndOfSaleAt;
    bool HasPurchased = false;

    VEXEL_FIELDS(TargetLimitedTimeIAPProduct, EndOfSaleAt, HasPurchased)
};

using LimitedTimeIAPProductStatusMap = OrderedMap<LimitedTimeIAPProductId, LimitedTimeIAPProductStatusData>;

}  // namespace Shared

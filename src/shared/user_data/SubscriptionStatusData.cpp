#include "shared/user_data/SubscriptionStatusData.h"

#include <algorithm>

#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ServiceRepositories.h"

namespace Shared {

bool SubscriptionStatusData::IsExtendable(DateTime utcNow, int extendableDays) const {
    return !(EndAt < utcNow) && EndAt - utcNow < TimeSpan::FromDays(extendableDays);
}

bool SubscriptionStatusData::IsExtendable(DateTime utcNow) const {
    const SubscriptionRewardsStaticData* row = StaticDataRepository::Instance().SubscriptionRewards().Find(Id);
    return row && IsExtendable(utcNow, row->ExtendableDays);
}

int SubscriptionStatusData::GetAvailableDailyRewardsCount(DateTime utcNow) const {
    const DateTime lastDay = std::min(utcNow, EndAt).Date();
    DateTime receivedAt = RewardReceivedAt;
    if (receivedAt == DateTime::MinValue()) {
        // A record that never noted a reward counts from the day before its first day, as a new subscription does,
        // and not from the first day of the calendar.
        const SubscriptionRewardsStaticData* row = StaticDataRepository::Instance().SubscriptionRewards().Find(Id);
        receivedAt = row ? EndAt - TimeSpan::FromDays(row->Days + 1) : lastDay.AddDays(-1);
    }
    return std::max(0, (lastDay - receivedAt.Date()).Days());
}

bool IsSubscriptionActivated(const SubscriptionMap& subscriptions, SubscriptionId id, DateTime utcNow) {
    const SubscriptionStatusData* subscription = subscriptions.Find(id);
    return subscription && subscription->IsActivated(utcNow);
}

}  // namespace Shared

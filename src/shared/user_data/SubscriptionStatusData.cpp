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
    return std::max(0, (lastDay - RewardReceivedAt.Date()).Days());
}

bool IsSubscriptionActivated(const SubscriptionMap& subscriptions, SubscriptionId id, DateTime utcNow) {
    const SubscriptionStatusData* subscription = subscriptions.Find(id);
    return subscription && subscription->IsActivated(utcNow);
}

}  // namespace Shared

// A disguise kit that the player owns, and today's count of affinity talks.
#pragma once

#include <cstdint>
#include <set>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/user_data/DisguiseEffectData.h"

namespace Shared {

struct DisguiseKitData {
    DisguiseKitId Id = DisguiseKitId::Invalid;
    DisguiseGrade Grade = DisguiseGrade::D;
    std::int64_t PromotionPoint = 0;
    OrderedMap<DisguiseGrade, DisguiseEffectData> DisguiseEffectSlots;
    std::set<DisguiseGrade> ResetLockedSlots;
    OrderedMap<DisguiseGrade, DisguiseEffectData> DisguiseEffectCandidates;  // rerolled, not yet applied
    OrderedMap<DisguiseGrade, OrderedMap<DisguiseEffectTier, std::int64_t>> CrownDisguiseEffectAcquireCounts;
    std::int64_t AffinityLevel = 0;
    std::int64_t AffinityPoint = 0;
    std::int64_t LastClaimedAffinityLevelReward = 0;

    // Grade D, nothing rolled, no affinity.
    static DisguiseKitData CreateDefaultKit(HeroType hero);

    VEXEL_FIELDS(Id, Grade, PromotionPoint, DisguiseEffectSlots, ResetLockedSlots, DisguiseEffectCandidates,
                 CrownDisguiseEffectAcquireCounts, AffinityLevel, AffinityPoint, LastClaimedAffinityLevelReward)
};

// Holds every owned kit that is not a default one; a default kit may have no record.
using DisguiseKitMap = OrderedMap<DisguiseKitId, DisguiseKitData>;
using SelectedDisguiseKitMap = OrderedMap<HeroType, DisguiseKitId>;

struct DisguiseAffinityMissionStatusData {
    DateTime UpdatedAt;
    OrderedMap<DisguiseKitId, int> DailyCompanionCounts;
    OrderedMap<DisguiseKitId, int> DailyConversationCounts;

    void CheckAndResetDaily(DateTime utcNow);
    int GetDailyCompanionCount(DisguiseKitId kit) const;
    int GetDailyConversationCount(DisguiseKitId kit) const;
    // Not clamped at 0, unlike the account's count.
    int GetLeftDailyConversationCount(DisguiseKitId kit) const;
    int GetDailyConversationCountPerAccount() const;
    int GetLeftDailyConversationCountPerAccount() const;

    VEXEL_FIELDS(UpdatedAt, DailyCompanionCounts, DailyConversationCounts)
};

}  // namespace Shared

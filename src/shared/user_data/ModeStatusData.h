// The daily chances to enter raids, dungeons and space defence.
#pragma once

#include <cstdint>
#include <vector>

#include "base/JsonBinding.h"
#include "base/Time.h"
#include "shared/types/DefenceTypes.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {

// A declaration is enough here, since the header only takes the type by reference.
struct DefenceStaticData;

struct RaidStatusData {
    // The time of the last daily refill, not of the last change to the chances.
    DateTime UpdatedAt;
    int LeftChances = 0;

    void CheckAndRefillChances(DateTime utcNow);

    VEXEL_FIELDS(UpdatedAt, LeftChances)
};

// Discs pay for dungeon runs.
struct HologramDiscData {
    int HologramDiscs = 0;
    // Reset on each new day whatever was left, unlike the discs, which are only topped up.
    int LeftDailyGemPurchaseCount = 0;
    DateTime LastRefilledAt;

    void CheckAndRefillChances(DateTime utcNow);
    // Updates in place, so that screens holding the record see the change.
    void CopyFrom(const HologramDiscData& other) { *this = other; }

    VEXEL_FIELDS(HologramDiscs, LeftDailyGemPurchaseCount, LastRefilledAt)
};

// Fuel pays for space defence runs.
struct RocketFuelData {
    static constexpr int INITIAL_MAX_ROCKET_FUELS = 5;
    // The base of GetMaxRocketFuels, before the buff's extra fuel.
    static constexpr int DEFAULT_MAX_ROCKET_FUELS = 2;
    static constexpr int DEFAULT_CHANCES_TO_REFUEL = 1;
    static constexpr int SPACE_DEFENCE_BUFF_ADDITIONAL_ROCKET_FUELS = 1;

    // May lie above the maximum: the daily check raises a low stock but does not cut a high one.
    int RocketFuels = 0;
    // Set back to DEFAULT_CHANCES_TO_REFUEL by the daily check, so an unused chance is not saved
    // up.
    int RemainingChancesToRefuel = 0;
    DateTime UpdatedAt;

    // Depends on the time as well as the subscriptions, because the buff counts only while it is
    // active.
    static int GetMaxRocketFuels(DateTime utcNow, const SubscriptionMap& subscriptions);
    void CheckAndUpdateFuels(DateTime utcNow, const SubscriptionMap& subscriptions);
    // Assigns into the existing object, so references to it stay valid and show the new values.
    void CopyFrom(const RocketFuelData& other) { *this = other; }

    VEXEL_FIELDS(RocketFuels, RemainingChancesToRefuel, UpdatedAt)
};

// A computed result without JSON fields: it is worked out on demand from a defence's rewards and
// is not part of the saved status.
struct QuickEscapeRewards {
    std::int64_t EquipmentElements = 0;
    std::int64_t MainHeroElements = 0;
    std::int64_t SubHeroElements = 0;
    std::int64_t TemporarySpaceCoins = 0;
    std::int64_t AccountExp = 0;
};

// A quick escape takes a share of a cleared defence's rewards without playing it.
struct QuickEscapeStatusData {
    // The base count; the buff and the guild's reputation add to it.
    static constexpr int DEFAULT_MAX_CHANCES_BY_ROCKET_FUELS = 2;
    static constexpr int DEFAULT_MAX_CHANCES_BY_WATCHING_AD = 1;
    // A fraction of 1, so 0.7 means 70 percent.
    static constexpr float DEFAULT_QUICK_ESCAPE_REWARDS_PERCENTAGE = 0.7f;
    static constexpr int SPACE_DEFENCE_BUFF_ADDITIONAL_CHANCES_BY_ROCKET_FUELS = 1;
    // Added to the base and not multiplied with it: 0.7 and 0.3 make the full reward.
    static constexpr float SPACE_DEFENCE_BUFF_ADDITIONAL_QUICK_ESCAPE_REWARDS_PERCENTAGE = 0.3f;

    // Counted apart from the chances by watching an ad. The daily check overwrites both, but only
    // this count depends on subscriptions and guild.
    int RemainingChancesByRocketFuels = 0;
    int RemainingChancesByWatchingAd = 0;
    DateTime UpdatedAt;

    static int GetMaxChancesByRocketFuels(DateTime utcNow, const SubscriptionMap& subscriptions,
                                          int guildReputationLevel);
    static float GetQuickEscapeRewardsPercentage(DateTime utcNow, const SubscriptionMap& subscriptions);
    static QuickEscapeRewards GetQuickEscapeRewardsAmount(const DefenceStaticData& defence, DateTime utcNow,
                                                          const SubscriptionMap& subscriptions);
    // Needs the guild level as well as the subscriptions, since both enter the maximum it refills
    // to.
    void CheckAndUpdateStatus(DateTime utcNow, const SubscriptionMap& subscriptions, int guildReputationLevel);
    void CopyFrom(const QuickEscapeStatusData& other) { *this = other; }

    VEXEL_FIELDS(RemainingChancesByRocketFuels, RemainingChancesByWatchingAd, UpdatedAt)
};

struct SpecialDefenceAssignmentStatusData {
    // Free rerolls and rerolls by gem are counted separately, and a new day restores both to these
    // values.
    static constexpr int DEFAULT_REROLL_CHANCES_FOR_FREE = 2;
    static constexpr int DEFAULT_REROLL_CHANCES_BY_GEM = 10;
    static constexpr int CANDIDATES_COUNT = 2;
    static constexpr int MAX_TODAY_COMPLETION_COUNT = 1;

    int RemainingRerollChancesForFree = 0;
    int RemainingRerollChancesByGem = 0;
    std::vector<SpecialDefenceAssignmentId> Candidates;
    // Starts as Invalid. The daily check does not reset it, so a selection outlasts the change of
    // day.
    SpecialDefenceAssignmentId Selected = SpecialDefenceAssignmentId::Invalid;
    // Goes back to 0 with the new day, together with the reroll chances.
    int TodayCompletedCount = 0;
    DateTime UpdatedAt;

    // A new day restores the chances but keeps the candidates.
    void CheckAndUpdateStatus(DateTime utcNow);
    void CopyFrom(const SpecialDefenceAssignmentStatusData& other) { *this = other; }

    VEXEL_FIELDS(RemainingRerollChancesForFree, RemainingRerollChancesByGem, Candidates, Selected, TodayCompletedCount,
                 UpdatedAt)
};

}  // namespace Shared

// What has piled up since the last harvest, as the server last calculated it, and today's quick harvests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/JsonBinding.h"
#include "base/Time.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {

// The quick harvest members belong to the day of QuickHarvestUpdatedAt and are renewed together by
// CheckAndRefillQuickHarvestChances, which does not touch the accumulated amounts.
struct HarvestStatusData {
    DateTime HarvestedAt;
    DateTime CalculatedAt;
    std::int64_t AccumulatedGolds = 0;
    std::int64_t AccumulatedGems = 0;
    std::int64_t AccumulatedAccountExps = 0;
    std::int64_t AccumulatedSupplyBoxes = 0;
    std::int64_t AccumulatedRareSupplyBoxes = 0;
    std::int64_t AccumulatedArmorTickets = 0;
    std::int64_t AccumulatedGlovesTickets = 0;
    std::int64_t AccumulatedShoesTickets = 0;
    std::int64_t AccumulatedNecklaceTickets = 0;
    std::int64_t AccumulatedRingTickets = 0;
    std::int64_t AccumulatedCharacterTickets = 0;
    // A plain list of pairs, so the same id and grade may appear more than once.
    std::vector<std::pair<EquipmentId, Grade>> AccumulatedEquipments;
    // Can still be the number of an earlier day until CheckAndRefillQuickHarvestChances has run.
    int QuickHarvestLeftChances = 0;
    bool HasWatchedAdForQuickHarvest = false;
    DateTime QuickHarvestUpdatedAt;

    // Adds up the armor, gloves, shoes, necklace and ring tickets on each call; character tickets
    // are not included.
    std::int64_t AccumulatedEquipmentTickets() const;
    // Changes nothing when called again on the same day, so it can run before each use of the
    // chances.
    void CheckAndRefillQuickHarvestChances(DateTime utcNow, const SubscriptionMap& subscriptions,
                                           int guildReputationLevel);

    VEXEL_FIELDS(HarvestedAt, CalculatedAt, AccumulatedGolds, AccumulatedGems, AccumulatedAccountExps,
                 AccumulatedSupplyBoxes, AccumulatedRareSupplyBoxes, AccumulatedArmorTickets, AccumulatedGlovesTickets,
                 AccumulatedShoesTickets, AccumulatedNecklaceTickets, AccumulatedRingTickets,
                 AccumulatedCharacterTickets, AccumulatedEquipments, QuickHarvestLeftChances,
                 HasWatchedAdForQuickHarvest, QuickHarvestUpdatedAt)
};

}  // namespace Shared

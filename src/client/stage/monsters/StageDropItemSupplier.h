// A stage's fixed budget of one reward currency, shared out over its monsters with a random spread so that the
// stage pays out exactly its total: the last monster takes whatever is left.
#pragma once

#include <cstdint>
#include <span>

#include "base/Random.h"
#include "shared/game_logic/RandomDraws.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

class StageDropItemSupplier {
public:
    // Spread over the monsters of every row but the boss and the entry show.
    static StageDropItemSupplier Create(std::int64_t totalItemsToDrop,
                                        std::span<const Shared::StageEventStaticData> stageEventStaticDatas);
    static StageDropItemSupplier CreateEmptySupplier() { return {0, 0}; }

    bool HasItemsToDrop() const { return _remainingItems > 0; }
    std::int64_t RemainingItems() const { return _remainingItems; }
    int RemainingMonsters() const { return _remainingMonsters; }

    // The share of the next monster.
    std::int64_t TakeMonsterDropItems(Random& random);
    // At most what remains.
    std::int64_t TakeItemsToDrop(std::int64_t requestedAmount);

private:
    StageDropItemSupplier(std::int64_t items, int monsters) : _remainingItems(items), _remainingMonsters(monsters) {}

    Shared::RandomValueWithMeanOne _randomValueWithMeanOne{1.0f / 3, 5};
    std::int64_t _remainingItems;
    int _remainingMonsters;
    float _pendingDrop = 0;
};

}  // namespace Vexel

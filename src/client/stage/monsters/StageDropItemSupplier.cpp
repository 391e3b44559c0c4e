/*
 * Counts the monsters a budget is meant for and hands the budget out, either as a random share per
 * monster or against a request. Both ways draw on the same remainder.
 */
#include "client/stage/monsters/StageDropItemSupplier.h"

#include <algorithm>

#include "base/Math.h"

namespace Vexel {

StageDropItemSupplier StageDropItemSupplier::Create(std::int64_t totalItemsToDrop,
                                                    std::span<const Shared::StageEventStaticData> rows) {
    int monsters = 0;
    for (const Shared::StageEventStaticData& row : rows)
        if (row.EventType != Shared::StageEventType::BossSpawn &&
            row.EventType != Shared::StageEventType::StageEnterInit)
            monsters += row.Amount;
    return {totalItemsToDrop, monsters};
}

std::int64_t StageDropItemSupplier::TakeMonsterDropItems(Random& random) {
    // An empty budget returns before the monster count is touched.
    if (_remainingItems <= 0)
        return 0;
    --_remainingMonsters;
    if (_remainingMonsters < 2)
        return std::exchange(_remainingItems, 0);
    const float x = static_cast<float>(_remainingItems) / static_cast<float>(_remainingMonsters) *
                        _randomValueWithMeanOne.Generate(random) +
                    _pendingDrop;
    const std::int64_t share = ToLong(x);
    // The rounding remainder moves into the next share, so many shares below one still add up to
    // whole items.
    _pendingDrop = x - static_cast<float>(share);
    // A high random draw may exceed what is left.
    const std::int64_t taken = std::min(share, _remainingItems);
    _remainingItems -= taken;
    return taken;
}

std::int64_t StageDropItemSupplier::TakeItemsToDrop(std::int64_t requestedAmount) {
    // A negative request takes nothing.
    const std::int64_t taken = std::clamp<std::int64_t>(requestedAmount, 0, _remainingItems);
    _remainingItems -= taken;
    return taken;
}

}  // namespace Vexel

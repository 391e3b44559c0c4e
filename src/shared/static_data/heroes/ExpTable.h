// The experience a hero needs for each level within a run.
#pragma once

#include <cstdint>
#include <limits>

#include "base/OrderedMap.h"

namespace Shared {

struct StaticDataSource;

// What leaving the highest level costs, so that it is never left.
inline constexpr std::int64_t UnreachableExp = std::numeric_limits<std::int64_t>::max();

class ExpTable {
public:
    explicit ExpTable(const StaticDataSource& source);

    int MaxLevel() const { return _expForLevelUp.Count(); }
    std::int64_t GetExpForLevelUp(int currentLevel) const;

private:
    OrderedMap<int, std::int64_t> _expForLevelUp;
};

}  // namespace Shared

#include "client/stage/heroes/LevelCalculator.h"

#include <algorithm>

#include "shared/static_data/heroes/ExpTable.h"

namespace Vexel {

LevelCalculator::LevelCalculator(const Shared::ExpTable& table) : _table(table) {
    Initialize(1);
}

void LevelCalculator::Initialize(int level) {
    _level = level;
    _exp = 0;
    _expToNextLevel = _table.GetExpForLevelUp(level);
}

void LevelCalculator::TEST_ForceSetLevel(int level) {
    Initialize(std::min(level, _table.MaxLevel()));
}

void LevelCalculator::CalculateAndConveyExp() {
    const std::int64_t reserve = _reservedExp;
    if (reserve < 1)
        return;
    // At least one point a frame: by tenths alone a reserve of 5 to 9 would never reach the bar.
    const std::int64_t moved =
        reserve <= 4 ? reserve : std::max<std::int64_t>(1, std::min(_expToNextLevel / 20, reserve / 10));
    _exp += moved;
    _reservedExp -= moved;
}

bool LevelCalculator::CheckAndIncreaseOneLevel() {
    if (_exp < _expToNextLevel)
        return false;
    _exp -= _expToNextLevel;
    ++_level;
    _expToNextLevel = _table.GetExpForLevelUp(_level);
    return true;
}

}  // namespace Vexel

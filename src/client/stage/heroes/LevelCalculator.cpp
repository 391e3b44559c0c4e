#include "client/stage/heroes/LevelCalculator.h"

#include <algorithm>

#include "shared/static_data/heroes/ExpTable.h"

namespace Vexel {

LevelCalculator::LevelCalculator(const Shared::ExpTable& table) : _table(table) {
    Initialize(1);
}

void LevelCalculator::Initialize(int level) {
    // The table refuses a level it does not know; looked up first, that leaves the hero as he was.
    const std::int64_t expToNextLevel = _table.GetExpForLevelUp(level);
    _level = level;
    _exp = 0;
    _expToNextLevel = expToNextLevel;
}

void LevelCalculator::TEST_ForceSetLevel(int level) {
    Initialize(std::min(level, _table.MaxLevel()));
}

void LevelCalculator::CalculateAndConveyExp() {
    const std::int64_t reserve = _reservedExp;
    if (reserve < 1)
        return;
    // A twentieth of the level and a tenth of the reserve at most, so a reserve of 5 to 9 waits for the next pickup
    // and loses nothing. A level needing less than 20 still lets one point a frame through.
    const std::int64_t moved =
        reserve <= 4 ? reserve : std::min(std::max<std::int64_t>(_expToNextLevel / 20, 1), reserve / 10);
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

// A run's level and experience. Gathered experience waits in a reserve and moves into the bar a little each frame;
// every hero of the stage shares one calculator.
#pragma once

#include <cstdint>

namespace Shared {
class ExpTable;
}

namespace Vexel {

class LevelCalculator {
public:
    explicit LevelCalculator(const Shared::ExpTable& table);

    int Level() const { return _level; }
    std::int64_t CurrentExp() const { return _exp; }
    std::int64_t ReservedExp() const { return _reservedExp; }
    std::int64_t ExpToNextLevel() const { return _expToNextLevel; }

    void Initialize(int level);
    void ReserveToGainExp(std::int64_t increment) { _reservedExp += increment; }
    void SetExp(std::int64_t exp) { _exp = exp; }
    void TEST_ForceSetLevel(int level);
    // Moves part of the reserve into the bar: all of a reserve of 4 or less, else at most a twentieth of the level's
    // requirement and a tenth of the reserve.
    void CalculateAndConveyExp();
    // At most one level per call.
    bool CheckAndIncreaseOneLevel();

private:
    const Shared::ExpTable& _table;
    int _level = 1;
    std::int64_t _exp = 0;
    std::int64_t _reservedExp = 0;
    std::int64_t _expToNextLevel = 0;
};

}  // namespace Vexel

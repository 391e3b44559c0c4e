// The gold that a chapter or a defence pays out in portions when a level-up or a skill box has no skill left to give:
// a tenth of the stage's total a portion, at least 1, until the total is spent. Other modes pay none.
#pragma once

#include <cstdint>

#include "client/stage/runtime/Stage.h"

namespace Vexel {

class LevelUpBonusGold final : public StageExtension {
public:
    explicit LevelUpBonusGold(Stage& stage);

    bool IsAbleToGiveLevelUpBonusGold() const { return _remaining > 0; }
    // One portion off what remains; 0 once it is spent.
    std::int64_t TakeLevelUpBonusGoldAmount();
    std::int64_t Remaining() const { return _remaining; }
    std::int64_t LevelUpBonusGoldPerUnit() const { return _perUnit; }

private:
    std::int64_t _remaining = 0;
    std::int64_t _perUnit = 0;
};

}  // namespace Vexel

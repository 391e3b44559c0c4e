// How far the player has come in the two lines of evolution research; 0 means not begun.
#pragma once

#include "base/JsonBinding.h"

namespace Shared {

struct EvolutionData {
    int HighestBasicEvolutionID = 0;
    int HighestSpecialEvolutionID = 0;

    VEXEL_FIELDS(HighestBasicEvolutionID, HighestSpecialEvolutionID)
};

}  // namespace Shared

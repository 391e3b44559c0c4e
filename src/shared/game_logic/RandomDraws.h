// The draws behind rewards whose average is fixed but whose single amounts vary.
#pragma once

#include <utility>
#include <vector>

#include "base/Random.h"
#include "shared/types/EquipmentTypes.h"

namespace Shared {

// A multiplier that averages 1. The share zeroRatio of the draws is 0; the largest of the others is minMaxRatio times
// the smallest.
class RandomValueWithMeanOne {
public:
    RandomValueWithMeanOne(float zeroRatio, float minMaxRatio);

    float Generate(Random& random) const;

private:
    float _threshold;
    float _max;
    float _min;
};

struct RandomEquipmentSlotWithWeight {
    std::vector<std::pair<EquipmentSlot, int>> Weights;

    // Throws when no slot has a weight.
    EquipmentSlot Get(Random& random) const;
};

}  // namespace Shared

/*
 * Makes reward multipliers by zeroing the low part of one uniform draw, and picks equipment slots
 * by weight.
 */
#include "shared/game_logic/RandomDraws.h"

#include "shared/static_data/RepositoryHelpers.h"

namespace Shared {

// With zeroRatio 0.5 and minMaxRatio 3 the threshold is 1, _max 3 and _min -1: half the range lies
// below 1 and becomes 0, the rest averages 2. A zeroRatio of 1 would divide by zero.
RandomValueWithMeanOne::RandomValueWithMeanOne(float zeroRatio, float minMaxRatio)
    : _threshold(2 / ((1 - zeroRatio) * (1 + minMaxRatio))),
      _max(_threshold * minMaxRatio),
      _min(_threshold - (_max - _threshold) * zeroRatio / (1 - zeroRatio)) {}

float RandomValueWithMeanOne::Generate(Random& random) const {
    const float value = random.Range(_min, _max);
    return value < _threshold ? 0 : value;
}

EquipmentSlot RandomEquipmentSlotWithWeight::Get(Random& random) const {
    if (const auto* drawn = DrawWeighted(
            Weights, [](const auto& entry) { return entry.second; }, random))
        return drawn->first;
    throw LogicErrorException("랜덤 장비 슬롯을 반환하지 않았습니다. 로직을 확인해주세요.");
}

}  // namespace Shared

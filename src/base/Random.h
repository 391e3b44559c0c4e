// The random source. It is handed to whoever needs it, so the same seed gives the same run. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "base/Errors.h"
#include "base/Vec2.h"

namespace Base {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}
    virtual ~Random() = default;

    // Everything else is drawn from this, so a test can override it to script the outcomes.
    virtual std::uint64_t NextBits();

    // In [min, max). An empty range gives min.
    int Range(int min, int max);
    std::int64_t Range(std::int64_t min, std::int64_t max);
    // In [min, max].
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    // In [0, 1].
    float Value();
    // In [0, 1).
    double NextDouble();
    // In [0, count).
    std::size_t Index(std::size_t count);

    // Uniform over the disc.
    Vec2 InsideUnitCircle();
    Vec2 Direction() { return Vec2::FromAngle(Range(0.0f, 360.0f)); }

    template <class Items>
    decltype(auto) Pick(Items& items) {
        if (std::empty(items))
            throw ArgumentOutOfRangeException("There is nothing to pick from.");
        return *std::next(std::begin(items), Index(std::size(items)));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (std::size_t count = std::size(items); count > 1; --count)
            std::swap(items[count - 1], items[Index(count)]);
    }

private:
    std::uint64_t _state;
};

}  // namespace Base

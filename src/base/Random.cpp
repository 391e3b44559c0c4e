/*
 * Derives integers, fractions and points in a disc from the 64-bit draws of NextBits, whose state
 * advances on each call, so the number and order of draws decide every later result.
 */
#include "base/Random.h"

namespace Base {

// SplitMix64: small, quick, and good with any seed, 0 included.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

std::size_t Random::Index(std::size_t count) {
    // The top half of the 128-bit product scales the draw to the count: bits of 2^63 and a count
    // of 10 give 5. A count of 0 gives 0.
    return static_cast<std::size_t>(static_cast<unsigned __int128>(NextBits()) * count >> 64);
}

int Random::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max) {
    if (max <= min)
        return min;
    // Unsigned arithmetic wraps, so even the widest range has a valid length: for -5 to 5 the
    // difference is 10, and adding the index wraps back to a signed result.
    const auto bottom = static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(bottom + Index(static_cast<std::uint64_t>(max) - bottom));
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = Direction();
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // 0.25 becomes radius 0.5, which encloses a quarter of the disc.
    return direction * std::sqrt(Value());
}

}  // namespace Base

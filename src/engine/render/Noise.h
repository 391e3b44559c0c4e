// Repeatable scatter for looks. It never touches the game's random source, so drawing cannot change a run.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

constexpr std::uint32_t Scramble(std::uint32_t seed, std::uint32_t value) {
    std::uint32_t x = seed * 0x9E3779B1u + value * 0x85EBCA77u + 0x165667B1u;
    x = (x ^ (x >> 16)) * 0x7FEB352Du;
    x = (x ^ (x >> 15)) * 0x846CA68Bu;
    return x ^ (x >> 16);
}

constexpr std::uint32_t SeedOf(std::string_view text) {
    std::uint32_t seed = 0;
    for (char letter : text)
        seed = Scramble(seed, static_cast<unsigned char>(letter));
    return seed;
}

// The same seed gives the same row of numbers.
class Scatter {
public:
    explicit constexpr Scatter(std::uint32_t seed) : _seed(seed) {}

    constexpr float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Scramble(_seed, _drawn++) >> 8) / (1 << 24);
    }
    constexpr std::size_t Below(std::size_t count) { return Scramble(_seed, _drawn++) % count; }

private:
    std::uint32_t _seed;
    std::uint32_t _drawn = 0;
};

}  // namespace Engine

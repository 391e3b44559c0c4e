// Stand-in sound: short tones by family, and looping tunes by mood.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SoundRecipe {
    std::string Family;
    bool IsMusic = false;
    float Pitch = 1;
    float Speed = 1;
    float Volume = 1;
    // Detunes a sound a little, and composes a tune.
    std::uint32_t Seed = 0;
};

std::vector<std::string_view> SoundFamilies();
std::vector<std::string_view> MusicMoods();

// Both throw a DataErrorException for an unknown family.
float LengthOf(const SoundRecipe& recipe);
// Mono, at `SampleRate`.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe);

}  // namespace Engine

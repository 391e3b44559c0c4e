// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace Base {

// Nothing here clamps the channels, so products and unclamped blends can leave the range; ToHex
// clamps when it writes. The default is opaque black.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From 0xRRGGBB.
    static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> TryParse(std::string_view text);

    // "RRGGBB".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: White changes nothing, and two alphas of 0.5 give
    // 0.25.
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
};

// Defined out here because a constexpr object needs its type complete, which Color is not inside
// its own body.
inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f}, Color::Yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1};

// A t outside 0 to 1 runs past the ends: from 0.2 to 0.6, 1.5 gives about 0.8.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.R, to.R, t), LerpUnclamped(from.G, to.G, t), LerpUnclamped(from.B, to.B, t),
            LerpUnclamped(from.A, to.A, t)};
}

constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace Base

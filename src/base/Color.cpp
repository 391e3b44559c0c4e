/*
 * Converts colours between hexadecimal text and float channels, going through whole bytes from 0
 * to 255.
 */
#include "base/Color.h"

#include <charconv>

#include "base/Format.h"

namespace Base {

std::optional<Color> Color::TryParse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t width = text.size() <= 4 ? 1 : 2;
    int channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // One digit stands for itself doubled, which is a factor of 17: "8" gives 136, or 0x88,
        // and "F" gives 255.
        channels[i] = static_cast<int>(width == 1 ? value * 17 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(R), byte(G), byte(B));
}

}  // namespace Base

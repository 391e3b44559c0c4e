/*
 * Picks between the full number and a shortened one. The shortening itself is done in Create,
 * which a float reaches too once it is 1000 or more.
 */
#include "shared/static_data/NumericText.h"

#include "base/Format.h"
#include "base/Math.h"

namespace Shared::NumericText {

std::string ToShortNumericText(std::int64_t bigInteger, std::int64_t thresholdToShorten) {
    return bigInteger > thresholdToShorten ? Create(bigInteger) : std::to_string(bigInteger);
}

std::string ToShortNumericText(std::int32_t integer) {
    return Create(integer);
}

std::string ToShortNumericText(std::int32_t integer, std::int32_t thresholdToShorten) {
    return integer < thresholdToShorten ? std::to_string(integer) : Create(integer);
}

std::string ToShortNumericText(float value) {
    if (value >= 1000)
        return ToShortNumericText(ToLong(value));
    return Format(value < 10 ? "{0:#.###}" : value < 100 ? "{0:#.##}" : "{0:#.#}", value);
}

std::string Create(std::int64_t integer) {
    constexpr std::int64_t Quadrillion = 1'000'000'000'000'000;
    // The range is tested before std::abs, whose result for the smallest 64-bit number would
    // overflow.
    if (integer <= -Quadrillion || integer >= Quadrillion || std::abs(integer) < 1000)
        return std::to_string(integer);

    std::string_view suffixes = "KMBT";
    std::int64_t magnitude = std::abs(integer);
    // 1,234,567 is divided once to 1234, and M is then the first suffix: 1.2M. Below a quadrillion
    // three divisions are enough, so a suffix is always left.
    for (; magnitude > 999'999; magnitude /= 1000)
        suffixes.remove_prefix(1);
    return Format("{0}{1}.{2}{3}", integer < 0 ? "-" : "", magnitude / 1000, magnitude / 100 % 10, suffixes.front());
}

}  // namespace Shared::NumericText

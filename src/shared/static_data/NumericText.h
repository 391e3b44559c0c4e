// Short texts for amounts and stats: 1.2K, 3.4M. The decimal digit is cut off, never rounded.
#pragma once

#include <cstdint>
#include <string>

namespace Shared::NumericText {

// Shortens only above the threshold, so by default never a negative number.
std::string ToShortNumericText(std::int64_t bigInteger, std::int64_t thresholdToShorten = 0);

// Always shortens.
std::string ToShortNumericText(std::int32_t integer);
// Shortens from the threshold on, unlike the 64-bit form.
std::string ToShortNumericText(std::int32_t integer, std::int32_t thresholdToShorten);

// Below 1000, the fewer decimals the larger the value. There is no zero before the point, and 0 is the empty text.
std::string ToShortNumericText(float value);

std::string Create(std::int64_t integer);

}  // namespace Shared::NumericText

/*
 * Builds price texts by joining a currency prefix to an amount with grouped digits. Both price
 * functions look the product up in the store they are given; the original price also passes
 * through CalculateOriginalPrice, whose whole result is printed without decimals.
 */
#include "client/services/PriceStrings.h"

#include <cmath>

#include "base/Format.h"
#include "engine/platform/Platform.h"

namespace Vexel::PriceStrings {

std::string ISOCurrencyCodeToCode(std::string_view currencyCode) {
    if (currencyCode == "USD")
        return "$";
    if (currencyCode == "KRW")
        return "₩";
    // The space belongs to the prefix, because callers append the amount directly.
    if (currencyCode == "INR")
        return "INR ";
    if (currencyCode == "TWD")
        return "TWD ";
    return std::string(currencyCode);
}

std::string FormatAmount(double amount, int maxDecimals) {
    const double scale = std::pow(10.0, maxDecimals);
    // Rounding once on the scaled integer lets a carry reach the whole part: 0.999 with two
    // decimals becomes 100, which is 1 with no fraction.
    const auto scaled = static_cast<long long>(std::llround(std::fabs(amount) * scale));
    const long long whole = scaled / static_cast<long long>(scale);
    long long fraction = scaled % static_cast<long long>(scale);
    std::string digits = std::to_string(whole), grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains, so 1234 becomes 1,234.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    // An amount that rounds to zero gets no minus sign, such as -0.001 with two decimals.
    std::string text = (amount < 0 && scaled != 0 ? "-" : "") + grouped;
    if (fraction != 0) {
        std::string decimals = std::to_string(fraction);
        // Restores the leading zeros that the integer lost: 4.05 leaves a fraction of 5, padded to
        // 05. The trimming below stops in time because the fraction is not zero.
        decimals.insert(0, static_cast<std::size_t>(maxDecimals) - decimals.size(), '0');
        while (decimals.back() == '0')
            decimals.pop_back();
        text += "." + decimals;
    }
    return text;
}

std::string GetLocalizedPriceString(const IStore& store, const std::string& productId) {
    const auto price = store.PriceOf(productId);
    if (!price)
        return {};
    return ISOCurrencyCodeToCode(price->Currency) + FormatAmount(price->Amount, 2);
}

float CalculateOriginalPrice(float currentPrice, float originalPriceMultiplier) {
    const float x = currentPrice * originalPriceMultiplier;
    // The product must be above zero for its logarithm to be finite. For 1250 the step is 100, and
    // 12.5 steps round up to 13, giving 1300. For 2.55 the step is 0.1, giving 2.6, which the
    // outer ceil lifts to 3.
    const float step = std::pow(10.0f, std::floor(std::log10(x)) - 1);
    return std::ceil(step * std::ceil(x / step));
}

std::string GenerateLocalizedOriginalPriceString(const IStore& store, const std::string& productId,
                                                 float originalPriceMultiplier) {
    const auto price = store.PriceOf(productId);
    if (!price)
        return {};
    const float original = CalculateOriginalPrice(static_cast<float>(price->Amount), originalPriceMultiplier);
    return ISOCurrencyCodeToCode(price->Currency) + FormatAmount(original, 0);
}

}  // namespace Vexel::PriceStrings

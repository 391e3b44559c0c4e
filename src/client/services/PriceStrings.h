// The texts of store prices: the current price in the player's currency, and the crossed-out original price of an
// offer. Both are empty until the store has named a price for the product.
#pragma once

#include <string>
#include <string_view>

#include "base/Namespaces.h"

namespace Engine {
class IStore;
}

namespace Vexel::PriceStrings {

// What stands before the amount: "$", "₩", "INR " and "TWD ", or else the code itself.
std::string ISOCurrencyCodeToCode(std::string_view currencyCode);
std::string GetLocalizedPriceString(const IStore& store, const std::string& productId);
// Rounded up to two significant digits, then to a whole number.
float CalculateOriginalPrice(float currentPrice, float originalPriceMultiplier);
std::string GenerateLocalizedOriginalPriceString(const IStore& store, const std::string& productId,
                                                 float originalPriceMultiplier);

// Group separators and at most that many decimals, without trailing zeros.
std::string FormatAmount(double amount, int maxDecimals);

}  // namespace Vexel::PriceStrings

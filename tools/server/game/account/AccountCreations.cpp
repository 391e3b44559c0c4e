/*
 * Gives each address an allowance that grows by one for each Wait up to AtOnce, and takes one per
 * account. Growth is worked out from the time passed whenever it is needed, so no timer runs.
 */
#include "server/game/account/AccountCreations.h"

#include <algorithm>

namespace Server {
namespace {

// Past this many addresses, those whose allowance has grown back whole are dropped.
constexpr std::size_t AddressesKept = 4096;

}  // namespace

double AccountCreations::LeftAt(const Allowance& allowance, DateTime now) const {
    const double grown = (now - allowance.CountedAt).TotalSeconds() / _settings.Wait.TotalSeconds();
    return std::min<double>(_settings.AtOnce, allowance.Left + std::max(0.0, grown));
}

std::optional<TimeSpan> AccountCreations::TryCreate(const std::string& address, DateTime now) {
    if (address.empty())
        return std::nullopt;
    // Dropping a full allowance loses nothing, as a new entry starts full.
    if (_addresses.size() > AddressesKept)
        std::erase_if(_addresses, [&](const auto& entry) { return LeftAt(entry.second, now) >= _settings.AtOnce; });
    const auto [found, isNew] =
        _addresses.try_emplace(address, Allowance{.Left = double(_settings.AtOnce), .CountedAt = now});
    Allowance& allowance = found->second;
    const double left = isNew ? allowance.Left : LeftAt(allowance, now);
    // With 0.25 left and a Wait of 6 minutes, 0.75 * 360 gives 270 seconds.
    if (left < 1)
        return TimeSpan::FromSeconds((1 - left) * _settings.Wait.TotalSeconds());
    allowance = {.Left = left - 1, .CountedAt = now};
    return std::nullopt;
}

}  // namespace Server

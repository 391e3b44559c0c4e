/*
 * Keeps two maps of attempt records, one by account and address and one by address alone, under
 * one mutex. TryBegin reads the holds first and, when none is running, counts the attempt as a
 * failure in advance; once the password proves right, Succeeded must follow to take that count
 * back. Count sets the holds, and Forget thins the maps when they grow large.
 */
#include "server/game/account/LoginThrottle.h"

namespace Server {
namespace {

// Past this many records, those of forgotten failures are dropped.
constexpr std::size_t RecordsKept = 4096;

TimeSpan HoldLeft(const auto& records, const auto& key, DateTime now) {
    const auto found = records.find(key);
    return found != records.end() && now < found->second.HeldUntil ? found->second.HeldUntil - now : TimeSpan();
}

}  // namespace

std::optional<TimeSpan> LoginThrottle::TryBegin(const std::string& accountName, const std::string& address,
                                                bool signedInFromThere, DateTime now) {
    const std::lock_guard lock(_mutex);
    const auto pair = std::make_pair(accountName, address);
    TimeSpan left = HoldLeft(_accountsAtAddresses, pair, now);
    if (!signedInFromThere)
        left = std::max(left, HoldLeft(_addresses, address, now));
    // A refused attempt leaves the records as they are, so asking again during a hold does not
    // lengthen it.
    if (left > TimeSpan())
        return left;
    // Must come before the references below are taken, as erasing a record would leave its
    // reference dangling.
    Forget(now);
    Record& accountAtAddress = _accountsAtAddresses[pair];
    Count(accountAtAddress, _settings.FreeFailuresPerAccountAndAddress, now);
    accountAtAddress.AddressHeldBefore.reset();
    if (!signedInFromThere) {
        Record& addressRecord = _addresses[address];
        // Read before Count can move it, so that Succeeded can put back the hold as it stood.
        accountAtAddress.AddressHeldBefore = addressRecord.HeldUntil;
        Count(addressRecord, _settings.FreeFailuresPerAddress, now);
    }
    return std::nullopt;
}

void LoginThrottle::Succeeded(const std::string& accountName, const std::string& address) {
    const std::lock_guard lock(_mutex);
    const auto accountAtAddress = _accountsAtAddresses.find(std::make_pair(accountName, address));
    if (accountAtAddress == _accountsAtAddresses.end())
        return;
    // The attempt counted no failure after all, but a hold that the address had earned before stays: one's own
    // account must not open the way to guessing at others.
    const auto addressRecord = _addresses.find(address);
    if (const auto heldBefore = accountAtAddress->second.AddressHeldBefore;
        heldBefore && addressRecord != _addresses.end()) {
        addressRecord->second.Failures = std::max(0, addressRecord->second.Failures - 1);
        addressRecord->second.HeldUntil = *heldBefore;
    }
    _accountsAtAddresses.erase(accountAtAddress);
}

void LoginThrottle::Count(Record& record, int freeFailures, DateTime now) const {
    if (now - record.LastAttempt > _settings.Memory)
        record.Failures = 0;
    record.LastAttempt = now;
    ++record.Failures;
    if (record.Failures < freeFailures)
        return;
    // With 5 free failures and a first hold of 1 second, the fifth failure holds for 1 second, the
    // sixth for 2 and the thirteenth for 256; the fourteenth would give 512 and is cut to the
    // longest hold, 300. The limit of 30 keeps the shift within 64 bits.
    const int doublings = std::min(record.Failures - freeFailures, 30);
    record.HeldUntil = now + std::min(_settings.FirstHold * (std::int64_t{1} << doublings), _settings.LongestHold);
}

void LoginThrottle::Forget(DateTime now) {
    const auto forgotten = [&](const auto& entry) {
        return now - entry.second.LastAttempt > _settings.Memory && now >= entry.second.HeldUntil;
    };
    if (_accountsAtAddresses.size() >= RecordsKept)
        std::erase_if(_accountsAtAddresses, forgotten);
    if (_addresses.size() >= RecordsKept)
        std::erase_if(_addresses, forgotten);
}

}  // namespace Server

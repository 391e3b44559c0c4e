#include "server/game/account/LoginThrottle.h"

namespace Server {
namespace {

// Past this many records, those of forgotten failures are dropped.
constexpr std::size_t RecordsKept = 4096;

bool IsHeld(const auto& records, const std::string& key, DateTime now) {
    const auto found = records.find(key);
    return found != records.end() && now < found->second.HeldUntil;
}

}  // namespace

bool LoginThrottle::TryBegin(const std::string& accountName, const std::string& address, DateTime now) {
    const std::lock_guard lock(_mutex);
    if (IsHeld(_accounts, accountName, now) || IsHeld(_addresses, address, now))
        return false;
    Forget(now);
    Count(_accounts[accountName], _settings.FreeFailuresPerAccount, now);
    Count(_addresses[address], _settings.FreeFailuresPerAddress, now);
    return true;
}

void LoginThrottle::Succeeded(const std::string& accountName, const std::string& address) {
    const std::lock_guard lock(_mutex);
    _accounts.erase(accountName);
    if (const auto found = _addresses.find(address); found != _addresses.end()) {
        // The attempt counted no failure after all, and whoever knows a password there is let in again at once.
        Record& record = found->second;
        record.Failures = std::max(0, record.Failures - 1);
        record.HeldUntil = DateTime();
    }
}

void LoginThrottle::Count(Record& record, int freeFailures, DateTime now) const {
    if (now - record.LastAttempt > _settings.Memory)
        record.Failures = 0;
    record.LastAttempt = now;
    ++record.Failures;
    if (record.Failures < freeFailures)
        return;
    const int doublings = std::min(record.Failures - freeFailures, 30);
    record.HeldUntil = now + std::min(_settings.FirstHold * (std::int64_t{1} << doublings), _settings.LongestHold);
}

void LoginThrottle::Forget(DateTime now) {
    for (auto* records : {&_accounts, &_addresses}) {
        if (records->size() < RecordsKept)
            continue;
        std::erase_if(*records, [&](const auto& entry) {
            return now - entry.second.LastAttempt > _settings.Memory && now >= entry.second.HeldUntil;
        });
    }
}

}  // namespace Server

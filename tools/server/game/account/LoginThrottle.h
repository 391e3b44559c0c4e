// Holds back repeated wrong passwords, for each account and for each address they come from. Every attempt counts as
// a failure until it succeeds; past a number of free failures, the next attempt must wait a hold that doubles each
// time, and one made before the hold has passed is refused without its password being looked at. Any thread may call
// it.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "base/Time.h"

namespace Server {

using Base::DateTime;
using Base::TimeSpan;

struct LoginThrottleSettings {
    int FreeFailuresPerAccount = 5;
    // Higher, as the players on one machine or behind one router share an address.
    int FreeFailuresPerAddress = 20;
    TimeSpan FirstHold = TimeSpan::FromSeconds(1);
    TimeSpan LongestHold = TimeSpan::FromMinutes(5);
    // Failures this old are forgotten.
    TimeSpan Memory = TimeSpan::FromMinutes(15);
};

class LoginThrottle {
public:
    explicit LoginThrottle(LoginThrottleSettings settings = {}) : _settings(settings) {}

    // False when the account or the address is held now; otherwise the attempt counts as a failure until Succeeded.
    bool TryBegin(const std::string& accountName, const std::string& address, DateTime now);
    void Succeeded(const std::string& accountName, const std::string& address);

private:
    struct Record {
        int Failures = 0;
        DateTime LastAttempt;
        DateTime HeldUntil;
    };

    void Count(Record& record, int freeFailures, DateTime now) const;
    void Forget(DateTime now);

    const LoginThrottleSettings _settings;
    std::mutex _mutex;
    std::map<std::string, Record, std::less<>> _accounts;
    std::map<std::string, Record, std::less<>> _addresses;
};

}  // namespace Server

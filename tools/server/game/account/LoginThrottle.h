// Holds back repeated wrong passwords, for each account at each address they come from and for each address at all
// accounts. Every attempt counts as a failure until it succeeds; past a number of free failures, the next attempt must
// wait a hold that doubles each time, and one made before the hold has passed is refused without its password being
// looked at. A guesser so holds only itself: the owner signing in from elsewhere is not held, and an address's hold
// neither applies to nor counts the attempts at an account that has signed in from that address before, so that the
// players who share a machine or a router with a guesser still get in. Any thread may call it.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "base/Time.h"

namespace Server {

using Base::DateTime;
using Base::TimeSpan;

struct LoginThrottleSettings {
    int FreeFailuresPerAccountAndAddress = 5;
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

    // The time left to wait when the attempt is held; otherwise nothing, and the attempt counts as a failure until
    // Succeeded. `signedInFromThere` tells whether the account has signed in from the address before.
    std::optional<TimeSpan> TryBegin(const std::string& accountName, const std::string& address, bool signedInFromThere,
                                     DateTime now);
    void Succeeded(const std::string& accountName, const std::string& address);

private:
    struct Record {
        int Failures = 0;
        DateTime LastAttempt;
        DateTime HeldUntil;
        // For an account at an address: the address's hold before the latest attempt counted against it too, so that
        // a success can take that count back. Nothing when the account had signed in from there before.
        std::optional<DateTime> AddressHeldBefore;
    };

    void Count(Record& record, int freeFailures, DateTime now) const;
    void Forget(DateTime now);

    const LoginThrottleSettings _settings;
    std::mutex _mutex;
    std::map<std::pair<std::string, std::string>, Record> _accountsAtAddresses;
    std::map<std::string, Record, std::less<>> _addresses;
};

}  // namespace Server

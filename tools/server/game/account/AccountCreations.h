// Holds the making of new accounts from one address to a pace that no player keeps: a few at once, then one every
// few minutes, so that a peer cannot fill the rankings and the database with accounts. A client in this process has
// no address and is not held. Used under the server's lock, as the operations are.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Time.h"

namespace Server {

using Base::DateTime;
using Base::TimeSpan;

struct AccountCreationSettings {
    // A household or a café behind one address makes a few at once; after them, one for each wait.
    int AtOnce = 10;
    TimeSpan Wait = TimeSpan::FromMinutes(6);
};

class AccountCreations {
public:
    explicit AccountCreations(AccountCreationSettings settings = {}) : _settings(settings) {}

    // Counts the account when the address may make one now; otherwise how long until it may.
    std::optional<TimeSpan> TryCreate(const std::string& address, DateTime now);

private:
    struct Allowance {
        double Left = 0;
        DateTime CountedAt;
    };

    double LeftAt(const Allowance& allowance, DateTime now) const;

    const AccountCreationSettings _settings;
    std::map<std::string, Allowance, std::less<>> _addresses;
};

}  // namespace Server

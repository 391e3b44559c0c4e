// Where the guild chat is served, as the game server tells a client that prepares to enter.
#pragma once

#include "base/JsonBinding.h"
#include "base/Time.h"

namespace Shared {

struct ChattingServerInfo {
    int64_t ChattingServerId = 0;
    std::string ServerHostDomainAddress;
    int ServerPort = 0;
    DateTime LastPingTimeUtc;

    VEXEL_FIELDS(ChattingServerId, ServerHostDomainAddress, ServerPort, LastPingTimeUtc)
};

// The field names of a chat server's registration.
namespace ChattingServerInfoKeys {
inline constexpr std::string_view ChattingServerId = "ChattingServerId";
inline constexpr std::string_view ServerAddress = "ServerAddress";
inline constexpr std::string_view LastPingTimeUTC = "LastPingTimeUTC";
}  // namespace ChattingServerInfoKeys

}  // namespace Shared

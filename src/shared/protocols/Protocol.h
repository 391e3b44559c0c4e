// What all game-server operations have in common. The headers beside this one hold a family each.
//
// A request record describes its operation: its Path, its Response type, and, by deriving from SessionRequestBase, that
// it needs a session. A TEST_ request is for development servers; its TestTime or OffsetToFuture moves the server's
// clock.
//
// Result codes travel as numbers, so their members keep their order. A refusal carries little but its code. In a
// success, members named Result... are the player's totals afterwards; those named Reward..., Gained..., Increment...
// or Converted... are only for showing.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/JsonBinding.h"
#include "shared/types/EquipmentTypes.h"

namespace Shared {

struct SessionInfo {
    std::int64_t AccountId = -1;
    std::string AccountName;
    std::string AccessToken;
};

struct SessionRequestBase {
    std::int64_t AccountId = -1;
    std::string AccessToken;

    void SetSessionInfo(const SessionInfo& session) {
        AccountId = session.AccountId;
        AccessToken = session.AccessToken;
    }

    VEXEL_FIELDS(AccountId, AccessToken)
};

template <class Request>
concept SessionRequest = std::derived_from<Request, SessionRequestBase>;

// A response's result code, whichever way it spells the member.
template <class Response>
auto& ResultCodeOf(Response& response) {
    if constexpr (requires { response.Resultcode; })
        return response.Resultcode;
    else
        return response.ResultCode;
}

VEXEL_ENUM(StagePlayResult, Cleared, Failed);

using SlotAmounts = OrderedMap<EquipmentSlot, std::int64_t>;

struct CSVersionInfo {
    std::int64_t MajorVersion = 0;
    std::int64_t MinorVersion = 0;

    VEXEL_FIELDS(MajorVersion, MinorVersion)
};

namespace VersionManager {
// The protocol version that this program speaks.
inline constexpr CSVersionInfo CSVersion{.MajorVersion = 223, .MinorVersion = 1};
}  // namespace VersionManager

}  // namespace Shared

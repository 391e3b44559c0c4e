// Every attempt of one request carries the same id beside the record's own members, so that a server which has acted
// on it already, and whose answer was lost on the way, answers as it did the first time instead of acting again: a
// dice roll is rolled once, a reward paid once. A server that does not know the member ignores it, as it ignores any
// member that a record does not know.
#pragma once

#include <cstddef>
#include <string_view>

namespace Shared {

inline constexpr std::string_view RequestIdMember = "RequestId";
// The client sends 32 hexadecimal digits; a server takes no longer id than this.
inline constexpr std::size_t LongestRequestId = 64;

}  // namespace Shared

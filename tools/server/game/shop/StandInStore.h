// Whether a server listening on an address delivers the stand-in store's purchases, which nobody pays for.
#pragma once

#include <string_view>

namespace Server {

// Only this machine reaches a server on 127.0.0.0/8, ::1 or localhost.
bool IsLoopbackAddress(std::string_view ip);

// A server that others reach delivers them only when told to.
inline bool ServesStandInStore(std::string_view ip, bool isToldTo) {
    return isToldTo || IsLoopbackAddress(ip);
}

}  // namespace Server

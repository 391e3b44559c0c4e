/*
 * Decides from the text alone, without a name lookup, whether an address is loopback; text that is
 * neither localhost nor a numeric address is not.
 */
#include "server/game/shop/StandInStore.h"

#include <arpa/inet.h>

#include <string>

namespace Server {

bool IsLoopbackAddress(std::string_view ip) {
    const std::string text(ip);
    if (text == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    // An IPv4 loopback address written as IPv6.
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

}  // namespace Server

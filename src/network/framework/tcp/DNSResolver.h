// Turns the host and port of an address into an end point. Every query yields nothing for a host that is unknown or has
// no fitting address, and for an address without a port.
#pragma once

#include "base/async/Task.h"
#include "network/framework/Uri.h"
#include "network/framework/tcp/IoThread.h"

#include <optional>

namespace Tessel::DNSResolver {

// The host's first address of the family, or of any family when none is given.
Task<std::optional<IPEndPoint>> QueryIpEndPointAsync(IoThread& io, const Uri& uri, std::optional<AddressFamily> family);

inline Task<std::optional<IPEndPoint>> QueryIpv4EndPointAsync(IoThread& io, const Uri& uri) {
    return QueryIpEndPointAsync(io, uri, AddressFamily::IPv4);
}

inline Task<std::optional<IPEndPoint>> QueryIpv6EndPointAsync(IoThread& io, const Uri& uri) {
    return QueryIpEndPointAsync(io, uri, AddressFamily::IPv6);
}

inline Task<std::optional<IPEndPoint>> QueryAnyIpEndPointAsync(IoThread& io, const Uri& uri) {
    return QueryIpEndPointAsync(io, uri, std::nullopt);
}

inline bool IsAbleToBind(const std::string& ip, int port) {
    return IoThread::IsAbleToBind({ip, port});
}

}  // namespace Tessel::DNSResolver

#include "network/framework/tcp/DNSResolver.h"

namespace Tessel::DNSResolver {

Task<std::optional<IPEndPoint>> QueryIpEndPointAsync(IoThread& io, const Uri& uri,
                                                     std::optional<AddressFamily> family) {
    const TaskCompletionSource<std::optional<IPEndPoint>> result;
    io.Resolve(uri.Host(), [result, family, port = uri.Port()](const std::vector<std::string>& addresses) {
        std::optional<IPEndPoint> found;
        for (const std::string& address : addresses) {
            const IPEndPoint endPoint{address, port};
            if (!found && port >= 0 && (!family || endPoint.Family() == family))
                found = endPoint;
        }
        result.TrySetResult(found);
    });
    return result.GetTask();
}

}  // namespace Tessel::DNSResolver

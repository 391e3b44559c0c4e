// HTTP over the network, all transfers on one thread of its own. Certificates are always verified, and plain HTTP is
// spoken to this machine only, since requests carry the session's token.
#pragma once

#include "base/Time.h"
#include "network/api/Http.h"

namespace VexelClient {

struct HttpLimits {
    TimeSpan ConnectTimeout = TimeSpan::FromSeconds(15);
    TimeSpan RequestTimeout = TimeSpan::FromSeconds(100);  // from the start to the answer's last byte
    size_t MaxResponseBytes = 128 << 20;
};

class CurlHttpTransport final : public IHttpTransport {
public:
    explicit CurlHttpTransport(HttpLimits limits = {});
    // Fails the requests under way instead of waiting for them.
    ~CurlHttpTransport() override;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace VexelClient

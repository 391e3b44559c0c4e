// A transport for tests that stands in front of another and makes the network unreliable on a seed: requests that
// never arrive, answers that are lost after the server has acted, answers that come late, and answers that come
// garbled or as a gateway's error page.
#pragma once

#include <mutex>
#include <string>

#include "base/Random.h"
#include "network/api/Http.h"

namespace VexelClient {

struct NetworkFaults {
    std::uint64_t Seed = 0;
    // The chance of each fault for one request; the rest go through untouched.
    float LostRequest = 0.05f;
    float LostAnswer = 0.05f;
    float LateAnswer = 0.10f;
    float GarbledAnswer = 0.05f;
    // A late answer comes up to this much later, in real time.
    std::chrono::milliseconds LongestDelay{400};
    // Only requests whose address holds this meet faults; empty for every request.
    std::string OnlyOn;
    // No more faults than this, where it is not negative.
    int MostFaults = -1;
};

class FaultyHttpTransport final : public IHttpTransport {
public:
    FaultyHttpTransport(IHttpTransport& inner, NetworkFaults faults)
        : _inner(&inner), _draw(faults.Seed), _faults(faults) {}

    Task<HttpResponse> Send(HttpRequest request) override;

    // How many requests met a fault so far.
    int FaultCount() const;

private:
    enum class Fault { None, LostRequest, LostAnswer, LateAnswer, GarbledAnswer };

    // Draws the fault and what it needs under the lock, since any thread may send.
    std::pair<Fault, std::uint64_t> DrawFault(const HttpRequest& request);
    static HttpResponse Garble(HttpResponse response, std::uint64_t bits);

    IHttpTransport* _inner;
    mutable std::mutex _mutex;
    Random _draw;
    NetworkFaults _faults;
    int _faultCount = 0;
};

}  // namespace VexelClient

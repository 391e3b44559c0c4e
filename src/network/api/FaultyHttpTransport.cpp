/*
 * Puts randomly drawn failures between a caller and another transport. Send draws a fault first,
 * then either fails without passing the request on or awaits the inner transport and drops, delays
 * or spoils its answer. The random source and the fault count share one mutex, so the same seed
 * and the same order of requests give the same faults.
 */
#include "network/api/FaultyHttpTransport.h"

#include <thread>

namespace VexelClient {

std::pair<FaultyHttpTransport::Fault, std::uint64_t> FaultyHttpTransport::DrawFault(const HttpRequest& request) {
    const std::lock_guard lock(_mutex);
    // Both numbers are drawn before the filters, so a request that is exempt uses up as much of
    // the sequence as any other and does not shift later faults.
    const float roll = _draw.Value();
    const std::uint64_t bits = _draw.NextBits();
    if ((!_faults.OnlyOn.empty() && request.Url.ToString().find(_faults.OnlyOn) == std::string::npos) ||
        (_faults.MostFaults >= 0 && _faultCount >= _faults.MostFaults))
        return {Fault::None, bits};
    Fault fault = Fault::None;
    // The chances are stacked into bands. By default these end at 0.05, 0.10, 0.20 and 0.25, so a
    // roll of 0.12 gives a late answer and 0.30 gives none.
    float below = _faults.LostRequest;
    if (roll < below)
        fault = Fault::LostRequest;
    else if (roll < (below += _faults.LostAnswer))
        fault = Fault::LostAnswer;
    else if (roll < (below += _faults.LateAnswer))
        fault = Fault::LateAnswer;
    else if (roll < (below += _faults.GarbledAnswer))
        fault = Fault::GarbledAnswer;
    if (fault != Fault::None)
        ++_faultCount;
    return {fault, bits};
}

int FaultyHttpTransport::FaultCount() const {
    const std::lock_guard lock(_mutex);
    return _faultCount;
}

// A body cut short, a body with bytes overwritten, an empty success, or a gateway's page in place of the server's.
HttpResponse FaultyHttpTransport::Garble(HttpResponse response, std::uint64_t bits) {
    switch (bits % 4) {
        // Keeps 0 to 99 percent: 200 bytes with a draw of 25 leave 50.
        case 0: response.Body.resize(response.Body.size() * ((bits >> 8) % 100) / 100); break;
        case 1:
            // Starts at one of the first 7 bytes and steps by 7 to 19, writing one printable
            // character from '!' to 'z' throughout.
            for (std::size_t i = (bits >> 8) % 7; i < response.Body.size(); i += 7 + (bits >> 16) % 13)
                response.Body[i] = static_cast<char>('!' + (bits >> 24) % 90);
            break;
        case 2: response = {.StatusCode = HttpStatusCode::OK, .Body = "", .Location = ""}; break;
        default:
            response = {
                .StatusCode = (bits >> 8) % 2 ? HttpStatusCode::BadGateway : HttpStatusCode::InternalServerError,
                .Body = "<html><body>Bad gateway</body></html>",
                .Location = ""};
            break;
    }
    return response;
}

Task<HttpResponse> FaultyHttpTransport::Send(HttpRequest request) {
    const auto [fault, bits] = DrawFault(request);
    if (fault == Fault::LostRequest)
        throw HttpRequestException("The request was lost on its way.");
    // Nothing of this transport is used once the answer is awaited: it may be gone by the time the answer comes.
    const auto delay = std::chrono::milliseconds(bits % (_faults.LongestDelay.count() + 1));
    HttpResponse response = co_await _inner->Send(std::move(request));
    switch (fault) {
        case Fault::LostAnswer: throw HttpRequestException("The answer was lost on its way.");
        // Blocks the thread that resumed this coroutine, for 0 to 400 ms by default, both ends
        // included.
        case Fault::LateAnswer: std::this_thread::sleep_for(delay); break;
        case Fault::GarbledAnswer: response = Garble(std::move(response), bits); break;
        default: break;
    }
    co_return response;
}

}  // namespace VexelClient

// JSON over HTTP against the game server's base address. It neither retries nor logs. Call it inside a dispatcher's
// job, so that answers are decoded on the main thread.
#pragma once

#include "base/JsonBinding.h"
#include "network/api/Http.h"

namespace VexelClient {

// A path is read against the base address, so an absolute URL is used as it is. A request under way does not depend on
// the client that sent it.
class RESTClient {
public:
    RESTClient(IHttpTransport& transport, Uri serverBaseAddress)
        : _transport(&transport), _baseAddress(std::move(serverBaseAddress)) {}

    const Uri& BaseAddress() const { return _baseAddress; }
    void ChangeBaseAddress(Uri newBaseAddress) { _baseAddress = std::move(newBaseAddress); }
    // Later requests fail with an InvalidOperationException.
    void Dispose() { _transport = nullptr; }

    // Posts an operation's request. An empty body or `null` yields nothing. Status 500 fails with an
    // InternalServerErrorException, any other failure with an HttpRequestException, a malformed body with a
    // JsonException.
    template <class TResponse, class TRequest>
    Task<std::optional<TResponse>> Request(const std::string& path, const TRequest& requestData) {
        return Decode<TResponse>(RequestJson(path, ToJson(requestData)));
    }

    // Every failure status is an HttpRequestException here, 500 too.
    template <class TAnswer>
    Task<std::optional<TAnswer>> Get(const std::string& path) {
        return Decode<TAnswer>(GetJson(path));
    }

    // The same two for a caller that decodes by itself. Nothing is a null value.
    Task<JsonValue> RequestJson(std::string path, JsonValue requestData);
    Task<JsonValue> GetJson(std::string path);

    // Yields the answer's Location, when it has one.
    Task<std::optional<Uri>> Post(std::string path, JsonValue data);
    Task<HttpStatusCode> Put(std::string path, JsonValue data);
    // Yields the status whatever it is.
    Task<HttpStatusCode> Delete(std::string path);

private:
    template <class T>
    static Task<std::optional<T>> Decode(Task<JsonValue> answer) {
        const JsonValue json = co_await answer;
        co_return FromJson<std::optional<T>>(json);
    }

    Task<HttpResponse> Send(HttpMethod method, const std::string& path, const JsonValue* body = nullptr);

    IHttpTransport* _transport;
    Uri _baseAddress;
};

}  // namespace VexelClient

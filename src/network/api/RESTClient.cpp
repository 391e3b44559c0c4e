/*
 * Turns JSON calls into HTTP requests, and the answers into JSON values, statuses or addresses.
 * Each call goes through the private Send, which resolves the path, writes out the body and hands
 * the request to the transport. What differs is how a status is judged: RequestJson gives 500 a
 * meaning of its own, Delete accepts any status, and the others fail on whatever is outside 200 to
 * 299.
 */
#include "network/api/RESTClient.h"

#include "base/Text.h"
#include "shared/protocols/InternalServerError.h"

namespace VexelClient {
namespace {

// A blank body, as with status 204, becomes a null value instead of reaching the parser, which
// would find no JSON in it.
JsonValue ReadBody(const HttpResponse& response) {
    return IsBlank(response.Body) ? JsonValue() : JsonValue::Parse(response.Body);
}

void EnsureSuccessStatusCode(const HttpResponse& response) {
    if (!response.IsSuccessStatusCode())
        throw HttpRequestException(
            Format("The request failed with status {0} ({1}).", ToNumber(response.StatusCode), response.StatusCode));
}

// A 500 without the game server's record may come from a proxy; it is an ordinary failure, which is retried.
[[noreturn]] void ThrowInternalServerError(const JsonValue& body) {
    if (!body.IsObject() || !body.Find("ErrorCode"))
        throw JsonException("The error record of an answer with status 500 is missing.");
    throw InternalServerErrorException(FromJson<InternalServerErrorResponse>(body));
}

}  // namespace

Task<JsonValue> RESTClient::RequestJson(std::string path, JsonValue requestData) {
    const HttpResponse response = co_await Send(HttpMethod::Post, path, &requestData);
    // Must come before the general test, which would also catch 500 and lose the server's error
    // record.
    if (response.StatusCode == HttpStatusCode::InternalServerError)
        ThrowInternalServerError(ReadBody(response));
    if (!response.IsSuccessStatusCode())
        throw HttpRequestException(
            Format("Request is not Success. StatusCode[{0}] ErrorMessage:[{1}]", response.StatusCode, response.Body));
    co_return ReadBody(response);
}

Task<JsonValue> RESTClient::GetJson(std::string path) {
    const HttpResponse response = co_await Send(HttpMethod::Get, path);
    EnsureSuccessStatusCode(response);
    co_return ReadBody(response);
}

Task<std::optional<Uri>> RESTClient::Post(std::string path, JsonValue data) {
    // Resolved before the wait, because the base address may change, or the client be gone, by the
    // time the answer comes. A relative Location is read against this address.
    const Uri url = _baseAddress.Resolve(path);
    const HttpResponse response = co_await Send(HttpMethod::Post, path, &data);
    EnsureSuccessStatusCode(response);
    if (response.Location.empty())
        co_return std::nullopt;
    co_return url.Resolve(response.Location);
}

Task<HttpStatusCode> RESTClient::Put(std::string path, JsonValue data) {
    const HttpResponse response = co_await Send(HttpMethod::Put, path, &data);
    EnsureSuccessStatusCode(response);
    co_return response.StatusCode;
}

Task<HttpStatusCode> RESTClient::Delete(std::string path) {
    const HttpResponse response = co_await Send(HttpMethod::Delete, path);
    co_return response.StatusCode;
}

// Not a coroutine: the request is complete before this returns, so path and body need to live only
// for the call, and the client is not touched afterwards. A null body sends neither content nor a
// Content-Type.
Task<HttpResponse> RESTClient::Send(HttpMethod method, const std::string& path, const JsonValue* body) {
    if (!_transport)
        throw InvalidOperationException("The REST client has been disposed.");
    HttpRequest request{
        .Method = method, .Url = _baseAddress.Resolve(path), .Headers = {{"Accept", "application/json"}}};
    if (body) {
        request.Headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        request.Body = body->Dump();
    }
    return _transport->Send(std::move(request));
}

}  // namespace VexelClient

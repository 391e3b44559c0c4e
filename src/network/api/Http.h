// HTTP as the client needs it. CurlHttpTransport goes over the network; a server in the same process, or a test, can
// stand behind the same interface.
#pragma once

#include <optional>

#include "base/Enum.h"
#include "base/async/Task.h"
#include "network/framework/Uri.h"

namespace VexelClient {

VEXEL_ENUM(HttpMethod, Get, Post, Put, Delete);

// A status that is not listed keeps its number.
VEXEL_ENUM(HttpStatusCode, Continue = 100, SwitchingProtocols, Processing, EarlyHints, OK = 200, Created, Accepted,
           NonAuthoritativeInformation, NoContent, ResetContent, PartialContent, MultiStatus, AlreadyReported,
           IMUsed = 226, MultipleChoices = 300, MovedPermanently, Found, SeeOther, NotModified, UseProxy,
           TemporaryRedirect = 307, PermanentRedirect, BadRequest = 400, Unauthorized, PaymentRequired, Forbidden,
           NotFound, MethodNotAllowed, NotAcceptable, ProxyAuthenticationRequired, RequestTimeout, Conflict, Gone,
           LengthRequired, PreconditionFailed, RequestEntityTooLarge, RequestUriTooLong, UnsupportedMediaType,
           RequestedRangeNotSatisfiable, ExpectationFailed, MisdirectedRequest = 421, UnprocessableEntity, Locked,
           FailedDependency, UpgradeRequired = 426, PreconditionRequired = 428, TooManyRequests,
           RequestHeaderFieldsTooLarge = 431, UnavailableForLegalReasons = 451, InternalServerError = 500,
           NotImplemented, BadGateway, ServiceUnavailable, GatewayTimeout, HttpVersionNotSupported,
           VariantAlsoNegotiates, InsufficientStorage, LoopDetected, NotExtended = 510, NetworkAuthenticationRequired);

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    Uri Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // Past this many bytes the answer is abandoned; without it the transport's own limit holds.
    std::optional<std::size_t> MaxResponseBytes;
};

struct HttpResponse {
    HttpStatusCode StatusCode = HttpStatusCode::OK;
    std::string Body;
    std::string Location;  // empty without that header

    bool IsSuccessStatusCode() const { return ToNumber(StatusCode) / 100 == 2; }
};

// No answer came, or one whose status the caller cannot use.
struct HttpRequestException : Exception {
    using Exception::Exception;
};

class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    // Yields the answer whatever its status, or fails with an HttpRequestException. Any thread may end the task, so
    // await it inside a dispatcher's job.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace VexelClient

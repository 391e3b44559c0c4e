// Makes out HTTP/1.1 requests from the bytes one connection has sent so far. It never waits: the caller feeds what has
// arrived and asks whether a whole request stands there yet, so that no connection needs a thread while it trickles.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Server {

struct HttpRequestHead {
    std::string Method;
    // Without its leading slash, its query and its fragment.
    std::string Path;
    std::size_t BodyBytes = 0;
    bool KeepsAlive = true;
    bool ExpectsContinue = false;
};

struct ArrivedRequest {
    HttpRequestHead Head;
    std::string Body;
};

// A request that will not be served; the connection is closed after the answer.
struct RefusedRequest {
    int Status = 400;
    std::string Text;
};

class HttpRequestReader {
public:
    HttpRequestReader(std::size_t maxHeadBytes, std::size_t maxBodyBytes)
        : _maxHeadBytes(maxHeadBytes), _maxBodyBytes(maxBodyBytes) {}

    void Append(std::string_view bytes) { _buffer.append(bytes); }
    // Whether some of the next request has arrived (blank lines between requests do not count).
    bool HasStarted() const;
    std::size_t BufferedBytes() const { return _buffer.size(); }

    // The next whole request, taken off the buffer; nothing (monostate) while it is still arriving. After a refusal
    // the reader is of no further use.
    std::variant<std::monostate, ArrivedRequest, RefusedRequest> Next();
    // The head of the request still arriving, once it is whole.
    const std::optional<HttpRequestHead>& PendingHead() const { return _head; }

private:
    void SkipBlankLines();
    HttpRequestHead ReadHead(std::string_view text) const;

    const std::size_t _maxHeadBytes;
    const std::size_t _maxBodyBytes;
    std::string _buffer;
    std::optional<HttpRequestHead> _head;
};

}  // namespace Server

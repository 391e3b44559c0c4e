/*
 * Cuts a connection's byte stream into requests in two steps, with _head marking which one is
 * under way. While it is empty, Next looks for the end of a head and has ReadHead parse it; once
 * it is set, Next waits for the stated number of body bytes. Bytes beyond a request stay in the
 * buffer for the following one, so a caller can get several requests from one Append by calling
 * Next until it returns monostate. ReadHead reports a bad head by throwing RefusedRequest, which
 * Next catches and returns as a value.
 */
#include "server/http/HttpRequestReader.h"

#include <charconv>

#include "base/Text.h"

namespace Server {
namespace {

constexpr std::string_view HeadEnd = "\r\n\r\n";

// Compares whole entries of a comma-separated list, trimmed and without regard to case, so
// "closed" does not count as "close".
bool HasToken(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (Base::EqualsIgnoreCase(Base::Trim(list.substr(0, comma)), token))
            return true;
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

// Moves the caller's view past the line it returns. The last header has no line break left,
// because Next cuts the head before HeadEnd, so the whole rest is then the line.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find("\r\n");
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    return line;
}

}  // namespace

bool HttpRequestReader::HasStarted() const {
    // A parsed head is already gone from the buffer, so _head has to be asked as well.
    return _head || _buffer.find_first_not_of("\r\n") != std::string::npos;
}

void HttpRequestReader::SkipBlankLines() {
    const std::size_t start = _buffer.find_first_not_of("\r\n");
    _buffer.erase(0, start == std::string::npos ? _buffer.size() : start);
}

std::variant<std::monostate, ArrivedRequest, RefusedRequest> HttpRequestReader::Next() {
    try {
        if (!_head) {
            // Leading blank lines must go first, or two of them in a row would be taken for the
            // end of an empty head.
            SkipBlankLines();
            const std::size_t end = _buffer.find(HeadEnd);
            if (end == std::string::npos) {
                // Stops a head that never ends from growing the buffer without limit. The same
                // limit is tested again below because a whole oversized head may arrive at once.
                if (_buffer.size() > _maxHeadBytes)
                    throw RefusedRequest{431, "The request's head is too large."};
                return std::monostate{};
            }
            if (end > _maxHeadBytes)
                throw RefusedRequest{431, "The request's head is too large."};
            // ReadHead gets a view into the buffer and copies what it keeps, so the erase must
            // come after it.
            _head = ReadHead(std::string_view(_buffer).substr(0, end));
            _buffer.erase(0, end + HeadEnd.size());
        }
        if (_buffer.size() < _head->BodyBytes)
            return std::monostate{};
        // Moving the head only copies its BodyBytes, so the number can still be read from _head
        // for the body.
        ArrivedRequest request{.Head = std::move(*_head), .Body = _buffer.substr(0, _head->BodyBytes)};
        _buffer.erase(0, request.Head.BodyBytes);
        _head.reset();
        return request;
    } catch (RefusedRequest& refusal) {
        // After a refusal it is unknown where the next request would begin, so everything buffered
        // is dropped.
        _buffer.clear();
        _head.reset();
        return std::move(refusal);
    }
}

HttpRequestHead HttpRequestReader::ReadHead(std::string_view text) const {
    const std::string_view requestLine = TakeLine(text);
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t lastSpace = requestLine.rfind(' ');
    // Needs a method and two separate spaces, as in "GET /a HTTP/1.1".
    if (firstSpace == std::string_view::npos || firstSpace == 0 || lastSpace == firstSpace)
        throw RefusedRequest{400, "The request line is not understood."};
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        throw RefusedRequest{400, "Only HTTP/1.0 and 1.1 are spoken."};
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (!target.starts_with('/'))
        throw RefusedRequest{400, "The request's target is not a path."};

    // For "/a/b?x=1" the mark is at 4, so 3 characters after the slash give "a/b". Without a mark
    // the count is still huge and substr stops at the end. HTTP/1.0 closes by default, 1.1 stays
    // open.
    HttpRequestHead head{.Method = std::string(requestLine.substr(0, firstSpace)),
                         .Path = std::string(target.substr(1, target.find_first_of("?#") - 1)),
                         .KeepsAlive = version == "HTTP/1.1"};
    std::optional<std::size_t> length;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            throw RefusedRequest{400, "A header is not understood."};
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = Base::Trim(line.substr(colon + 1));
        if (Base::EqualsIgnoreCase(name, "Content-Length")) {
            std::size_t parsed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            // The number must fill the whole value, so "5, 5", a sign or an overflow is refused. A
            // repeated header passes only if it states the same length.
            if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
                (length && *length != parsed))
                throw RefusedRequest{400, "The request's length is not understood."};
            length = parsed;
        } else if (Base::EqualsIgnoreCase(name, "Transfer-Encoding")) {
            // Next finds the end of a body by its length alone.
            throw RefusedRequest{501, "Only requests of a stated length are served."};
        } else if (Base::EqualsIgnoreCase(name, "Connection")) {
            if (HasToken(value, "close"))
                head.KeepsAlive = false;
            else if (HasToken(value, "keep-alive"))
                head.KeepsAlive = true;
        } else if (Base::EqualsIgnoreCase(name, "Expect")) {
            head.ExpectsContinue = Base::EqualsIgnoreCase(value, "100-continue");
        }
    }
    head.BodyBytes = length.value_or(0);
    // Refused from the head alone, before any wait for the body.
    if (head.BodyBytes > _maxBodyBytes)
        throw RefusedRequest{413, "The request is too large."};
    return head;
}

}  // namespace Server

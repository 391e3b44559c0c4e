/*
 * Speaks HTTP over a bare loopback socket, so that a test decides the exact bytes and the address
 * they come from. What is received gathers in one buffer shared by ReadAnswer and ReadBytes; each
 * takes its part from the front and leaves the rest for the next call. Waiting is bounded by a
 * deadline on the steady clock, which ReadMore applies to each wait.
 */
#include "server/support/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "base/Text.h"

namespace Server {

RawConnection::RawConnection(int port, const std::string& from)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 || !source.sin_addr.s_addr ||
        (ntohl(source.sin_addr.s_addr) >> 24) != 127)
        throw std::invalid_argument("Only the loopback: " + from);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // Binding before connecting sets the address the server sees; source port 0 lets the system
    // pick a free one.
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0 ||
        connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (_socket >= 0)
            close(_socket);
        throw std::runtime_error("The server takes no connection.");
    }
}

RawConnection::~RawConnection() {
    if (_socket >= 0)
        close(_socket);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
        // a closed peer into an error instead of a signal that would end the test process.
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<RawAnswer> RawConnection::ReadAnswer(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (const std::size_t headEnd = _buffer.find("\r\n\r\n"); headEnd != std::string::npos) {
            const std::string head = Base::ToLower(_buffer.substr(0, headEnd));
            const std::size_t length = head.find("content-length:");
            // "content-length:" is 15 characters long, and stoul skips the space after it. The
            // head was put in lower case, so the header's spelling does not matter; without the
            // header the body counts as empty.
            const std::size_t bodyBytes = length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
            if (_buffer.size() >= headEnd + 4 + bodyBytes) {
                // In "HTTP/1.1 200 OK" the status starts at index 9.
                RawAnswer answer{.Status = std::stoi(_buffer.substr(9, 3)),
                                 .Body = _buffer.substr(headEnd + 4, bodyBytes)};
                _buffer.erase(0, headEnd + 4 + bodyBytes);
                return answer;
            }
        }
        if (!ReadMore(deadline))
            return std::nullopt;
    }
}

// On a timeout the bytes received so far stay in the buffer for a later call.
std::optional<std::string> RawConnection::ReadBytes(std::size_t count, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (_buffer.size() < count)
        if (!ReadMore(deadline))
            return std::nullopt;
    std::string bytes = _buffer.substr(0, count);
    _buffer.erase(0, count);
    return bytes;
}

// False covers a passed deadline, a failed wait and a closed connection alike; the callers do not
// tell them apart.
bool RawConnection::ReadMore(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wanted{.fd = _socket, .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0)
        return false;
    char chunk[4096];
    const ssize_t count = recv(_socket, chunk, sizeof(chunk), 0);
    if (count <= 0)
        return false;
    _buffer.append(chunk, static_cast<std::size_t>(count));
    return true;
}

// Data that arrives meanwhile is read and dropped, so no answer should be expected from this
// connection afterwards. A reset counts as closed, just like an orderly end.
bool RawConnection::IsClosedWithin(std::chrono::milliseconds limit) {
    pollfd wanted{.fd = _socket, .events = POLLIN, .revents = 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char chunk[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // With under a millisecond left the count rounds down to 0, so at least 1 is passed to
        // keep poll waiting.
        if (poll(&wanted, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0)
            continue;
        if (recv(_socket, chunk, sizeof(chunk), 0) <= 0)
            return true;
    }
    return false;
}

// The path comes without its leading slash: "a/b" becomes "POST /a/b HTTP/1.1". The length is
// counted from the body, so the two agree.
std::string RequestBytes(std::string_view method, std::string_view path, std::string_view body) {
    return std::string(method) + " /" + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

}  // namespace Server

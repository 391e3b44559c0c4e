// A bare TCP connection to a server on the loopback that does only what a test tells it, and the HTTP requests and
// answers that the game server's tests read and write over it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Server {

struct RawAnswer {
    int Status = 0;
    std::string Body;
};

// One TCP connection to 127.0.0.1, from any address of the loopback, so that a test can play several peers.
class RawConnection {
public:
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ~RawConnection();

    // False once the server has closed the connection.
    bool Send(std::string_view bytes);
    // The next answer, or nothing when none came whole within the time or the connection ended.
    std::optional<RawAnswer> ReadAnswer(std::chrono::milliseconds limit);
    // The next `count` bytes, or nothing when they did not all come within the time.
    std::optional<std::string> ReadBytes(std::size_t count, std::chrono::milliseconds limit);
    // Whether the server closed the connection within the time.
    bool IsClosedWithin(std::chrono::milliseconds limit);

private:
    // False when nothing came before the deadline or the connection ended.
    bool ReadMore(std::chrono::steady_clock::time_point deadline);

    int _socket = -1;
    std::string _buffer;
};

// A whole request as the game's client sends it.
std::string RequestBytes(std::string_view method, std::string_view path, std::string_view body = {});

}  // namespace Server

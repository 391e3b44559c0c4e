// vexel-server run as its own process for a test, on a database file of the test's own, and a bare HTTP connection
// to it that does only what a test tells it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Server {

// A database file of this process alone, gone with its journal files before and after the test.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const std::string& name);
    ~ScratchDatabase();

    const std::filesystem::path Path;

private:
    void Remove() const;
};

// Runs the program until the test kills it, and reads the port it listens on from its first line.
class ServerProcess {
public:
    // In development mode it also serves the developers' operations.
    explicit ServerProcess(const std::filesystem::path& database, bool developmentMode = false);
    ~ServerProcess() { Kill(); }

    void Kill();

    int Port = 0;

private:
    int _pid = -1;
    int _output = -1;
};

struct RawAnswer {
    int Status = 0;
    std::string Body;
};

// One TCP connection to 127.0.0.1.
class RawConnection {
public:
    explicit RawConnection(int port);
    RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ~RawConnection();

    // False once the server has closed the connection.
    bool Send(std::string_view bytes);
    // The next answer, or nothing when none came whole within the time or the connection ended.
    std::optional<RawAnswer> ReadAnswer(std::chrono::milliseconds limit);
    // Whether the server closed the connection within the time.
    bool IsClosedWithin(std::chrono::milliseconds limit);

private:
    int _socket = -1;
    std::string _buffer;
};

// A whole request as the game's client sends it.
std::string RequestBytes(std::string_view method, std::string_view path, std::string_view body = {});

}  // namespace Server

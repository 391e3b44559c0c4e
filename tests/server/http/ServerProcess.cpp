#include "server/http/ServerProcess.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "base/Text.h"

namespace Server {
namespace {

std::filesystem::path ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexel-server";
}

}  // namespace

ScratchDatabase::ScratchDatabase(const std::string& name)
    : Path(std::filesystem::path(testing::TempDir()) / (name + "-" + std::to_string(getpid()) + ".db")) {
    Remove();
}

ScratchDatabase::~ScratchDatabase() {
    Remove();
}

void ScratchDatabase::Remove() const {
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(Path.string() + suffix);
}

ServerProcess::ServerProcess(const std::filesystem::path& database, bool developmentMode) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("pipe");
    _pid = fork();
    if (_pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        const std::string program = ServerProgram().string();
        const std::string db = database.string();
        execl(program.c_str(), program.c_str(), "--port", "0", "--db", db.c_str(),
              developmentMode ? "--dev" : static_cast<char*>(nullptr), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    // Kept open, as the server would die of a write to a pipe that nobody reads.
    _output = output[0];
    std::string line;
    char character = 0;
    while (read(_output, &character, 1) == 1 && character != '\n')
        line += character;
    const auto colon = line.rfind(':');
    if (colon == std::string::npos)
        throw std::runtime_error("The server did not start: " + line);
    Port = std::stoi(line.substr(colon + 1));
}

void ServerProcess::Kill() {
    if (_pid <= 0)
        return;
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    close(_output);
    _pid = -1;
}

RawConnection::RawConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (_socket < 0 || connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("The server takes no connection.");
}

RawConnection::~RawConnection() {
    if (_socket >= 0)
        close(_socket);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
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
            const std::size_t bodyBytes = length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
            if (_buffer.size() >= headEnd + 4 + bodyBytes) {
                RawAnswer answer{.Status = std::stoi(_buffer.substr(9, 3)),
                                 .Body = _buffer.substr(headEnd + 4, bodyBytes)};
                _buffer.erase(0, headEnd + 4 + bodyBytes);
                return answer;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wanted{.fd = _socket, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t count = recv(_socket, chunk, sizeof(chunk), 0);
        if (count <= 0)
            return std::nullopt;
        _buffer.append(chunk, static_cast<std::size_t>(count));
    }
}

bool RawConnection::IsClosedWithin(std::chrono::milliseconds limit) {
    pollfd wanted{.fd = _socket, .events = POLLIN, .revents = 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char chunk[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (poll(&wanted, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0)
            continue;
        if (recv(_socket, chunk, sizeof(chunk), 0) <= 0)
            return true;
    }
    return false;
}

std::string RequestBytes(std::string_view method, std::string_view path, std::string_view body) {
    return std::string(method) + " /" + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

}  // namespace Server

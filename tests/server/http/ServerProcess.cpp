/*
 * Starts the server program as a child process on a scratch database and learns its ports from
 * what it prints. The constructor forks, reads the piped output a byte at a time until the ports
 * are known, then leaves the pipe to a draining thread. Kill ends the child first, which lets that
 * thread reach end of file, so the join can finish before the descriptor is closed.
 */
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

// With a process id of 4321, the name "vexel-kill" gives "vexel-kill-4321.db", so test processes
// running side by side do not share a file.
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
        // Without development mode the conditional gives a null pointer, which already ends the
        // argument list.
        execl(program.c_str(), program.c_str(), "--port", "0", "--db", db.c_str(),
              developmentMode ? "--dev" : static_cast<char*>(nullptr), static_cast<char*>(nullptr));
        // Reached when execl fails; _exit skips the exit handlers and buffers copied from the
        // parent. The parent then reads an empty line and portOf throws.
        _exit(127);
    }
    // While the parent held this end, its reads would never see end of file after the child's
    // death.
    close(output[1]);
    // Kept open, as the server would die of a write to a pipe that nobody reads.
    _output = output[0];
    const auto readLine = [this] {
        std::string line;
        char character = 0;
        while (read(_output, &character, 1) == 1 && character != '\n')
            line += character;
        return line;
    };
    const auto portOf = [](const std::string& line) {
        const auto colon = line.rfind(':');
        if (colon == std::string::npos)
            throw std::runtime_error("The server did not start: " + line);
        return std::stoi(line.substr(colon + 1));
    };
    Port = portOf(readLine());
    // An empty line or end of output ends the search and leaves ChatPort at 0.
    for (std::string line = readLine(); !line.empty(); line = readLine()) {
        if (line.starts_with("Guild chat on ")) {
            ChatPort = portOf(line);
            break;
        }
    }
    // The chat writes a line for every connection; a pipe nobody read would fill up and stop it.
    _drain = std::thread([output = _output] {
        char chunk[4096];
        while (read(output, chunk, sizeof(chunk)) > 0) {
        }
    });
}

void ServerProcess::Kill() {
    if (_pid <= 0)
        return;
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    if (_drain.joinable())
        _drain.join();
    close(_output);
    // Makes a second call return at once, as when the destructor follows an explicit Kill.
    _pid = -1;
}

}  // namespace Server

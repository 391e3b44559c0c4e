// vexel-server run as its own process for a test, on a database file of the test's own.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "server/support/RawConnection.h"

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

// Runs the program until the test kills it, and reads the ports it listens on from its first lines.
class ServerProcess {
public:
    // In development mode it also serves the developers' operations.
    explicit ServerProcess(const std::filesystem::path& database, bool developmentMode = false);
    ~ServerProcess() { Kill(); }

    void Kill();

    int Port = 0;
    int ChatPort = 0;

private:
    int _pid = -1;
    int _output = -1;
    std::thread _drain;
};

}  // namespace Server

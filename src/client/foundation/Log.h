// The client's log: `Log::I().Warn("...")`. It is also the logger that the shared layer and the network clients get.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "base/Format.h"
#include "base/ILogger.h"
#include "base/ProcessWide.h"

namespace spdlog {
class logger;
}

namespace Vexel {

struct LogOptions {
    LogLevel ConsoleLevel = LogLevel::Info;
    // Takes Info and above, or every level with a console at Debug: the stand-ins of the device note each haptic pulse,
    // notification and analytics event at Debug. Rotated when it grows large. Empty for none.
    std::filesystem::path File;
};

class Log final : public ILogger {
public:
    // Makes a logger the one that `I` answers with for as long as this lives.
    class Scope {
    public:
        explicit Scope(ILogger& logger) : _logger(logger) {}

    private:
        friend class Log;

        ILogger& _logger;
        ProcessWide<Scope> _current{*this};
    };

    // Outside any scope, a log that writes to the console.
    static ILogger& I();

    explicit Log(const LogOptions& options = {});
    ~Log() override;

    void Write(LogLevel level, std::string_view message) override;
    // The errors and fatal errors so far.
    int ErrorCount() const { return _errorCount; }

private:
    std::unique_ptr<spdlog::logger> _output;
    std::atomic<int> _errorCount = 0;
};

}  // namespace Vexel

#include "client/foundation/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Vexel {

namespace {

constexpr std::size_t MaxFileSize = 4 << 20;
constexpr std::size_t OlderFilesKept = 2;

spdlog::level::level_enum SinkLevel(LogLevel level) {
    using namespace spdlog::level;
    return std::array{debug, info, warn, err, critical}.at(static_cast<std::size_t>(level));
}

}  // namespace

ILogger& Log::I() {
    if (const Scope* scope = ProcessWide<Scope>::TryGet())
        return scope->_logger;
    static Log console;
    return console;
}

Log::Log(const LogOptions& options)
    : _output(std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>())) {
    _output->sinks().front()->set_level(SinkLevel(options.ConsoleLevel));
    // The logger itself lets everything through and leaves the filtering to the sinks; spdlog's
    // default of info would drop Debug messages before a sink saw them.
    _output->set_level(spdlog::level::debug);
    _output->flush_on(spdlog::level::warn);
    if (options.File.empty())
        return;
    try {
        using FileSink = spdlog::sinks::rotating_file_sink_mt;
        auto file = std::make_shared<FileSink>(options.File, MaxFileSize, OlderFilesKept);
        file->set_level(SinkLevel(std::min(options.ConsoleLevel, LogLevel::Info)));
        _output->sinks().push_back(std::move(file));
    } catch (const spdlog::spdlog_ex& error) {
        // Only the console sink is attached at this point, so the warning goes there and the log
        // works on without a file.
        Warn("The log file cannot be written.", error);
    }
}

Log::~Log() = default;

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error)
        ++_errorCount;
    _output->log(SinkLevel(level), spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace Vexel

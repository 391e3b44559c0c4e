// A logger that keeps its lines for a test to look at.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/ILogger.h"

namespace Base {

class RecordingLogger final : public ILogger {
public:
    void Write(LogLevel level, std::string_view message) override {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(level, message);
    }

    // The lines of that level or a graver one.
    std::vector<std::string> Lines(LogLevel from = LogLevel::Debug) const {
        const std::lock_guard lock(_mutex);
        std::vector<std::string> lines;
        for (const auto& [level, message] : _lines) {
            if (level >= from)
                lines.push_back(message);
        }
        return lines;
    }

    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }

    void Clear() {
        const std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace Base

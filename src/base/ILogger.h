// Where every layer writes its log lines. The client's Log implements it; tests record the lines.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/Enum.h"

namespace Base {

VEXEL_ENUM(LogLevel, Debug, Info, Warn, Error, Fatal);

class ILogger {
public:
    virtual ~ILogger() = default;

    // May be called from any thread.
    virtual void Write(LogLevel level, std::string_view message) = 0;

    void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warn(std::string_view message) { Write(LogLevel::Warn, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Fatal(std::string_view message) { Write(LogLevel::Fatal, message); }

    void Warn(std::string_view message, const std::exception& cause) { Warn(WithCause(message, cause)); }
    void Error(std::string_view message, const std::exception& cause) { Error(WithCause(message, cause)); }

private:
    virtual std::string WithCause(std::string_view message, const std::exception& cause) const {
        return std::string(message) + "\n" + cause.what();
    }
};

}  // namespace Base

// A dispatcher and a logger for a program that uses the API client without the game, which brings its own.
#pragma once

#include "base/ILogger.h"
#include "base/ProcessWide.h"
#include "base/async/PassiveSequentialAsyncDispatcher.h"
#include "network/framework/Console.h"

namespace VexelClient {

// The host owns one, and while it lives that is the Instance.
class AsyncTaskProcessor {
public:
    using ExceptionHandler = PassiveSequentialSynchronizationContext::ExceptionHandler;

    static AsyncTaskProcessor& Instance() { return ProcessWide<AsyncTaskProcessor>::Get("AsyncTaskProcessor"); }

    PassiveSequentialAsyncDispatcher& AsyncDispatcher() { return _asyncDispatcher; }

    void Initialize(ExceptionHandler exceptionHandler) { _exceptionHandler = std::move(exceptionHandler); }
    // Without a handler a failure is absorbed.
    bool HandleException(std::exception_ptr error) const {
        return !_exceptionHandler || _exceptionHandler(std::move(error));
    }

    void ProcessOneFrame() { _asyncDispatcher.Dispatch(); }
    void Dispose() { _asyncDispatcher.Dispose(); }

    // Takes a plain job or one that returns a task.
    template <class Action>
    void Reserve(Action action) {
        if constexpr (std::same_as<std::invoke_result_t<Action&>, Task<>>)
            _asyncDispatcher.RunOrReserveAsyncJob(std::move(action));
        else
            _asyncDispatcher.RunOrReserveJob(std::move(action));
    }

private:
    ExceptionHandler _exceptionHandler;
    PassiveSequentialAsyncDispatcher _asyncDispatcher{std::bind_front(&AsyncTaskProcessor::HandleException, this)};
    ProcessWide<AsyncTaskProcessor> _instance{*this};
};

// Writes the bare message, without its level, time or cause.
class DefaultConsoleLogger final : public ILogger {
public:
    void Write(LogLevel, std::string_view message) override { WriteConsoleLine(std::string(message)); }

private:
    std::string WithCause(std::string_view message, const std::exception&) const override {
        return std::string(message);
    }
};

}  // namespace VexelClient

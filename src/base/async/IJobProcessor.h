// Anything that runs jobs one at a time. The poster never sees a job's outcome.
#pragma once

#include <functional>

#include "base/async/Task.h"

namespace Tessel {

template <class T>
inline constexpr bool IsTask = false;
template <class T>
inline constexpr bool IsTask<Task<T>> = true;

// A job whose call starts a coroutine, whatever the coroutine yields.
template <class Callable>
concept ReturnsTask = IsTask<std::remove_cvref_t<std::invoke_result_t<Callable&>>>;

class IJobProcessor {
public:
    using Job = std::function<void()>;
    // It is kept until its task ends, so a coroutine lambda may use what it captured.
    using AsyncJob = std::function<Task<>()>;

    virtual ~IJobProcessor() = default;

    virtual void RunOrReserveAsyncJob(AsyncJob asyncJob) = 0;
    virtual void RunOrReserveJob(Job job) = 0;

    // A job that returns a task would convert to a plain one and outlive its captures.
    template <ReturnsTask Callable>
    void RunOrReserveJob(Callable) {
        throw InvalidOperationException("Call RunOrReserveAsyncJob instead.");
    }

protected:
    // Keeps the job alive until it ends. Nobody keeps this task, so a failure is queued for the exception handler.
    static Task<> RunToEnd(AsyncJob asyncJob);
};

}  // namespace Tessel

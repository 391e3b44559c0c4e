// Anything that runs jobs one at a time. The poster never sees a job's outcome.
#pragma once

#include <functional>

#include "base/async/Task.h"

namespace Tessel {

class IJobProcessor {
public:
    using Job = std::function<void()>;
    // It is kept until its task ends, so a coroutine lambda may use what it captured.
    using AsyncJob = std::function<Task<>()>;

    virtual ~IJobProcessor() = default;

    virtual void RunOrReserveAsyncJob(AsyncJob asyncJob) = 0;
    virtual void RunOrReserveJob(Job job) = 0;

    // A job that returns a task would convert to a plain one and outlive its captures.
    template <class Callable>
    requires std::same_as<std::invoke_result_t<Callable&>, Task<>>
    void RunOrReserveJob(Callable) { throw InvalidOperationException("Call RunOrReserveAsyncJob instead."); }

protected:
    // Keeps the job alive until it ends. Nobody keeps this task, so a failure is queued for the exception handler.
    static Task<> RunToEnd(AsyncJob asyncJob);
};

}  // namespace Tessel

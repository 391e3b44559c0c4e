// A job processor without a pump: whoever finds it idle runs the job at once, and jobs that arrive meanwhile follow in
// order. Unlike a dispatcher it runs asynchronous jobs whole, so two never interleave at their awaits.
#pragma once

#include "base/async/IJobProcessor.h"
#include "network/framework/concurrency/ThreadPool.h"

namespace Tessel {

// How the exception handler hears of an asynchronous job that ran at once and failed.
struct AggregateException : Exception {
    explicit AggregateException(std::exception_ptr inner)
        : Exception("One or more errors occurred. (" + MessageOf(inner) + ")"), InnerException(std::move(inner)) {}

    std::exception_ptr InnerException;
};

class SequentialJobProcessor final : public IJobProcessor {
public:
    // Answering false leaves the queued jobs where they are until the next job is posted, which then runs first.
    using ExceptionHandler = std::function<bool(std::exception_ptr)>;

    SequentialJobProcessor(ThreadPool& pool, ExceptionHandler exceptionHandler);

    // When a job runs at once and the call to it throws, that exception goes to the poster and not to the handler.
    void RunOrReserveAsyncJob(AsyncJob asyncJob) override;
    void RunOrReserveJob(Job job) override;

    template <ReturnsTask Callable>
    void RunOrReserveJob(Callable) {
        throw InvalidOperationException("RunOrReserveJob is non-async version. ASYNC LAMBDA is not allowed.");
    }

private:
    class Queue;
    std::shared_ptr<Queue> _queue;  // a job may destroy the processor's owner
};

}  // namespace Tessel

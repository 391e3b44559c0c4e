// The queue through which jobs and resumed coroutines reach the main thread. Any thread may post to it; nothing runs
// until its owner calls Dispatch, and then strictly in order.
#pragma once

#include <condition_variable>
#include <deque>

#include "base/async/IJobProcessor.h"

namespace Tessel {

class PassiveSequentialSynchronizationContext final : public SynchronizationContext {
public:
    // Is given the failure of a callback. Answering false terminates the context.
    using ExceptionHandler = std::function<bool(std::exception_ptr)>;

    explicit PassiveSequentialSynchronizationContext(ExceptionHandler exceptionHandler);

    void Post(std::function<void()> callback) override;
    // Blocks until the callback has run on the processing thread, and passes on its failure. Throws an
    // OperationCanceledException once the context is terminated; the callback stays queued.
    void Send(std::function<void()> callback);
    // Runs the queue until it is empty or a callback fails.
    void Process();
    // Releases those who wait in Send. The queue goes on working.
    void Terminate();
    bool IsEmpty() const;
    // Drops what is queued and destroys the coroutines that still wait.
    void DiscardPendingWork();

private:
    std::function<void()> TakeRequest();

    const ExceptionHandler _exceptionHandler;
    mutable std::mutex _mutex;
    std::condition_variable _sendProgress;
    std::deque<std::function<void()>> _requests;
    bool _isTerminated = false;
};

// Unfinished jobs end with the dispatcher, so destroy it before the things they refer to.
class PassiveSequentialAsyncDispatcher final : public IJobProcessor {
public:
    using IJobProcessor::RunOrReserveJob;

    explicit PassiveSequentialAsyncDispatcher(
        PassiveSequentialSynchronizationContext::ExceptionHandler exceptionHandler);
    PassiveSequentialAsyncDispatcher(const PassiveSequentialAsyncDispatcher&) = delete;
    ~PassiveSequentialAsyncDispatcher() override;

    void RunOrReserveAsyncJob(AsyncJob asyncJob) override;
    void RunOrReserveJob(Job job) override;
    void Dispatch() { Context->Process(); }
    void Dispose() { Context->Terminate(); }

    const std::shared_ptr<PassiveSequentialSynchronizationContext> Context;
};

}  // namespace Tessel

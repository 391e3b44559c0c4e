// Runs jobs one at a time and in order, like the passive dispatcher, but on pool threads, so nobody has to pump it.
// Asynchronous jobs interleave at their awaits.
#pragma once

#include <condition_variable>

#include "network/framework/concurrency/ConcurrentTools.h"
#include "network/framework/concurrency/ContextJobProcessor.h"
#include "network/framework/concurrency/ThreadPool.h"

namespace Tessel {

class SequentialSynchronizationContext final : public SynchronizationContext {
public:
    // Is given the failure of a callback, on the pool's thread. Answering false terminates the context.
    using ExceptionHandler = std::function<bool(std::exception_ptr)>;

    SequentialSynchronizationContext(ThreadPool& pool, ExceptionHandler exceptionHandler);

    void Post(std::function<void()> callback) override;
    // Blocks until the callback has run, and passes on its failure. Throws an OperationCanceledException once
    // terminated.
    void Send(std::function<void()> callback);
    // For good: the callback in hand finishes and no other ever runs.
    void Terminate();
    // Terminates; the task ends with the latest run: cancelled when that run was refused for the termination, failed
    // when the exception handler threw in it.
    Task<> WaitToBeTerminated();
    // Terminates, waits for the callback in hand, then drops what is queued and the coroutines that still wait.
    void DiscardPendingWork();

private:
    void ProcessAsynchronously();
    void Refuse(const TaskCompletionSource<>& run);
    void Run(const TaskCompletionSource<>& run);
    std::exception_ptr ProcessRequests();

    ThreadPool& _pool;
    const ExceptionHandler _exceptionHandler;
    ConcurrentQueue<std::function<void()>> _requests;
    CriticalSectionBarrier _processingBarrier;  // occupied while a run is scheduled or going on
    std::atomic<bool> _isTerminated = false;

    std::mutex _mutex;
    std::condition_variable _progress;
    std::optional<TaskCompletionSource<>> _currentProcessingTask;  // the latest run's; cleared when a run ends
};

// Must not be destroyed by one of its own jobs.
class SequentialAsyncDispatcher final : public ContextJobProcessor {
public:
    SequentialAsyncDispatcher(ThreadPool& pool, SequentialSynchronizationContext::ExceptionHandler exceptionHandler)
        : SequentialAsyncDispatcher(
              std::make_shared<SequentialSynchronizationContext>(pool, std::move(exceptionHandler))) {}
    SequentialAsyncDispatcher(const SequentialAsyncDispatcher&) = delete;
    ~SequentialAsyncDispatcher() override { Context->DiscardPendingWork(); }

    void Dispose() { Context->Terminate(); }

    const std::shared_ptr<SequentialSynchronizationContext> Context;

private:
    explicit SequentialAsyncDispatcher(const std::shared_ptr<SequentialSynchronizationContext>& context)
        : ContextJobProcessor(context), Context(context) {}
};

}  // namespace Tessel

#include "network/framework/concurrency/SequentialAsyncDispatcher.h"

namespace Tessel {

SequentialSynchronizationContext::SequentialSynchronizationContext(ThreadPool& pool, ExceptionHandler exceptionHandler)
    : _pool(pool), _exceptionHandler(std::move(exceptionHandler)) {}

void SequentialSynchronizationContext::Post(std::function<void()> callback) {
    _requests.Enqueue(std::move(callback));
    ProcessAsynchronously();
}

void SequentialSynchronizationContext::Send(std::function<void()> callback) {
    if (Current() == this)
        throw InvalidOperationException("Send from the processing thread would wait for itself.");

    const TaskCompletionSource<> waiter;
    Post([this, waiter, callback = std::move(callback)] {
        const auto release = [&](std::exception_ptr error) {
            const std::lock_guard lock(_mutex);
            error ? waiter.TrySetException(error) : waiter.TrySetResult();
            _progress.notify_all();
        };
        try {
            callback();
        } catch (...) {
            release(std::current_exception());
            throw;
        }
        release(nullptr);
    });

    const Task<> sent = waiter.GetTask();
    std::unique_lock lock(_mutex);
    _progress.wait(lock, [&] { return _isTerminated || sent.IsCompleted(); });
    if (!sent.IsCompleted())
        throw OperationCanceledException("The dispatcher was terminated.");
    sent.Result();
}

void SequentialSynchronizationContext::Terminate() {
    const std::lock_guard lock(_mutex);
    _isTerminated = true;
    _progress.notify_all();
}

Task<> SequentialSynchronizationContext::WaitToBeTerminated() {
    Terminate();
    const std::lock_guard lock(_mutex);
    return _currentProcessingTask ? _currentProcessingTask->GetTask() : CompletedTask();
}

void SequentialSynchronizationContext::DiscardPendingWork() {
    Terminate();
    {
        std::unique_lock lock(_mutex);
        _progress.wait(lock,
                       [this] { return !_currentProcessingTask || _currentProcessingTask->GetTask().IsCompleted(); });
    }
    DestroyParkedCoroutines();
    while (_requests.TryDequeue()) {
    }
}

void SequentialSynchronizationContext::ProcessAsynchronously() {
    if (!_processingBarrier.TryEnter())
        return;
    const TaskCompletionSource<> run;
    {
        const std::lock_guard lock(_mutex);
        _currentProcessingTask = run;
    }
    if (_isTerminated)
        return Refuse(run);
    _pool.Run([this, run, keepAlive = shared_from_this()] { Run(run); });
}

// A run that would start after termination never does: its task ends cancelled and it keeps the barrier, so that
// nothing is processed again.
void SequentialSynchronizationContext::Refuse(const TaskCompletionSource<>& run) {
    run.TrySetException(OperationCanceledException("The dispatcher was terminated before the run began."));
    const std::lock_guard lock(_mutex);
    _progress.notify_all();
}

void SequentialSynchronizationContext::Run(const TaskCompletionSource<>& run) {
    if (_isTerminated)
        return Refuse(run);

    const std::exception_ptr handlerFailure = ProcessRequests();

    std::unique_lock lock(_mutex);
    _currentProcessingTask.reset();
    _progress.notify_all();
    lock.unlock();
    _processingBarrier.Exit();
    handlerFailure ? run.TrySetException(handlerFailure) : run.TrySetResult();

    // A request may have come in after the last look, or have been left behind a failed one.
    if (!handlerFailure && !_requests.IsEmpty())
        ProcessAsynchronously();
}

// Returns what the exception handler itself threw; the remaining requests then wait for the next post.
std::exception_ptr SequentialSynchronizationContext::ProcessRequests() {
    const Scope scope(this);
    try {
        while (!_isTerminated) {
            const auto request = _requests.TryDequeue();
            if (!request)
                break;
            (*request)();
        }
    } catch (...) {
        try {
            if (!_exceptionHandler(std::current_exception()))
                Terminate();
        } catch (...) {
            return std::current_exception();
        }
    }
    return nullptr;
}

}  // namespace Tessel

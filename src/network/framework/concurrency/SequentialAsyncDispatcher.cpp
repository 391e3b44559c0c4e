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
        _progress.wait(lock, [this] { return !_currentProcessingTask; });
    }
    DestroyParkedCoroutines();
    while (_requests.TryDequeue()) {
    }
}

void SequentialSynchronizationContext::ProcessAsynchronously() {
    if (_processingBarrier.TryEnter() && !_isTerminated)
        _pool.Run([this, keepAlive = shared_from_this()] { Run(); });
}

void SequentialSynchronizationContext::Run() {
    const TaskCompletionSource<> run;
    std::unique_lock lock(_mutex);
    if (_isTerminated)
        return;
    _currentProcessingTask = run;
    lock.unlock();

    const bool mayGoOn = ProcessRequests();

    lock.lock();
    _currentProcessingTask.reset();
    _progress.notify_all();
    lock.unlock();
    _processingBarrier.Exit();
    run.TrySetResult();

    // A request may have come in after the last look, or have been left behind a failed one.
    if (mayGoOn && !_requests.IsEmpty())
        ProcessAsynchronously();
}

// Returns false when the exception handler itself failed; the remaining requests then wait for the next post.
bool SequentialSynchronizationContext::ProcessRequests() {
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
            return false;
        }
    }
    return true;
}

}  // namespace Tessel

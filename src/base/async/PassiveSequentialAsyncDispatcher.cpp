#include "base/async/PassiveSequentialAsyncDispatcher.h"

namespace Tessel {

PassiveSequentialSynchronizationContext::PassiveSequentialSynchronizationContext(ExceptionHandler exceptionHandler)
    : _exceptionHandler(std::move(exceptionHandler)) {}

void PassiveSequentialSynchronizationContext::Post(std::function<void()> callback) {
    if (!callback)
        throw ArgumentException("An empty callback cannot be posted.");
    const std::lock_guard lock(_mutex);
    _requests.push_back(std::move(callback));
}

void PassiveSequentialSynchronizationContext::Send(std::function<void()> callback) {
    if (Current() == this)
        throw InvalidOperationException("Send from the processing thread would wait for itself.");

    const TaskCompletionSource<> waiter;
    Post([this, waiter, callback = std::move(callback)] {
        std::exception_ptr error;
        try {
            callback();
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(_mutex);
            error ? waiter.TrySetException(error) : waiter.TrySetResult();
        }
        _sendProgress.notify_all();
        if (error)
            std::rethrow_exception(error);
    });

    std::unique_lock lock(_mutex);
    _sendProgress.wait(lock, [&] { return _isTerminated || waiter.GetTask().IsCompleted(); });
    if (!waiter.GetTask().IsCompleted())
        throw OperationCanceledException("The dispatcher was terminated.");
    waiter.GetTask().Result();
}

void PassiveSequentialSynchronizationContext::Process() {
    const Scope scope(this);
    try {
        while (const std::function<void()> request = TakeRequest())
            request();
    } catch (...) {
        if (!_exceptionHandler(std::current_exception()))
            Terminate();
    }
}

std::function<void()> PassiveSequentialSynchronizationContext::TakeRequest() {
    const std::lock_guard lock(_mutex);
    if (_requests.empty())
        return nullptr;
    std::function<void()> request = std::move(_requests.front());
    _requests.pop_front();
    return request;
}

void PassiveSequentialSynchronizationContext::Terminate() {
    const std::lock_guard lock(_mutex);
    _isTerminated = true;
    _sendProgress.notify_all();
}

bool PassiveSequentialSynchronizationContext::IsEmpty() const {
    const std::lock_guard lock(_mutex);
    return _requests.empty();
}

void PassiveSequentialSynchronizationContext::DiscardPendingWork() {
    DestroyParkedCoroutines();
    while (TakeRequest()) {
    }
}

PassiveSequentialAsyncDispatcher::PassiveSequentialAsyncDispatcher(
    PassiveSequentialSynchronizationContext::ExceptionHandler exceptionHandler)
    : Context(std::make_shared<PassiveSequentialSynchronizationContext>(std::move(exceptionHandler))) {}

PassiveSequentialAsyncDispatcher::~PassiveSequentialAsyncDispatcher() {
    Dispose();
    Context->DiscardPendingWork();
}

void PassiveSequentialAsyncDispatcher::RunOrReserveAsyncJob(AsyncJob asyncJob) {
    Context->Post([asyncJob = std::move(asyncJob)]() mutable { RunToEnd(std::move(asyncJob)); });
}

void PassiveSequentialAsyncDispatcher::RunOrReserveJob(Job job) {
    Context->Post(std::move(job));
}

}  // namespace Tessel

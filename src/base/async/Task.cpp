/*
 * Settles a task once and passes its end on. Suspend collects waiters, TryComplete wakes them, and
 * ThrowUnlessSucceeded hands them the error. An error that was not taken is posted to the starting
 * context by the destructor.
 */
#include "base/async/Task.h"

namespace Base {
namespace TaskDetail {

Outcome::~Outcome() {
    if (!_error || _isObserved)
        return;
    if (const auto context = _reportTo.lock())
        context->Post([error = _error] { std::rethrow_exception(error); });
}

bool Outcome::IsCompleted() const {
    const std::lock_guard lock(_mutex);
    return _isCompleted;
}

bool Outcome::IsFaulted() const {
    const std::lock_guard lock(_mutex);
    return _error != nullptr;
}

bool Outcome::TryComplete(std::exception_ptr error, const std::function<void()>& storeResult) {
    std::unique_lock lock(_mutex);
    if (_isCompleted)
        return false;
    // Stored before the flag is set and under the lock, so whoever sees the task completed also
    // finds its result.
    if (storeResult)
        storeResult();
    _error = std::move(error);
    _isCompleted = true;
    // Woken only after the unlock: a waiter without a context resumes inside wake() and locks this
    // mutex again to read the outcome.
    const auto waiters = std::move(_waiters);
    lock.unlock();

    for (const auto& wake : waiters)
        wake();
    return true;
}

void Outcome::ReportUnobservedFailureTo(SynchronizationContext* context) {
    if (context)
        _reportTo = context->weak_from_this();
}

bool Outcome::Suspend(std::coroutine_handle<> coroutine) {
    // Check and push share one lock; otherwise a task ending between them would leave the
    // coroutine waiting for good.
    const std::lock_guard lock(_mutex);
    if (_isCompleted)
        return false;
    // Without a context the coroutine goes on inside the call that ends the task.
    SynchronizationContext* context = SynchronizationContext::Current();
    _waiters.push_back(context ? context->Park(coroutine) : [coroutine] { coroutine.resume(); });
    return true;
}

void Outcome::ThrowUnlessSucceeded() {
    const std::lock_guard lock(_mutex);
    if (!_isCompleted)
        throw InvalidOperationException("The task has not ended yet.");
    _isObserved = true;
    if (_error)
        std::rethrow_exception(_error);
}

}  // namespace TaskDetail

Task<> CompletedTask() {
    co_return;
}

}  // namespace Base

#include "network/framework/concurrency/AsyncLock.h"

#include <utility>

namespace Tessel {

bool AsyncLock::IsLocked() const {
    const std::lock_guard lock(_mutex);
    return _isLocked;
}

Task<> AsyncLock::LockAsync(TimeSpan timeout, ThreadPool& pool) {
    const TaskCompletionSource<> waiter = Enqueue();
    if (!waiter.GetTask().IsCompleted())
        pool.RunAfter(timeout,
                      [waiter] { waiter.TrySetException(TimeoutException("The lock was not free in time.")); });
    return waiter.GetTask();
}

void AsyncLock::Unlock() {
    std::unique_lock lock(_mutex);
    if (!_isLocked)
        throw InvalidOperationException("The lock is not held.");
    // The lock passes straight to the first waiter whose time has not run out.
    while (!_waiters.empty()) {
        const TaskCompletionSource<> waiter = std::move(_waiters.front());
        _waiters.pop_front();
        lock.unlock();
        if (waiter.TrySetResult())
            return;
        lock.lock();
    }
    _isLocked = false;
}

TaskCompletionSource<> AsyncLock::Enqueue() {
    const TaskCompletionSource<> waiter;
    const std::lock_guard lock(_mutex);
    if (std::exchange(_isLocked, true))
        _waiters.push_back(waiter);
    else
        waiter.TrySetResult();
    return waiter;
}

ScopedAsyncLock::~ScopedAsyncLock() {
    if (_asyncLock && _asyncLock->IsLocked())
        _asyncLock->Unlock();
}

void ScopedAsyncLock::Dispose() {
    if (!_asyncLock)
        throw InvalidOperationException("The scope no longer holds its lock.");
    std::exchange(_asyncLock, nullptr)->Unlock();
}

Task<ScopedAsyncLock> ScopedAsyncLock::Hold(LockPtr lockInstance, Task<> locking) {
    co_await locking;
    co_return ScopedAsyncLock(std::move(lockInstance));
}

Task<> AsyncTools::TryUntil(std::function<Task<bool>()> condition, int maxTryCount) {
    for (int tryCount = 0; tryCount < maxTryCount; ++tryCount) {
        const bool holds = co_await condition();
        if (holds)
            co_return;
    }
    throw ExceededMaxTryCountException();
}

}  // namespace Tessel

// Tools for coroutines: a lock that is waited for without holding a thread, its scope, and a bounded retry.
#pragma once

#include <deque>

#include "base/async/Task.h"
#include "network/framework/concurrency/ThreadPool.h"

namespace Tessel {

struct TimeoutException : Exception {
    using Exception::Exception;
};

// Not re-entrant, and without an owner: anyone may release it. Waiters get it in the order they asked.
class AsyncLock {
public:
    bool IsLocked() const;
    Task<> LockAsync() { return Enqueue().GetTask(); }
    // Fails with a TimeoutException, and takes nothing, when the time runs out first. The pool keeps the time.
    Task<> LockAsync(TimeSpan timeout, ThreadPool& pool);
    // Throws when the lock is free.
    void Unlock();

private:
    TaskCompletionSource<> Enqueue();

    mutable std::mutex _mutex;
    bool _isLocked = false;
    std::deque<TaskCompletionSource<>> _waiters;
};

// Holds a lock until it is disposed or destroyed.
class ScopedAsyncLock {
public:
    using LockPtr = std::shared_ptr<AsyncLock>;

    static Task<ScopedAsyncLock> Lock(const LockPtr& lockInstance) {
        return Hold(lockInstance, lockInstance->LockAsync());
    }
    static Task<ScopedAsyncLock> Lock(const LockPtr& lockInstance, TimeSpan timeout, ThreadPool& pool) {
        return Hold(lockInstance, lockInstance->LockAsync(timeout, pool));
    }
    static Task<ScopedAsyncLock> CreateAndLock() { return Lock(std::make_shared<AsyncLock>()); }
    static Task<ScopedAsyncLock> CreateAndLock(TimeSpan timeout, ThreadPool& pool) {
        return Lock(std::make_shared<AsyncLock>(), timeout, pool);
    }

    ScopedAsyncLock(ScopedAsyncLock&&) = default;
    ~ScopedAsyncLock();

    // Throws the second time.
    void Dispose();

private:
    explicit ScopedAsyncLock(LockPtr asyncLock) : _asyncLock(std::move(asyncLock)) {}

    static Task<ScopedAsyncLock> Hold(LockPtr lockInstance, Task<> locking);

    LockPtr _asyncLock;
};

struct ExceededMaxTryCountException : std::exception {};

namespace AsyncTools {

// Tries again at once, without a pause, until the condition holds.
Task<> TryUntil(std::function<Task<bool>()> condition, int maxTryCount);

}  // namespace AsyncTools
}  // namespace Tessel

/*
 * Completes tasks at their deadlines from one thread, which sleeps until the earliest entry of an
 * ordered map. Delay adds entries under the mutex and wakes the thread, since the new one may come
 * first.
 */
#include "network/api/RetryTimer.h"

namespace VexelClient {

RetryTimer::RetryTimer() : _thread([this] { Run(); }) {}

RetryTimer::~RetryTimer() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

Task<> RetryTimer::Delay(TimeSpan duration) {
    TaskCompletionSource<> done;
    if (duration <= TimeSpan()) {
        done.TrySetResult();
        return done.GetTask();
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::microseconds(static_cast<std::int64_t>(duration.TotalSeconds() * 1e6));
    {
        const std::lock_guard lock(_mutex);
        _waits.emplace(deadline, done);
    }
    _changed.notify_all();
    return done.GetTask();
}

void RetryTimer::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_waits.empty()) {
            _changed.wait(lock);
            continue;
        }
        const auto next = _waits.begin();
        if (next->first > std::chrono::steady_clock::now()) {
            // May end early, through a new wait, a stop or no cause at all, so the loop looks at
            // everything again.
            _changed.wait_until(lock, next->first);
            continue;
        }
        // Copied and erased before unlocking: code that runs on completion may call Delay, which
        // takes the same mutex.
        const TaskCompletionSource<> done = next->second;
        _waits.erase(next);
        lock.unlock();
        done.TrySetResult();
        lock.lock();
    }
}

}  // namespace VexelClient

// Waits of real time for the API client's retries, on one thread of its own. A wait that is still running when the
// timer ends never completes, so leaving the program does not wait for it.
#pragma once

#include <condition_variable>
#include <map>
#include <thread>

#include "base/Time.h"
#include "base/async/Task.h"

namespace VexelClient {

class RetryTimer {
public:
    RetryTimer();
    RetryTimer(const RetryTimer&) = delete;
    ~RetryTimer();

    // The task ends on the timer's thread; an awaiting job goes on through its dispatcher.
    Task<> Delay(TimeSpan duration);

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::multimap<std::chrono::steady_clock::time_point, TaskCompletionSource<>> _waits;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace VexelClient

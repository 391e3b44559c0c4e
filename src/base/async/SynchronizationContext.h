// Where a waiting coroutine goes on. Each thread has a current context, or none; a coroutine that has to wait resumes
// through the context that was current when it began to wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "base/Errors.h"

namespace Base {

// Always owned by a shared_ptr, since other threads may post to it while its dispatcher ends.
class SynchronizationContext : public std::enable_shared_from_this<SynchronizationContext> {
public:
    // Makes a context the current one of this thread for as long as it lives.
    class Scope {
    public:
        explicit Scope(SynchronizationContext* context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        SynchronizationContext* _previous;
    };

    virtual ~SynchronizationContext() = default;

    static SynchronizationContext* Current();

    // Queues the callback and returns at once. Any thread may call it.
    virtual void Post(std::function<void()> callback) = 0;

    // Takes charge of a waiting coroutine. The result, called once from any thread, queues its resumption.
    std::function<void()> Park(std::coroutine_handle<> coroutine);

    // Destroys the coroutines that still wait, newest first. A dispatcher calls it when it ends.
    void DestroyParkedCoroutines();

private:
    void Resume(std::uint64_t ticket);

    std::mutex _parkedMutex;
    std::map<std::uint64_t, std::coroutine_handle<>> _parked;
    std::uint64_t _lastTicket = 0;
};

}  // namespace Base

/*
 * Parks waiting coroutines under numbered tickets and resumes them through a context's queue. Park
 * returns a wake-up that posts Resume. Resume and DestroyParkedCoroutines both take an entry out
 * of the map before touching its coroutine, so a late ticket finds nothing.
 */
#include "base/async/SynchronizationContext.h"

#include <utility>

namespace Base {
namespace {

thread_local SynchronizationContext* currentContext = nullptr;

}  // namespace

SynchronizationContext::Scope::Scope(SynchronizationContext* context)
    : _previous(std::exchange(currentContext, context)) {}

SynchronizationContext::Scope::~Scope() {
    currentContext = _previous;
}

SynchronizationContext* SynchronizationContext::Current() {
    return currentContext;
}

std::function<void()> SynchronizationContext::Park(std::coroutine_handle<> coroutine) {
    const std::lock_guard lock(_parkedMutex);
    const std::uint64_t ticket = ++_lastTicket;
    _parked.emplace(ticket, coroutine);
    // Held weakly: a wake-up that comes after the context is gone posts nothing.
    return [weak = weak_from_this(), ticket] {
        if (const auto context = weak.lock())
            context->Post([self = context.get(), ticket] { self->Resume(ticket); });
    };
}

void SynchronizationContext::Resume(std::uint64_t ticket) {
    std::unique_lock lock(_parkedMutex);
    const auto entry = _parked.extract(ticket);
    // Unlocked first, since the resumed coroutine may park here again and the mutex is not
    // recursive.
    lock.unlock();
    if (entry)
        entry.mapped().resume();
}

void SynchronizationContext::DestroyParkedCoroutines() {
    std::unique_lock lock(_parkedMutex);
    while (!_parked.empty()) {
        // Tickets only grow, so the last key is the newest.
        const auto entry = _parked.extract(std::prev(_parked.end()));
        lock.unlock();
        entry.mapped().destroy();
        lock.lock();
    }
}

}  // namespace Base

// Where the wall time comes from. It is handed to whoever needs it, so tests can run on a clock of their own.
#pragma once

#include <atomic>
#include <chrono>

#include "base/Time.h"

namespace Base {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override {
        const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
    }
};

// Stands still until it is moved.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime now) : _ticks(now.Ticks()) {}

    DateTime UtcNow() const override { return DateTime(_ticks); }
    void Set(DateTime now) { _ticks = now.Ticks(); }
    void Advance(TimeSpan span) { _ticks += span.Ticks(); }

private:
    std::atomic<std::int64_t> _ticks;
};

}  // namespace Base

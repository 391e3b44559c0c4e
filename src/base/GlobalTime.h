// The UTC instant that the chat protocol carries. On the wire it is its tick count.
#pragma once

#include "base/Clock.h"

namespace Tessel {

class GlobalTime {
public:
    GlobalTime() = default;

    static GlobalTime FromUtcTime(DateTime utcTime) { return GlobalTime(utcTime); }
    static GlobalTime Now(const IClock& clock) { return GlobalTime(clock.UtcNow()); }
    static GlobalTime LongTimeAgo() { return GlobalTime(DateTime::MinValue() + TimeSpan::FromMilliseconds(1)); }
    static GlobalTime FarFuture() { return GlobalTime(DateTime::MaxValue() - TimeSpan::FromMilliseconds(1)); }

    DateTime UtcTime() const { return _utcTime; }
    std::int64_t Ticks() const { return _utcTime.Ticks(); }

    GlobalTime operator+(TimeSpan span) const { return GlobalTime(_utcTime + span); }
    GlobalTime operator-(TimeSpan span) const { return GlobalTime(_utcTime - span); }

private:
    explicit GlobalTime(DateTime utcTime) : _utcTime(utcTime) {}

    DateTime _utcTime;
};

}  // namespace Tessel

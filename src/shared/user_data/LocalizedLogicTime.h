// Readings of the player's own wall clock, for the few schedules that follow local time, and calendar days.
#pragma once

#include <compare>

#include "base/JsonBinding.h"
#include "base/Time.h"

namespace Shared {

struct YearMonthDay {
    int Year = 0;
    int Month = 0;
    int Day = 0;

    auto operator<=>(const YearMonthDay&) const = default;
    VEXEL_FIELDS(Year, Month, Day)
};

// Whole seconds, with no zone of its own.
class LocalizedLogicTime {
public:
    LocalizedLogicTime() = default;

    // Drops the fraction of a second.
    static LocalizedLogicTime FromUtcTime(DateTime time);
    // Of the device's time zone at that instant.
    static TimeSpan GetLocalUtcOffset(DateTime utcNow);
    static LocalizedLogicTime GetLocalNow(DateTime utcNow) { return FromUtcTime(utcNow + GetLocalUtcOffset(utcNow)); }

    DateTime ToDateTimeFormat() const { return _time; }
    YearMonthDay ClampAndChangeToYmdFormat() const { return {_time.Year(), _time.Month(), _time.Day()}; }
    Base::DayOfWeek DayOfWeek() const { return _time.DayOfWeek(); }

    static LocalizedLogicTime FromJson(const JsonValue& json);
    JsonValue ToJson() const;

    auto operator<=>(const LocalizedLogicTime&) const = default;
    LocalizedLogicTime operator+(TimeSpan span) const { return FromUtcTime(_time + span); }
    LocalizedLogicTime operator-(TimeSpan span) const { return FromUtcTime(_time - span); }
    TimeSpan operator-(LocalizedLogicTime other) const { return _time - other._time; }

private:
    DateTime _time;
};

}  // namespace Shared

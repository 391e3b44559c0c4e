#include "base/Time.h"

#include <chrono>

#include "base/Format.h"
#include "base/Text.h"

namespace Base {
namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr int FractionDigits = 7;

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

// ".25" for a quarter of a second, nothing for a whole one.
std::string FractionText(std::int64_t ticks) {
    const std::string digits = ToText(ticks % TimeSpan::TicksPerSecond, "D7");
    const std::size_t length = digits.find_last_not_of('0') + 1;
    return length == 0 ? "" : "." + digits.substr(0, length);
}

// Reads the fields of a date or time from left to right. One bad field spoils the whole text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

    bool Succeeded() const { return _isValid && _rest.empty(); }

    bool Take(std::string_view anyOf) {
        const bool found = !_rest.empty() && anyOf.find(_rest.front()) != anyOf.npos;
        _rest.remove_prefix(found);
        return found;
    }

    void Expect(std::string_view anyOf) { _isValid &= Take(anyOf); }

    int Number(int min, int max) {
        const int value = TryParseInt(Digits()).value_or(-1);
        _isValid &= value >= min && value <= max;
        return Clamp(value, min, max);
    }

    TimeSpan ClockTime() {
        TimeSpan time = TimeSpan::FromHours(Number(0, 23));
        Expect(":");
        time += TimeSpan::FromMinutes(Number(0, 59));
        if (Take(":"))
            time += TimeSpan::FromSeconds(Number(0, 59));
        if (Take(".")) {
            std::string fraction(Digits());
            fraction.resize(FractionDigits, '0');
            time += TimeSpan(ParseInt(fraction));
        }
        return time;
    }

private:
    std::string_view Digits() {
        const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view _rest;
    bool _isValid = true;
};

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(text);
    const bool isNegative = scanner.Take("-");
    TimeSpan span;
    if (text.find('.') < text.find(':')) {
        span = TimeSpan(TicksPerDay) * scanner.Number(0, 10'000'000);
        scanner.Expect(".");
    }
    span += scanner.ClockTime();
    return scanner.Succeeded() ? std::optional(isNegative ? -span : span) : std::nullopt;
}

std::string TimeSpan::ToString() const {
    if (_ticks < 0)
        return "-" + TimeSpan(-std::max(_ticks, -std::numeric_limits<std::int64_t>::max())).ToString();
    return Format("{0}{1:D2}:{2:D2}:{3:D2}{4}", Days() > 0 ? Format("{0}.", Days()) : "", Hours(), Minutes(), Seconds(),
                  FractionText(_ticks));
}

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException(Format("Tick {0} lies outside the years 1 to 9999.", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw ArgumentOutOfRangeException(
            Format("There is no time {0}-{1}-{2} {3}:{4}:{5}.", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date - FirstDay).count() * TimeSpan::TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(1, 9999);
    scanner.Expect("-/");
    const int month = scanner.Number(1, 12);
    scanner.Expect("-/");
    std::int64_t ticks = DateTime(year, month, scanner.Number(1, DaysInMonth(year, month))).Ticks();
    if (scanner.Take("T ")) {
        ticks += scanner.ClockTime().Ticks();
        if (scanner.Take("+"))
            ticks -= scanner.ClockTime().Ticks();
        else if (scanner.Take("-"))
            ticks += scanner.ClockTime().Ticks();
        else
            scanner.Take("Z");
    }
    return scanner.Succeeded() && ticks >= 0 && ticks <= MaxTicks ? std::optional(DateTime(ticks)) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text))
        return *time;
    throw FormatException(Format("String '{0}' was not recognized as a valid DateTime.", text));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

Base::DayOfWeek DateTime::DayOfWeek() const {
    // The calendar starts on a Monday.
    return static_cast<Base::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int count) const {
    const int months = Year() * 12 + Month() - 1 + count;
    const DateTime first(months / 12, months % 12 + 1, 1);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-ddTHH:mm:ss") + FractionText(_ticks) + "Z";
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"yy", Year() % 100}, {"MM", Month()},
                                                       {"dd", Day()},    {"HH", Hour()},       {"mm", Minute()},
                                                       {"ss", Second()}};
    std::string text(pattern);
    for (const auto& [token, value] : fields) {
        for (std::size_t at; (at = text.find(token)) != text.npos;)
            text.replace(at, token.size(), ToText(value, token.size() == 4 ? "D4" : "D2"));
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamped so that the sum cannot overflow, but still lands out of range.
    return DateTime(_ticks + Clamp(span.Ticks(), -MaxTicks - 1, MaxTicks + 1));
}

}  // namespace Base

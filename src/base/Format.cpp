/*
 * Fills patterns with values that were turned into text when their FormatArgument was made.
 * FormatList walks the pattern and hands each hole to FillHole, which picks the argument, formats
 * it and pads it. A numeric text goes on to FormatNumber, which turns a standard format or a
 * picture into a Layout. Write then applies that to a Decimal, so apart from hexadecimal all
 * rounding and grouping works on decimal digits.
 */
#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace Base {
namespace {

// A number as decimal digits. Rounding the digits, and not the binary value, makes 2.675f come out as 2.68.
struct Decimal {
    bool IsNegative = false;
    // Empty for a number below one; Write puts the zero back if the layout asks for it.
    std::string Whole;  // without leading zeros
    std::string Fraction;

    explicit Decimal(std::string_view text) : IsNegative(text.starts_with('-')) {
        text.remove_prefix(IsNegative);
        const std::size_t exponent = text.find('E');
        const std::string_view mantissa = text.substr(0, exponent);
        const std::size_t point = mantissa.find('.');
        Whole = mantissa.substr(0, point);
        Fraction = point == mantissa.npos ? "" : mantissa.substr(point + 1);
        MovePoint(exponent == text.npos ? 0 : ParseInt(text.substr(exponent + 1)));
    }

    // Shifts the point by padding with zeros on whichever side runs short. For 1.25E-03 the digits
    // are 125 and the point lands at -2, so two zeros go in front and the fraction becomes 00125.
    // For 1E+20 the digits are filled up to 21 places instead.
    void MovePoint(int placesRight) {
        std::string digits = Whole + Fraction;
        const int point = static_cast<int>(Whole.size()) + placesRight;
        digits.insert(0, std::max(0, -point), '0');
        const std::size_t split = std::max(0, point);
        digits.resize(std::max(digits.size(), split), '0');
        Whole = digits.substr(0, split);
        Whole.erase(0, Whole.find_first_not_of('0'));
        Fraction = digits.substr(split);
    }

    // The first dropped digit alone decides, which takes halves away from zero. A carry runs
    // leftwards through the fraction and on into the whole part: 9.996 to two places turns 99 into
    // 00 and 9 into 0, and the remaining carry puts a 1 in front, giving 10.00.
    void Round(std::size_t places) {
        bool carry = Fraction.size() > places && Fraction[places] >= '5';
        Fraction.resize(places, '0');
        for (std::string* digits : {&Fraction, &Whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry)
            Whole.insert(0, "1");
        // A negative number that rounds to zero loses its sign: -0.004 to two places is 0.00.
        if (Whole.empty() && Fraction.find_first_not_of('0') == Fraction.npos)
            IsNegative = false;
    }
};

// The prefix and suffix are views into the format text, which must outlive the layout.
struct Layout {
    std::size_t MinWhole = 1;
    std::size_t MinFraction = 0;
    std::size_t MaxFraction = 0;
    bool IsGrouped = false;
    std::string_view Prefix;
    std::string_view Suffix;
};

std::string Write(Decimal number, const Layout& layout) {
    // A percent sign on either side scales by 100. This comes before rounding, so 0.256 with P0
    // gives 26%.
    if (layout.Prefix.find('%') != std::string_view::npos || layout.Suffix.find('%') != std::string_view::npos)
        number.MovePoint(2);
    number.Round(layout.MaxFraction);
    // Rounding filled the fraction up to MaxFraction; zeros beyond the required places go again,
    // so 12.50 under 0.## ends as 12.5.
    while (number.Fraction.size() > layout.MinFraction && number.Fraction.back() == '0')
        number.Fraction.pop_back();

    std::string text = std::move(number.Whole);
    if (text.size() < layout.MinWhole)
        text.insert(0, layout.MinWhole - text.size(), '0');
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // 1234567 gets one at 4, then at 1. The index is signed because it runs below zero.
    for (int at = static_cast<int>(text.size()) - 3; layout.IsGrouped && at > 0; at -= 3)
        text.insert(at, ",");
    if (!number.Fraction.empty())
        text += "." + number.Fraction;
    return (number.IsNegative ? "-" : "") + std::string(layout.Prefix) + text + std::string(layout.Suffix);
}

// In #,##0.0# the whole part is #,##0, with one required digit and grouping, and the fraction is
// 0#, with one required place and at most two. What stands before the first and after the last
// digit sign is copied as it is.
Layout LayoutOfPicture(std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    const std::size_t last = picture.find_last_of("0#");
    if (last == picture.npos)
        throw FormatException("The number format \"" + std::string(picture) + "\" is not known.");
    const std::string_view digits = picture.substr(first, last + 1 - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // The min covers a picture without a point, where the start would lie past the end and substr
    // would throw.
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    // For a fraction without a 0, find_last_of gives npos, and adding one wraps it to the wanted
    // zero.
    return {.MinWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .MinFraction = fraction.find_last_of('0') + 1,
            .MaxFraction = fraction.size(),
            .IsGrouped = whole.find(',') != whole.npos,
            .Prefix = picture.substr(0, first),
            .Suffix = picture.substr(last + 1)};
}

// A negative value is written in two's complement, so -1 takes all sixteen digits of the buffer.
std::string Hexadecimal(std::int64_t value, std::size_t minDigits, bool upperCase) {
    char buffer[16];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), static_cast<std::uint64_t>(value), 16).ptr);
    text.insert(0, minDigits - std::min(minDigits, text.size()), '0');
    return upperCase ? ToUpper(text) : text;
}

// The format must not be empty. Short pictures such as 0 or 00 also pass the test for a standard
// format, but match no case and fall through to the picture.
std::string FormatNumber(const std::string& number, std::string_view format) {
    const bool isStandard = format.size() <= 3 && format.find_first_not_of("0123456789", 1) == format.npos;
    if (isStandard) {
        // The digits after the letter, or the fallback when there are none: N alone means two
        // places, N0 none.
        const auto precision = [&](std::size_t fallback) -> std::size_t {
            return format.size() > 1 ? ParseInt(format.substr(1)) : fallback;
        };
        const std::size_t places = precision(2);
        switch (std::toupper(static_cast<unsigned char>(format.front()))) {
            case 'D': return Write(Decimal(number), {.MinWhole = std::max<std::size_t>(precision(1), 1)});
            case 'F': return Write(Decimal(number), {.MinFraction = places, .MaxFraction = places});
            case 'N': return Write(Decimal(number), {.MinFraction = places, .MaxFraction = places, .IsGrouped = true});
            case 'P': return Write(Decimal(number), {.MinFraction = places, .MaxFraction = places, .Suffix = "%"});
            case 'X': return Hexadecimal(ParseLong(number), precision(1), format.front() == 'X');
        }
    }
    return Write(Decimal(number), LayoutOfPicture(format));
}

// Works in the value's own type: 0.1f widened to a double first would show digits that the float
// never had.
template <class Real>
std::string ShortestText(Real value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise keep its sign.
    if (value == 0)
        return "0";
    char buffer[32];
    const auto end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
    const std::string scientific = ToUpper({buffer, end});
    const bool isPlain = std::abs(value) >= Real(1e-4) && std::abs(value) < Real(1e15);
    // Digits in this range need fewer than 24 places, so nothing is rounded away. Other sizes stay
    // scientific, which Decimal can read back.
    return isPlain ? Write(Decimal(scientific), {.MaxFraction = 24}) : scientific;
}

// The hole is what stands between the braces.
std::string FillHole(std::string_view hole, std::span<const FormatArgument> arguments, std::string_view pattern) {
    // The colon is looked for first, so that a comma inside a picture, as in {0:#,##0}, is not
    // taken for the one before the width.
    const std::size_t colon = hole.find(':');
    const std::string_view head = hole.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    // The limit on the width keeps a mistake in the data from asking for enormous padding.
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments) || *width < -1000 || *width > 1000)
        throw FormatException("The pattern \"" + std::string(pattern) + "\" cannot fill {" + std::string(hole) + "}.");

    const std::string text = arguments[*index].ToText(colon == hole.npos ? "" : hole.substr(colon + 1));
    const std::string padding(*width == 0 ? 0 : std::max(0, std::abs(*width) - Utf16Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

FormatArgument::FormatArgument(std::string_view text) : _text(text) {}
FormatArgument::FormatArgument(float value) : _text(ShortestText(value)), _isNumber(std::isfinite(value)) {}
FormatArgument::FormatArgument(double value) : _text(ShortestText(value)), _isNumber(std::isfinite(value)) {}

// Text that is not marked as a number ignores the format; NaN and the infinities are among it.
std::string FormatArgument::ToText(std::string_view format) const {
    return _isNumber && !format.empty() ? FormatNumber(_text, format) : _text;
}

std::string ToText(const FormatArgument& value, std::string_view format) {
    return value.ToText(format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += pattern[++at];
        } else {
            // The hole ends at the first closing brace, so a format cannot contain one.
            const std::size_t close = pattern.find('}', at);
            if (c == '}' || close == pattern.npos)
                throw FormatException("The pattern \"" + std::string(pattern) + "\" has an unmatched brace.");
            text += FillHole(pattern.substr(at + 1, close - at - 1), arguments, pattern);
            at = close;
        }
    }
    return text;
}

}  // namespace Base

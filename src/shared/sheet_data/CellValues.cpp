/*
 * Turns the text of a sheet cell into a typed C++ value and back. The Parse overloads read and the
 * Print overloads write, while Read wraps Parse so that a plain refusal becomes an exception with
 * the text and the reader's name. Declare packs both directions into an IType behind untyped
 * pointers, and StandardCellTypes returns the table of these readers. Lists are first cut at their
 * commas, then each item goes through the Parse of its own type. No state is kept between calls.
 */
#include "shared/sheet_data/CellValues.h"

#include <array>
#include <charconv>

#include "base/Errors.h"
#include "base/Text.h"
#include "base/Vec2.h"
#include "shared/sheet_data/SheetErrors.h"

namespace Shared {
namespace {

using Bytes = std::vector<std::uint8_t>;
using IntPair = std::pair<std::int32_t, std::int32_t>;

// C++ counts char16_t as arithmetic, but such a cell holds one character, so it is left to its own
// overloads. std::uint8_t stays a number: a byte cell is read from "65", not from "A".
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>;

bool IsSign(char c) {
    return c == '+' || c == '-';
}

// The number without white space, group separators and '+', its sign in front; nothing when it is malformed.
std::optional<std::string> PlainNumber(std::string_view text) {
    text = Trim(text);
    std::string plain;
    if (!text.empty() && IsSign(text.front())) {
        plain = text.front() == '-' ? "-" : "";
        text.remove_prefix(1);
    } else if (!text.empty() && IsSign(text.back())) {
        // A sign at the end works too: "5-" becomes "-5". Only one sign is taken off, so the loop
        // refuses "-5-".
        plain = text.back() == '-' ? "-" : "";
        text.remove_suffix(1);
    }

    bool hasDigit = false;
    bool hasPoint = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            hasDigit = true;
            plain += c;
        } else if (c == '.' && !hasPoint) {
            plain += hasDigit ? "." : "0.";
            hasPoint = true;
        } else if (c != ',' || !hasDigit || hasPoint) {
            // A comma is skipped only after a digit and before the point, whatever the group size:
            // "1,234.5" becomes "1234.5", while ",5" and "1.2,3" are malformed. An exponent as in
            // "1e5" is refused here too.
            return std::nullopt;
        }
    }
    return hasDigit ? std::optional(std::move(plain)) : std::nullopt;
}

// Each Parse gives false for a text that its reader reports as a parse error, and throws the reader's other errors.

template <Number T>
bool Parse(std::string_view text, T& value) {
    auto plain = PlainNumber(text);
    if (!plain)
        return false;
    if constexpr (std::is_integral_v<T>) {
        if (const auto point = plain->find('.'); point != std::string::npos) {
            // A whole number may have zeros after its point: "3.00" is cut to "3", but "3.5" is
            // refused rather than rounded.
            if (plain->find_first_not_of('0', point + 1) != std::string::npos)
                return false;
            plain->resize(point);
        }
        if (plain->find_first_not_of("-0") == std::string::npos)
            *plain = "0";  // "-0" fits an unsigned column too
    }
    // Values out of range fail here, such as "300" for a byte, as does a negative number for an
    // unsigned type. The end pointer needs no check, since only a sign, digits and a point are
    // left.
    return std::from_chars(plain->data(), plain->data() + plain->size(), value).ec == std::errc{};
}

bool Parse(std::string_view text, char16_t& value) {
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() != 1 || characters.front() > 0xFFFF)
        return false;
    value = static_cast<char16_t>(characters.front());
    return true;
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

// Takes the raw bytes of the text instead of a bracketed list; as a non-template it is preferred
// to the vector template below. Empty text is a parse error.
bool Parse(std::string_view text, Bytes& value) {
    value.assign(text.begin(), text.end());
    return !text.empty();
}

// Throws where Parse would give false, so "[1,x]" ends in a FormatException, but a list without
// brackets in Read's parse error. The item types' Parse overloads must stand above: for built-in
// types and std::string, only earlier declarations are found.
template <class T>
T ParseItem(std::string_view item) {
    T value{};
    if (!Parse(item, value))
        throw FormatException("The list item [" + std::string(item) + "] is not in a correct format.");
    return value;
}

// Each comma separates, so numbers in a list cannot have group separators: "[1,234]" holds 1 and
// 234.
template <class T>
bool Parse(std::string_view text, std::vector<T>& value) {
    value.clear();
    // A list of texts has no empty form: its "[]" holds one empty text.
    if (text == "[]" && !std::is_same_v<T, std::string>)
        return true;
    const auto items = ReadUtil::GetBracketValueToArray(text);
    if (!items)
        return false;
    for (const auto& item : *items)
        value.push_back(ParseItem<T>(item));
    return true;
}

bool Parse(std::string_view text, IntPair& value) {
    const auto items = ReadUtil::GetBracketValueToArray(text);
    if (!items || items->size() != 2)
        return false;
    value = {ParseItem<std::int32_t>(items->at(0)), ParseItem<std::int32_t>(items->at(1))};
    return true;
}

bool Parse(std::string_view text, MyCustomStruct& value) {
    const auto items = ReadUtil::GetBracketValueToArray(text);
    if (!items || items->size() < 3)
        return false;
    value = {items->at(0), ParseItem<std::int32_t>(items->at(1)), ParseItem<float>(items->at(2))};
    return true;
}

// Written without brackets, as in "1.5,2"; items after the second are ignored. A bad value throws
// here, so Read's own parse error is not reached.
bool Parse(std::string_view text, Vec2& value) {
    const auto items = Split(text, ",");
    if (items.size() < 2 || !Parse(items.at(0), value.X) || !Parse(items.at(1), value.Y))
        throw DataErrorException("Vector2타입에 이상한 값[" + std::string(text) + "]이 들어옴.");
    return true;
}

// Never with an exponent, which no reader would take back.
template <Number T>
std::string Print(T value) {
    if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        std::array<char, 5000> text;  // the longest long double written out in full
        return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr};
    }
}

std::string Print(char16_t value) {
    return EncodeUtf8(std::u32string(1, value));
}
std::string Print(const std::string& value) {
    return value;
}
std::string Print(const Bytes& value) {
    return {value.begin(), value.end()};
}
std::string Print(const IntPair& value) {
    return "[" + Print(value.first) + "," + Print(value.second) + "]";
}
std::string Print(Vec2 value) {
    return Print(value.X) + "," + Print(value.Y);
}

std::string Print(const MyCustomStruct& value) {
    return "(" + value.value + "," + Print(value.value2) + "," + Print(value.value3) + ")";
}

template <class T>
std::string Print(const std::vector<T>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : ",") + Print(items[i]);
    return text + "]";
}

// Lets a string literal be a template argument. The terminating zero is copied too, so Text works
// as a C string: "IntType" gives N = 8.
template <std::size_t N>
struct ReaderName {
    constexpr ReaderName(const char (&text)[N]) { std::copy_n(text, N, Text); }
    char Text[N];
};

template <class T, ReaderName Name>
T Read(std::string_view text) {
    T value{};
    if (!Parse(text, value))
        throw TabulaValueParseException("Parse Faield => " + std::string(text) + " To " + Name.Text);
    return value;
}

// ReadInto assigns, so its pointer must refer to a live T, which keeps its old value when Read
// throws. Normalize reads and prints again: for an int, " 1,234 " becomes "1234".
template <class T, ReaderName Name>
IType Declare(std::string_view valueType, std::vector<std::string_view> aliases) {
    return {
        .Name = Name.Text,
        .ValueType = valueType,
        .Aliases = std::move(aliases),
        .Type = &typeid(T),
        .ReadInto = [](std::string_view text, void* value) { *static_cast<T*>(value) = Read<T, Name>(text); },
        .Write = [](const void* value) { return Print(*static_cast<const T*>(value)); },
        .Normalize = [](std::string_view text) { return Print(Read<T, Name>(text)); },
    };
}

// The size test comes first because front() on an empty view is undefined and size() - 2 would
// wrap around.
std::optional<std::vector<std::string>> SplitEnclosed(std::string_view text, char open, char close) {
    if (text.size() < 2 || text.front() != open || text.back() != close)
        return std::nullopt;
    return Split(text.substr(1, text.size() - 2), ",");
}

}  // namespace

// The compiler does not compare the template argument with the type name given as text, so change
// the two together.
std::vector<IType> StandardCellTypes() {
    using std::vector;
    return {
        Declare<std::int32_t, "IntType">("std::int32_t", {"int", "Int", "Int32"}),
        Declare<std::int64_t, "LongType">("std::int64_t", {"long", "Long"}),
        Declare<std::int16_t, "ShortType">("std::int16_t", {"short", "Short"}),
        Declare<std::uint16_t, "UShortType">("std::uint16_t", {"ushort"}),
        Declare<std::uint32_t, "UIntType">("std::uint32_t", {"uint", "UInt"}),
        Declare<std::uint64_t, "ULongType">("std::uint64_t", {"ulong", "ULong"}),
        Declare<std::uint8_t, "ByteType">("std::uint8_t", {"byte", "Byte"}),
        Declare<float, "FloatType">("float", {"float", "Float"}),
        Declare<double, "DoubleType">("double", {"double", "Double"}),
        Declare<long double, "DecimalType">("long double", {"decimal", "Decimal"}),
        Declare<char16_t, "CharType">("char16_t", {"char", "Char"}),
        Declare<std::string, "StringType">("std::string", {"string", "String"}),
        Declare<Bytes, "ByteArrayType">("std::vector<std::uint8_t>", {"byte[]", "Byte[]"}),
        Declare<vector<std::int32_t>, "IntListType">("std::vector<std::int32_t>", {"list<int>", "List<int>"}),
        Declare<vector<std::int64_t>, "LongListType">("std::vector<std::int64_t>", {"list<long>", "List<Long>"}),
        Declare<vector<float>, "FloatListType">("std::vector<float>", {"list<float>", "List<Float>"}),
        Declare<vector<double>, "DoubleListType">("std::vector<double>", {"list<double>", "List<Double>"}),
        Declare<vector<char16_t>, "CharListType">("std::vector<char16_t>", {"list<char>", "List<Char>"}),
        Declare<vector<std::string>, "StringListType">("std::vector<std::string>", {"list<string>", "List<string>"}),
        Declare<IntPair, "IntTupleX2Type">("std::pair<std::int32_t, std::int32_t>", {"(int,int)", "(Int32,Int32)"}),
        Declare<MyCustomStruct, "MyCustomStructType">("Shared::MyCustomStruct", {"custom", "Custom"}),
        Declare<Vec2, "SystemVector2Type">("Base::Vec2", {"Vector2"}),
    };
}

std::optional<std::vector<std::string>> ReadUtil::GetBracketValueToArray(std::string_view text) {
    return SplitEnclosed(text, '[', ']');
}

std::optional<std::vector<std::string>> ReadUtil::GetParenthesisValueToArray(std::string_view text) {
    return SplitEnclosed(text, '(', ')');
}

}  // namespace Shared

#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Base {
namespace {

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    if (const auto value = TryParseNumber<Number>(text))
        return *value;
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

int Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    const std::vector<std::string_view> views = SplitViews(text, separator);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::int64_t ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

double ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    const int following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || offset + following > text.size())
        return ReplacementCharacter;

    char32_t codePoint = lead & 0x3F >> following;
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80)
            return ReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < Smallest[following] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return ReplacementCharacter;
    offset += following;
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr unsigned Leads[] = {0, 0xC0, 0xE0, 0xF0};
    int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(Leads[following] | codePoint >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        AppendUtf8(text, codePoint);
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();)
        units += Utf16Units(NextCodePoint(text, offset));
    return units;
}

std::string TruncateUtf16(std::string_view text, int maxUnits) {
    std::size_t kept = 0;
    for (std::size_t offset = 0; offset < text.size(); kept = offset) {
        maxUnits -= Utf16Units(NextCodePoint(text, offset));
        if (maxUnits < 0)
            break;
    }
    return std::string(text.substr(0, kept));
}

}  // namespace Base

/*
 * Makes, reads and writes 128-bit ids as two 64-bit halves: the first 16 hexadecimal digits are
 * High, the last 16 are Low. ToString pads each half to full width, so that Parse can cut the text
 * at a fixed place and get the same id back.
 */
#include "shared/user_data/InstanceId.h"

#include <charconv>
#include <cstring>

#include "base/Digest.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Shared {
namespace {

constexpr std::size_t DigitsPerHalf = 16;

bool TryParseHalf(std::string_view digits, std::uint64_t& value) {
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hexadecimal digit, so reaching the end
    // proves that all were digits. The 16 digits of a half always fit in 64 bits.
    return std::from_chars(digits.data(), end, value, 16).ptr == end;
}

std::string HalfToString(std::uint64_t value) {
    char digits[DigitsPerHalf];
    const std::string text(digits, std::to_chars(digits, digits + DigitsPerHalf, value, 16).ptr);
    // to_chars writes no leading zeros: 0x2a comes out as "2a" and gets 14 zeros in front.
    return std::string(DigitsPerHalf - text.size(), '0') + text;
}

}  // namespace

Guid Guid::CreateNew() {
    const std::string bytes = SecureRandomBytes(2 * sizeof(std::uint64_t));
    Guid guid;
    std::memcpy(&guid.High, bytes.data(), sizeof guid.High);
    std::memcpy(&guid.Low, bytes.data() + sizeof guid.High, sizeof guid.Low);
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    std::string_view inner = Trim(text);
    if ((inner.starts_with('{') && inner.ends_with('}')) || (inner.starts_with('(') && inner.ends_with(')')))
        inner = inner.substr(1, inner.size() - 2);

    // Dashes are removed only from a text of 36 characters with one at each of these four places.
    // A further dash elsewhere leaves fewer than 32 digits, which the length check below rejects.
    const bool hasDashes =
        inner.size() == 36 && inner[8] == '-' && inner[13] == '-' && inner[18] == '-' && inner[23] == '-';
    const std::string digits = hasDashes ? Replace(inner, "-", "") : std::string(inner);
    Guid guid;
    if (digits.size() != 2 * DigitsPerHalf || !TryParseHalf(digits.substr(0, DigitsPerHalf), guid.High) ||
        !TryParseHalf(digits.substr(DigitsPerHalf), guid.Low))
        throw JsonException(Format("\"{0}\" is not an instance id.", text));
    return guid;
}

Guid Guid::FromJson(const JsonValue& json) {
    if (json.IsNull())
        return {};
    if (!json.IsObject())
        return Parse(json.AsString());
    const JsonValue* raw = json.Find("rawValue");
    return Parse((raw ? *raw : json.At("RawValue")).AsString());
}

std::string Guid::ToString() const {
    return HalfToString(High) + HalfToString(Low);
}

}  // namespace Shared

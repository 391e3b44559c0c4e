// Helpers for text, which is UTF-8 everywhere. Length limits count UTF-16 units, as the servers do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace Base {

// The result points into the argument.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// These three know ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Blanks around the number and a leading plus are allowed. The Parse forms throw a FormatException.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Reads the character at the offset and steps past it. A malformed byte reads as the replacement character.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

int Utf16Length(std::string_view text);
// The longest start of the text that fits; it never splits a character.
std::string TruncateUtf16(std::string_view text, int maxUnits);

}  // namespace Base

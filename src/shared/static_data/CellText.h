// The small formats that text cells are written in. What a malformed cell raises is up to each repository.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Time.h"
#include "base/Vec2.h"

namespace Shared {

// "true" or "false" in any letter case, with nothing around it.
std::optional<bool> TryParseFlag(std::string_view text);

// Both mean the space character alone, not tabs or line breaks.
std::string RemoveBlanks(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

// Pairs written "(A, 1)(B, 2)" or "A,1,B,2": the blanks removed, split at every bracket and comma, empty pieces
// dropped.
std::vector<std::string> SplitPairPieces(std::string_view text);

// A member's name in its exact letter case, or any number; white space around it is ignored.
template <class Enum>
std::optional<Enum> TryParseMember(std::string_view text) {
    return TryParseEnum<Enum>(text);
}

// The same, but a number only when some member has it: a list of drops or of gimmicks holds nothing else, and a stray
// number would only come to light when the stage or the popup met it.
template <class Enum>
std::optional<Enum> TryParseDefinedMember(std::string_view text) {
    const std::optional<Enum> member = TryParseEnum<Enum>(text);
    return member && IsDefined(*member) ? member : std::nullopt;
}

// Exactly "yyyy-MM-ddTHH:mm:ss", or with its year counted from the data's year: "Y-1-01-01T00:00:00" is the first of
// January of the year before, "Y+0-..." that year itself. Rows written so stay open whatever day the game is played on.
std::optional<DateTime> TryParseDateTimeCell(std::string_view text);
// The same, with the year counted from the given one.
std::optional<DateTime> TryParseDateTimeCell(std::string_view text, int dataYear);

// The year that relative dates count from: the year of the game's clock when the static data is read. Until it is set,
// the year of the machine's clock.
int DataYear();
void SetDataYear(DateTime now);
bool HasDataYear();

struct HitBoxCells {
    Vec2 Offset;
    Vec2 Size;
};

// Fails validation unless each list holds two numbers.
HitBoxCells ReadHitBoxCells(int rowIndex, const std::vector<float>& offset, const std::vector<float>& size);

}  // namespace Shared

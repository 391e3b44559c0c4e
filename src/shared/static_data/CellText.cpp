/*
 * Turns the text of sheet cells into flags, dates, name-number pieces and hit boxes. The TryParse
 * functions answer a malformed cell with an empty optional, while ReadHitBoxCells fails validation
 * with the row and column. A relative date is first rewritten with a full year and then passes the
 * same strict shape test as an absolute one. The year it counts from is process-wide state, so
 * SetDataYear has to run before the first relative cell is read, or the machine's year is used.
 */
#include "shared/static_data/CellText.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

#include "base/Text.h"
#include "shared/static_data/StaticDataErrors.h"

namespace Shared {
namespace {

Vec2 ReadPair(int rowIndex, std::string_view column, const std::vector<float>& values) {
    if (values.size() == 2)
        return {values.front(), values.back()};
    std::vector<std::string> texts;
    for (const float value : values)
        texts.push_back(ToText(value));
    FailValidation("[index : {0}]{1} 데이터 요소가 2개가 아닙니다. 확인해주세요.[{2} ] ", rowIndex, column,
                   Join(texts, " / "));
}

// Zero stands for a year not yet set.
std::atomic<int> TheDataYear = 0;

std::optional<DateTime> TryParseAbsoluteDateTimeCell(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // equal also compares the lengths, so a fraction of a second or a trailing zone fails here.
    // DateTime then judges what the shape lets through, such as month 13.
    return std::ranges::equal(text, Shape, fits) ? DateTime::TryParse(text) : std::nullopt;
}

}  // namespace

int DataYear() {
    // Loaded once, so that the year tested is the year returned even if SetDataYear runs in
    // between.
    if (const int year = TheDataYear.load())
        return year;
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

void SetDataYear(DateTime now) {
    TheDataYear = now.Year();
}

bool HasDataYear() {
    return TheDataYear.load() != 0;
}

std::optional<bool> TryParseFlag(std::string_view text) {
    if (EqualsIgnoreCase(text, "true"))
        return true;
    if (EqualsIgnoreCase(text, "false"))
        return false;
    return std::nullopt;
}

std::string RemoveBlanks(std::string_view text) {
    return Replace(text, " ", "");
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<DateTime> TryParseDateTimeCell(std::string_view text) {
    return TryParseDateTimeCell(text, DataYear());
}

std::optional<DateTime> TryParseDateTimeCell(std::string_view text, int dataYear) {
    if (!text.starts_with('Y'))
        return TryParseAbsoluteDateTimeCell(text);
    // "Y", a sign, one or two digits, then the rest of a date from its first "-".
    const std::size_t dash = text.find('-', 2);
    if (text.size() < 3 || (text[1] != '+' && text[1] != '-') || dash == text.npos || dash < 3 || dash > 4)
        return std::nullopt;
    const std::optional<int> offset = TryParseInt(text.substr(2, dash - 2));
    // A second sign, as in "Y-+1-01-01T00:00:00", is refused here whatever TryParseInt makes of
    // it.
    if (!offset || !std::ranges::all_of(text.substr(2, dash - 2), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // With 2026 as the data's year, "Y-1-03-05T00:00:00" gives 2025, and the rest from the dash on
    // makes it "2025-03-05T00:00:00".
    const int year = dataYear + (text[1] == '-' ? -*offset : *offset);
    if (year < 1000 || year > 9999)
        return std::nullopt;
    return TryParseAbsoluteDateTimeCell(std::to_string(year) + std::string(text.substr(dash)));
}

HitBoxCells ReadHitBoxCells(int rowIndex, const std::vector<float>& offset, const std::vector<float>& size) {
    return {ReadPair(rowIndex, "hitBoxOffset", offset), ReadPair(rowIndex, "hitBoxSize", size)};
}

std::vector<std::string> SplitPairPieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : RemoveBlanks(text)) {
        if (c == '(' || c == ',' || c == ')') {
            // In "(A,1)(B,2)" the ")" and "(" stand side by side; the test keeps them from adding
            // an empty piece.
            if (!piece.empty())
                pieces.push_back(std::exchange(piece, {}));
        } else {
            piece += c;
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

}  // namespace Shared

#include "shared/static_data/CellText.h"

#include <algorithm>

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

}  // namespace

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
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    return std::ranges::equal(text, Shape, fits) ? DateTime::TryParse(text) : std::nullopt;
}

HitBoxCells ReadHitBoxCells(int rowIndex, const std::vector<float>& offset, const std::vector<float>& size) {
    return {ReadPair(rowIndex, "hitBoxOffset", offset), ReadPair(rowIndex, "hitBoxSize", size)};
}

std::vector<std::string> SplitPairPieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : RemoveBlanks(text)) {
        if (c == '(' || c == ',' || c == ')') {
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

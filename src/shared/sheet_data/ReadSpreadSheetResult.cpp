/*
 * Turns a spreadsheet document into JSON text and back, with blank text giving nothing before the
 * JSON reader sees it.
 */
#include "shared/sheet_data/ReadSpreadSheetResult.h"

#include "base/Text.h"

namespace Shared {

std::optional<ReadSpreadSheetResult> ReadSpreadSheetResult::Parse(std::string_view text) {
    if (IsBlank(text))
        return std::nullopt;
    return FromJsonText<std::optional<ReadSpreadSheetResult>>(text);
}

std::string ReadSpreadSheetResult::ToJsonText() const {
    return Base::ToJsonText(*this);
}

}  // namespace Shared

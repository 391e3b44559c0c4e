// The nine language columns that every localisation sheet has.
#pragma once

#include <array>
#include <string>

#include "shared/static_data/localization/LanguageType.h"

namespace Shared {

// A row's texts, in the order of LanguageType.
using TextsByLanguage = std::array<std::string, LanguageCount>;

template <class Row>
TextsByLanguage ReadLanguageColumns(const Row& row) {
    return {row.kr, row.en, row.tc, row.sc, row.jp, row.pt, row.vi, row.th, row.sp};
}

// Throws a KeyNotFoundException for a number that is no language.
inline std::size_t ColumnOf(LanguageType language) {
    const auto column = static_cast<std::size_t>(language);
    if (column >= LanguageCount)
        throw KeyNotFoundException("The given key '" + EnumName(language) + "' was not present in the dictionary.");
    return column;
}

}  // namespace Shared

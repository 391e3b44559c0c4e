/*
 * Decodes the text from UTF-8 and asks a C.UTF-8 locale about each character; an empty text
 * passes.
 */
#include "shared/game_logic/NameRules.h"

#include <algorithm>
#include <locale>

#include "base/Text.h"

namespace Shared {

bool IsAllLettersOrDigits(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t character) {
        return character <= 0xFFFF && std::isalnum(static_cast<wchar_t>(character), unicode);
    });
}

}  // namespace Shared

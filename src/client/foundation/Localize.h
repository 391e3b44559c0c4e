// The player's texts in the current language.
#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

// Empty for an unknown key.
inline const std::string& Localize(std::string_view key) {
    return Localizer::Instance().GetText(key);
}

// With the arguments filled into its "{0}", "{1}" and so on.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localize(key), first, rest...);
}

namespace LocalizerExtensions {

// Without its "#" number. A name that the game handed to another player is shown in the reader's language.
std::string TrimAndLocalizeNickname(const Localizer& localizer, const std::string& nicknameWithSharpNumber);

}  // namespace LocalizerExtensions

}  // namespace Vexel

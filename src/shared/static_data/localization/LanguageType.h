// The game's languages, in the order of the text sheets' columns.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(LanguageType, Korean = 0, English, TraditionalChinese, SimplifiedChinese, Japanese, Portuguese, Vietnamese,
           Thai, Spanish);

inline constexpr std::size_t LanguageCount = 9;

}  // namespace Shared

// The character test that nicknames and guild names share.
#pragma once

#include <string_view>

#include "base/Namespaces.h"

namespace Shared {

// Letters and digits of any script. Like the server, which tests UTF-16 units, it refuses characters beyond U+FFFF.
bool IsAllLettersOrDigits(std::string_view text);

}  // namespace Shared

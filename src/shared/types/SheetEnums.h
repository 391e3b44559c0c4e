// The enumerations that a sheet column may name, as in "grade:Enum<Grade>".
#pragma once

#include <span>
#include <string_view>

#include "base/Enum.h"

namespace Shared {

// In alphabetical order.
std::span<const EnumTable* const> SheetEnums();

}  // namespace Shared

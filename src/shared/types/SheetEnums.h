// The enumerations that a sheet column may name, as in "grade:Enum<Grade>".
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "base/Enum.h"

namespace Shared {

// An enumeration with the range of the numbers its underlying type holds: a cell may give any of them.
struct SheetEnum {
    const EnumTable* Table = nullptr;
    std::int64_t Least = std::numeric_limits<std::int32_t>::min();
    std::int64_t Most = std::numeric_limits<std::int32_t>::max();
};

// In alphabetical order.
std::span<const SheetEnum> SheetEnums();

}  // namespace Shared

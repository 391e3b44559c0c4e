// Questions about the kinds of pickup.
#pragma once

#include "shared/types/DropItemType.h"

namespace Shared {
namespace DropItemExtension {

constexpr bool IsExpItem(DropItemType type) {
    return type >= DropItemType::ExpS && type <= DropItemType::ExpXL;
}

}  // namespace DropItemExtension
}  // namespace Shared

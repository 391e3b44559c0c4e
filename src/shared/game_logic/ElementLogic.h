// The cycle of the elements: each beats the one before it, and water beats fire.
#pragma once

#include "shared/types/ElementType.h"

namespace Shared {
namespace ElementLogic {

// How the left element stands against the right one.
ElementComparisonResult Compare(ElementType left, ElementType right);

// The element across the cycle, which the lobby recommends against a stage of the given one.
constexpr ElementType GetEvenElement(ElementType element) {
    return static_cast<ElementType>((ToNumber(element) + 2) % 4);
}

}  // namespace ElementLogic
}  // namespace Shared

/*
 * Ranks two elements by the difference of their numbers around a cycle of four.
 */
#include "shared/game_logic/ElementLogic.h"

namespace Shared {

ElementComparisonResult ElementLogic::Compare(ElementType left, ElementType right) {
    // The cycle wraps, so -3 means the same as 1: element 0 beats 3 just as 1 beats 0.
    switch (std::int64_t{ToNumber(left)} - ToNumber(right)) {
        case 0: return ElementComparisonResult::Same;
        case -2:
        case 2: return ElementComparisonResult::Equal;
        case -3:
        case 1: return ElementComparisonResult::Dominant;
        case -1:
        case 3: return ElementComparisonResult::Recessive;
        default: throw Unhandled(IsDefined(left) ? right : left);
    }
}

}  // namespace Shared

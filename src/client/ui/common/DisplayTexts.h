// The localised names of an element and of a challenge's difficulty, as the lobby and the stage title show them.
#pragma once

#include <string>

#include "shared/types/ElementType.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

// The display name of an element, empty for another value.
std::string GetDisplayText(Shared::ElementType element);
// The display name of a difficulty, empty for another value.
std::string GetDisplayText(Shared::ChapterChallengeType type);

}  // namespace Vexel

// The numbered talks of the game, written as code: 1 to 18.
#pragma once

#include <vector>

#include "client/ui/common/story/DialogEventData.h"

namespace Vexel {

inline constexpr int DialogScriptCount = 18;

// In step order; empty for a number without a script.
std::vector<DialogEventData> DialogScript(int dialogIndex);

}  // namespace Vexel

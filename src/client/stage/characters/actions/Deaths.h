// How many times any character's running action has turned into a death, so that a stage can tell whether a character
// may have died since it last looked without looking at every one.
#pragma once

#include <cstdint>

namespace Vexel {

std::uint64_t CharacterDeathsSoFar();

}  // namespace Vexel

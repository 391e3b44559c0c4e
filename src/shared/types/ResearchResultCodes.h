// Why an evolution step can or cannot be researched. The client decides it before asking, the server again.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(ResearchBasicEvolutionResultCode, Success = 0, InvalidSessionInfo, SystemError, InsufficientGold,
           InsufficientAccountLevel, InvalidEvolution, NotFoundEvolution);

VEXEL_ENUM(ResearchSpecialEvolutionResultCode, Success = 0, InvalidSessionInfo, SystemError, InsufficientGold,
           InsufficientSpecialDNA, InsufficientAccountLevel, InvalidEvolution, NotFoundEvolution);

}  // namespace Shared

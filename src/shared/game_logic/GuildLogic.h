// What a guild may be called, and what its reputation adds to the limits of the lobby.
#pragma once

#include <string_view>

#include "shared/types/GuildTypes.h"

namespace Shared {
namespace GuildLogic {

// Lengths count 1 for an ASCII character and 2 for any other: up to 16 for a name and 240 for a notice.
bool IsValidGuildName(std::string_view name);
bool IsValidGuildNotice(std::string_view notice);

// The sum of the whole parts of all rewards of that type that the level has reached.
int SumReputationEffect(ReputationEffectType type, int guildReputationLevel);

}  // namespace GuildLogic
}  // namespace Shared

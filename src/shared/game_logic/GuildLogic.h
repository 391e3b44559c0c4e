// What a guild may be called, and what its reputation adds to the limits of the lobby.
#pragma once

#include <span>
#include <string_view>

#include "shared/types/GuildTypes.h"

namespace Shared {

struct ReputationLevelRewardStaticData;

namespace GuildLogic {

// Lengths count 1 for an ASCII character and 2 for any other: up to 16 for a name and 240 for a notice.
bool IsValidGuildName(std::string_view name);
bool IsValidGuildNotice(std::string_view notice);

// The sum of the whole parts of the rewards of that type that the level has reached. The rewards are read in their
// order, up to the first that needs a higher level.
int SumReputationEffect(std::span<const ReputationLevelRewardStaticData> rewards, ReputationEffectType type,
                        int guildReputationLevel);
int SumReputationEffect(ReputationEffectType type, int guildReputationLevel);

}  // namespace GuildLogic
}  // namespace Shared

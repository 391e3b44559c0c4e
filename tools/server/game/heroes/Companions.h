// A disguise kit that fights beside the player grows in affinity, a few times a day.
#pragma once

#include <cstdint>
#include <optional>

#include "server/game/GameServer.h"

namespace Server {

struct DailyCompanion {
    DisguiseKitId Kit{};
    // The kit's fights of the day, this one counted.
    int Count = 0;
    // The affinity this fight earned: none once the day's fights are used up.
    std::int64_t Points = 0;
};

// The kit that the hero wears fights beside the player: within the day's companion actions it earns affinity. None
// while affinity is closed to the player or the kit has none.
std::optional<DailyCompanion> FightTogether(OperationContext& context, HeroType hero);

}  // namespace Server

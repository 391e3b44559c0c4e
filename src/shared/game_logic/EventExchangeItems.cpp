/*
 * Zeroes the sculpture counts, and for one game also a box key, that are tied to a game name, by
 * walking a fixed table of name and sculpture pairs.
 */
#include "shared/game_logic/EventExchangeItems.h"

#include "shared/user_data/UserGameData.h"

namespace Shared::EventExchangeItems {

void Reset(UserGameData& user, std::string_view gameName) {
    static constexpr std::pair<std::string_view, SculptureId> Sculptures[] = {
        {"Tavick", SculptureId::Beauty},
        {"Tavick", SculptureId::Tavick},
        {"FirstYearA", SculptureId::FirstYearA},
        {"FirstYearB", SculptureId::FirstYearB},
        {"Ostrel2A", SculptureId::Ostrel2A},
        {"Ostrel2B", SculptureId::Ostrel2B},
        {"CindergraveA", SculptureId::CindergraveA},
        {"CindergraveB", SculptureId::CindergraveB},
    };
    // There is no early exit, since one name may own several rows, as "Tavick" does.
    for (const auto& [game, sculpture] : Sculptures) {
        if (game == gameName)
            user.Sculptures.Set(sculpture, 0);
    }
    if (gameName == "Tavick")
        user.PackageBoxKeys.Set(PackageBoxKey::TavickDisguiseKitRandomBoxKey, 0);
}

}  // namespace Shared::EventExchangeItems

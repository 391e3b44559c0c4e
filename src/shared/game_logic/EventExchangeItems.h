// The sculptures and box keys that belong to a dice board game, and end with it.
#pragma once

#include <string_view>

#include "base/Namespaces.h"

namespace Shared {

struct UserGameData;

namespace EventExchangeItems {

// Sets the player's amounts of that game's items to 0. A game without any changes nothing.
void Reset(UserGameData& user, std::string_view gameName);

}  // namespace EventExchangeItems
}  // namespace Shared

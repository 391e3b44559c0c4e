// Whether the client's copy of the account agrees with the one the server keeps, once every answer is in: what a
// purchase, a claim or a combine changed must stand the same on both sides, however the network treated it.
#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Time.h"

namespace Vexel {

using namespace Base;

// Each place where the two copies differ, as "path: client VALUE / server VALUE". Records that refill by the day or
// the week, or clear with a pass's season, are brought up to `now` on both sides first, as either side does only when
// it looks at them; `guildReputationLevel` is the level the client reads the chances with. What the server keeps only
// for itself is left out.
std::vector<std::string> AccountDifferences(const JsonValue& client, const JsonValue& server, DateTime now,
                                            int guildReputationLevel);

}  // namespace Vexel

// What a screen does with a result code its request should never get: a lost session, a server fault, or a code
// the request cannot have earned honestly. Each shows the error popup that restarts the game.
#pragma once

#include <string>
#include <string_view>

namespace Vexel {

void ReactToInvalidSession(const std::string& requestName);
void ReactToSystemError(const std::string& requestName);
void ReactToAbuse(const std::string& requestName);
// Logs the code first, since the restart hides it.
void ReactToAbuse(const std::string& requestName, std::string_view codeName);

}  // namespace Vexel

// What a screen does with a result code its request should never get: a lost session, a server fault, or a code
// the request cannot have earned honestly. Each shows the error popup that restarts the game.
#pragma once

#include <string>
#include <string_view>

namespace Vexel {

void ReactToInvalidSession(const std::string& requestName);
void ReactToSystemError(const std::string& requestName);
// Restarts with the code's name as the reason, where the request's own name would say less.
void ReactToSystemError(const std::string& requestName, std::string_view codeName);
void ReactToAbuse(const std::string& requestName);
// Logs the code first, since the restart hides it.
void ReactToAbuse(const std::string& requestName, std::string_view codeName);
// The screen's own failure message first; its button restarts with the code's name as the reason.
void ShowRestartMessage(const std::string& title, const std::string& message, const std::string& buttonText,
                        const std::string& requestName, std::string_view codeName);

}  // namespace Vexel

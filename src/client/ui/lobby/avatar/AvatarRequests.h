// What the avatar page's screens do with a refused request that only a restart mends.
#pragma once

#include <string>

#include "base/Enum.h"

namespace Vexel {

// "Invalid request" with a button that logs the code under the request's name and starts the game again.
void ShowRestartPopup(const std::string& resultCode, const char* requestName);

// True for a success (0). A stale session (1) goes to a new login, any other refusal to the restart popup.
bool IsAnsweredWithSuccess(int resultCode, const std::string& codeName, const char* requestName);
template <class Code>
bool IsAnsweredWithSuccess(Code resultCode, const char* requestName) {
    return IsAnsweredWithSuccess(static_cast<int>(resultCode), EnumName(resultCode), requestName);
}

}  // namespace Vexel

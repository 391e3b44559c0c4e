// A button that sends a request takes no second tap until the answer has come, so a double tap can neither pay twice
// nor send what the server would take for a forged repeat.
#pragma once

#include <functional>

#include "client/ui/framework/VexelButton.h"

namespace Vexel {

class RequestButtonLock {
public:
    // False, and nothing is sent, while an earlier request of the button is unanswered. Otherwise the button is
    // switched off and `send` gets the unlock to call from the answer; the unlock does nothing once the button is gone.
    static bool TrySend(VexelButton& button, const std::function<void(std::function<void()> unlock)>& send);
};

}  // namespace Vexel

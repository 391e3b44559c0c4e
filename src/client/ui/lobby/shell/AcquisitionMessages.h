// What other players have just won, read from the server's channel now and then while the player is in the lobby and
// shown as toasts one after another, the rarest first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/user_data/PublicInfos.h"

namespace Vexel {

class LobbySceneUIRoot;

// The device's time of the last read, one for all accounts, as UTC ticks in decimal.
inline constexpr const char* KEY_LAST_READ_AM_AT = "KEY_LAST_READ_AM_AT";
inline constexpr std::size_t MaxDisplayedAcquisitionMessages = 6;
inline constexpr float AcquisitionMessageDuration = 5;
inline constexpr float AcquisitionMessageInterval = 6;

// The text key of a source, or null for a source with none.
const char* AcquisitionSourceTextKey(Shared::AcquisitionSource source);
// Hero messages first, then by product grade, equal ones in the server's order; at most six.
std::vector<Shared::PublicAcquisitionMessage> OrderAcquisitionMessages(
    std::vector<Shared::PublicAcquisitionMessage> messages);
// The toast's text; none, with an error logged, for a product that cannot be resolved.
std::optional<std::string> AcquisitionMessageText(const Shared::PublicAcquisitionMessage& message);
// The last step of the automatic popups: true when it sent its request.
bool CheckAndDisplayAcquisitionMessages(LobbySceneUIRoot& root);

}  // namespace Vexel

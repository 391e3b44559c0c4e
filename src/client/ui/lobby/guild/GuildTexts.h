// What every guild screen shows the same way: the reputation level with its progress, the member cap, the role names,
// and the message popups of a request's answer.
#pragma once

#include <cstdint>
#include <string>

#include "base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/GuildTypes.h"

namespace Vexel {

using namespace Engine;

class BaseSceneUIRoot;
class GameClient;

struct ReputationProgress {
    int Level = 1;
    std::int64_t Remaining = 0;
    std::int64_t Next = 1;
    int MemberCap = 0;

    float Fill() const { return static_cast<float>(Remaining) / static_cast<float>(Next); }
};
ReputationProgress ReputationOf(std::int64_t reputationPoint);
// "Lv.n" style level text, the slider and "remaining / next".
void ShowReputation(const ReputationProgress& progress, Label& levelText, Slider& slider, Label& pointText);

// The localised name of a role; a value outside the three is an error.
std::string RoleText(Shared::GuildMemberRole role);
[[noreturn]] void ThrowUnknownRole(Shared::GuildMemberRole role);

// A refusal the player can read: the popup stays open under it.
void ShowRequestFailure(BaseSceneUIRoot& root, const std::string& titleKey, const std::string& messageKey);
// An answer that only a broken server or client gives: logged, then the error popup that restarts the game.
void HandleUnexpectedResult(const char* requestName, const std::string& codeName);

// The device's short date and short time of a moment, in the player's language: "3/4/2026" and "9:05 AM" in English,
// "2026. 3. 4." and "오전 9:05" in Korean, ISO-style elsewhere.
std::string ShortDateText(DateTime localTime);
std::string ShortTimeText(DateTime localTime);
DateTime ToDeviceLocalTime(DateTime utcTime);

// The game client while it runs; null in a screen's preview or a test without one.
GameClient* RunningClient();
// Messages that came while no chat popup showed them.
bool HasUnreadChattingMessages();
// Asks the chat server to publish the guild's news, at most once in 5 s, when the guild or its chat opens. Until the
// channel has been entered, which comes a moment after the connection, there is nobody to tell.
void AskGuildChatToPublishNews(GameClient& client);

// The small face of a kit; nothing for an account that has not chosen a hero yet.
void ShowFace(Image& image, DisguiseKitId disguiseKitId);

// A reputation bar of the guild screens.
Slider& AddReputationSlider(Widget& parent, std::string name, Vec2 size);

}  // namespace Vexel

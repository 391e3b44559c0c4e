// The small panel beside a member's card with what the viewer may do to that member: expel, appoint or dismiss a
// deputy, hand over the leadership. Each asks first, sends one request and, once the player has read the answer,
// rebuilds the guild popup from the guild the server returned.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/guild/widgets/GuildMemberDisplayer.h"
#include "engine/tween/Tween.h"

namespace Vexel {

class GuildMemberManagementPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildMemberManagementPopup";

    GuildMemberManagementPopup();
    // `cardButton` is the card's management button: it takes no tap while a request of the panel is unanswered.
    void Initialize(CloseRequester closeRequester, LobbySceneUIRoot& root, VexelButton& cardButton,
                    Vec2 pivotWorldPosition, std::int64_t guildId, const Shared::PublicGuildMemberInfo& memberInfo,
                    Shared::GuildMemberRole userRole, GuildPopupReinitializer initializeGuildPopup);
    void AddConfirmPopup(const std::string& title, const std::string& message, std::function<void()> okButtonAction,
                         std::function<void()> cancelAction);
    void Update() override;

    Widget* _pivot = nullptr;
    Image* _buttonsBackground = nullptr;
    VexelButton* _expelGuildMemberButton = nullptr;
    VexelButton* _appointGuildDeputyButton = nullptr;
    VexelButton* _dismissGuildDeputyButton = nullptr;
    VexelButton* _delegateGuildLeaderButton = nullptr;

private:
    struct Action;
    void Offer(VexelButton& button, bool allowed, const Action& action);

    LobbySceneUIRoot* _root = nullptr;
    Handle<VexelButton> _cardButton;
    std::int64_t _guildId = -1;
    Shared::PublicGuildMemberInfo _memberInfo;
    GuildPopupReinitializer _initializeGuildPopup;
    Tween _scaleSequence;
    bool _canClosePopup = false;
    // The presses counted when the panel last became closable: the click that opened it, or the one that cancelled
    // its question, is not a press outside.
    std::int64_t _pressesWhenClosable = 0;
};

// Opens the panel at `pivotWorldPosition`, without the opening swell or a blocker.
void AddGuildMemberManagementPopup(LobbySceneUIRoot& root, VexelButton& cardButton, Vec2 pivotWorldPosition,
                                   std::int64_t guildId, const Shared::PublicGuildMemberInfo& memberInfo,
                                   Shared::GuildMemberRole userRole, GuildPopupReinitializer initializeGuildPopup);

}  // namespace Vexel

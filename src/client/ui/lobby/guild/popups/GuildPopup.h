// The guild screen of a member: the guild's name, members against the cap of its reputation level, rank, reputation
// with the strip of effects around its standing, and the members by weekly contribution. From here the player leaves
// or closes the guild, chats, opens the ranking and the effect list, and manages members of a lower role.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "client/ui/lobby/guild/chat/GuildChattingButton.h"
#include "client/ui/lobby/guild/widgets/GuildEffectSimpleDisplayer.h"
#include "client/ui/lobby/guild/widgets/GuildMemberDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class GuildPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};
    static constexpr const char* TOGGLE_LEFT_ON = "Lobbys/UIs/Guilds/Sprites/GuildPopup/ToggleButtonLeftOn.png";
    static constexpr const char* TOGGLE_LEFT_OFF = "Lobbys/UIs/Guilds/Sprites/GuildPopup/ToggleButtonLeftOff.png";
    static constexpr const char* TOGGLE_RIGHT_ON = "Lobbys/UIs/Guilds/Sprites/GuildPopup/ToggleButtonRightOn.png";
    static constexpr const char* TOGGLE_RIGHT_OFF = "Lobbys/UIs/Guilds/Sprites/GuildPopup/ToggleButtonRightOff.png";
    static constexpr int EffectStripEntries = 5;

    GuildPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    const Shared::PublicGuildInfo& guildInfo, std::vector<Shared::PublicGuildMemberInfo> memberInfos,
                    std::int64_t userId);
    // Everything that depends on the guild's data; runs again after a member was managed.
    void Initialize(const Shared::PublicGuildInfo& guildInfo, std::vector<Shared::PublicGuildMemberInfo> memberInfos,
                    std::int64_t userId);

    // The role this device last showed the account, kept per account; none outside a guild.
    static std::optional<Shared::GuildMemberRole> PreviousGuildMemberRole();
    static void SetPreviousGuildMemberRole(std::optional<Shared::GuildMemberRole> role);

    void InitializeForReputationEffects(int reputationLevel);
    void InitializeForGuildRankingEffects(std::int64_t guildRank);
    void RebuildReputationEffectsLayout(bool showFirst, bool showLast);
    void RequestCloseOrLeaveGuild(const Shared::PublicGuildInfo& guildInfo, Shared::GuildMemberRole userRole);
    void RequestCloseGuild(const Shared::PublicGuildInfo& guildInfo);
    void RequestLeaveGuild(const Shared::PublicGuildInfo& guildInfo);

    const std::vector<GuildMemberDisplayer*>& MemberDisplayers() const { return _guildMemberDisplayers; }

    Label* _guildText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _guildDescriptionButton = nullptr;
    VexelButton* _reputationDescriptionButton = nullptr;
    VexelButton* _closeOrLeaveGuildButton = nullptr;
    VexelButton* _guildRankingButton = nullptr;
    VexelButton* _reputationEffectsButton = nullptr;
    VexelButton* _guildRankingEffectsButton = nullptr;
    VexelButton* _guildEffectButton = nullptr;
    GuildChattingButton* _guildChattingButton = nullptr;
    Label* _guildNameText = nullptr;
    Label* _guildNameValueText = nullptr;
    Label* _guildMemberCountText = nullptr;
    Label* _guildMemberCountValueText = nullptr;
    Label* _guildRankText = nullptr;
    Label* _guildRankValueText = nullptr;
    Label* _reputationLevelText = nullptr;
    Label* _reputationPointText = nullptr;
    Label* _guildMembersText = nullptr;
    Slider* _reputationPointSlider = nullptr;
    Widget* _guildEffectSimpleDisplayersBackground = nullptr;
    std::array<GuildEffectSimpleDisplayer*, EffectStripEntries> _guildEffectSimpleDisplayers{};
    Engine::ScrollView* _guildMemberDisplayersBackground = nullptr;

private:
    void ShowRememberedRoleNotice(Shared::GuildMemberRole ownRole);

    LobbySceneUIRoot* _root = nullptr;
    std::vector<GuildMemberDisplayer*> _guildMemberDisplayers;
};

// After a close or leave: the player forgets the role, leaves the guild's chat channel at once and is told, when the
// lobby is still there.
void OnGuildLeft(LobbySceneUIRoot* root, const Shared::PublicGuildInfo& guildInfo, bool closed);
Task<> LeaveGuildChattingChannel(GameClient& client);

}  // namespace Vexel

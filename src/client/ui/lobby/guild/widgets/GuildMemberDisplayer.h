// One member's card in the guild popup: face, grade, role, nickname and contributions, and for a member of a lower
// role than the viewer's the button that opens the management panel.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/PublicInfos.h"

namespace Vexel {

class LobbySceneUIRoot;

// Rebuilds the guild popup from a guild record and its members, as a management answer gives them.
using GuildPopupReinitializer =
    std::function<void(const Shared::PublicGuildInfo&, const std::vector<Shared::PublicGuildMemberInfo>&)>;

class GuildMemberDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildMemberDisplayer";

    GuildMemberDisplayer();
    void Initialize(LobbySceneUIRoot& root, std::int64_t guildId, const Shared::PublicGuildMemberInfo& memberInfo,
                    Shared::GuildMemberRole userRole, GuildPopupReinitializer initializeGuildPopup);
    const Shared::PublicGuildMemberInfo& MemberInfo() const { return _memberInfo; }

    Image* _background = nullptr;
    Image* _characterImage = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Image* _guildLeaderIcon = nullptr;
    Label* _roleText = nullptr;
    Label* _nicknameText = nullptr;
    Label* _contributionPointText = nullptr;
    Label* _contributionPointValueText = nullptr;
    Label* _weeklyContributionPointText = nullptr;
    Label* _weeklyContributionPointValueText = nullptr;
    VexelButton* _managementButton = nullptr;

private:
    void OpenManagement();

    LobbySceneUIRoot* _root = nullptr;
    std::int64_t _guildId = -1;
    Shared::PublicGuildMemberInfo _memberInfo;
    Shared::GuildMemberRole _userRole{};
    GuildPopupReinitializer _initializeGuildPopup;
};

}  // namespace Vexel

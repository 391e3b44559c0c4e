// One guild as a player without a guild sees it before joining: rank, name, leader, reputation, the effects that the
// guild grants now, its notice and the join button. A joined guild opens at once in its guild popup.
#pragma once

#include <vector>

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/lobby/guild/widgets/GuildEffectIcon.h"
#include "client/ui/lobby/guild/widgets/GuildRankIcon.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/Slider.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class JoinGuildPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/JoinGuildPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    JoinGuildPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    const Shared::PublicGuildInfo& guildInfo);
    void RequestJoinGuild(const Shared::PublicGuildInfo& guildInfo);
    std::size_t RankingEffectCount() const { return _rankingEffectIcons.size(); }
    std::size_t ReputationEffectCount() const { return _reputationEffectIcons.size(); }

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    GuildRankIcon* _guildRankIcon = nullptr;
    Label* _guildNameText = nullptr;
    Image* _leaderCharacterImage = nullptr;
    CharacterGradeStarDisplayer* _leaderGradeStarDisplayer = nullptr;
    Label* _leaderNicknameText = nullptr;
    Label* _reputationLevelText = nullptr;
    Slider* _reputationPointSlider = nullptr;
    Label* _reputationPointText = nullptr;
    Engine::ScrollView* _guildRankingEffectsScrollView = nullptr;
    Engine::ScrollView* _reputationEffectsScrollView = nullptr;
    Label* _noticeText = nullptr;
    VexelButton* _joinButton = nullptr;

private:
    void PutBackIcons();

    LobbySceneUIRoot* _root = nullptr;
    std::vector<GuildEffectIcon*> _rankingEffectIcons;
    std::vector<GuildEffectIcon*> _reputationEffectIcons;
};

}  // namespace Vexel

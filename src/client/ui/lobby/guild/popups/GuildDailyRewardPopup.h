// Tells a member what the guild's reputation level pays each day, once the server has granted it with the read of the
// guild; the claim shows the items that came.
#pragma once

#include <vector>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

class GuildDailyRewardPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildDailyRewardPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    GuildDailyRewardPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, int reputationLevel,
                    std::function<void()> displayAcquiredItems);
    const std::vector<RewardItemCard*>& Rewards() const { return _rewards; }

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _reputationLevelText = nullptr;
    Widget* _rewardsBackground = nullptr;
    VexelButton* _claimButton = nullptr;

private:
    std::vector<RewardItemCard*> _rewards;
};

}  // namespace Vexel

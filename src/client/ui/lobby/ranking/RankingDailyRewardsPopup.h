// Tells the player which champions-league daily reward the server has just granted for their rank; the claim shows
// the items that came.
#pragma once

#include <vector>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/grades/RankIcon.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

class RankingDailyRewardsPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/RankingPopups/RankingDailyRewardsPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    RankingDailyRewardsPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, std::int64_t rankingSeasonId,
                    bool isChampionsLeague, std::int64_t rank, std::function<void()> displayAcquiredItem);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _myRankText = nullptr;
    RankIcon* _rankIcon = nullptr;
    Widget* _rewardsRect = nullptr;
    VexelButton* _claimButton = nullptr;

private:
    std::vector<RewardItemCard*> _rewards;
};

}  // namespace Vexel

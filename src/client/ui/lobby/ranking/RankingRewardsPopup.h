// Every rank range of a season's rewards, or of the champions league's daily ones, with the range that holds the
// player's rank marked, and the time left in the season.
#pragma once

#include <vector>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/grades/RankIcon.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Shared {
// Declared here by name alone, which is enough for the const reference that Initialize takes. Code
// that reads the record's fields needs the full definition.
struct RankingRewardStaticData;
}

namespace Vexel {

class RankingRewardsDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/RankingPopups/RankingRewardsDisplayer";

    RankingRewardsDisplayer();
    void Initialize(const Shared::RankingRewardStaticData& rankingReward, std::int64_t myRank);
    // False until something sets the flag, so a row that has not been initialized does not claim
    // the player's rank.
    bool IsMyRange() const { return _isMyRange; }

    Image* _background = nullptr;
    RankIcon* _startRankIcon = nullptr;
    Label* _rangeMark = nullptr;
    RankIcon* _endRankIcon = nullptr;
    Widget* _rewardsRect = nullptr;
    Label* _myRankText = nullptr;

private:
    std::vector<RewardItemCard*> _rewards;
    bool _isMyRange = false;
};

class RankingRewardsPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/RankingPopups/RankingRewardsPopup";
    // The path names the previews as well: the plain one and the two with a suffix are registered
    // from TEMPLATE_PATH, and the open popup is found again through this Kind.
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .SkipOpenAnimation = true, .BackKeyOrder = BackKeyOrder::RankingRewards};

    RankingRewardsPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const RankingRewardsChoice& choice);
    void Update() override;
    // Handed out by reference, so it follows later changes to the list and must not be kept longer
    // than the popup.
    const std::vector<RankingRewardsDisplayer*>& Rows() const { return _rows; }

    VexelButton* _closeButton = nullptr;
    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _rewardsText = nullptr;
    Image* _groupBackground = nullptr;
    Label* _groupText = nullptr;
    Engine::ScrollView* _rewardsBackground = nullptr;
    Label* _leftTimeCaptionText = nullptr;
    Label* _leftTimeText = nullptr;

private:
    std::vector<RankingRewardsDisplayer*> _rows;
    // Kept as a member because Update takes no arguments, while the season's end is known from the
    // choice given to Initialize.
    DateTime _seasonEndAt;
};

}  // namespace Vexel

/*
 * Shows a player's rank with the reward items that the static data gives for it, and one button
 * that hands over to the caller and closes. The constructor builds the fixed widgets with empty
 * texts; Initialize fills them and can run again on the same popup, as it first drops the cards
 * and click handler of the previous run.
 */
#include "client/ui/lobby/ranking/RankingDailyRewardsPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

RankingDailyRewardsPopup::RankingDailyRewardsPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddText(panel, "_titleText", "", TitleText(), {.Size = {840, 110}, .Input = false});
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText(), {.Size = {840, 140}, .Input = false});
    Widget& mine = AddRow(panel, "_mine");
    _myRankText = &AddText(mine, "_myRankText", "", HeadingText().OnOneLine(), {.Size = {320, 70}, .Input = false});
    _rankIcon = &mine.AddChild<RankIcon>("_rankIcon");
    _rewardsRect = &AddRow(panel, "_rewardsRect");
    // The row stays 170 high even without cards, a little over the 160 that Initialize gives each
    // card.
    _rewardsRect->SetMinSize({0, 170});
    _claimButton = &Place(PrimaryButton(panel, "_claimButton"), {.Size = {420, ButtonHeight}});
}

void RankingDailyRewardsPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                          std::int64_t rankingSeasonId, bool isChampionsLeague, std::int64_t rank,
                                          std::function<void()> displayAcquiredItem) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_CHAMPIONS_LEAGUE_DAILY_REWARD_TITLE"));
    _descriptionText->SetText(Localize("UI_CHAMPIONS_LEAGUE_DAILY_REWARD_DESCRIPTION"));
    _myRankText->SetText(Localize("UI_CURRENT_MY_RANK"));
    _rankIcon->SetRank(rank);
    // The old cards go back to the pool before the list is cleared, since the list is what finds
    // them here; clearing first would leave them in the row beside the new ones.
    for (RewardItemCard* card : _rewards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewards.clear();
    const auto& reward = Shared::StaticDataRepository::Instance().Rankings().GetDailyRewardForRank(
        rankingSeasonId, isChampionsLeague, rank);
    RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*reward.Rewards, _rewards);
    for (RewardItemCard* card : _rewards) {
        card->SetParent(_rewardsRect, Keep::Local);
        // Keep::Local carries over whatever position and scale a card had before, so both are
        // reset under the new parent.
        card->SetLocalPosition({});
        card->SetLocalScale(1);
        card->SetSize({160, 160});
    }
    _claimButton->SetInteractable(true);
    _claimButton->ButtonText()->SetText(Localize("UI_CLAIM"));
    // Without this, a second Initialize would leave two handlers, and one tap would run both
    // callbacks and close twice.
    _claimButton->onClick().Clear();
    _claimButton->onClick().Add([this, displayAcquiredItem] {
        // The callback may be empty; the popup then just closes.
        if (displayAcquiredItem)
            displayAcquiredItem();
        Close(true);
    });
}

}  // namespace Vexel

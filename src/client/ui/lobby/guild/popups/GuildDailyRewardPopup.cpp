/*
 * Builds the panel once in the constructor and fills it for one reputation level in Initialize,
 * which can run again on the same popup. Each fill hands the old reward cards back to the pool
 * before it takes new ones, so _rewards lists just the cards now shown. The claim sends no request
 * of its own: it runs the caller's callback and closes the popup.
 */
#include "client/ui/lobby/guild/popups/GuildDailyRewardPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

GuildDailyRewardPopup::GuildDailyRewardPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddText(panel, "_titleText", "", TitleText(), {.Size = {840, 110}, .Input = false});
    _reputationLevelText = &AddText(panel, "_reputationLevelText", "", HeadingText().Tinted(Colors::Gold),
                                    {.Size = {840, 70}, .Input = false});
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText(), {.Size = {840, 140}, .Input = false});
    _rewardsBackground = &AddRow(panel, "_rewardsBackground");
    _rewardsBackground->SetMinSize({0, 180});
    _claimButton = &Place(PrimaryButton(panel, "_claimButton"), {.Size = {420, ButtonHeight}});
}

void GuildDailyRewardPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, int reputationLevel,
                                       std::function<void()> displayAcquiredItems) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_GUILD_REPUTATION_LEVEL_DAILY_REWARD_TITLE"));
    _descriptionText->SetText(Localize("UI_GUILD_REPUTATION_LEVEL_DAILY_REWARD_DESCRIPTION"));
    _reputationLevelText->SetText(Localize("UI_REPUTATION_LEVEL", reputationLevel));
    ResourcePool& pool = ResourcePool::Instance();
    // The cards are borrowed from the pool, so they go back under the path they were taken with
    // before the list forgets them.
    for (RewardItemCard* card : _rewards)
        pool.PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewards.clear();
    const auto& guilds = Shared::StaticDataRepository::Instance().Guilds();
    for (const auto& reward : guilds.ReputationLevelRewards()) {
        // The break relies on rewards sorted by rising RequiredLevel: with levels 1, 3 and 5 and a
        // reputation level of 3, the loop stops at 5.
        if (reward.RequiredLevel > reputationLevel)
            break;
        const auto& effect = guilds.GetReputationEffect(reward.ReputationEffectType);
        // An effect without a usable daily reward gets no card, but the levels after it are still
        // looked at.
        if (!effect.IsMetaGameEffect || !effect.DailyReward || effect.DailyReward->Id == "Invalid")
            continue;
        auto& card = pool.InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.SetParent(_rewardsBackground, Keep::Local);
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        card.InitializeForSingleItemInItemWrapperStaticData(*effect.DailyReward);
        _rewards.push_back(&card);
    }
    // Without this, a second Initialize would keep the earlier handler, and one click would run
    // both callbacks.
    _claimButton->onClick().Clear();
    _claimButton->onClick().Add([this, displayAcquiredItems] {
        // The callback is optional; calling an empty std::function would throw.
        if (displayAcquiredItems)
            displayAcquiredItems();
        Close(true);
    });
    _claimButton->ButtonText()->SetText(Localize("UI_CLAIM"));
}

}  // namespace Vexel

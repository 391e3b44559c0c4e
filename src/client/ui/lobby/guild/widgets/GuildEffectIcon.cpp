/*
 * Turns a ranking or reputation reward into an icon with a tap bubble. Both Initialize overloads
 * look up the effect and compose its title and description at once, and Show stores them in the
 * click listener, so a tap needs no further lookup.
 */
#include "client/ui/lobby/guild/widgets/GuildEffectIcon.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/popups/DescriptionBubblePopup.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// The image is 12 smaller than the button, which leaves a rim of 6 on each side: 98 within 110. It
// takes no input, so taps reach the button.
GuildEffectIcon::GuildEffectIcon(float size) {
    SetSize({size, size});
    _button = &Place(SecondaryButton(*this, "_button"), {.Size = {size, size}, .Pin = Anchor::Center});
    _button->SetMinSize({});
    _button->SetShape(InsetShape());
    _effectImage = &Place(AddImage(*_button, "_effectImage"),
                          {.Size = {size - 12, size - 12}, .Pin = Anchor::Center, .Input = false});
}

// Ranks are stored from 0 but shown from 1: a RequiredRank of 9 reads as 10. Reputation levels are
// shown as stored.
void GuildEffectIcon::Initialize(const Shared::GuildRankingRewardStaticData& guildRankingReward) {
    const auto& effect = Shared::StaticDataRepository::Instance().Guilds().GetGuildRankingEffect(
        guildRankingReward.GuildRankingEffectType);
    Show(effect.IconPath, Localize("UI_GUILD_RANKING_RANK_EFFECT", guildRankingReward.RequiredRank + 1),
         effect.GetDescription(guildRankingReward.Parameter));
}

void GuildEffectIcon::Initialize(const Shared::ReputationLevelRewardStaticData& reputationLevelReward) {
    const auto& effect = Shared::StaticDataRepository::Instance().Guilds().GetReputationEffect(
        reputationLevelReward.ReputationEffectType);
    Show(effect.IconPath, Localize("UI_GUILD_REPUTATION_LEVEL_EFFECT", reputationLevelReward.RequiredLevel),
         effect.GetDescription(reputationLevelReward.Parameter));
}

void GuildEffectIcon::Show(const std::string& iconPath, std::string title, std::string description) {
    _effectImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(iconPath));
    // Icons are reused through the pool, and a listener left from the last reward would open its
    // bubble as well.
    _button->onClick().Clear();
    _button->onClick().Add([this, title = std::move(title), description = std::move(description)] {
        // When no bubble is returned, the tap has no effect.
        if (DescriptionBubblePopup* bubble =
                AddDescriptionBubbleOver(*this, DescriptionBubblePopup::EFFECT_TEMPLATE_PATH)) {
            bubble->SetText(0, title);
            bubble->SetText(1, description);
        }
    });
}

}  // namespace Vexel

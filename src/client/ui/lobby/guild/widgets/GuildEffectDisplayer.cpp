/*
 * Shows one guild effect as a row, for either a ranking reward or a reputation reward. Each of the
 * two initializers looks up the effect's static data by the reward's type, switches to the icon of
 * its family and passes the rest to Show, which fills the parts that both share. A row can
 * therefore change from one family to the other.
 */
#include "client/ui/lobby/guild/widgets/GuildEffectDisplayer.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/widgets/GuildEffectSimpleDisplayer.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// Of the height of 150, the padding of 16 above and below leaves 118, the height of the
// description. Background and cover ignore the layout and stretch over the whole row.
GuildEffectDisplayer::GuildEffectDisplayer() {
    SetSize({880, 150});
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 20, .Padding = Insets(24, 16), .Vertical = Align::Center});
    _background = &AddImage(*this, "_background");
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    _guildRankingEffectIcon = &AddChild<GuildRankingEffectIcon>("_guildRankingEffectIcon");
    _reputationEffectIcon = &AddChild<ReputationEffectIcon>("_reputationEffectIcon");
    _requirementText = &AddText(*this, "_requirementText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                                {.Size = {170, 70}, .Input = false});
    _descriptionText = &AddText(*this, "_descriptionText", "", BodyText().Aligned(TextAlign::Left),
                                {.Size = {492, 118}, .Input = false});
    // Added after the icons and texts because it has to cover them; it takes no input, so the
    // icon's button below can still be tapped.
    _notActivated = &AddImage(*this, "_notActivated");
    _notActivated->SetIgnoresLayout(true);
    _notActivated->StretchOverParent();
    _notActivated->SetShape(ScrimShape());
    _notActivated->ReceivesInput = false;
}

// The reward supplies the type and the parameter, the effect the background number and the wording
// into which the parameter goes.
void GuildEffectDisplayer::InitializeForReputationEffect(
    const Shared::ReputationLevelRewardStaticData& reputationLevelReward, bool isActivated) {
    const auto& effect = Shared::StaticDataRepository::Instance().Guilds().GetReputationEffect(
        reputationLevelReward.ReputationEffectType);
    _reputationEffectIcon->SetActive(true);
    _reputationEffectIcon->Initialize(reputationLevelReward);
    _guildRankingEffectIcon->SetActive(false);
    Show(effect.DisplayerBackgroundNumber, RequirementText(reputationLevelReward),
         effect.GetDescription(reputationLevelReward.Parameter), isActivated);
}

void GuildEffectDisplayer::InitializeForGuildRankingEffect(
    const Shared::GuildRankingRewardStaticData& guildRankingReward, bool isActivated) {
    const auto& effect = Shared::StaticDataRepository::Instance().Guilds().GetGuildRankingEffect(
        guildRankingReward.GuildRankingEffectType);
    _guildRankingEffectIcon->SetActive(true);
    _guildRankingEffectIcon->Initialize(guildRankingReward);
    _reputationEffectIcon->SetActive(false);
    Show(effect.DisplayerBackgroundNumber, RequirementText(guildRankingReward),
         effect.GetDescription(guildRankingReward.Parameter), isActivated);
}

// The background number must lie between 0 and 6. Any other value, a negative one included since
// the cast makes it huge, lets at() throw std::out_of_range.
void GuildEffectDisplayer::Show(int backgroundNumber, const std::string& requirement, const std::string& description,
                                bool isActivated) {
    _background->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(BACKGROUND_PATHS.at(static_cast<std::size_t>(backgroundNumber))));
    _requirementText->SetPlainText(requirement);
    _descriptionText->SetText(description);
    _notActivated->SetActive(!isActivated);
}

}  // namespace Vexel

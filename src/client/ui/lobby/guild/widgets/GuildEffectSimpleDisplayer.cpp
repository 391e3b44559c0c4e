#include "client/ui/lobby/guild/widgets/GuildEffectSimpleDisplayer.h"

#include <algorithm>
#include <cmath>

#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {
// Room for two lines of an effect's words beside its icon.
constexpr float DescriptionWidth = 200;
constexpr float DescriptionHeight = 50;
}  // namespace

std::string RequirementText(const Shared::ReputationLevelRewardStaticData& reputationLevelReward) {
    return Format("Lv.{0}", reputationLevelReward.RequiredLevel);
}

std::string RequirementText(const Shared::GuildRankingRewardStaticData& guildRankingReward) {
    return Format("No.{0}", guildRankingReward.RequiredRank + 1);
}

GuildEffectSimpleDisplayer::GuildEffectSimpleDisplayer() {
    // Low enough that five cards stand in the strip without one covering the requirement of the card below it: the
    // strip spaces them by its height less half a card, over five.
    SetSize({324, 92});
    // The row keeps its captions clear of the card's rounded edge, the requirement off its top as well.
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 10, .Padding = Insets(14, 8), .Vertical = Align::Center});
    _background = &AddImage(*this, "_background");
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    // A white card that the activation tints: white while the guild has the effect, the locked brown while not.
    Shape card = PillShape(Color::White);
    card.Radius = Radius * 0.5f;
    _background->SetShape(card);
    _background->ReceivesInput = false;
    _guildRankingEffectIcon = &AddChild<GuildRankingEffectIcon>("_guildRankingEffectIcon", 76.0f);
    _reputationEffectIcon = &AddChild<ReputationEffectIcon>("_reputationEffectIcon", 76.0f);
    Widget& texts = AddColumn(*this, "_texts");
    texts.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 0, .Horizontal = Align::Start});
    // The requirement stands over the start of the words it unlocks.
    _requirementText =
        &AddText(texts, "_requirementText", "", CaptionText().Tinted(Colors::Gold).Aligned(TextAlign::Left).OnOneLine(),
                 {.Size = {200, 26}, .Input = false});
    // Dark letters on the light card read best without the outline that lighter captions carry.
    TextStyle description = CaptionText().Sized(22).Aligned(TextAlign::Left);
    description.Outline = {};
    _descriptionText = &AddText(texts, "_descriptionText", "", description,
                                {.Size = {DescriptionWidth, DescriptionHeight}, .Input = false});
}

void GuildEffectSimpleDisplayer::InitializeForReputationEffect(
    const Shared::ReputationLevelRewardStaticData& reputationLevelReward, bool isActivated) {
    const auto& effect = Shared::StaticDataRepository::Instance().Guilds().GetReputationEffect(
        reputationLevelReward.ReputationEffectType);
    _requirementText->SetPlainText(RequirementText(reputationLevelReward));
    _descriptionText->SetText(effect.GetDescription(reputationLevelReward.Parameter));
    _reputationEffectIcon->SetActive(true);
    _reputationEffectIcon->Initialize(reputationLevelReward);
    _guildRankingEffectIcon->SetActive(false);
    FitDescription();
    ShowActivation(isActivated);
}

void GuildEffectSimpleDisplayer::InitializeForGuildRankingEffect(
    const Shared::GuildRankingRewardStaticData& guildRankingReward, bool isActivated) {
    const auto& effect = Shared::StaticDataRepository::Instance().Guilds().GetGuildRankingEffect(
        guildRankingReward.GuildRankingEffectType);
    _requirementText->SetPlainText(RequirementText(guildRankingReward));
    _descriptionText->SetText(effect.GetDescription(guildRankingReward.Parameter));
    _guildRankingEffectIcon->SetActive(true);
    _guildRankingEffectIcon->Initialize(guildRankingReward);
    _reputationEffectIcon->SetActive(false);
    FitDescription();
    ShowActivation(isActivated);
}

// The words' box is as tall as they stand in the room for two lines, so that the requirement and one line of words
// stand together in the card's middle instead of the requirement on its top edge over a box kept for two lines.
void GuildEffectSimpleDisplayer::FitDescription() {
    _descriptionText->SetSize({DescriptionWidth, DescriptionHeight});
    const float height = std::ceil(_descriptionText->Arranged().Size.Y);
    _descriptionText->SetSize({DescriptionWidth, std::min(DescriptionHeight, height)});
}

void GuildEffectSimpleDisplayer::ShowActivation(bool isActivated) {
    _background->SetColor(isActivated ? Color::White : GradeEffectDescription::LOCKED_BACKGROUND_COLOR);
    _descriptionText->SetColor(isActivated ? Color{0, 0, 0, 1} : GradeEffectDescription::LOCKED_TEXT_COLOR);
}

}  // namespace Vexel

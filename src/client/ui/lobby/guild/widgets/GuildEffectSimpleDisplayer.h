// One compact entry of the guild popup's effect strip: the effect's icon, its requirement and its description, lit
// while the guild has it and greyed while it does not.
#pragma once

#include "client/ui/lobby/guild/widgets/GuildEffectIcon.h"

namespace Vexel {

class GuildEffectSimpleDisplayer final : public Widget {
public:
    GuildEffectSimpleDisplayer();
    void InitializeForReputationEffect(const Shared::ReputationLevelRewardStaticData& reputationLevelReward,
                                       bool isActivated);
    void InitializeForGuildRankingEffect(const Shared::GuildRankingRewardStaticData& guildRankingReward,
                                         bool isActivated);
    Widget& RectTransform() { return *this; }

    Image* _background = nullptr;
    Label* _requirementText = nullptr;
    Label* _descriptionText = nullptr;
    GuildRankingEffectIcon* _guildRankingEffectIcon = nullptr;
    ReputationEffectIcon* _reputationEffectIcon = nullptr;

private:
    void ShowActivation(bool isActivated);
    void FitDescription();
};

// "Lv.n" for a reputation reward, "No.n" with the place counted from one for a ranking reward.
std::string RequirementText(const Shared::ReputationLevelRewardStaticData& reputationLevelReward);
std::string RequirementText(const Shared::GuildRankingRewardStaticData& guildRankingReward);

}  // namespace Vexel

// One row of the guild effect list: the effect's icon on the background of its kind, its requirement and its
// description, under a cover while the guild does not have it.
#pragma once

#include <array>

#include "client/ui/lobby/guild/widgets/GuildEffectIcon.h"

namespace Vexel {

class GuildEffectDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildEffectDisplayer";
    static constexpr std::array<const char*, 7> BACKGROUND_PATHS{
        "Lobbys/UIs/Guilds/Sprites/GuildEffectDisplayer/Background0.png",
        "Lobbys/UIs/Guilds/Sprites/GuildEffectDisplayer/Background1.png",
        "Lobbys/UIs/Guilds/Sprites/GuildEffectDisplayer/Background2.png",
        "Lobbys/UIs/Guilds/Sprites/GuildEffectDisplayer/Background3.png",
        "Lobbys/UIs/Guilds/Sprites/GuildEffectDisplayer/Background4.png",
        "Lobbys/UIs/Guilds/Sprites/GuildEffectDisplayer/Background5.png",
        "Lobbys/UIs/Guilds/Sprites/GuildEffectDisplayer/Background6.png"};

    GuildEffectDisplayer();
    void InitializeForReputationEffect(const Shared::ReputationLevelRewardStaticData& reputationLevelReward,
                                       bool isActivated);
    void InitializeForGuildRankingEffect(const Shared::GuildRankingRewardStaticData& guildRankingReward,
                                         bool isActivated);

    Image* _background = nullptr;
    GuildRankingEffectIcon* _guildRankingEffectIcon = nullptr;
    ReputationEffectIcon* _reputationEffectIcon = nullptr;
    Label* _requirementText = nullptr;
    Label* _descriptionText = nullptr;
    Image* _notActivated = nullptr;

private:
    void Show(int backgroundNumber, const std::string& requirement, const std::string& description, bool isActivated);
};

}  // namespace Vexel

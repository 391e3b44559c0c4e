// The icon of one effect that a guild earns by its ranking or by its reputation level. A tap opens a bubble beside it
// that names the requirement and describes the effect. Both families look and behave alike, so one class serves.
#pragma once

#include "client/ui/framework/VexelButton.h"

namespace Shared {
struct GuildRankingRewardStaticData;
struct ReputationLevelRewardStaticData;
}  // namespace Shared

namespace Vexel {

class GuildEffectIcon final : public Widget {
public:
    static constexpr const char* RANKING_TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildRankingEffectIcon";
    static constexpr const char* REPUTATION_TEMPLATE_PATH = "Lobbys/UIs/Guilds/ReputationEffectIcon";

    explicit GuildEffectIcon(float size = 110);
    void Initialize(const Shared::GuildRankingRewardStaticData& guildRankingReward);
    void Initialize(const Shared::ReputationLevelRewardStaticData& reputationLevelReward);

    Image* _effectImage = nullptr;
    VexelButton* _button = nullptr;

private:
    void Show(const std::string& iconPath, std::string title, std::string description);
};

using GuildRankingEffectIcon = GuildEffectIcon;
using ReputationEffectIcon = GuildEffectIcon;

}  // namespace Vexel

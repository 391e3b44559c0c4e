// One guild's card in the guild ranking: rank, name, members against the cap, reputation, and the ranking score for a
// player in a guild or a join button for one without. It also tells whether the guild is worth asking to join.
#pragma once

#include <optional>

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/guild/widgets/GuildRankIcon.h"
#include "engine/ui/Slider.h"
#include "shared/user_data/PublicInfos.h"

namespace Vexel {

class LobbySceneUIRoot;

class GuildDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildDisplayer";
    static constexpr const char* BACKGROUND_WHITE = "Lobbys/UIs/Guilds/Sprites/GuildDisplayer/BackgroundWhite.png";
    static constexpr const char* BACKGROUND_BLUE = "Lobbys/UIs/Guilds/Sprites/GuildDisplayer/BackgroundBlue.png";
    // A leader who has not contributed for this long no longer makes the guild joinable.
    static constexpr TimeSpan ActiveLeaderWindow = TimeSpan::FromDays(3);

    GuildDisplayer();
    void Clear(std::int64_t rank);
    void Initialize(LobbySceneUIRoot& root, const Shared::PublicGuildInfo& guildInfo,
                    std::optional<std::int64_t> userGuildId);
    // Room left and a leader who played within the window, for a player without a guild.
    bool IsJoinable() const { return _isJoinable; }

    Image* _background = nullptr;
    GuildRankIcon* _guildRankIcon = nullptr;
    Label* _guildNameText = nullptr;
    Label* _guildMemberCountText = nullptr;
    Label* _reputationLevelText = nullptr;
    Slider* _reputationPointSlider = nullptr;
    Label* _rankingScoreText = nullptr;
    Label* _rankingScoreValueText = nullptr;
    VexelButton* _joinGuildButton = nullptr;

private:
    bool _isJoinable = false;
};

}  // namespace Vexel

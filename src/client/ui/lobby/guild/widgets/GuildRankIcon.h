// The badge of a guild's place in the guild ranking: the place counted from one, on a gold, silver or bronze shield
// for the first three, whose taller first two shields hang lower.
#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class GuildRankIcon final : public Widget {
public:
    static constexpr const char* FIRST_BACKGROUND = "Lobbys/UIs/Guilds/Sprites/GuildRankIcon/FirstBackground.png";
    static constexpr const char* SECOND_BACKGROUND = "Lobbys/UIs/Guilds/Sprites/GuildRankIcon/SecondBackground.png";
    static constexpr const char* THIRD_BACKGROUND = "Lobbys/UIs/Guilds/Sprites/GuildRankIcon/ThirdBackground.png";
    static constexpr const char* NORMAL_BACKGROUND = "Lobbys/UIs/Guilds/Sprites/GuildRankIcon/NormalBackground.png";

    GuildRankIcon();
    // 0 is the first place; a negative rank takes the plain shield.
    void Initialize(std::int64_t guildRank);

    Image* _background = nullptr;
    Label* _rankText = nullptr;
};

}  // namespace Vexel

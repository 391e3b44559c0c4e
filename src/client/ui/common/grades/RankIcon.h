// The badge of a place in a ranking: the place counted from one, with a gold, silver and bronze look for the first
// three.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class RankIcon : public Widget {
public:
    static constexpr const char* FIRST_RANK_IMAGE_PATH = "Lobbys/UIs/RankingPopups/FirstRank.png";
    static constexpr const char* SECOND_RANK_IMAGE_PATH = "Lobbys/UIs/RankingPopups/SecondRank.png";
    static constexpr const char* THIRD_RANK_IMAGE_PATH = "Lobbys/UIs/RankingPopups/ThirdRank.png";
    static constexpr const char* NORMAL_RANK_IMAGE_PATH = "Lobbys/UIs/RankingPopups/NormalRank.png";
    static constexpr Color FIRST_COLOR{252 / 255.0f, 195 / 255.0f, 5 / 255.0f, 1};
    static constexpr Color SECOND_COLOR{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1};
    static constexpr Color THIRD_COLOR{248 / 255.0f, 90 / 255.0f, 3 / 255.0f, 1};
    static constexpr Color NORMAL_COLOR{32 / 255.0f, 255 / 255.0f, 253 / 255.0f, 1};

    RankIcon();
    // 0 is the first place; -1, no place yet, shows "∞".
    void SetRank(std::int64_t rank);

    Image* _background = nullptr;
    Label* _rankText = nullptr;
};

}  // namespace Vexel

// One of the three places on the ranking's podium: badge, large face, grade, nickname, chapter and battle power.
#pragma once

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/RankIcon.h"
#include "shared/user_data/PublicInfos.h"

namespace Vexel {

class RankingDisplayerForPodium final : public Widget {
public:
    RankingDisplayerForPodium();
    void Clear(std::int64_t rank);
    // A place nobody holds yet.
    void Empty(std::int64_t rank);
    void Initialize(const Shared::PublicRankingMemberInfo& rankingMemberInfo);

    RankIcon* _rankIcon = nullptr;
    Label* _chapterText = nullptr;
    Label* _chapterNumberText = nullptr;
    Label* _battlePowerCaptionText = nullptr;
    Label* _battlePowerText = nullptr;
    Image* _characterImage = nullptr;
    Label* _nicknameText = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
};

// The kit a ranking row is drawn with: its own when it has one, else its hero's first.
Shared::DisguiseKitId RankingRowKit(const Shared::PublicRankingMemberInfo& rankingMemberInfo);

}  // namespace Vexel

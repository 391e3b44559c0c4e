// One row of the ranking table: badge, face, element, grade, nickname, chapter and team power, marked when it is the
// player's own, which also offers the first change of the nickname.
#pragma once

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/RankIcon.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/PublicInfos.h"

namespace Vexel {

class LobbySceneUIRoot;

class RankingDisplayerForTable final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/RankingPopups/RankingDisplayerForTable";
    static constexpr const char* BACKGROUND_FOR_ME = "Lobbys/UIs/RankingPopups/RankingDisplayerBackgroundForMe.png";
    static constexpr const char* BACKGROUND_FOR_OTHERS =
        "Lobbys/UIs/RankingPopups/RankingDisplayerBackgroundForOthers.png";

    RankingDisplayerForTable();
    void Clear(std::int64_t rank);
    void Initialize(LobbySceneUIRoot& root, const Shared::PublicRankingMemberInfo& rankingMemberInfo,
                    bool isMyRankInfo);
    bool IsMyRankInfo() const { return _isMyRankInfo; }

    RankIcon* _rankIcon = nullptr;
    Label* _chapterText = nullptr;
    Label* _chapterNumberText = nullptr;
    Label* _battlePowerCaptionText = nullptr;
    Label* _battlePowerText = nullptr;
    Image* _background = nullptr;
    Image* _characterImage = nullptr;
    Image* _elementIcon = nullptr;
    Label* _nicknameText = nullptr;
    Label* _myRankText = nullptr;
    VexelButton* _changeNicknameButton = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;

private:
    bool _isMyRankInfo = false;
};

}  // namespace Vexel

// A server-wide ranking of one kind, such as the dungeon's: a podium of the first places over a leaderboard that asks
// for the next twenty places as the player scrolls towards its end.
#pragma once

#include <memory>
#include <vector>

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/RankIcon.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/ScrollView.h"
#include "shared/types/ContentTypes.h"
#include "shared/user_data/PublicInfos.h"

namespace Vexel {

// One place of the podium.
class UserInfoDisplayerForPodium : public Widget {
public:
    UserInfoDisplayerForPodium();
    // Waiting for its page.
    void Clear(std::int64_t rank);
    // No one holds the place.
    void Empty(std::int64_t rank);
    void Initialize(const Shared::PublicUserInfo& userInfo);

    RankIcon* _rankIcon = nullptr;
    Image* _characterImage = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Label* _nicknameText = nullptr;
    Label* _valueText = nullptr;
    Label* _timeText = nullptr;

protected:
    void Show(const Shared::PublicUserInfo& userInfo, const std::string& faceImagePath);
};

// One row of the leaderboard, pooled.
class UserInfoDisplayerForLeaderboard final : public UserInfoDisplayerForPodium {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/UnifiedRankingPopups/UserInfoDisplayerForLeaderboard";
    static constexpr const char* BACKGROUND_FOR_ME = "Lobbys/UIs/RankingPopups/RankingDisplayerBackgroundForMe";
    static constexpr const char* BACKGROUND_FOR_OTHERS = "Lobbys/UIs/RankingPopups/RankingDisplayerBackgroundForOthers";

    UserInfoDisplayerForLeaderboard();
    void Clear(std::int64_t rank);
    void Initialize(const Shared::PublicUserInfo& userInfo, bool isMyRank);

    Image* _background = nullptr;
    Label* _myRankArrow = nullptr;
    Label* _myRankText = nullptr;
};

class UnifiedRankingPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/UnifiedRankingPopups/UnifiedRankingPopup";
    static constexpr int RETRIEVAL_COUNT = 20;
    static constexpr int PodiumSlots = 3;
    // How near the end of the leaderboard, in canvas units, the next page is asked for.
    static constexpr float LoadMoreDistance = 1000;

    UnifiedRankingPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const std::string& title,
                    Shared::UnifiedRankingType unifiedRankingType);
    void RequestGetUserInfosInUnifiedRankingRange(Shared::UnifiedRankingType unifiedRankingType);
    void CheckAndAndRankingDisplayers(Vec2 scrollViewVector, Shared::UnifiedRankingType unifiedRankingType);
    std::int64_t EndRank() const { return _endRank; }
    bool HasEnd() const { return _hasEnd; }

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    ScrollView* _leaderboard = nullptr;
    std::vector<UserInfoDisplayerForPodium*> _userInfoDisplayersForPodium;

private:
    using Rows = std::vector<Handle<UserInfoDisplayerForLeaderboard>>;
    void ApplyPage(const std::shared_ptr<Rows>& rows, std::vector<Shared::PublicUserInfo>& userInfos);
    static void PutBack(Rows& rows, std::size_t from);

    // Each page's request holds its own rows; the popup forgets them all when it opens again.
    std::vector<std::shared_ptr<Rows>> _userInfoDisplayersForLeaderboard;
    bool _hasEnd = false;
    std::int64_t _endRank = -1;
};

}  // namespace Vexel

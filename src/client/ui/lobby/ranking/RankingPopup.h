// The season ranking, or the champions league of the season: the three best on a podium, a table that starts around
// the player's own rank and reads further pages of 15 as it is scrolled near either end, the reward panel and the time
// left in the season. One page is read at a time, so that a short page at the end cannot cut rows of another.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "client/ui/lobby/ranking/RankingDisplayerForPodium.h"
#include "client/ui/lobby/ranking/RankingDisplayerForReward.h"
#include "client/ui/lobby/ranking/RankingDisplayerForTable.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class RankingPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/RankingPopups/RankingPopup";
    static constexpr std::int64_t RETRIEVAL_COUNT = 15;
    // One popup in two kinds, so that the champions league can stand open over the season's ranking. Kinds are told
    // apart by their address, so the league's has one of its own; both build the same popup.
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .SkipOpenAnimation = true, .BackKeyOrder = BackKeyOrder::Ranking};
    static constexpr LobbyPopupKind ChampionsLeagueKind{.TemplatePath = "Lobbys/UIs/RankingPopups/ChampionsLeague",
                                                        .SkipOpenAnimation = true,
                                                        .BackKeyOrder = BackKeyOrder::ChampionsLeague};

    RankingPopup();
    void Clear(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root, bool showMyRankInfo,
               bool displayChampionsLeague);
    void InitializeRanking(std::int64_t rankingSeasonId, std::int64_t rankingGroupId,
                           const Shared::PublicRankingMemberInfo& myRankInfo,
                           const std::vector<Shared::PublicRankingMemberInfo>& memberRankInfos,
                           const std::vector<Shared::PublicRankingMemberInfo>& topRankerInfos, DateTime seasonEndAt,
                           bool isChampionsLeague);
    void InitializeChampionsLeague(std::int64_t rankingSeasonId,
                                   const std::vector<Shared::PublicRankingMemberInfo>& memberRankInfos,
                                   const std::vector<Shared::PublicRankingMemberInfo>& topRankerInfos,
                                   DateTime seasonEndAt);
    void Update() override;
    void UpdateLeftTimeText();
    void ScrollToMyRankInfo();
    void CheckToDisplayAdditionalRankings(Vec2 scrollViewVector);
    void DisplayAdditionalUpperRankings();
    void DisplayAdditionalLowerRankings();

    const std::deque<RankingDisplayerForTable*>& Rows() const { return _rankingDisplayersForTable; }
    std::int64_t StartRank() const { return _startRank; }
    std::int64_t EndRank() const { return _endRank; }
    bool IsDisplayingFirst() const { return _isDisplayingFirst; }
    bool IsDisplayingLast() const { return _isDisplayingLast; }
    bool IsRequesting() const { return _isRequesting; }

    VexelButton* _closeButton = nullptr;
    Label* _titleText = nullptr;
    Image* _championsLeagueBackground = nullptr;
    Label* _championsLeagueEmptyText = nullptr;
    VexelButton* _showChampionsLeagueButton = nullptr;
    std::array<RankingDisplayerForPodium*, 3> _rankingDisplayersForPodium{};
    Engine::ScrollView* _rankingTable = nullptr;
    RankingDisplayerForReward* _rankingDisplayerForReward = nullptr;
    Label* _leftTimeCaptionText = nullptr;
    Label* _leftTimeText = nullptr;

private:
    using Page = std::vector<Handle<RankingDisplayerForTable>>;
    RankingDisplayerForTable& TakeRow(std::int64_t rank, bool atFront);
    void PutBack(RankingDisplayerForTable& row);
    void InitializeRankingPodium(const std::vector<Shared::PublicRankingMemberInfo>& topRankerInfos);
    void InitializeRankingTable(std::int64_t myRank,
                                const std::vector<Shared::PublicRankingMemberInfo>& memberRankInfos,
                                bool isChampionsLeague);
    void ShowChampionsLeagueTitle();
    void RequestPage(std::int64_t start, std::int64_t end, std::shared_ptr<Page> page, bool isLower);
    float RowInterval() const;

    LobbySceneUIRoot* _root = nullptr;
    std::deque<RankingDisplayerForTable*> _rankingDisplayersForTable;
    bool _isRankingInitialized = false;
    std::int64_t _startRank = 0;
    std::int64_t _endRank = 0;
    bool _isDisplayingFirst = false;
    bool _isDisplayingLast = false;
    bool _displayingChampionsLeague = false;
    bool _isRequesting = false;
    DateTime _seasonEndAt;
};

}  // namespace Vexel

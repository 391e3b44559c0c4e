// The champions league as a player meets it, one script step at a time, each checked against the account that the
// server keeps: looking on at chapter 61, seated as the next season begins, and paid for the season played, for the
// welcome and for each day once. The steps are tests/drive/scripts/champions-league.txt; the game's clock moves
// between its sections, so the run is the same on any day.
#include <gtest/gtest.h>

#include "client/ui/lobby/ranking/RankingPopup.h"
#include "drive/LobbyModes.h"
#include "engine/ui/UIProbe.h"
#include "server/game/ranking/Rankings.h"
#include "server/game/ranking/Rivals.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Vexel {
namespace {

class ChampionsLeagueDrive : public ScriptedLobby {
protected:
    ChampionsLeagueDrive() : ScriptedLobby("champions-league.txt") {}

    // Scrolls the open ranking up to its first place and down to its last, a page at a time as a player would, and
    // checks that every place is filled in once, in order.
    RankingPopup& PageToBothEnds(const char* name, std::size_t places) {
        auto* popup = dynamic_cast<RankingPopup*>(UIProbe::Find(name));
        EXPECT_NE(popup, nullptr) << name;
        if (!popup)
            throw std::logic_error("No ranking is open.");
        for (int frames = 0;
             !(popup->IsDisplayingFirst() && popup->IsDisplayingLast() && !popup->IsRequesting()) && frames < 300;
             ++frames) {
            if (!popup->IsRequesting()) {
                if (!popup->IsDisplayingFirst())
                    popup->_rankingTable->SetOffset(0);
                else
                    popup->_rankingTable->ScrollToEnd();
            }
            EXPECT_EQ(Continue("run 0.2\n"), 0) << Out.str();
        }
        EXPECT_TRUE(popup->IsDisplayingFirst() && popup->IsDisplayingLast());
        const auto& rows = popup->Rows();
        EXPECT_EQ(rows.size(), places);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->_rankIcon->_rankText->Text(), std::to_string(i + 1));
            EXPECT_NE(rows[i]->_nicknameText->Text(), "LOADING...");
        }
        return *popup;
    }

    // The rank of the player's own row, counted from 0.
    static std::int64_t OwnRank(const RankingPopup& popup) {
        const auto& rows = popup.Rows();
        EXPECT_EQ(std::ranges::count_if(rows, &RankingDisplayerForTable::IsMyRankInfo), 1);
        const auto own = std::ranges::find_if(rows, &RankingDisplayerForTable::IsMyRankInfo);
        return own == rows.end() ? -1 : std::stoll((*own)->_rankIcon->_rankText->Text()) - 1;
    }

    // The static data of the client that ran last: each client loads its own.
    static const Shared::RankingStaticDataRepository& Rankings() {
        return Shared::StaticDataRepository::Instance().Rankings();
    }

    static std::int64_t FreeGemsOf(const Shared::ItemWrapperStaticData* bundle) {
        return bundle ? bundle->FreeGems : 0;
    }
};

TEST_F(ChampionsLeagueDrive, APlayerLooksOnIsSeatedNextSeasonAndIsPaidOnceForEach) {
    using Server::ChampionsLeagueRivalCount;
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = Server::ChampionsLeagueChapter - 1; });
    ASSERT_EQ(Play("season"), 0) << Out.str();
    auto* season = dynamic_cast<RankingPopup*>(UIProbe::Find("RankingPopup"));
    ASSERT_NE(season, nullptr);
    EXPECT_FALSE(season->_showChampionsLeagueButton->IsActiveInHierarchy());  // chapter 59 cannot look on
    EXPECT_EQ(OwnRank(*season), 0);                                           // ahead of every rival outside the league
    const Shared::UserGameData entered = StoredPlayer();
    EXPECT_EQ(entered.RankingGroupId, 1);
    const std::int64_t seasonId = entered.LastSeasonId;
    ASSERT_NE(Rankings().FindRankingSeason(seasonId), nullptr);
    const DateTime seasonEnd = Rankings().GetRankingSeason(seasonId).EndAt;
    EndClient();

    // Chapter 61 reached within the season: the league can be watched, but its seats were taken as the season began.
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = Server::ChampionsLeagueChapter + 1; });
    ASSERT_EQ(Play("look on"), 0) << Out.str();
    const RankingPopup& watched = PageToBothEnds("ChampionsLeague", ChampionsLeagueRivalCount);
    EXPECT_EQ(std::ranges::count_if(watched.Rows(), &RankingDisplayerForTable::IsMyRankInfo), 0);
    EXPECT_FALSE(watched._championsLeagueEmptyText->IsActiveInHierarchy());
    EXPECT_EQ(StoredPlayer().FreeGem, entered.FreeGem);
    EXPECT_EQ(StoredPlayer().RankingGroupId, 1);
    EndClient();

    // The next season seats the player, who meets the last season's reward, the welcome and the daily reward.
    DriveClock::SetTime(Home, seasonEnd + TimeSpan::FromHours(10));
    ASSERT_EQ(Play("seated"), 0) << Out.str();
    const RankingPopup& seated = PageToBothEnds("RankingPopup", ChampionsLeagueRivalCount + 1);
    const std::int64_t rank = OwnRank(seated);
    const Shared::UserGameData paid = StoredPlayer();
    EXPECT_EQ(paid.RankingGroupId, 2);
    EXPECT_NE(paid.LastSeasonId, seasonId);
    EXPECT_EQ(paid.LastSeasonRank, 0);
    EXPECT_FALSE(paid.WasLastSeasonChampions);
    const std::int64_t daily = FreeGemsOf(Rankings().GetDailyRewardForRank(paid.LastSeasonId, true, rank).Rewards);
    const std::int64_t welcome =
        FreeGemsOf(Shared::StaticDataRepository::Instance().ItemWrappers().Find(Server::NewSeasonEnterRewardId));
    EXPECT_GT(daily, 0);
    EXPECT_GT(welcome, 0);
    EXPECT_EQ(
        paid.FreeGem,
        entered.FreeGem + FreeGemsOf(Rankings().GetSeasonRewardForRank(seasonId, false, 0).Rewards) + welcome + daily);
    EXPECT_EQ(paid.RankingDailyRewardReceivedAt.Date(), (seasonEnd + TimeSpan::FromHours(10)).Date());

    // Later that day: the league again, and nothing more to collect.
    ASSERT_EQ(Play("again"), 0) << Out.str();
    EXPECT_EQ(UIProbe::Find("RankingDailyRewardsPopup"), nullptr);
    EXPECT_EQ(UIProbe::Find("CommonPopup"), nullptr);
    EXPECT_EQ(StoredPlayer().FreeGem, paid.FreeGem);
    EndClient();

    // The next morning pays the day once more.
    DriveClock::SetTime(Home, DriveClock::TimeOf(Home).Date().AddDays(1).AddHours(8));
    ASSERT_EQ(Play("next day"), 0) << Out.str();
    EXPECT_EQ(StoredPlayer().FreeGem, paid.FreeGem + daily);
    EXPECT_EQ(StoredPlayer().RankingDailyRewardReceivedAt.Date(), DriveClock::TimeOf(Home).Date());
}

}  // namespace
}  // namespace Vexel

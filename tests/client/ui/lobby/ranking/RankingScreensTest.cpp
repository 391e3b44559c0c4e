#include <optional>

#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/ranking/RankingDisplayerForReward.h"
#include "client/ui/lobby/ranking/RankingDisplayerForTable.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "client/ui/lobby/ranking/RankingPopup.h"
#include "client/ui/lobby/ranking/RankingRewardsPopup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/RankingOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::PublicRankingMemberInfo;

TEST(RankingCountdown, ShowsDaysThenTheClockAndStopsAtZero) {
    const struct {
        TimeSpan Left;
        const char* Expected;
    } cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4),
         "1d 02:03:04"},
        {TimeSpan::FromSeconds(59), "00:00:59"},
        {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23:59:00"},
        {TimeSpan{}, "00:00:00"},
        {TimeSpan::FromSeconds(-5), "00:00:00"},
    };
    SampleData();
    for (const auto& c : cases)
        EXPECT_EQ(RankingLeftTimeText(c.Left), c.Expected);
}

class RankingScreens : public LobbyFixture {
protected:
    RankingScreens() { RegisterRankingFeature(Features, Resources); }

    static std::vector<PublicRankingMemberInfo> Rows(std::int64_t first, int count) {
        std::vector<PublicRankingMemberInfo> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back({.Rank = first + i,
                            .Id = 100 + first + i,
                            .Nickname = "Arlo#1",
                            .Chapter = 12,
                            .HeroType = Shared::HeroType::Alpha});
        return rows;
    }

    RankingPopup& Open(bool showMyRankInfo = true) {
        BasePopup::CloseRequester close;
        auto* popup = Lobby->AddPopupOfKind<RankingPopup>(RankingPopup::Kind, close);
        if (!popup)
            throw std::logic_error("A ranking popup is open already.");
        popup->Clear(close, true, *Lobby, showMyRankInfo, false);
        Tweens::Complete(*popup, true);
        return *popup;
    }

    // Signed in once the lobby stands, with the server's answers from the given transport.
    void SignIn(IHttpTransport& server) {
        Client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
        Client.CS().SetSessionInfo(31, "GV_a", "token");
    }

    static std::int64_t SeasonId() {
        return Shared::StaticDataRepository::Instance()
            .Rankings()
            .FindRankingSeasonAt(UIServices::Current().UtcNow())
            ->RankingSeasonId;
    }

    SystemClock Clock;
    GameClient Client;
};

TEST_F(RankingScreens, AShortFirstPageEndsTheTableAndAFullOneLeavesMoreBelow) {
    OpenLobby(Player(9));
    RankingPopup& popup = Open();
    EXPECT_EQ(popup.Rows().size(), 15u);  // placeholders while the server is asked
    std::vector<PublicRankingMemberInfo> rows = Rows(0, 4);
    popup.InitializeRanking(SeasonId(), 1, rows[2], rows, Rows(0, 3), UIServices::Current().UtcNow(), false);
    EXPECT_EQ(popup.Rows().size(), 4u);
    EXPECT_TRUE(popup.IsDisplayingFirst());
    EXPECT_TRUE(popup.IsDisplayingLast());
    EXPECT_TRUE(popup.Rows()[2]->IsMyRankInfo());
    EXPECT_FALSE(popup.Rows()[1]->IsMyRankInfo());
    popup.Close(true);
    StepSeconds(0.5f);

    RankingPopup& again = Open();
    rows = Rows(20, 15);
    again.InitializeRanking(SeasonId(), 1, rows[7], rows, Rows(0, 3), UIServices::Current().UtcNow(), false);
    EXPECT_EQ(again.StartRank(), 20);
    EXPECT_EQ(again.EndRank(), 34);
    EXPECT_FALSE(again.IsDisplayingFirst());
    EXPECT_FALSE(again.IsDisplayingLast());
}

// Each row of the table stands whole inside the table, its rank on the left and the team power's caption and figure
// on the right, whatever the hero's stars: with four stars under the face the row was wider than the table, which cut
// the rank's circle and the end of "Team power".
TEST_F(RankingScreens, EveryRowStandsWholeInsideTheTable) {
    OpenLobby(Player(9));
    for (const Shared::Grade grade : {Shared::Grade::C, Shared::Grade::S3, Shared::Grade::SS}) {
        RankingPopup& popup = Open();
        std::vector<PublicRankingMemberInfo> rows = Rows(0, 3);
        for (PublicRankingMemberInfo& row : rows) {
            row.HeroGrade = grade;
            row.BattlePower = 1234567;
        }
        popup.InitializeRanking(SeasonId(), 1, rows[1], rows, rows, UIServices::Current().UtcNow(), false);
        StepSeconds(1);
        UISystem::Current().UpdateLayout();
        const Rect table = popup._rankingTable->CanvasRect();
        for (const RankingDisplayerForTable* row : popup.Rows())
            for (const Widget* part : std::initializer_list<const Widget*>{
                     row->_rankIcon, row->_battlePowerCaptionText, row->_battlePowerText, row->_chapterNumberText}) {
                const Rect rect = part->CanvasRect();
                EXPECT_GE(rect.X, table.X) << part->Name() << " of a grade " << static_cast<int>(grade) << " row";
                EXPECT_LE(rect.XMax(), table.XMax())
                    << part->Name() << " of a grade " << static_cast<int>(grade) << " row";
            }
        popup.Close(true);
        StepSeconds(0.5f);
    }
}

// In the player's own row the nickname, "My rank" and the change-nickname button stand one under the other with a gap
// between each: the marker touched the button under it.
TEST_F(RankingScreens, TheOwnRowsMarkerStandsClearOfTheNicknameAndTheButton) {
    OpenLobby(Player(9));
    RankingPopup& popup = Open();
    std::vector<PublicRankingMemberInfo> rows = Rows(0, 3);
    popup.InitializeRanking(SeasonId(), 1, rows[1], rows, rows, UIServices::Current().UtcNow(), false);
    StepSeconds(1);
    UISystem::Current().UpdateLayout();
    const auto own = std::ranges::find_if(popup.Rows(), [](const auto* row) { return row->IsMyRankInfo(); });
    ASSERT_NE(own, popup.Rows().end());
    const RankingDisplayerForTable& row = **own;
    ASSERT_TRUE(row._myRankText->IsActiveInHierarchy());
    ASSERT_TRUE(row._changeNicknameButton->IsActiveInHierarchy());
    const Rect nickname = row._nicknameText->CanvasRect();
    const Rect marker = row._myRankText->CanvasRect();
    const Rect button = row._changeNicknameButton->CanvasRect();
    EXPECT_GE(nickname.YMin() - marker.YMax(), 4) << "nickname over the marker";
    EXPECT_GE(marker.YMin() - button.YMax(), 4) << "marker over the button";
    // The element on the face's corner stood on the nickname's first letter, which the own row lifts to its top.
    EXPECT_GE(LettersOf(*row._nicknameText).X - row._elementIcon->CanvasRect().XMax(), 2)
        << "element over the nickname";
    const Rect whole = row.CanvasRect();
    EXPECT_GE(button.YMin(), whole.YMin());
    EXPECT_LE(nickname.YMax(), whole.YMax());
    if (const char* folder = std::getenv("VEXEL_PICTURES")) {
        StepSeconds(0.5f);
        SavePicture(std::filesystem::path(folder) / "RankingOwnRow.png");
    }
}

TEST_F(RankingScreens, TheChampionsLeagueOpensFromChapterSixtyOn) {
    OpenLobby(Player(9));
    for (const auto& [chapter, shows] : {std::pair{59, false}, {60, true}}) {
        RankingPopup& popup = Open();
        std::vector<PublicRankingMemberInfo> rows = Rows(0, 3);
        rows[0].Chapter = chapter;
        popup.InitializeRanking(SeasonId(), 1, rows[0], rows, rows, UIServices::Current().UtcNow(), false);
        EXPECT_EQ(popup._showChampionsLeagueButton->IsActive(), shows) << chapter;
        popup.Close(true);
        StepSeconds(0.5f);
    }
}

// The way into the champions league is a button a player can read: its caption is not squeezed to a few pixels to
// fit beside the season's time.
TEST_F(RankingScreens, TheChampionsLeagueButtonsCaptionStaysReadable) {
    OpenLobby(Player(9));
    RankingPopup& popup = Open();
    std::vector<PublicRankingMemberInfo> rows = Rows(0, 3);
    rows[0].Chapter = 60;
    popup.InitializeRanking(SeasonId(), 1, rows[0], rows, rows, UIServices::Current().UtcNow(), false);
    StepSeconds(0.5f);
    Label& caption = *popup._showChampionsLeagueButton->ButtonText();
    EXPECT_FALSE(caption.Overflows());
    EXPECT_GE(caption.Arranged().Size.Y, 28) << caption.Text();
    // The caption and the time beside it still fit the panel's row.
    for (const std::string& overflow : UIProbe::FindOverflows())
        EXPECT_EQ(overflow.find("_leftTime"), std::string::npos) << overflow;
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "RankingWithTheChampionsLeagueButton.png");
}

TEST_F(RankingScreens, TheRewardsListMarksTheRangeThatHoldsTheRank) {
    OpenLobby(Player(9));
    const struct {
        std::int64_t MyRank;
        int MarkedRow;  // -1 for none
    } cases[] = {{0, 0}, {9, 2}, {1500, 4}, {-1, -1}};
    for (const auto& c : cases) {
        AddRankingRewardsPopup(*Lobby, {SeasonId(), 1, c.MyRank, UIServices::Current().UtcNow(), false, false});
        auto* popup = Lobby->OpenPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind);
        ASSERT_NE(popup, nullptr);
        const auto& rows = popup->Rows();
        ASSERT_EQ(rows.size(), 5u);  // 1, 2 to 3, 4 to 10, 11 to 100, and from 101 on
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            EXPECT_EQ(rows[static_cast<std::size_t>(i)]->IsMyRange(), i == c.MarkedRow) << c.MyRank << " " << i;
        EXPECT_FALSE(rows[0]->_endRankIcon->IsActive());  // a range of one place shows one badge
        EXPECT_TRUE(rows[4]->_endRankIcon->IsActive());
        EXPECT_EQ(rows[4]->_endRankIcon->_rankText->Text(), "∞");
        popup->Close(true);
        StepSeconds(0.5f);
    }
}

// The row that holds the player's rank ends with the rank, and its badges and cards stood out of line with the rows
// above and below it; they stand in the same place in every row.
TEST_F(RankingScreens, TheOwnRangesBadgesAndCardsStandInLineWithTheOtherRows) {
    OpenLobby(Player(9));
    AddRankingRewardsPopup(*Lobby, {SeasonId(), 1, 11, UIServices::Current().UtcNow(), false, false});
    auto* popup = Lobby->OpenPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind);
    ASSERT_NE(popup, nullptr);
    Step();
    const auto& rows = popup->Rows();
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_TRUE(rows[3]->IsMyRange());
    for (const RankingRewardsDisplayer* row : rows) {
        SCOPED_TRACE(row->_startRankIcon->_rankText->Text());
        EXPECT_FLOAT_EQ(row->_startRankIcon->CanvasRect().X, rows[0]->_startRankIcon->CanvasRect().X);
        EXPECT_FLOAT_EQ(row->_rewardsRect->CanvasRect().X, rows[0]->_rewardsRect->CanvasRect().X);
    }
}

// The colour a button's face shows: its face under the colour it is given.
Color FaceOf(const VexelButton& button) {
    return button.GetShape().value().Top * button.GetColor();
}

void ExpectColour(Color shown, Color expected, const char* what) {
    EXPECT_NEAR(shown.R, expected.R, 1e-3f) << what;
    EXPECT_NEAR(shown.G, expected.G, 1e-3f) << what;
    EXPECT_NEAR(shown.B, expected.B, 1e-3f) << what;
}

// The league's purple comes in behind the whole reward panel over two seconds and its season-rewards button loses its
// trophy; the season's view keeps the plain panel and the trophy, and a new clearing takes the purple away again.
// The season-rewards button shows the ranking's orange, or the league's purple beside the daily button's lighter one.
TEST_F(RankingScreens, TheRewardPanelTakesTheLeaguesBackgroundAndDropsTheSeasonIcon) {
    OpenLobby(Player(9));
    enum class View { Season, SeatInLeague, WatchedLeague };
    const struct {
        View Shown;
        float Alpha;
        bool ShowsIcon;
        Color Season;
        std::optional<Color> Daily;  // none where the daily button is hidden
    } cases[] = {
        {View::Season, 0, true, RankingColors::Normal, std::nullopt},
        {View::SeatInLeague, 1, false, RankingColors::ChampionsLeague, RankingColors::ChampionsLeagueLight},
        {View::WatchedLeague, 1, false, RankingColors::ChampionsLeague, RankingColors::ChampionsLeagueLight},
    };
    for (const auto& c : cases) {
        const bool watched = c.Shown == View::WatchedLeague;
        RankingPopup& popup = Open(!watched);
        RankingDisplayerForReward& panel = *popup._rankingDisplayerForReward;
        EXPECT_EQ(panel._championsLeagueRewardBackground->GetColor().A, 0);
        EXPECT_TRUE(panel._seasonRewardsIcon->IsActive());
        std::vector<PublicRankingMemberInfo> rows = Rows(0, 4);
        if (watched)
            popup.InitializeChampionsLeague(SeasonId(), rows, Rows(0, 3), UIServices::Current().UtcNow());
        else
            popup.InitializeRanking(SeasonId(), 1, rows[2], rows, Rows(0, 3), UIServices::Current().UtcNow(),
                                    c.Shown == View::SeatInLeague);
        StepSeconds(1);
        if (c.Alpha > 0) {  // halfway through the change
            EXPECT_GT(panel._championsLeagueRewardBackground->GetColor().A, 0.2f);
            EXPECT_LT(panel._championsLeagueRewardBackground->GetColor().A, 0.8f);
        }
        StepSeconds(1.1f);
        EXPECT_FLOAT_EQ(panel._championsLeagueRewardBackground->GetColor().A, c.Alpha) << static_cast<int>(c.Shown);
        EXPECT_EQ(panel._seasonRewardsIcon->IsActive(), c.ShowsIcon) << static_cast<int>(c.Shown);
        ExpectColour(FaceOf(*panel._seasonRewardsButton), c.Season, "season rewards");
        if (c.Daily)
            ExpectColour(FaceOf(*panel._dailyRewardsButton), *c.Daily, "daily rewards");
        EXPECT_EQ(panel._seasonRewardsIcon->GetSprite(),
                  ResourcePool::Instance().LoadResource<Sprite>(RankingDisplayerForReward::SEASON_REWARDS_ICON_PATH));
        panel.Clear(-1, !watched);
        EXPECT_EQ(panel._championsLeagueRewardBackground->GetColor().A, 0) << static_cast<int>(c.Shown);
        EXPECT_TRUE(panel._seasonRewardsIcon->IsActive());
        popup.Close(true);
        StepSeconds(0.5f);
    }
}

// Answers every request with one body.
struct OneBody final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { co_return HttpResponse{.Body = Body}; }
    std::string Body;
};

// A page refused by a fault on the server goes straight to the internal-error restart, which logs the one line.
TEST_F(RankingScreens, AFailedPageRestartsWithOneErrorLine) {
    OpenLobby(Player(9));
    OneBody server;
    server.Body = ToJsonText(Shared::ReadRankingResponse{.ResultCode = Shared::ReadRankingResultCode::SystemError});
    SignIn(server);
    RankingPopup& popup = Open();
    std::vector<PublicRankingMemberInfo> rows = Rows(0, 15);
    popup.InitializeRanking(SeasonId(), 1, rows[2], rows, Rows(0, 3), UIServices::Current().UtcNow(), false);
    popup.DisplayAdditionalLowerRankings();
    AnswerRequests(Client);
    EXPECT_EQ(TakeErrors(), Lines{"ReadRankingRequest"});
}

// One page at a time: a scroll to the bottom while a page is on its way asks for nothing more, so that the short page
// that ends the table trims only its own rows.
TEST_F(RankingScreens, AScrollWhileAPageIsOnItsWayAsksForNothingAndAShortPageTrimsOnlyItsOwnRows) {
    OpenLobby(Player(9));
    OneAnswer server;
    server.Operation = "ReadRanking";
    SignIn(server);
    RankingPopup& popup = Open();
    std::vector<PublicRankingMemberInfo> rows = Rows(0, 15);
    popup.InitializeRanking(SeasonId(), 1, rows[2], rows, Rows(0, 3), UIServices::Current().UtcNow(), false);
    Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(Player(9)), std::nullopt, std::nullopt, 100);
    server.Body = ToJsonText(Shared::ReadRankingResponse{
        .ResultCode = Shared::ReadRankingResultCode::Success, .RankingGroupId = 1, .MemberInfos = Rows(15, 4)});
    const Vec2 bottom{0, 0};
    popup.CheckToDisplayAdditionalRankings(bottom);
    ASSERT_TRUE(popup.IsRequesting());
    EXPECT_EQ(popup.Rows().size(), 30u);
    popup.CheckToDisplayAdditionalRankings(bottom);
    EXPECT_EQ(popup.Rows().size(), 30u);
    EXPECT_EQ(popup.EndRank(), 29);

    AnswerRequests(Client);
    EXPECT_EQ(server.Sent, 1);
    EXPECT_FALSE(popup.IsRequesting());
    EXPECT_EQ(popup.Rows().size(), 19u);
    EXPECT_EQ(popup.EndRank(), 18);
    EXPECT_TRUE(popup.IsDisplayingLast());
    for (const RankingDisplayerForTable* row : popup.Rows())
        EXPECT_NE(row->_nicknameText->Text(), "LOADING...") << "a blank row stayed";
    popup.CheckToDisplayAdditionalRankings(bottom);
    AnswerRequests(Client);
    EXPECT_EQ(server.Sent, 1);
    EXPECT_EQ(popup.Rows().size(), 19u);
}

// The table opens with the player's own row as the third from the top, and the rank badge of the reward panel
// brings it back there after a scroll.
TEST_F(RankingScreens, TheOwnRowStandsThirdFromTheTopAndTheRankBadgeBringsItBack) {
    OpenLobby(Player(9));
    for (const std::size_t own : {std::size_t{2}, std::size_t{5}, std::size_t{9}}) {
        SCOPED_TRACE(own);
        RankingPopup& popup = Open();
        std::vector<PublicRankingMemberInfo> rows = Rows(20, 15);
        popup.InitializeRanking(SeasonId(), 1, rows[own], rows, Rows(0, 3), UIServices::Current().UtcNow(), false);
        const float interval = popup.Rows()[0]->Size().Y + popup._rankingTable->Content().ChildLayout().Spacing;
        const float third = (static_cast<float>(own) - 2) * interval;
        EXPECT_FLOAT_EQ(popup._rankingTable->Offset(), third);
        // Whole, with its change-nickname button: the table was a little short of three rows and cut the button.
        UISystem::Current().UpdateLayout();
        const Rect table = popup._rankingTable->CanvasRect();
        const Rect row = popup.Rows()[own]->CanvasRect();
        EXPECT_GE(row.YMin(), table.YMin());
        EXPECT_LE(row.YMax(), table.YMax());
        popup._rankingTable->SetOffset(0);
        UIProbe::Tap(*popup._rankingDisplayerForReward->_rankButton);
        EXPECT_FLOAT_EQ(popup._rankingTable->Offset(), third);
        popup.Close(true);
        StepSeconds(0.5f);
    }
}

// Near the top of a table that starts below the first place, the ranks above come in as one page put in front, and
// the rows on screen stay where they were. A page that reaches the first place stops there and is the last one
// upwards: from rank 7 it brings ranks 0 to 6, from rank 15 ranks 0 to 14; from rank 16 it brings ranks 1 to 15 and
// one more page is still to come.
TEST_F(RankingScreens, APageAboveTheTableStopsAtTheFirstPlaceAndIsThenTheLastOneUpwards) {
    const struct {
        std::int64_t FirstRank;
        int Added;
        bool ReachesFirst;
    } cases[] = {{7, 7, true}, {15, 15, true}, {16, 15, false}};
    OpenLobby(Player(9));
    OneAnswer server;
    server.Operation = "ReadRanking";
    SignIn(server);
    Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(Player(9)), std::nullopt, std::nullopt, 100);
    const Vec2 top{0, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FirstRank);
        RankingPopup& popup = Open();
        std::vector<PublicRankingMemberInfo> rows = Rows(c.FirstRank, 15);
        popup.InitializeRanking(SeasonId(), 1, rows[2], rows, Rows(0, 3), UIServices::Current().UtcNow(), false);
        ASSERT_FALSE(popup.IsDisplayingFirst());
        const std::int64_t first = c.FirstRank - c.Added;
        server.Body = ToJsonText(Shared::ReadRankingResponse{.ResultCode = Shared::ReadRankingResultCode::Success,
                                                             .RankingGroupId = 1,
                                                             .MemberInfos = Rows(first, c.Added)});
        const float before = popup._rankingTable->Offset();
        popup.CheckToDisplayAdditionalRankings(top);
        EXPECT_EQ(popup.StartRank(), first);
        EXPECT_EQ(popup.IsDisplayingFirst(), c.ReachesFirst);
        ASSERT_EQ(popup.Rows().size(), static_cast<std::size_t>(15 + c.Added));
        for (std::size_t i = 0; i < popup.Rows().size(); ++i)
            EXPECT_EQ(popup.Rows()[i]->_rankIcon->_rankText->Text(), std::to_string(first + 1 + i)) << "row " << i;
        const float interval = popup.Rows()[0]->Size().Y + popup._rankingTable->Content().ChildLayout().Spacing;
        EXPECT_FLOAT_EQ(popup._rankingTable->Offset() - before, static_cast<float>(c.Added) * interval);

        const int sent = server.Sent;
        AnswerRequests(Client);
        EXPECT_EQ(server.Sent, sent + 1);
        EXPECT_EQ(popup.Rows()[0]->_nicknameText->Text(), "Arlo");
        EXPECT_FALSE(popup.Rows()[0]->IsMyRankInfo());
        popup.CheckToDisplayAdditionalRankings(top);
        AnswerRequests(Client);
        EXPECT_EQ(server.Sent, c.ReachesFirst ? sent + 1 : sent + 2);
        popup.Close(true);
        StepSeconds(0.5f);
    }
}

// The season's rules wait behind their button; the tap that opens them does not close them, the next touch does.
TEST_F(RankingScreens, TheRewardDescriptionOpensFromItsButtonAndAnyTouchClosesIt) {
    OpenLobby(Player(9));
    RankingPopup& popup = Open();
    std::vector<PublicRankingMemberInfo> rows = Rows(0, 4);
    popup.InitializeRanking(SeasonId(), 1, rows[2], rows, Rows(0, 3), UIServices::Current().UtcNow(), false);
    Step();
    RankingDisplayerForReward& panel = *popup._rankingDisplayerForReward;
    EXPECT_FALSE(panel._descriptionBubble->IsActive());
    UIProbe::Tap(*panel._descriptionButton);
    Step(2);
    ASSERT_TRUE(panel._descriptionBubble->IsActive());
    EXPECT_EQ(panel._descriptionText->Text(), Localize("RANKING_DESCRIPTION"));
    UIProbe::TapAt(panel._chapterNumberText->CanvasRect().Center());
    Step(2);
    EXPECT_FALSE(panel._descriptionBubble->IsActive());
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(RankingScreens, TheMainPagesRankingButtonShowsOnceAChapterIsCleared) {
    for (const auto& [cleared, shown] : {std::pair{0, false}, std::pair{1, true}}) {
        OpenLobby(Player(cleared));
        const auto* button = dynamic_cast<const Widget*>(Lobby->MainPage().FindDescendant("_rankingButton"));
        ASSERT_TRUE(button) << cleared;
        EXPECT_EQ(button->IsActive(), shown) << cleared;
        // The only side button: the chapter arrows stand where the columns would, so they show without it.
        EXPECT_EQ(Lobby->MainPage().FindDescendant("_nextChapterButton")->IsActive(), !shown) << cleared;
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel

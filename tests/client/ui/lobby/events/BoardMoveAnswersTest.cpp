// A card drawn on the board with its effects skipped, answered by the server: one request for a double press, the
// token on the answer's space, and the page and its host given back whatever the answer. And where the lap-reward
// strip opens.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/Format.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/dice_board_games/CompletionRewardButton.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePage.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePlayer.h"
#include "shared/protocols/EventOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

class BoardMoveAnswersTest : public LobbyAnswersFixture {
protected:
    BoardMoveAnswersTest() : LobbyAnswersFixture(DateTime(2026, 3, 4, 9, 0, 0)) {
        RegisterEventsFeature(Features, Resources);
    }

    // The page as its host leaves it, before a frame has run.
    DiceBoardGamePage& Initialized(const DiceBoardGameData& record) {
        UserGameData data = Player(12);
        data.Id = 31;
        data.DiceBoardGameDatas.GetOrAdd(record.GameName) = record;
        OpenLobbyAsTheScene(data);
        SignIn(data);
        auto& page = Lobby->AddChild<DiceBoardGamePage>("page");
        page.Initialize(record.GameName, "Board", record, [this](bool on) { Blocked = on; });
        return page;
    }

    DiceBoardGamePage& Board(const DiceBoardGameData& record) {
        DiceBoardGamePage& page = Initialized(record);
        page._effectToggle->SetIsOn(true, false);
        Step();
        return page;
    }

    bool Blocked = false;
};

TEST_F(BoardMoveAnswersTest, ADoublePressDrawsOnceAndTheTokenLandsOnTheAnswersSpace) {
    const DiceBoardGameData before{
        .GameName = "CindergraveA", .AvailableDices = 5, .PawnPosition = 0, .NumberOfCompletions = 3};
    DiceBoardGamePage& page = Board(before);
    DiceBoardGameData after = before;
    after.AvailableDices = 4;
    after.PawnPosition = 3;
    Server.Operation = "SelectCard";
    Server.Body = ToJsonText(SelectCardResponse{.ResultCode = SelectCardResultCode::Success,
                                                .SpreadCards = std::vector<std::vector<int>>{{1, 2, 3, 4, 5}},
                                                .SelectedCardIndexes = {2},
                                                .ResultDiceBoardGameData = after,
                                                .AcquiredItemWrapper = AcquiredItemWrapper{},
                                                .UpdatedAchievements = AchievementUpdates{}});
    page._rollButton->onClick().Invoke();
    page._rollButton->onClick().Invoke();
    EXPECT_TRUE(Blocked);
    EXPECT_FALSE(page._rollButton->IsEnabled());
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_FALSE(Blocked);
    EXPECT_TRUE(page._rollButton->IsEnabled());
    EXPECT_EQ(page._player->LocalPosition(), page.Spaces()[3]->LocalPosition());
    EXPECT_EQ(page._availableDiceText->Text(), "4");
}

// Out of cards on the server's side: the shortage is told, nothing moves, and the next press can go out again.
TEST_F(BoardMoveAnswersTest, ARefusedDrawTellsTheShortageAndGivesThePageBack) {
    const DiceBoardGameData before{
        .GameName = "CindergraveA", .AvailableDices = 5, .PawnPosition = 2, .NumberOfCompletions = 3};
    DiceBoardGamePage& page = Board(before);
    Server.Operation = "SelectCard";
    Server.Body = ToJsonText(SelectCardResponse{.ResultCode = SelectCardResultCode::ShortOfDice});
    page._rollButton->onClick().Invoke();
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_FALSE(Blocked);
    EXPECT_TRUE(page._rollButton->IsEnabled());
    EXPECT_EQ(page._player->LocalPosition(), page.Spaces()[2]->LocalPosition());
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), Localize("UI_BOARD_GAME_EVENT_SHORT_OF_CARD"));
}

// The lap-reward strip opens scrolled past the paid rewards: its content stands left by both margins of its row and
// the width and spacing of every reward before the first unpaid one, and one unit right of its start once every
// listed reward is paid. The Cindergrave boards pay laps 1, 3, 5, 10, 180 and 200.
TEST_F(BoardMoveAnswersTest, TheLapRewardStripOpensAtTheFirstUnpaidReward) {
    const struct {
        int Laps, Paid;
        std::vector<int> PaidListed;
        float ExpectedX;  // when every listed reward is paid
    } cases[] = {{0, 0, {}, 0}, {12, 5, {1, 3, 5}, 0}, {12, 10, {1, 3, 5, 10}, 0}, {200, 200, {}, 1}};
    Initialized({.GameName = "CindergraveA"}).Destroy();
    for (const auto& c : cases) {
        const DiceBoardGameData record{
            .GameName = "CindergraveA", .NumberOfCompletions = c.Laps, .LastRewardedCompletionCount = c.Paid};
        auto& page = Lobby->AddChild<DiceBoardGamePage>("page");
        page.Initialize(record.GameName, "Board", record, [](bool) {});
        const Widget& content = page._completionRewardsScrollRect->Content();
        const Layout& row = content.ChildLayout();
        float expected = c.ExpectedX;
        if (c.Paid < 200) {
            float offset = row.Padding.Left + row.Padding.Right;
            for (const int lap : c.PaidListed) {
                const auto* button = dynamic_cast<const CompletionRewardButton*>(
                    content.FindChild(Format("CompletionRewardButton{0}", lap)));
                ASSERT_NE(button, nullptr) << lap;
                offset += button->Width() + row.Spacing;
            }
            expected = -offset;
        }
        EXPECT_FLOAT_EQ(content.AnchoredPosition().X, expected) << c.Paid << " laps paid";
        if (const char* folder = std::getenv("VEXEL_PICTURES"))
            SavePicture(std::filesystem::path(folder) / Format("LapRewardStrip{0}Paid.png", c.Paid));
        page.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Vexel

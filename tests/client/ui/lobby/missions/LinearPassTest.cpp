/*
 * Checks the linear pass popup through a real lobby: which rows it builds, what their buttons
 * allow, how its season countdown runs and where its list comes to rest. Tests call Open with the
 * last reward taken, the highest chapter cleared and the gems held, then read the popup's widgets
 * directly. The fixture swaps in a clock that moves only when a test sets it, so a test that
 * changes the time or the scroll state must step the lobby before it reads the result.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/missions/AdventurePopup.h"
#include "client/ui/lobby/missions/LinearPassPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {
namespace {

using Shared::LinearPassId;

TEST(LinearPassRows, ShrinkWithTheirDistanceFromTheFocusLine) {
    // The scale runs linearly from 1.0 at distance 0 to 0.8 at 700, so 350 lies halfway at 0.9.
    // The sign of the distance is ignored, and beyond 700 the scale holds at 0.8 instead of
    // shrinking on, as the case of 2000 shows.
    const struct { float Distance, Scale; } cases[] = {{0, 1.0f}, {350, 0.9f}, {-350, 0.9f}, {700, 0.8f}, {2000, 0.8f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LinearPassDisplayerScale(c.Distance, 700, 1.0f, 0.8f), c.Scale) << c.Distance;
}

// Ostrel's sample track: twelve steps over chapters 1 to 6, free at 1, 4, 7, 10 and 12, for 100 and 200 gems at 9
// and 11, and the rest sold in the store.
class LinearPassScreens : public LobbyFixture {
protected:
    LinearPassScreens() {
        Services.Clock = &Clock;
        RegisterMissionsFeature(Features, Resources);
    }

    // An order of 0 stands for a player who has taken nothing. It writes no entry for the pass, so
    // the popup also has to cope with a missing one.
    LinearPassPopup& Open(int lastAcquiredOrder, int clearedChapter, std::int64_t gems = 0) {
        Shared::UserGameData data = Player(clearedChapter);
        data.FreeGem = gems;
        if (lastAcquiredOrder > 0)
            data.LinearPassLastAcquiredRewardOrders.Set(LinearPassId::Ostrel, lastAcquiredOrder);
        OpenLobby(data);
        LinearPassPopup* popup = AddLinearPassPopup(*Lobby, LinearPassId::Ostrel);
        EXPECT_TRUE(popup);
        Step();
        return *popup;
    }

    static std::vector<int> Orders(const LinearPassPopup& popup) {
        std::vector<int> orders;
        for (const LinearPassRewardDisplayer* row : popup.Displayers())
            orders.push_back(row->Order());
        return orders;
    }

    // Works because the rows start at reward 1 and leave no gaps, so reward 10 is at index 9. An
    // order without a row makes at() throw instead of reading past the end.
    static const LinearPassRewardDisplayer& Row(const LinearPassPopup& popup, int order) {
        return *popup.Displayers().at(static_cast<std::size_t>(order - 1));
    }

    // Falls inside the season that the countdown test works out, so changing this start changes
    // the 21 days and 14 hours expected there.
    ManualClock Clock{DateTime(2026, 3, 4, 9, 0, 0)};
};

TEST_F(LinearPassScreens, ShowsWhatWasTakenAndTheNextTenFocusedOnTheNextReward) {
    LinearPassPopup& popup = Open(0, 6);
    EXPECT_EQ(Orders(popup), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(popup.FocusTarget(), &Row(popup, 1));
    Lobby->MutablePlayerData().LinearPassLastAcquiredRewardOrders.Set(LinearPassId::Ostrel, 1);
    // Initializes the same popup a second time, so this also covers rebuilding the list in place.
    // With one reward taken the window is that one plus the next ten, hence 11 rows.
    popup.Initialize(LinearPassId::Ostrel, Lobby->MutablePlayerData().LinearPassLastAcquiredRewardOrders, 6);
    EXPECT_EQ(Orders(popup), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(popup.FocusTarget(), &Row(popup, 2));
    // One line before each run of steps that share a chapter.
    std::vector<std::string> lines;
    // The lines share the content with the reward rows, so the cast picks them out. Inactive ones
    // are skipped because they are not on show.
    for (const auto& node : popup._scrollRect->Content().Children())
        if (const auto* line = dynamic_cast<const RequiredChapterLine*>(node.get()); line && line->IsActive())
            lines.push_back(line->_text->Text());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  Localize("UI_LINEARPASS_REQUIRED_CHAPTER", 1), Localize("UI_LINEARPASS_REQUIRED_CHAPTER", 2),
                  Localize("UI_LINEARPASS_REQUIRED_CHAPTER", 3), Localize("UI_LINEARPASS_REQUIRED_CHAPTER", 4),
                  Localize("UI_LINEARPASS_REQUIRED_CHAPTER", 5), Localize("UI_LINEARPASS_REQUIRED_CHAPTER", 6)}));
}

TEST_F(LinearPassScreens, TheOpenPartEndsBelowTheLastRewardThatCanBeTaken) {
    // Nothing can be taken before chapter 1: the marker is its bare 50.
    EXPECT_FLOAT_EQ(Open(0, 0).UnlockedHeight(), 50);
    // Three taken and chapter 2 cleared: reward 4 needs chapter 2, so the open part runs to just below it.
    LinearPassPopup& popup = Open(3, 2);
    const Widget& content = popup._scrollRect->Content();
    const float spacing = content.ChildLayout().Spacing;
    // Line, rows 1 and 2, line, rows 3 and 4, each followed by the spacing.
    const float belowFourth = content.ChildLayout().Padding.Top + 2 * RequiredChapterLine::Height +
                              4 * LinearPassRewardDisplayer::Height + 6 * spacing;
    EXPECT_FLOAT_EQ(popup.UnlockedHeight(), belowFourth + 50);
}

// The first card of every row stands at the same place in its row, one card or two.
TEST_F(LinearPassScreens, EveryRowsCardsStartAtItsLeft) {
    LinearPassPopup& popup = Open(0, 6);
    // The card positions are compared below, so the layout has to be up to date first.
    Lobby->RebuildLayout();
    const auto cards = [](const LinearPassRewardDisplayer& row) {
        std::vector<const RewardItemCard*> found;
        for (const auto& child : row._rewardBackground->Children())
            if (const auto* card = dynamic_cast<const RewardItemCard*>(child.get()); card && card->IsActive())
                found.push_back(card);
        return found;
    };
    const auto firstCardLeft = [&](const LinearPassRewardDisplayer& row) {
        const RewardItemCard& card = *cards(row).front();
        // Takes the card's left edge out to world space and back into the row's own space. Rows
        // are scaled by their distance from the focus line, so world positions would differ
        // between rows even when their cards line up.
        return row.InverseTransformPoint(card.TransformPoint(card.LocalRect().Min())).X;
    };
    // These two sizes make sure the comparison really sets a row of one card against a row of two.
    ASSERT_EQ(cards(Row(popup, 1)).size(), 1u);
    ASSERT_EQ(cards(Row(popup, 2)).size(), 2u);
    for (const int order : {2, 3, 4})
        EXPECT_NEAR(firstCardLeft(Row(popup, order)), firstCardLeft(Row(popup, 1)), 0.5f) << order;
}

TEST_F(LinearPassScreens, WithEveryRewardTakenTheListRestsOnItsLastRowAndIsOpenThroughout) {
    LinearPassPopup& popup = Open(12, 6);
    // No reward follows the twelfth, so there is nothing to focus on.
    EXPECT_EQ(popup.FocusTarget(), nullptr);
    EXPECT_EQ(Orders(popup).back(), 12);
    EXPECT_FLOAT_EQ(popup.UnlockedHeight(), popup._scrollRect->Content().Size().Y + 50);
    for (const LinearPassRewardDisplayer* row : popup.Displayers())
        EXPECT_FALSE(row->_button->Interactable()) << row->Order();
}

TEST_F(LinearPassScreens, RowsShowTheirPriceAndOpenOnlyTheNextRewardWithinReach) {
    // Nine taken; chapter 6 cleared; 150 gems: reward 10 costs 100, 11 is free and 12 costs 200.
    LinearPassPopup& popup = Open(9, 6, 150);
    // Reward 8 is sold in the store, so once taken it reads as purchased, while its neighbours 7
    // and 9 read as claimed.
    const LinearPassRewardDisplayer& bought = Row(popup, 8);
    EXPECT_EQ(bought._buttonText->Text(), Localize("UI_LINEARPASS_PURCHASED"));
    EXPECT_FALSE(bought._button->Interactable());
    EXPECT_EQ(Row(popup, 7)._buttonText->Text(), Localize("UI_LINEARPASS_CLAIMED"));
    EXPECT_EQ(Row(popup, 9)._buttonText->Text(), Localize("UI_LINEARPASS_CLAIMED"));
    const LinearPassRewardDisplayer& next = Row(popup, 10);
    EXPECT_TRUE(next._button->Interactable());
    EXPECT_TRUE(next._gemIcon->IsActive());
    EXPECT_EQ(next._buttonText->Text(), "100");
    EXPECT_EQ(next._buttonText->GetColor(), Color::White);
    // Its chapter is cleared and it costs nothing, yet it stays shut because reward 10 has to be
    // taken first.
    const LinearPassRewardDisplayer& later = Row(popup, 11);
    EXPECT_FALSE(later._button->Interactable());
    EXPECT_FALSE(later._gemIcon->IsActive());
    EXPECT_EQ(later._buttonText->Text(), Localize("UI_LINEARPASS_FREE"));
    const LinearPassRewardDisplayer& dear = Row(popup, 12);
    // The price turns red because 200 is more than the 150 gems held, even though this reward is
    // not next in line.
    EXPECT_EQ(dear._buttonText->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(dear._superDealIcon->IsActive());
}

TEST_F(LinearPassScreens, AFreeRewardIsTakenWithNoGemsAndALockedOneWaitsForItsChapter) {
    LinearPassPopup& free = Open(0, 1);
    EXPECT_TRUE(Row(free, 1)._button->Interactable());
    EXPECT_FALSE(Row(free, 1)._lockIcon->IsActive());
    EXPECT_TRUE(Row(free, 3)._lockIcon->IsActive());
    // Reward 4 is next after three taken, but it needs chapter 2 and only chapter 1 is cleared, so
    // being next is not enough.
    LinearPassPopup& locked = Open(3, 1);
    EXPECT_FALSE(Row(locked, 4)._button->Interactable());
    EXPECT_TRUE(Row(locked, 4)._lockIcon->IsActive());
}

TEST_F(LinearPassScreens, TheTimeLeftCountsDownItsFourWeekSeasonAndStopsAtZeroAfterTheEnd) {
    // The sample pass runs in seasons of 28 days from 2026-01-01; this one from 02-26 to 03-25 23:59:59.
    LinearPassPopup& popup = Open(0, 1);
    // From 4 March 09:00 to 25 March 23:59:59 is 21 days, 14 hours and 59:59, and the unfinished
    // hour is dropped.
    EXPECT_EQ(popup._remainingTimeText->Text(), Localize("UI_TIMESPAN_FORMAT_DAYS_HOURS", 21, 14));
    // The first second of the next season: 27 days and 23:59:59 remain, shown as 27 days and 23
    // hours.
    Clock.Set(DateTime(2026, 3, 26, 0, 0, 0));
    Step();
    EXPECT_EQ(popup._remainingTimeText->Text(), Localize("UI_TIMESPAN_FORMAT_DAYS_HOURS", 27, 23));
    Clock.Set(DateTime(2036, 1, 1, 0, 0, 0));  // the sample pass ends with 2035
    Step();
    EXPECT_EQ(popup._remainingTimeText->Text(), Localize("UI_TIMESPAN_FORMAT_HOURS_MINUTES", 0, 0));
}

TEST_F(LinearPassScreens, AFlingEndsBackOnTheNextRewardAndAStillDragStaysPut) {
    LinearPassPopup& popup = Open(2, 6);
    const float focused = popup._scrollRect->Offset();
    // Moves the list without giving it any speed, so one frame later it must still be 300 away
    // from the focus.
    popup._scrollRect->SetOffset(focused + 300);
    Step();
    EXPECT_FLOAT_EQ(popup._scrollRect->Offset(), focused + 300);
    popup._scrollRect->Velocity = {0, 900};
    // Ninety frames give the fling time to die down and the list time to settle back on reward 3.
    for (int frame = 0; frame < 90; ++frame)
        Step();
    EXPECT_NEAR(popup._scrollRect->Offset(), focused, 0.5f);
}

// The back key closes the adventures, which stand in its list, and leaves the linear pass, which does not.
// The sparkles bob up to 50 above where they rest and stay clear of the title in English and in Korean (the Korean
// title ran under the first one).
TEST_F(LinearPassScreens, TheTitleStaysClearOfTheBobbingSparkles) {
    Shared::Localizer& texts = Shared::Localizer::Instance();
    const Shared::LanguageType before = texts.CurrentLanguage();
    for (const Shared::LanguageType language : {Shared::LanguageType::English, Shared::LanguageType::Korean}) {
        // Set before the popup is opened, so that its title is built in the language under test.
        texts.SetLanguage(language);
        LinearPassPopup& popup = Open(0, 6);
        const Rect title = LettersOf(*popup._titleText);
        // Without any sparkles the loop below would pass without checking anything.
        ASSERT_FALSE(popup._decos.empty());
        for (Label* deco : popup._decos) {
            const Rect rest = LettersOf(*deco);
            // Samples the bob at rest, halfway and at its top.
            for (const float up : {0.0f, 25.0f, 50.0f})
                EXPECT_FALSE(rest.Moved({0, up}).Overlaps(title)) << popup._titleText->Text() << " " << up;
        }
        DestroyLobby();
    }
    // The localizer is shared by the whole process, so later tests would otherwise run in Korean.
    texts.SetLanguage(before);
}

TEST_F(LinearPassScreens, TheBackKeyLeavesTheLinearPassOpen) {
    Open(0, 1);
    // With only the linear pass open, the back key finds nothing to close and reports false.
    EXPECT_FALSE(Lobby->CheckAndCloseAnyPopup());
    ASSERT_TRUE(AddAdventurePopup(*Lobby));
    EXPECT_TRUE(Lobby->CheckAndCloseAnyPopup());
    // Leaves time for the adventures to finish closing before the lobby is asked for them.
    StepSeconds(1);
    EXPECT_EQ(Lobby->OpenPopupOfKind<AdventurePopup>(AdventurePopup::Kind), nullptr);
    EXPECT_NE(Lobby->OpenPopupOfKind<LinearPassPopup>(LinearPassPopup::Kind), nullptr);
}

}  // namespace
}  // namespace Vexel

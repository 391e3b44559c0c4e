#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle/FirstClearSpecialRewardIcon.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/render/Viewport.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {
namespace {

// The sample chapters' first-clear rewards: 4 three normal supply boxes, 5 Yoyo, 6 a rare box, 7 none, 8 Dice,
// 9 none, 10 three rare boxes.
class BattlePageTest : public LobbyFixture {
protected:
    BattlePageTest() { RegisterBattleEntry(Features, Resources); }

    BattlePage& OpenBattlePage(int clearedHighestChapter, int chapter) {
        Shared::UserGameData data;
        data.AccountLevel = 10;
        data.ClearedHighestChapter = clearedHighestChapter;
        OpenLobby(data);
        Lobby->SetSelectedChapterNumer(chapter);
        Lobby->ChangeToBattlePage();
        Step();
        return static_cast<BattlePage&>(*Lobby->PageOf(LobbyPageType::BattlePage));
    }

    static const char* UpperAirshipClip(const BattlePage& page) {
        const auto* clip = page._airshipUp->GetRig().CurrentAnimation(0);
        return clip ? clip->Name.c_str() : "";
    }
};

TEST_F(BattlePageTest, TheAirshipsFlyInAndOnlyThenTheTextsAndTheRewardPopIn) {
    BattlePage& page = OpenBattlePage(3, 4);
    EXPECT_EQ(page._battlePageStageScroll->GetCurrentSelectedChapterNumber(), 4);
    // The upper airship comes down to its place, 600 above the middle, from 400 higher.
    const float place = 600;
    StepSeconds(0.3f);
    EXPECT_NEAR(page._chapterNumberText->LocalScale().X, 0, 1e-3f);
    EXPECT_NEAR(page._firstClearSpecialRewardRectTransform->LocalScale().X, 0, 1e-3f);
    EXPECT_GT(page._airshipUp->AnchoredPosition().Y, place + 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(page._airshipUp->AnchoredPosition().Y, place, 1);
    EXPECT_NEAR(page._chapterNumberText->LocalScale().X, 1, 1e-3f);
    EXPECT_NEAR(page._airshipUp->LocalScale().X, 1, 1e-3f);
    // Chapter 4 is the next to clear and has its own reward: the panel shows it and the marker stays away.
    ASSERT_NE(page.NearestSpecialRewardChapter(), nullptr);
    EXPECT_EQ(page.NearestSpecialRewardChapter()->ChapterNumber, 4);
    EXPECT_TRUE(page._firstClearSpecialRewardRectTransform->IsActive());
    EXPECT_NEAR(page._firstClearSpecialRewardRectTransform->LocalScale().X, 1, 1e-3f);
    EXPECT_FALSE(page._firstClearSpecialRewardIcon->IsActive());
}

TEST_F(BattlePageTest, TheMarkerPointsAlongTheStripAndItsTapGoesToTheRewardChapter) {
    // With eight cleared, chapter 10 is the nearest to chapter 1 with a reward left.
    BattlePage& page = OpenBattlePage(8, 1);
    StepSeconds(1);
    ASSERT_NE(page.NearestSpecialRewardChapter(), nullptr);
    EXPECT_EQ(page.NearestSpecialRewardChapter()->ChapterNumber, 10);
    FirstClearSpecialRewardIcon& marker = *page._firstClearSpecialRewardIcon;
    EXPECT_TRUE(marker.IsActive());
    EXPECT_TRUE(marker._rewardItem->IsActive());
    EXPECT_TRUE(marker._rightAroow->IsActive());
    EXPECT_FALSE(marker._leftAroow->IsActive());
    EXPECT_FALSE(page._firstClearSpecialRewardRectTransform->IsActive());
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "BattlePageMarker.png");

    UIProbe::Tap(*marker._iconButton);
    StepSeconds(2);
    EXPECT_EQ(page._battlePageStageScroll->GetCurrentSelectedChapterNumber(), 10);
    EXPECT_TRUE(page._firstClearSpecialRewardRectTransform->IsActive());
    EXPECT_FALSE(marker.IsActive());
    // On the reward chapter itself a tap on the marker, were it there, would change nothing.
    page.SetSelectedChapterAndTransition(10);
    StepSeconds(0.5f);
    EXPECT_EQ(page._battlePageStageScroll->GetCurrentSelectedChapterNumber(), 10);
}

// Chapter 5, next to 4, has a reward of its own: a move of one icon swaps the panel's card for it.
TEST_F(BattlePageTest, AMoveOfOneIconBringsThatChaptersReward) {
    BattlePage& page = OpenBattlePage(3, 4);
    StepSeconds(1);
    page.SetSelectedChapterAndTransition(5);
    StepSeconds(1);
    EXPECT_EQ(page._battlePageStageScroll->GetCurrentSelectedChapterNumber(), 5);
    ASSERT_NE(page.NearestSpecialRewardChapter(), nullptr);
    EXPECT_EQ(page.NearestSpecialRewardChapter()->ChapterNumber, 5);
    EXPECT_TRUE(page._firstClearSpecialRewardRectTransform->IsActive());
}

TEST_F(BattlePageTest, WithNoRewardLeftNeitherTheMarkerNorThePanelShows) {
    BattlePage& page = OpenBattlePage(12, 12);
    StepSeconds(1);
    page.SetSelectedChapterAndTransition(3);
    StepSeconds(1);
    EXPECT_EQ(page.NearestSpecialRewardChapter(), nullptr);
    EXPECT_FALSE(page._firstClearSpecialRewardIcon->IsActive());
    EXPECT_FALSE(page._firstClearSpecialRewardRectTransform->IsActive());
}

TEST_F(BattlePageTest, TheAirshipsStartTheirSwingOncePerDirectionAndSettleAtTheEnd) {
    BattlePage& page = OpenBattlePage(3, 4);
    StepSeconds(1);
    page.OnBeginDrag();
    page.OnDrag(-5);
    EXPECT_STREQ(UpperAirshipClip(page), "ui_u_start_l");
    StepSeconds(0.1f);
    page.OnDrag(-3);
    page.OnDrag(0);
    EXPECT_EQ(page.ScrollAnimationState(), BattlePage::BattlePageScrollAnimationState::LEFT);
    EXPECT_GT(page._airshipUp->GetRig().GetCurrent(0)->TrackTime, 0.05f);
    page.OnDrag(4);
    EXPECT_STREQ(UpperAirshipClip(page), "ui_u_start_r");
    page.OnEndDrag();
    EXPECT_STREQ(UpperAirshipClip(page), "ui_u_end_r");
    EXPECT_EQ(page.ScrollAnimationState(), BattlePage::BattlePageScrollAnimationState::STOP);
    StepSeconds(1);
    EXPECT_STREQ(UpperAirshipClip(page), "ui_u_idle");
}

// A tap steps one chapter when it lands in the left or right quarter of the screen and in the middle half of its
// height, and plays the swing of a swipe the other way: the airships start at once and settle 0.2 s later. At the
// first chapter a tap to the left leaves the strip where it is but still swings them.
TEST_F(BattlePageTest, ATapInAnOuterQuarterStepsOneChapterAndSwingsTheAirships) {
    using State = BattlePage::BattlePageScrollAnimationState;
    BattlePage& page = OpenBattlePage(6, 4);
    StepSeconds(1);
    BattlePageStageScroll& strip = *page._battlePageStageScroll;
    const struct {
        int From;
        Vec2 Share;  // of the screen's width and height
        int To;
        State Swing;
    } cases[] = {
        {4, {0.1f, 0.5f}, 3, State::RIGHT}, {4, {0.9f, 0.5f}, 5, State::LEFT}, {4, {0.5f, 0.5f}, 4, State::STOP},
        {4, {0.1f, 0.1f}, 4, State::STOP},  {4, {0.1f, 0.9f}, 4, State::STOP}, {1, {0.1f, 0.5f}, 1, State::RIGHT},
        {4, {0.2f, 0.3f}, 3, State::RIGHT}, {4, {0.8f, 0.7f}, 5, State::LEFT},
    };
    for (const auto& c : cases) {
        strip.SetSelectedChapterNumber(c.From);
        StepSeconds(0.5f);
        const Vec2 at{(c.Share.X - 0.5f) * CanvasWidth, (c.Share.Y - 0.5f) * CanvasHeight};
        strip.OnPointerUp({.Position = at, .PressPosition = at});
        Step();
        EXPECT_EQ(page.ScrollAnimationState(), c.Swing) << c.Share.X << " " << c.Share.Y;
        StepSeconds(0.3f);
        EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), c.To) << c.Share.X << " " << c.Share.Y;
        EXPECT_EQ(page.ScrollAnimationState(), State::STOP) << c.Share.X << " " << c.Share.Y;
    }
    // A real tap on the icon beside the middle one reaches the strip, and the end of a drag is no tap.
    strip.SetSelectedChapterNumber(4);
    StepSeconds(0.5f);
    UIProbe::Tap("ChapterIcon5");
    StepSeconds(0.5f);
    EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), 5);
    const Vec2 left{-0.4f * CanvasWidth, 0};
    strip.OnPointerUp({.Position = left, .PressPosition = left, .IsDragging = true});
    StepSeconds(0.5f);
    EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), 5);
}

// The reward multiplier is clamped when it is read as well as when it is set: a player whose guild allowed four and who
// has left it since enters with three and pays for three.
TEST_F(BattlePageTest, TheRewardMultiplierFallsWithTheGuildsMaximum) {
    OneAnswer server;
    SystemClock clock;
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    // Reputation level 9 raises the maximum from three to four.
    client.CS().SetGuildInfo(Shared::PublicGuildInfo{.ReputationPoint = 18000});
    ASSERT_EQ(MaxMainChapterRewardMultiplier(), 4);
    OpenBattlePage(6, 4);
    auto& button = dynamic_cast<MainChapterStartButton&>(UIProbe::Get("BattleStartButton"));
    const int cost =
        Shared::StaticDataRepository::Instance().Chapters().FindChapter(button.SelectedChapter())->RequiredStamina;
    button.SetMainChapterRewardMultiplier(4);
    EXPECT_EQ(button.MainChapterRewardMultiplier(), 4);
    EXPECT_EQ(button.RequiredStamina(), 4 * cost);
    client.CS().SetGuildInfo(std::nullopt);
    EXPECT_EQ(button.MainChapterRewardMultiplier(), 3);
    EXPECT_EQ(button.RequiredStamina(), 3 * cost);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Cleared, next and locked chapters read their own records; before anything is cleared the strip starts at chapter 0.
TEST_F(BattlePageTest, EachChapterReadsItsRecordAndANewPlayerStartsAtChapterZero) {
    const struct {
        int Cleared, Chapter;
        const char* Number;
        const char* Record;
        int FirstIcon;
    } cases[] = {
        {3, 2, "Chapter 2", "Cleared!", 1},
        {3, 4, "Chapter 4", "Best 2:05", 1},
        {3, 6, "Chapter 6", "Locked", 1},
        {-1, 0, "Chapter 0", "Best 2:05", 0},
    };
    for (const auto& c : cases) {
        Shared::UserGameData data;
        data.AccountLevel = 10;
        data.ClearedHighestChapter = c.Cleared;
        data.HighestStageTimeInSeconds = 125;
        OpenLobby(data);
        Lobby->SetSelectedChapterNumer(c.Chapter);
        Lobby->ChangeToBattlePage();
        StepSeconds(1);
        auto& page = static_cast<BattlePage&>(*Lobby->PageOf(LobbyPageType::BattlePage));
        EXPECT_EQ(page._battlePageStageScroll->FirstChapterNumber(), c.FirstIcon);
        EXPECT_EQ(page._battlePageStageScroll->GetCurrentSelectedChapterNumber(), c.Chapter);
        EXPECT_EQ(UIProbe::TextOf(*page._chapterNumberText), c.Number);
        EXPECT_EQ(UIProbe::TextOf(*page._stageRecordText), c.Record) << c.Cleared << " " << c.Chapter;
        DestroyLobby();
    }
}

// However the strip comes to another chapter, here by two taps on the screen's right quarter, the title names the
// chapter in the middle, which is the one that "Select" takes.
TEST_F(BattlePageTest, TheTitleFollowsTheChapterInTheMiddle) {
    BattlePage& page = OpenBattlePage(6, 4);
    StepSeconds(1);
    EXPECT_EQ(UIProbe::TextOf(*page._chapterNumberText), "Chapter 4");
    const Vec2 right{0.4f * CanvasWidth, page._battlePageStageScroll->CanvasRect().Center().Y};
    UIProbe::TapAt(right);
    StepSeconds(0.1f);
    UIProbe::TapAt(right);
    StepSeconds(1);
    EXPECT_EQ(page._battlePageStageScroll->GetCurrentSelectedChapterNumber(), 6);
    EXPECT_EQ(UIProbe::TextOf(*page._chapterNumberText), "Chapter 6");
    EXPECT_EQ(UIProbe::TextOf(*page._stageRecordText), "Cleared!");
    UIProbe::Tap(*page._selectButton);
    StepSeconds(1);
    EXPECT_EQ(Lobby->SeletedChapterNumber(), 6);
}

}  // namespace
}  // namespace Vexel

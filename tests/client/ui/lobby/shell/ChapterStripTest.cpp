// The main page's chapters: the strip and its bookmark, the chapter card, the start button and what it checks first.
#include "base/Clock.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/battle/ChapterGuidePopups.h"
#include "client/ui/lobby/battle/TimeAcceleratorPopup.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/shell/LobbyShellFixture.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {
namespace {

TEST_F(LobbyShellTest, TheSelectedChapterIsTheNextOneButNeverPastTheLast) {
    RegisterBattleEntry(Features, Resources);
    const int last = FinalChapterNumber();
    EXPECT_EQ(OpenLobby(Player(2)).SeletedChapterNumber(), 3);
    Lobby->Destroy();
    EXPECT_EQ(OpenLobby(Player(last)).SeletedChapterNumber(), last);
}

// With chapter 5 bookmarked, showing chapter 7 greys the bookmark and offers the way back; the way back brings the
// strip to chapter 5 and takes the bookmark again. A locked chapter takes no bookmark.
TEST_F(LobbyShellTest, TheBookmarkMarksOneChapterAndLeadsBackToIt) {
    RegisterBattleEntry(Features, Resources);
    LobbySceneUIRoot& root = OpenLobby(Player(8));
    root.ChangeToBattlePage();
    Step();
    auto& page = static_cast<BattlePage&>(*root.PageOf(LobbyPageType::BattlePage));
    BattlePageStageScroll& strip = *page._battlePageStageScroll;
    // The lobby's own tests cover the lock; here the bookmark is open.
    strip.ShowBookmarkButtons(true);
    EXPECT_LT(strip.BookmarkedChapterNumber(), 1);
    strip.SetSelectedChapterNumber(5);
    Step();
    UIProbe::Tap(*strip._bookmarkButton->_button);
    EXPECT_EQ(strip.BookmarkedChapterNumber(), 5);
    EXPECT_FLOAT_EQ(strip._gotoBookmarkButton->LocalScale().X, 0);

    // The way back grows in over 0.2 s.
    strip.SetSelectedChapterNumber(7);
    Step();
    EXPECT_FALSE(strip._bookmarkButton->_button->Interactable());
    EXPECT_LT(strip._gotoBookmarkButton->LocalScale().X, 0.7f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(strip._gotoBookmarkButton->LocalScale().X, 0.75f);
    UIProbe::Tap(*strip._gotoBookmarkButton);
    StepSeconds(1);
    EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), 5);
    EXPECT_NEAR(strip._gotoBookmarkButton->LocalScale().X, 0, 1e-3f);
    EXPECT_TRUE(strip._bookmarkButton->_button->Interactable());
    Step();
    UIProbe::Tap(*strip._bookmarkButton->_button);
    EXPECT_LT(strip.BookmarkedChapterNumber(), 1);

    strip.SetSelectedChapterNumberAndPlayMoveSequence(10);
    StepSeconds(1);
    EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), 10);
    EXPECT_FALSE(strip._bookmarkButton->_button->Interactable());
    EXPECT_NEAR(strip._bookmarkButton->LocalScale().X, 0, 1e-3f);
}

// Never answers: the account's stored records are all that is read here.
struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

// The strip takes up the account's stored bookmark, and one past its last chapter, as an older build could leave,
// counts as none.
TEST_F(LobbyShellTest, AStoredBookmarkPastTheLastChapterCountsAsNone) {
    RegisterBattleEntry(Features, Resources);
    Offline network;
    SystemClock clock;
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &network, .Clock = &clock});
    client.CS().SetSessionInfo(31, "GV_a", "token");
    const int last = FinalChapterNumber();
    const struct {
        int Stored;
        bool Kept;
    } cases[] = {{5, true}, {last, true}, {last + 1, false}, {last + 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        GameClient::WriteBookmarkedChapterNumber(c.Stored);
        LobbySceneUIRoot& root = OpenLobby(Player(last));
        root.ChangeToBattlePage();
        Step();
        BattlePageStageScroll& strip =
            *static_cast<BattlePage&>(*root.PageOf(LobbyPageType::BattlePage))._battlePageStageScroll;
        if (c.Kept) {
            EXPECT_EQ(strip.BookmarkedChapterNumber(), c.Stored);
        } else {
            EXPECT_LT(strip.BookmarkedChapterNumber(), 1);
            EXPECT_FLOAT_EQ(strip._gotoBookmarkButton->LocalScale().X, 0);
        }
        DestroyLobby();
    }
}

TEST_F(LobbyShellTest, TheBattlePageHidesTheBarsAndItsChoiceComesBackToTheMainPage) {
    RegisterBattleEntry(Features, Resources);
    LobbySceneUIRoot& root = OpenLobby(Player(4));
    UIProbe::Tap("_chapterButton");
    Step();
    EXPECT_EQ(root.CurrentPage(), LobbyPageType::BattlePage);
    EXPECT_FALSE(root.NavigationBar().IsActiveInHierarchy());
    EXPECT_FALSE(root.WalletBarGroup().IsActiveInHierarchy());
    // The main page stays beneath, and a tap where its menu button is reaches the battle page instead.
    UIProbe::TapAt(root.MainPage()._menuButton->CanvasRect().Center());
    EXPECT_EQ(root.OpenOptionPopup(), nullptr);

    auto& page = static_cast<BattlePage&>(*root.PageOf(LobbyPageType::BattlePage));
    BattlePageStageScroll& strip = *page._battlePageStageScroll;
    // Let go between icons 3 and 4, nearer to 3: the strip comes to rest on 3.
    strip.Scroll().SetOffset(2.3f * IconStride);
    StepSeconds(1);
    EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), 3);
    EXPECT_NEAR(strip.Scroll().Offset(), 2 * IconStride, 1);
    EXPECT_EQ(UIProbe::TextOf(*page._chapterNumberText), "Chapter 3");
    UIProbe::Tap("_selectButton");
    // The airships fly off first.
    StepSeconds(0.3f);
    EXPECT_EQ(root.CurrentPage(), LobbyPageType::BattlePage);
    StepSeconds(0.3f);
    EXPECT_EQ(root.CurrentPage(), LobbyPageType::MainLobbyPage);
    EXPECT_EQ(root.SeletedChapterNumber(), 3);
    EXPECT_TRUE(root.NavigationBar().IsActiveInHierarchy());
    EXPECT_EQ(UIProbe::TextOf(*root.MainPage()._chapterNumberText), "Chapter 3");
}

// A move to an icon takes 0.2 s and lands on it; a flick still faster than 100 a second coasts on before it snaps.
TEST_F(LobbyShellTest, TheStripMovesToAnIconInAFifthOfASecondAndLetsAFlickCoast) {
    RegisterBattleEntry(Features, Resources);
    LobbySceneUIRoot& root = OpenLobby(Player(8));
    root.ChangeToBattlePage();
    Step();
    auto& page = static_cast<BattlePage&>(*root.PageOf(LobbyPageType::BattlePage));
    BattlePageStageScroll& strip = *page._battlePageStageScroll;
    strip.SetSelectedChapterNumber(2);
    Step();
    strip.SetSelectedChapterNumberAndPlayMoveSequence(4);
    StepSeconds(0.1f);
    EXPECT_GT(std::abs(strip.Scroll().Offset() - 3 * IconStride), 1);
    StepSeconds(0.12f);
    EXPECT_FLOAT_EQ(strip.Scroll().Offset(), 3 * IconStride);
    EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), 4);

    strip.Scroll().Velocity = {300, 0};
    Step();
    EXPECT_NE(strip.Scroll().Velocity.X, 0);
    StepSeconds(3);
    EXPECT_NEAR(strip.Scroll().Offset(), static_cast<float>(strip.GetCurrentSelectedChapterNumber() - 1) * IconStride,
                1e-3f);

    // At either end a flick stops at once.
    strip.SetSelectedChapterNumber(1);
    Step();
    strip.Scroll().Velocity = {-3000, 0};
    Step();
    EXPECT_EQ(strip.Scroll().Velocity.X, 0);
    EXPECT_EQ(strip.GetCurrentSelectedChapterNumber(), 1);
}

TEST_F(LobbyShellTest, AChapterPastTheNextUnclearedOneCannotBeSelected) {
    RegisterBattleEntry(Features, Resources);
    LobbySceneUIRoot& root = OpenLobby(Player(1));
    root.ChangeToBattlePageWithSelectedChapterTransition(root.SeletedChapterNumber() + 1);
    StepSeconds(1);
    UIProbe::Tap("_selectButton");
    Step();
    EXPECT_EQ(root.CurrentPage(), LobbyPageType::BattlePage);
    EXPECT_EQ(root.SeletedChapterNumber(), 2);
    EXPECT_TRUE(root.HasAnyPopup());
}

TEST_F(LobbyShellTest, AClearedChapterOpensTheTimeAcceleratorWhichMultipliesTheCostUpToThree) {
    RegisterBattleEntry(Features, Resources);
    Shared::UserGameData data = Player(4);
    data.Stamina = 30;
    data.StaminaLastUsedAt = UIServices::Current().UtcNow();
    LobbySceneUIRoot& root = OpenLobby(data);
    root.SetSelectedChapterNumer(2);
    const int cost = Shared::StaticDataRepository::Instance().Chapters().FindChapter(2)->RequiredStamina;
    ASSERT_GT(cost, 0);
    UIProbe::Tap("_battleStartButton");
    StepSeconds(0.5f);
    auto* popup = root.OpenPopupOfKind<TimeAcceleratorPopup>(TimeAcceleratorPopup::Kind);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UIProbe::TextOf(*popup->_rewardMultiplierText), "x1");
    EXPECT_FALSE(popup->_minusButton->Interactable());
    for (int i = 0; i < 3; ++i)
        UIProbe::Tap(*popup->_plusButton);
    EXPECT_EQ(UIProbe::TextOf(*popup->_rewardMultiplierText), "x3");
    EXPECT_FALSE(popup->_plusButton->Interactable());
    EXPECT_EQ(popup->_mainChapterStartButton->RequiredStamina(), 3 * cost);
    UIProbe::Tap(*popup->_minusButton);
    EXPECT_EQ(popup->_mainChapterStartButton->RequiredStamina(), 2 * cost);
}

// A new account's hero, at its first level with nothing worn, falls short of both of the fifth chapter's
// recommendations, so a player who has tried that chapter is shown the guide first.
TEST_F(LobbyShellTest, ANewHeroWhoHasTriedTheFifthChapterIsShownTheChapterGuide) {
    RegisterBattleEntry(Features, Resources);
    Shared::UserGameData data = Player(4);
    data.Stamina = 30;
    data.StaminaLastUsedAt = UIServices::Current().UtcNow();
    data.HighestStageTimeInSeconds = 60;
    const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                .HeroType = HeroType::Zavod,
                                .Level = 1,
                                .CreatedAt = Services.UtcNow()};
    data.Heroes.Add(hero.InstanceId, hero);
    data.SelectedHero = hero.InstanceId;
    LobbySceneUIRoot& root = OpenLobby(data);
    ASSERT_EQ(root.SeletedChapterNumber(), 5);
    UIProbe::Tap("_battleStartButton");
    StepSeconds(0.5f);
    EXPECT_NE(root.OpenPopupOfKind<ChapterGuidePopup>(ChapterGuidePopup::Kind), nullptr);
}

// While the finger rests on the start button its caption and its cost sink by 25, and come back when it lifts.
TEST_F(LobbyShellTest, TheStartButtonsCaptionAndCostSinkWhileItIsHeld) {
    RegisterBattleEntry(Features, Resources);
    OpenLobby(Player(1));
    Widget& button = UIProbe::Get("_battleStartButton");
    Widget& caption = UIProbe::Get("_battleStartButton/_startButtonText");
    Widget& cost = UIProbe::Get("BattleStartButton/_staminaGroup");
    const Vec2 captionAt = caption.AnchoredPosition();
    const Vec2 costAt = cost.AnchoredPosition();
    button.OnPointerDown({.Position = UIProbe::TapPoint(button)});
    EXPECT_EQ(caption.AnchoredPosition(), captionAt + Vec2(0, -25));
    EXPECT_EQ(cost.AnchoredPosition(), costAt + Vec2(0, -25));
    // A drag off the button ends the press without a click.
    button.OnPointerUp({.Position = UIProbe::TapPoint(button), .IsDragging = true});
    EXPECT_EQ(caption.AnchoredPosition(), captionAt);
    EXPECT_EQ(cost.AnchoredPosition(), costAt);
    EXPECT_TRUE(Lobby->Popups().empty());
}

TEST_F(LobbyShellTest, ShortOfStaminaTheStartButtonShowsTheShortfallAndNoShortcutThatLeadsNowhere) {
    RegisterBattleEntry(Features, Resources);
    Shared::UserGameData data = Player(1);
    data.StaminaLastUsedAt = UIServices::Current().UtcNow();
    LobbySceneUIRoot& root = OpenLobby(data);
    const int cost = Shared::StaticDataRepository::Instance().Chapters().FindChapter(2)->RequiredStamina;
    UIProbe::Tap("_battleStartButton");
    StepSeconds(0.5f);
    auto* popup = root.OpenPopupOfKind<InsufficientItemPopup>({.TemplatePath = InsufficientItemPopup::TEMPLATE_PATH});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UIProbe::TextOf(*popup->_descriptionText), Format("You are {0} stamina short.", cost));
    // No feature sells stamina here, so the popup offers no way to get it.
    EXPECT_FALSE(popup->_goToContentDisplayer1->IsActive());
    EXPECT_FALSE(popup->_hotToGetText->IsActive());
}

// The main page's navigation badge takes the chapter start's answer first and the conquest rewards' after it; the
// chapter start's stays dark while the avatar, shop or evolution page has something waiting.
TEST_F(LobbyShellTest, TheChapterStartBadgeLightsForTheNextChapterUnlessAnotherPageWaits) {
    RegisterBattleEntry(Features, Resources);
    RegisterSurvivalRewardEntry(Features, Resources);
    RedDotStatus avatar = RedDotStatus::None;
    Features.RegisterNavigationBadge(LobbyPageType::AvatarPage, [&avatar](LobbySceneUIRoot&) { return avatar; });
    Shared::UserGameData data = Player(0);
    data.AccountLevel = 1;
    data.Stamina = 5;
    OpenLobby(data);
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    auto* start = dynamic_cast<RedDotSensorBase*>(UIProbe::Find("BattleStartButton/_redDotSensor"));
    auto* home = dynamic_cast<RedDotSensorBase*>(UIProbe::Find("_goToMainLobbyPageButton/_redDotSensor"));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(start->CurrentStatus(), RedDotStatus::Updated);
    EXPECT_EQ(home->CurrentStatus(), RedDotStatus::Updated);
    avatar = RedDotStatus::New;
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    EXPECT_EQ(start->CurrentStatus(), RedDotStatus::None);
    EXPECT_EQ(home->CurrentStatus(), RedDotStatus::None);

    avatar = RedDotStatus::None;
    const int last = FinalChapterNumber();
    const struct {
        int Cleared, Stamina;
        RedDotStatus Expected;
    } cases[] = {
        {0, 5, RedDotStatus::Updated},  // chapter 1 costs 5
        {0, 4, RedDotStatus::None},
        {last, 999, RedDotStatus::None},  // no chapter after the last
    };
    for (const auto& c : cases) {
        Shared::UserGameData player = Player(c.Cleared);
        player.Stamina = c.Stamina;
        EXPECT_EQ(CheckChapterStartButtonRedDotStatus(*Lobby, &player), c.Expected) << c.Cleared << " " << c.Stamina;
    }
    EXPECT_EQ(CheckChapterStartButtonRedDotStatus(*Lobby, nullptr), RedDotStatus::None);
}

// The main page's chapter card reads "Cleared!" for a cleared chapter and the best time otherwise, its caption up to
// the colon in white.
TEST_F(LobbyShellTest, TheChapterCardReadsItsRecord) {
    EXPECT_EQ(ChapterRecordText(4, 4, 125), "Cleared!");
    EXPECT_EQ(ChapterRecordText(5, 4, 125), "<color=#FFFFFF>Best 2:</color>05");
    EXPECT_EQ(ChapterRecordText(0, -1, 0), "<color=#FFFFFF>Best 0:</color>00");
    OpenLobby(Player(3));
    EXPECT_EQ(UIProbe::TextOf(*Lobby->MainPage()._chapterNumberText), "Chapter 4");
}

}  // namespace
}  // namespace Vexel

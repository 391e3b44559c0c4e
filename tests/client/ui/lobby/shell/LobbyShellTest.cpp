#include "client/foundation/Localize.h"
#include "client/services/StoreService.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIBlocker.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"
#include "client/ui/lobby/avatar/equipment/ResetEquipmentPopup.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle/ChapterGuidePopups.h"
#include "client/ui/lobby/battle/TimeAcceleratorPopup.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/RaidPopup.h"
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/ranking/RankingRewardsPopup.h"
#include "client/ui/lobby/shell/ContentLocker.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/ReviewPopup.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"
#include "client/ui/lobby/shop/ConsumableShopPopups.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {
namespace {

constexpr float IconStride = BattlePageStageScroll::IconWidth + 24;

class LobbyShellTest : public LobbyFixture {
protected:
    LobbySceneUIRoot& OpenLobby(const Shared::UserGameData& data) {
        return LobbyFixture::OpenLobby(data,
                                       {.PlayMainChapter = [this](int chapter, bool) { Entered.push_back(chapter); }});
    }

    // The battle entry, and one button in the right column, made when the lobby opens.
    void RegisterBattleEntryWithASideButton() {
        RegisterBattleEntry(Features, Resources);
        Features.RegisterMainPageButton(MainPageSlot::RightColumn, [this](LobbySceneUIRoot& root, Widget&) -> Widget& {
            Side = &ScreenKit::SecondaryButton(root.MainPage(), "_sideButton", "Side");
            return *Side;
        });
    }

    std::vector<int> Entered;
    Widget* Side = nullptr;
};

// At the highest level the account's bar stands full; it read the largest figure there is as the requirement and
// stood empty.
TEST_F(LobbyShellTest, TheAccountBarStandsFullAtTheHighestLevel) {
    const int top = Shared::StaticDataRepository::Instance().AccountLevels().MaxLevel();
    for (const auto& [level, full] : {std::pair{top, true}, {3, false}}) {
        Shared::UserGameData data = Player(3);
        data.AccountLevel = level;
        data.AccountExp = 0;
        LobbySceneUIRoot& root = OpenLobby(data);
        auto& fill = dynamic_cast<Widget&>(*root.FindDescendant("_expInImage"));
        EXPECT_EQ(fill.IsActiveInHierarchy() && fill.Size().X > 400, full) << level;
        DestroyLobby();
    }
}

TEST_F(LobbyShellTest, StaminaShowsItsRecoveryTimeOnlyBelowTheMaximum) {
    const DateTime now(2026, 3, 1);
    const auto& service = Shared::StaticDataRepository::Instance().GameService();
    const auto seconds = static_cast<std::int64_t>(service.StaminaRecoveryInterval.TotalSeconds());
    ASSERT_GT(seconds, 1);
    Shared::UserGameData data;
    data.Stamina = service.DefaultMaxStamina;
    data.StaminaLastUsedAt = now;
    EXPECT_EQ(DescribeStamina(data, now).Amount, Format("{0}/{0}", service.DefaultMaxStamina));
    EXPECT_EQ(DescribeStamina(data, now).RecoveryTime, "");

    data.Stamina = service.DefaultMaxStamina - 1;
    EXPECT_EQ(DescribeStamina(data, now).RecoveryTime, Format("{0}:{1:D2}", seconds / 60, seconds % 60));
    // It counts down each second, reads 0:01 last, and the point that comes back fills the bar.
    EXPECT_EQ(DescribeStamina(data, now + TimeSpan::FromSeconds(1)).RecoveryTime,
              Format("{0}:{1:D2}", (seconds - 1) / 60, (seconds - 1) % 60));
    EXPECT_EQ(DescribeStamina(data, now + TimeSpan::FromSeconds(seconds - 1)).RecoveryTime, "0:01");
    EXPECT_EQ(DescribeStamina(data, now + TimeSpan::FromSeconds(seconds)).RecoveryTime, "");
}

// The day's refill is the player's: once the wallet bar has seen it fall due, every screen sees two discs.
TEST_F(LobbyShellTest, TheWalletBarAppliesTheDueDiscRefillToThePlayersData) {
    Shared::UserGameData data = Player(4);
    data.HologramDiscData = {
        .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 0, .LastRefilledAt = DateTime(2020, 1, 1)};
    OpenLobby(data);
    Step();
    EXPECT_EQ(Lobby->PlayerData().HologramDiscData.HologramDiscs, Shared::GameConstants::HOLOGRAM_DISC_REFILL_AMOUNT);
    EXPECT_EQ(UIProbe::TextOf(*Lobby->WalletBarGroup()._hologramDiscAmountText), "2 / 2");
}

TEST_F(LobbyShellTest, GemsAreWrittenInFullUpToTheThreshold) {
    EXPECT_EQ(GemAmountText(99999), "99999");
    EXPECT_EQ(GemAmountText(100000), "100000");
    EXPECT_NE(GemAmountText(100001), "100001");
}

TEST_F(LobbyShellTest, APageThatNoFeatureRegisteredHasNoButtonAndDoesNotOpen) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    EXPECT_NE(root.NavigationBar().ButtonOf(LobbyPageType::MainLobbyPage), nullptr);
    for (const LobbyPageType page : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::ChallengePage,
                                     LobbyPageType::EvolutionPage}) {
        EXPECT_EQ(root.NavigationBar().ButtonOf(page), nullptr) << EnumName(page);
        EXPECT_FALSE(root.ChangeToPage(page)) << EnumName(page);
    }
    EXPECT_EQ(root.MainPage().FindDescendant("BattleStartButton"), nullptr);
    root.ChangeToBattlePage();
    EXPECT_EQ(root.CurrentPage(), LobbyPageType::MainLobbyPage);
}

// However a feature builds its button, the page stands it in the place it names, clear of the others.
TEST_F(LobbyShellTest, FeatureButtonsStandInTheirPlacesClearOfEachOther) {
    RegisterBattleEntry(Features, Resources);
    for (const MainPageSlot slot : {MainPageSlot::LeftColumn, MainPageSlot::LeftColumn, MainPageSlot::RightColumn})
        Features.RegisterMainPageButton(slot, [](LobbySceneUIRoot& root, Widget&) -> Widget& {
            // Built on the page itself and pinned where an older button stands.
            VexelButton& button = ScreenKit::SecondaryButton(root.MainPage(), "_sideButton", "Side");
            button.SetSize({620, 160});
            button.PinTo(Anchor::Center, {0, 160});
            return button;
        });
    OpenLobby(Player(3));
    EXPECT_EQ(UIProbe::Get("_sideButton").Size(), MainLobbyPage::SideButtonSize);
    EXPECT_EQ(UIProbe::Get("_leftSideButtonGroup").ChildCount(), 2);
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
}

// The chapter arrows show only while both side columns are empty; a single side button hides both.
TEST_F(LobbyShellTest, OneShownSideButtonHidesBothChapterArrows) {
    RegisterBattleEntryWithASideButton();
    MainLobbyPage& page = OpenLobby(Player(3)).MainPage();
    ASSERT_NE(Side, nullptr);
    EXPECT_FALSE(UIProbe::Find("_prevChapterButton"));
    EXPECT_FALSE(UIProbe::Find("_nextChapterButton"));

    Side->SetActive(false);
    page.UpdateSideButtonGroups();
    EXPECT_TRUE(UIProbe::Find("_prevChapterButton"));
    EXPECT_TRUE(UIProbe::Find("_nextChapterButton"));
    EXPECT_FALSE(UIProbe::Find("_rightSideButtonGroup"));

    Side->SetActive(true);
    page.UpdateSideButtonGroups();
    EXPECT_FALSE(UIProbe::Find("_prevChapterButton"));
    EXPECT_TRUE(UIProbe::Find("_rightSideButtonGroup"));
}

// With a side button shown the arrows are gone and the chapter's name takes their room: "The Return of the Storm"
// stood on four lines in a button sized for the arrows, and most names now take two. With the arrows back, the button
// is narrow again.
TEST_F(LobbyShellTest, WithoutTheArrowsEveryChaptersNameStandsOnThreeLinesAtMost) {
    RegisterBattleEntryWithASideButton();
    MainLobbyPage& page = OpenLobby(Player(3)).MainPage();
    ASSERT_NE(Side, nullptr);
    const float wide = page._chapterButton->Size().X;
    Label& name = *page._chapterNameText;
    name.SetText("Storm");
    const float line = name.PreferredHeight(wide);
    for (int number = 1; Shared::StaticDataRepository::Instance().Chapters().FindChapter(number); ++number) {
        page.ShowChapter(number);
        EXPECT_LE(name.PreferredHeight(wide), 3 * line + 0.5f) << name.Text();
    }

    Side->SetActive(false);
    page.UpdateSideButtonGroups();
    EXPECT_LT(page._chapterButton->Size().X, wide);
}

// A side button's badge stands on its corner, clear of a caption that takes the button's width.
TEST_F(LobbyShellTest, ASideButtonsBadgeLeavesItsCaptionWhole) {
    RegisterBattleEntry(Features, Resources);
    VexelButton* side = nullptr;
    Widget* badge = nullptr;
    Features.RegisterMainPageButton(MainPageSlot::RightColumn,
                                    [&side, &badge](LobbySceneUIRoot& root, Widget&) -> Widget& {
                                        side = &ScreenKit::SecondaryButton(root.MainPage(), "_sideButton", "Adventure");
                                        badge = &AddBadge(*side, [] { return true; });
                                        return *side;
                                    });
    OpenLobby(Player(3));
    ASSERT_NE(badge, nullptr);
    UISystem::Current().UpdateLayout();
    EXPECT_FALSE(badge->CanvasRect().Overlaps(side->ButtonText()->CanvasRect()));
    EXPECT_TRUE(badge->CanvasRect().Overlaps(side->CanvasRect()));
}

// A locked side button's padlock stands on its top edge, clear of a caption that takes the button's width and of
// the badge that a locked button may still wear on its corner.
TEST_F(LobbyShellTest, ALockedSideButtonsPadlockLeavesItsCaptionAndBadgeWhole) {
    RegisterBattleEntry(Features, Resources);
    std::vector<VexelButton*> sides;
    std::vector<Widget*> badges;
    for (const char* caption : {"Mission centre", "Pieces shop", "미션 센터"})
        Features.RegisterMainPageButton(
            MainPageSlot::RightColumn, [&sides, &badges, caption](LobbySceneUIRoot& root, Widget&) -> Widget& {
                VexelButton& side = ScreenKit::SecondaryButton(root.MainPage(), "_sideButton", caption);
                badges.push_back(&AddBadge(side, [] { return true; }));
                ShowNavigationLock(side, true);
                sides.push_back(&side);
                return side;
            });
    OpenLobby(Player(3));
    ASSERT_EQ(sides.size(), 3u);
    UISystem::Current().UpdateLayout();
    for (VexelButton* side : sides) {
        auto* lock = dynamic_cast<Widget*>(side->FindDescendant("_lockerIcon"));
        ASSERT_NE(lock, nullptr);
        ASSERT_TRUE(lock->IsActive());
        EXPECT_FALSE(lock->CanvasRect().Overlaps(side->ButtonText()->CanvasRect())) << side->ButtonText()->Text();
        EXPECT_TRUE(lock->CanvasRect().Overlaps(side->CanvasRect()));
    }
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const auto* lock = dynamic_cast<Widget*>(sides[i]->FindDescendant("_lockerIcon"));
        EXPECT_FALSE(lock->CanvasRect().Overlaps(badges[i]->CanvasRect())) << sides[i]->ButtonText()->Text();
    }
}

// The trophy of the survival rewards and the crop of the harvest stand on their own ends of their buttons, clear of the
// captions they used to cover; the first-clear reward under them says what it is; and a harvest still locked counts
// no time.
TEST_F(LobbyShellTest, TheLeftColumnsPicturesLeaveTheirCaptionsAndALockedHarvestShowsNoTime) {
    RegisterBattleEntry(Features, Resources);
    RegisterSurvivalRewardEntry(Features, Resources);
    RegisterMissionsFeature(Features, Resources);
    OpenLobby(Player(3));
    const ContentLook& harvestLook = *Features.FindContentLook(Shared::ContentType::Harvest);
    for (const bool unlocked : {false, true}) {
        // As the content locker puts it.
        harvestLook(*Lobby, unlocked);
        StepSeconds(1);
        UISystem::Current().UpdateLayout();
        for (const auto& [buttonName, pictureName] :
             {std::pair{"_survivalRewardButton", "_buttonAnimation"}, {"_harvestButton", "_iconAnimation"}}) {
            auto& button = dynamic_cast<VexelButton&>(UIProbe::Get(buttonName));
            const Rect picture = UIProbe::Get(std::string(buttonName) + "/" + pictureName).CanvasRect();
            EXPECT_FALSE(picture.Overlaps(LettersOf(*button.ButtonText()))) << buttonName;
            EXPECT_TRUE(button.CanvasRect().Contains(picture.Center())) << buttonName;
        }
        const Widget* time = UIProbe::Find("_harvestButton/_timeText");
        EXPECT_EQ(time != nullptr, unlocked);
        if (time) {
            EXPECT_FALSE(time->CanvasRect().Overlaps(UIProbe::Get("_harvestButton/_iconAnimation").CanvasRect()));
        }
    }
    // Chapter 4, the next to clear, gives supply box keys on its first clear.
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_specialReward/_specialRewardText")), "First clear reward");
    EXPECT_TRUE(UIProbe::Find("_specialReward/_specialRewardCard"));
    EXPECT_EQ(UIProbe::FindRawKeys(), std::vector<std::string>{});
}

// The side buttons read the captions the main page gives them, each a text of its own.
TEST_F(LobbyShellTest, TheSideButtonsCarryTheMainPagesCaptions) {
    RegisterBattleEntry(Features, Resources);
    RegisterSurvivalRewardEntry(Features, Resources);
    RegisterRaidEntry(Features, Resources);
    RegisterMissionsFeature(Features, Resources);
    RegisterKitsFeature(Features, Resources);
    OpenLobby(Player(3));
    const struct {
        const char* Button;
        const char* Key;
    } cases[] = {
        {"_survivalRewardButton", "UI_CHAPTER_REWARD"}, {"_raidButton", "UI_RAID"},
        {"_piecesShopButton", "UI_PIECES_SHOP"},        {"_missionCenterButton", "UI_MISSION_CENTER"},
        {"_adventureButton", "UI_ADVENTURE"},
    };
    for (const auto& c : cases) {
        const std::string caption = Localize(c.Key);
        EXPECT_NE(caption, "") << c.Key;
        EXPECT_EQ(UIProbe::TextOf(*dynamic_cast<VexelButton&>(UIProbe::Get(c.Button)).ButtonText()), caption)
            << c.Button;
    }
}

// A navigation button's badge stands on its corner, where a lock would, clear of the page's icon however the button
// is scaled.
TEST_F(LobbyShellTest, TheNavigationBadgesStandClearOfTheIcons) {
    RegisterBattleEntry(Features, Resources);
    RegisterSurvivalRewardEntry(Features, Resources);
    RegisterMissionsFeature(Features, Resources);
    RegisterShopFeature(Features, Resources);
    RegisterAvatarFeature(Features, Resources);
    RegisterChallengeEntry(Features, Resources);
    RegisterEvolutionFeature(Features, Resources);
    OpenLobby(Player(3));
    StepSeconds(1);
    UISystem::Current().UpdateLayout();
    int badges = 0;
    for (const LobbyPageType page : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::MainLobbyPage,
                                     LobbyPageType::ChallengePage, LobbyPageType::EvolutionPage}) {
        const NavigationButton* button = Lobby->NavigationBar().NavigationButtonOf(page);
        if (!button || !button->_redDotSensor)
            continue;
        ++badges;
        const Rect badge = button->_redDotSensor->CanvasRect();
        EXPECT_FALSE(badge.Overlaps(button->_iconAnimation->CanvasRect().Expanded(8))) << EnumName(page);
        EXPECT_TRUE(badge.Overlaps(button->_button->CanvasRect())) << EnumName(page);
    }
    EXPECT_GT(badges, 0);
}

// Every badge of the side columns stands on its button's corner clear of the caption's letters, the passes' long names
// and the beginner attendance's included, and a moving picture keeps room for its motion inside its button.
TEST_F(LobbyShellTest, TheSideButtonsBadgesStandClearOfTheirCaptions) {
    RegisterBattleEntry(Features, Resources);
    RegisterSurvivalRewardEntry(Features, Resources);
    RegisterMissionsFeature(Features, Resources);
    RegisterAttendanceFeature(Features, Resources);
    Shared::UserGameData data = Player(3);
    data.AccountLevel = 12;
    MainLobbyPage& page = OpenLobby(data).MainPage();
    StepSeconds(1);
    UISystem::Current().UpdateLayout();
    std::vector<const VexelButton*> buttons;
    std::function<void(const Node&)> collect = [&](const Node& node) {
        if (const auto* button = dynamic_cast<const VexelButton*>(&node))
            buttons.push_back(button);
        for (const auto& child : node.Children())
            collect(*child);
    };
    collect(*page._leftSideButtonGroup);
    collect(*page._rightSideButtonGroup);
    int badges = 0;
    for (const VexelButton* button : buttons) {
        Label* caption = const_cast<VexelButton*>(button)->ButtonText();
        if (!button->IsActive() || !caption || !caption->IsActive() || caption->Text().empty())
            continue;
        for (const auto& child : button->Children()) {
            const auto* badge = dynamic_cast<const RedDotSensorBase*>(child.get());
            if (!badge)
                continue;
            ++badges;
            EXPECT_FALSE(badge->CanvasRect().Overlaps(LettersOf(*caption))) << caption->Text();
        }
        for (const auto& child : button->Children())
            if (const auto* picture = dynamic_cast<const RigView*>(child.get())) {
                const Rect room = picture->CanvasRect().Expanded(10);
                const Rect inside = button->CanvasRect();
                EXPECT_TRUE(inside.Contains({room.X, room.Y}) && inside.Contains({room.XMax(), room.YMax()}))
                    << caption->Text();
            }
    }
    EXPECT_GE(badges, 6);
    ASSERT_NE(page.FindDescendant("_beginnerAttendanceButton"), nullptr);
    ASSERT_NE(page.FindDescendant("_battlePassButton"), nullptr);
}

// Over the banners the beginner attendance button makes the left column the longest, so the column is drawn at 0.85
// while it stands there, and at its full size again once it has gone or the banners are empty.
TEST_F(LobbyShellTest, TheLeftColumnIsDrawnSmallerOverTheBannersWhileTheBeginnerAttendanceButtonStandsInIt) {
    RegisterBattleEntry(Features, Resources);
    RegisterSurvivalRewardEntry(Features, Resources);
    RegisterAttendanceFeature(Features, Resources);
    RegisterEventsFeature(Features, Resources);
    MainLobbyPage& page = OpenLobby(Player(3)).MainPage();
    auto& beginner = dynamic_cast<Widget&>(*page.FindDescendant("_beginnerAttendanceButton"));
    ASSERT_TRUE(page._eventBannerView->IsActive());
    for (const bool shown : {true, false}) {
        // As the automatic popups show it to a player whose beginner attendance is running.
        beginner.SetActive(shown);
        page.UpdateSideButtonGroups();
        EXPECT_FLOAT_EQ(page._leftSideButtonGroup->LocalScale().X, shown ? 0.85f : 1) << shown;
    }
}

// A column with more buttons than its room, as the right one with two offers, is drawn smaller so that its last
// button ends above the banners instead of under them.
TEST_F(LobbyShellTest, AColumnTooLongForItsRoomEndsAboveTheBanners) {
    RegisterBattleEntry(Features, Resources);
    RegisterEventsFeature(Features, Resources);
    for (int i = 0; i < 9; ++i)
        Features.RegisterMainPageButton(MainPageSlot::RightColumn, [i](LobbySceneUIRoot& root, Widget&) -> Widget& {
            return ScreenKit::SecondaryButton(root.MainPage(), Format("_sideButton{0}", i), "Side");
        });
    MainLobbyPage& page = OpenLobby(Player(3)).MainPage();
    Step();
    UISystem::Current().UpdateLayout();
    ASSERT_TRUE(page._eventBannerView->IsActive());
    EXPECT_LT(page._rightSideButtonGroup->LocalScale().X, 1);
    EXPECT_GT(UIProbe::Get("_sideButton8").CanvasRect().Y, page._eventBannerView->CanvasRect().YMax());
    EXPECT_FLOAT_EQ(page._leftSideButtonGroup->LocalScale().X, 1) << "the other column keeps its size";
}

// A long name shrinks within its own room on the profile bar instead of running under the level.
TEST_F(LobbyShellTest, ALongNameKeepsClearOfTheLevel) {
    RegisterBattleEntry(Features, Resources);
    Shared::UserGameData data = Player(3);
    data.Nickname = "SpacePirate#1234";
    OpenLobby(data);
    auto& name = dynamic_cast<Label&>(UIProbe::Get("_nickname"));
    const Widget& level = UIProbe::Get("_level");
    EXPECT_EQ(name.DisplayedText(), "SpacePirate");
    EXPECT_FALSE(name.Overflows());
    EXPECT_LE(name.CanvasRect().XMax(), level.CanvasRect().X);
}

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

    strip.SetSelectedChapterNumber(7);
    Step();
    EXPECT_FALSE(strip._bookmarkButton->_button->Interactable());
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

TEST_F(LobbyShellTest, ARequestButtonSendsOnceUntilItsAnswer) {
    auto& button = Frame.ActiveScene().CreateNode<VexelButton>("Button");
    std::vector<std::function<void()>> sent;
    const auto send = [&](std::function<void()> unlock) { sent.push_back(std::move(unlock)); };
    EXPECT_TRUE(RequestButtonLock::TrySend(button, send));
    EXPECT_FALSE(RequestButtonLock::TrySend(button, send));
    ASSERT_EQ(sent.size(), 1u);
    sent[0]();
    EXPECT_TRUE(RequestButtonLock::TrySend(button, send));
    ASSERT_EQ(sent.size(), 2u);
    // An answer that comes after the screen has gone unlocks nothing.
    button.Destroy();
    Step();
    sent[1]();
}

TEST_F(LobbyShellTest, ALevelUpRevealsItsRewardsOneByOneAndATapFinishesTheRevealsBegun) {
    const auto& level = Shared::StaticDataRepository::Instance().AccountLevels().Get(3);
    ASSERT_NE(level.AccountLevelUpRewards, nullptr);
    int closed = 0;
    auto& popup = Frame.ActiveScene().CreateNode<LevelUpPopup>("LevelUp");
    popup.Initialize(3, [&] { ++closed; });
    const auto cards = static_cast<int>(popup._rewardGroup->Children().size());
    ASSERT_GE(cards, 2);
    EXPECT_EQ(popup.RevealedCount(), 0);
    EXPECT_EQ(UIProbe::TextOf(*popup._levelText), "3");
    StepSeconds(LevelUpPopup::RevealInterval * 1.5f);
    EXPECT_EQ(popup.RevealedCount(), 1);
    // The first card is still fading in: the tap keeps the popup and stops the other cards.
    popup.OnTap();
    EXPECT_EQ(closed, 0);
    StepSeconds(LevelUpPopup::RevealInterval * cards);
    EXPECT_EQ(popup.RevealedCount(), 1);
    popup.OnTap();
    EXPECT_EQ(closed, 1);
}

TEST_F(LobbyShellTest, ATapBeforeAnyRevealClosesTheLevelUpAtOnce) {
    int closed = 0;
    auto& popup = Frame.ActiveScene().CreateNode<LevelUpPopup>("LevelUp");
    popup.Initialize(2, [&] { ++closed; });
    popup.OnTap();
    EXPECT_EQ(closed, 1);
}

// Opening a mail that carries nothing is reading it: the mail, its row and the manager mark it at once.
TEST_F(LobbyShellTest, AMailIsReadFromTheMailboxOnceAndTheBackKeyClosesTheMailFirst) {
    // A Tuesday morning, when none of the lunch, dinner or weekend mails is out to sit above this one.
    ManualClock clock(DateTime(2026, 12, 29, 9, 0, 0));
    Services.Clock = &clock;
    Shared::UserGameData data = Player(0);
    // At the first level the mailbox opens without an announcement over it.
    data.AccountLevel = 1;
    data.MailListData.UnrewardedMails = {9};
    LobbySceneUIRoot& root = OpenLobby(data);
    root.Mails()->ApplyMailInfos({{.Id = 9, .RewardItemWrapperId = "Invalid", .Subject = "Hello"}});
    // The mailbox opens only once the lobby has found it unlocked.
    UIProbe::Tap("_menuButton");
    StepSeconds(0.2f);
    UIProbe::Tap("_mailBoxButton");
    EXPECT_TRUE(root.Popups().empty());
    root.CheckAndOpenContentUnlockPopup();
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    auto* menuBadge = dynamic_cast<RedDotSensorBase*>(UIProbe::Find("_menuButton/_redDotSensor"));
    ASSERT_NE(menuBadge, nullptr);
    EXPECT_EQ(menuBadge->CurrentStatus(), RedDotStatus::Updated);
    UIProbe::Tap("_mailBoxButton");
    StepSeconds(0.5f);
    auto* row = dynamic_cast<MailDisplayer*>(UIProbe::Find("MailDisplayer0"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->_completed->IsActive());
    UIProbe::Tap("MailDisplayer0");
    StepSeconds(0.5f);
    EXPECT_TRUE(root.Mails()->HasCompleted(9));
    EXPECT_FALSE(root.Mails()->HasAnyUncompletedMails());
    EXPECT_TRUE(row->_completed->IsActive());
    // The row's mark leaves its subject and date readable.
    UISystem::Current().UpdateLayout();
    const Rect word = dynamic_cast<const Widget&>(*row->_completed->FindChild("_completedText")).CanvasRect();
    EXPECT_FALSE(word.Overlaps(row->_subjectText->CanvasRect()));
    EXPECT_FALSE(word.Overlaps(row->_dateText->CanvasRect()));
    auto* mail = dynamic_cast<MailInfoPopup*>(root.Popups().back());
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->_completed->IsActive());
    EXPECT_FALSE(mail->_claimButton->Interactable());
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    EXPECT_EQ(menuBadge->CurrentStatus(), RedDotStatus::None);
    EXPECT_EQ(root.Popups().size(), 2u);
    EXPECT_TRUE(root.CheckAndCloseAnyPopup());
    StepSeconds(0.5f);
    ASSERT_EQ(root.Popups().size(), 1u);
    EXPECT_NE(dynamic_cast<MailBoxPopup*>(root.Popups()[0]), nullptr);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(LobbyShellTest, TheChainRunsTheChecksByNumberStopsAtTheFirstThatActsAndWaitsForTheRewardPopup) {
    std::vector<int> ran;
    bool lastActs = true;
    Features.RegisterAutoPopupCheck(23, [&](LobbySceneUIRoot&) {
        ran.push_back(23);
        return lastActs;
    });
    Features.RegisterAutoPopupCheck(4, [&](LobbySceneUIRoot&) {
        ran.push_back(4);
        return false;
    });
    // A player at the first level with nothing cleared has no unlock to announce before the checks.
    Shared::UserGameData data = Player(0);
    data.AccountLevel = 1;
    LobbySceneUIRoot& root = OpenLobby(data);
    int completed = 0;
    root.OnCheckAutoPopupsCompleted = [&completed] { ++completed; };
    ran.clear();
    root.CheckAndOpenAutoPopups();
    EXPECT_EQ(ran, (std::vector<int>{4, 23}));
    EXPECT_EQ(completed, 0);

    lastActs = false;
    root.AddRewardDisplayerPopup({});
    ran.clear();
    root.CheckAndOpenAutoPopups();
    EXPECT_TRUE(ran.empty());
    // Closing the reward popup runs the chain, which now finds nothing and hands over.
    root.ClosePopupOfKind(LobbySceneUIRoot::RewardDisplayerKind.TemplatePath, false);
    StepSeconds(0.5f);
    EXPECT_EQ(ran, (std::vector<int>{4, 23}));
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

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

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(LobbyShellTest, TheAdvertQuestionWaitsForALoadedAdvertAndGrantsItsRewardOnce) {
    bool loaded = false;
    int played = 0;
    std::vector<std::string> granted;
    Services.Ads.IsAdAvailable = [&loaded](const std::string& unit) { return loaded && unit == "rewarded-mid"; };
    Services.Ads.TryPlayAdUnit = [&](const std::string&, std::function<void(const std::string&)> granter,
                                     std::function<void()>, std::function<void()> closed) {
        ++played;
        granter("coins");
        closed();
        return true;
    };
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    int closed = 0;
    EXPECT_TRUE(root.AddWatchAdPopup(
        "rewarded-mid", static_cast<int>(AdContent::RareSupplyBox),
        [&granted](const std::string& reward) { granted.push_back(reward); }, {}, [&closed] { ++closed; }));
    StepSeconds(0.5f);
    auto& popup = *dynamic_cast<WatchAdPopup*>(root.Popups().back());
    EXPECT_EQ(UIProbe::TextOf(*popup._watchAdMessageText), "Watch an advert to open a supply box.");
    EXPECT_FALSE(popup._watchAdButton->Interactable());
    // The subscription beside the advert is sold at the store's own price.
    const auto& vvip = Shared::StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(
        Shared::SubscriptionId::Monthly_Gem_VVIP);
    const std::string price = StoreService::Instance().GetLocalizedPriceString(vvip.IAPProductId);
    ASSERT_FALSE(price.empty());
    EXPECT_EQ(UIProbe::TextOf(*popup._priceText), price);
    EXPECT_TRUE(popup._buyNowButton->Interactable());
    // Without the shop there is no subscription offer to link to.
    EXPECT_FALSE(popup._openSubscriptionPopupButton->IsActive());
    loaded = true;
    Step();
    UIProbe::Tap(*popup._watchAdButton);
    StepSeconds(0.5f);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(granted, std::vector<std::string>{"coins"});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(root.Popups().empty());
}

TEST_F(LobbyShellTest, ARefusedAdvertSaysSoAndClosesTheQuestion) {
    Services.Ads.IsAdAvailable = [](const std::string&) { return true; };
    Services.Ads.TryPlayAdUnit = [](const std::string&, auto, auto, auto) { return false; };
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    int granted = 0;
    root.AddWatchAdPopup("rewarded-high", static_cast<int>(AdContent::QuickEscape),
                         [&granted](const std::string&) { ++granted; }, {}, {});
    StepSeconds(0.5f);
    Step();
    UIProbe::Tap("_watchAdButton");
    StepSeconds(0.5f);
    ASSERT_EQ(root.Popups().size(), 1u);
    EXPECT_EQ(UIProbe::TextOf(*dynamic_cast<Widget*>(root.Popups()[0]->FindDescendant("_titleText"))),
              "Preparing Ads Now");
    EXPECT_EQ(granted, 0);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(LobbyShellTest, AConfirmationBuysOnlyWhatTheBalanceCoversAndAFreeOneAlways) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    int bought = 0;
    const auto open = [&](std::int64_t price) -> ConfirmPurchasePopup& {
        root.AddConfirmPurchasePopup("Box", "A box", price, ConfirmPurchasePopup::CurrencyType::Gold, {},
                                     [&bought] { ++bought; });
        StepSeconds(0.5f);
        return *dynamic_cast<ConfirmPurchasePopup*>(root.Popups().back());
    };
    // Without the player's data the balance is nothing at all.
    ConfirmPurchasePopup& dear = open(1);
    EXPECT_FALSE(dear._purchaseButton->Interactable());
    EXPECT_EQ(UIProbe::TextOf(*dear._priceText), "1");
    root.AddConfirmPurchasePopup("Other", "", 0, ConfirmPurchasePopup::CurrencyType::Gem, {}, {});
    EXPECT_EQ(root.Popups().size(), 1u);
    UIProbe::Tap(*dear._closeButton);
    StepSeconds(0.5f);
    EXPECT_EQ(bought, 0);

    ConfirmPurchasePopup& free = open(0);
    EXPECT_FALSE(free._priceIcon->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*free._priceText), "Free");
    UIProbe::Tap(*free._purchaseButton);
    StepSeconds(0.5f);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(root.Popups().empty());
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(LobbyShellTest, TheUnlimitedStaminaEventOffersItsStartFromTheEighthChapterAndThenCountsDown) {
    // A Wednesday, when the midweek event of half an hour runs all day.
    ManualClock clock(DateTime(2026, 12, 30, 12, 0, 0));
    Services.Clock = &clock;
    EXPECT_FALSE(OpenLobby(Player(7)).MainPage()._unlimitedStaminaEventButton->IsActive());
    DestroyLobby();

    UnlimitedStaminaEventButton& offer = *OpenLobby(Player(8)).MainPage()._unlimitedStaminaEventButton;
    StepSeconds(2);
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "UnlimitedStaminaEventButton.png");
    EXPECT_TRUE(offer.IsActive());
    EXPECT_TRUE(offer._button->Interactable());
    EXPECT_EQ(UIProbe::TextOf(*offer._descriptionText), "Start Free Stamina");
    DestroyLobby();

    Shared::UserGameData started = Player(8);
    const DateTime startAt = clock.UtcNow() - TimeSpan::FromMinutes(5);
    started.UnlimitedStaminaEventStatusData = {.ClientStartAt = LocalizedLogicTime::GetLocalNow(startAt),
                                               .StartAt = startAt};
    UnlimitedStaminaEventButton& active = *OpenLobby(started).MainPage()._unlimitedStaminaEventButton;
    Step();
    EXPECT_TRUE(active.IsActive());
    EXPECT_FALSE(active._button->Interactable());
    EXPECT_EQ(UIProbe::TextOf(*active._remainingTimeText), "25:00 left");
    EXPECT_EQ(UnlimitedStaminaRemainingText(TimeSpan::FromMinutes(75)), "15:00 left");
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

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

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The back key closes the popup on top: the survival rewards opened over the options go first; the reward popup has no
// place among the kinds it closes, and an option popup already closing is not closed a second time.
TEST_F(LobbyShellTest, TheBackKeyClosesTheFirstOpenPopupOfItsOrder) {
    RegisterSurvivalRewardEntry(Features, Resources);
    LobbySceneUIRoot& root = OpenLobby(Player(1));
    root.AddOptionPopup();
    BasePopup::CloseRequester close;
    auto* survival = root.AddPopupOfKind<SurvivalRewardPopup>(SurvivalRewardPopup::Kind, close);
    ASSERT_NE(survival, nullptr);
    survival->Initialize(root, close);
    StepSeconds(0.5f);
    EXPECT_TRUE(root.CheckAndCloseAnyPopup());
    EXPECT_TRUE(survival->IsClosing());
    ASSERT_NE(root.OpenOptionPopup(), nullptr);
    EXPECT_FALSE(root.OpenOptionPopup()->IsClosing());
    StepSeconds(0.5f);
    EXPECT_TRUE(root.CheckAndCloseAnyPopup());
    ASSERT_NE(root.OpenOptionPopup(), nullptr);
    EXPECT_TRUE(root.OpenOptionPopup()->IsClosing());
    EXPECT_FALSE(root.CheckAndCloseAnyPopup());
    StepSeconds(0.5f);
    EXPECT_EQ(root.OpenOptionPopup(), nullptr);
    EXPECT_TRUE(root.Popups().empty());

    root.AddRewardDisplayerPopup({});
    StepSeconds(0.5f);
    EXPECT_FALSE(root.CheckAndCloseAnyPopup());
    EXPECT_NE(root.FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind), nullptr);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The main page's chapter card reads "Cleared!" for a cleared chapter and the best time otherwise, its caption up to
// the colon in white.
// Every kind with a place in the back key's order closes by it, from the top down, whatever their places in the order:
// the combination guide (29) and the equipment reset (28) opened first go last, after the hero's pieces (17) opened
// over them, as a guide opened from the combining (1) or a reset from a piece's detail (2) must close before those.
TEST_F(LobbyShellTest, TheBackKeyClosesThePlacedKindsFromTheTopDown) {
    Resources.RegisterTemplate<CombinationGuidePopup>(CombinationGuidePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<ResetEquipmentPopup>(ResetEquipmentPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<StaminaShopPopup>(StaminaShopPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<RankingRewardsPopup>(RankingRewardsPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::TEMPLATE_PATH);
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    BasePopup::CloseRequester close;
    std::vector<std::pair<Handle<BasePopup>, std::string>> opened;
    const auto open = [&](BasePopup* popup, const char* name) {
        ASSERT_NE(popup, nullptr) << name;
        opened.emplace_back(Handle<BasePopup>(popup), name);
    };
    open(root.AddPopupOfKind<CombinationGuidePopup>(CombinationGuidePopup::Kind, close), "guide");
    open(root.AddPopupOfKind<CharacterPiecePopup>(CharacterPiecePopup::Kind, close), "pieces");
    open(root.AddPopupOfKind<ResetEquipmentPopup>(ResetEquipmentPopup::Kind, close), "reset");
    open(root.AddPopupOfKind<StaminaShopPopup>(StaminaShopPopup::Kind, close), "stamina");
    open(root.AddPopupOfKind<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::Kind, close), "kit");
    open(root.AddPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind, close), "rewards");
    StepSeconds(0.5f);
    Lines closed;
    while (root.CheckAndCloseAnyPopup()) {
        for (const auto& [popup, name] : opened)
            if (const BasePopup* shown = popup.Get(); shown && shown->IsClosing())
                closed.push_back(name);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(closed, (Lines{"rewards", "kit", "stamina", "reset", "pieces", "guide"}));
    EXPECT_TRUE(root.Popups().empty());
}

// The toasts stand over an open popup, and a tap on one sends it away without reaching the popup's blocker.
TEST_F(LobbyShellTest, AToastStandsOverAnOpenPopupAndATapSendsItAway) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    root.AddToastMessageDisplayer(HeroType::Zavod, Grade::C, "Rook found a sword", 5);
    StepSeconds(0.5f);
    UIProbe::Tap(ToastMessageDisplayer::TEMPLATE_PATH);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        root.UpdateLogic();
    }
    EXPECT_EQ(UIProbe::Find(ToastMessageDisplayer::TEMPLATE_PATH), nullptr);
    EXPECT_NE(root.OpenOptionPopup(), nullptr);
}

TEST_F(LobbyShellTest, TheChapterCardReadsItsRecord) {
    EXPECT_EQ(ChapterRecordText(4, 4, 125), "Cleared!");
    EXPECT_EQ(ChapterRecordText(5, 4, 125), "<color=#FFFFFF>Best 2:</color>05");
    EXPECT_EQ(ChapterRecordText(0, -1, 0), "<color=#FFFFFF>Best 0:</color>00");
    OpenLobby(Player(3));
    EXPECT_EQ(UIProbe::TextOf(*Lobby->MainPage()._chapterNumberText), "Chapter 4");
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The space-coin shop lets taps through around it: its kind opens without the blocking layer, as others do not.
TEST_F(LobbyShellTest, AKindWithoutTheBlockerLeavesTheLobbyOpenToTaps) {
    LobbySceneUIRoot& root = OpenLobby(Player(1));
    const auto blocks = [&root](const LobbyPopupKind& kind) {
        BasePopup::CloseRequester close;
        auto* popup = root.AddPopupOfKind<ReviewPopup>(kind, close);
        EXPECT_NE(popup, nullptr);
        const bool blocked = root.Blocker() && root.Blocker()->IsActiveInHierarchy();
        root.ClosePopupOfKind(kind.TemplatePath, true);
        return blocked;
    };
    EXPECT_FALSE(blocks({.TemplatePath = ReviewPopup::TEMPLATE_PATH, .UseUIBlocker = false}));
    EXPECT_TRUE(blocks({.TemplatePath = ReviewPopup::TEMPLATE_PATH}));
    EXPECT_FALSE(SpaceCoinExchangeShopPopup::Kind.UseUIBlocker);
}

}  // namespace
}  // namespace Vexel

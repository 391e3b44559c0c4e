// The main page's side columns, navigation bar and profile bar: where their buttons, badges and captions stand.
#include "client/foundation/Localize.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/RaidPopup.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/shell/LobbyShellFixture.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {
namespace {

// The features whose buttons fill the side columns.
void RegisterSideColumnsFeatures(LobbyFeatures& features, ResourcePool& pool) {
    RegisterBattleEntry(features, pool);
    RegisterSurvivalRewardEntry(features, pool);
    RegisterMissionsFeature(features, pool);
    RegisterAttendanceFeature(features, pool);
}

// Plain side buttons "_sideButton0" onwards, enough of them to make the right column long.
void AddRightColumnButtons(LobbyFeatures& features, int count) {
    for (int i = 0; i < count; ++i)
        features.RegisterMainPageButton(MainPageSlot::RightColumn, [i](LobbySceneUIRoot& root, Widget&) -> Widget& {
            return ScreenKit::SecondaryButton(root.MainPage(), Format("_sideButton{0}", i), "Side");
        });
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
             {std::pair{"_conquestRewardButton", "_conquestRewardSkeletal"}, {"_harvestButton", "_iconAnimation"}}) {
            auto& button = dynamic_cast<VexelButton&>(UIProbe::Get(buttonName));
            const Rect picture = UIProbe::Get(std::string(buttonName) + "/" + pictureName).CanvasRect();
            EXPECT_FALSE(picture.Overlaps(LettersOf(*button.ButtonText()))) << buttonName;
            EXPECT_TRUE(button.CanvasRect().Contains(picture.Center())) << buttonName;
        }
        const Widget* time = UIProbe::Find("_harvestButton/_timeText");
        EXPECT_EQ(time != nullptr, unlocked);
        if (time) {
            EXPECT_FALSE(time->CanvasRect().Overlaps(UIProbe::Get("_harvestButton/_iconAnimation").CanvasRect()));
            auto& caption = *dynamic_cast<VexelButton&>(UIProbe::Get("_harvestButton")).ButtonText();
            EXPECT_FALSE(
                LettersOf(dynamic_cast<Label&>(UIProbe::Get("_harvestButton/_timeText"))).Overlaps(LettersOf(caption)));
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
    UnlockDueContents();
    const struct {
        const char* Button;
        const char* Key;
    } cases[] = {
        {"_conquestRewardButton", "UI_CHAPTER_REWARD"}, {"_raidButton", "UI_RAID"},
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
    RegisterSideColumnsFeatures(Features, Resources);
    MainLobbyPage& page = OpenWithDueContents(Player(3), 12);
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
        // However many lines it takes, a caption stands clear of its button's top and bottom edges.
        const Rect letters = LettersOf(*caption);
        const Rect face = button->CanvasRect();
        EXPECT_GT(letters.Y, face.Y + 2) << caption->Text();
        EXPECT_LT(letters.YMax(), face.YMax() - 2) << caption->Text();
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

// A caption beside its button's picture stood on two and three tiny lines ("Chapter rewards", a pass's long name, a
// festival's): every caption of a player some weeks in, its passes and festivals showing, stands on two lines at most,
// as large on the screen as a caption of a button without a picture in the left column drawn smaller.
TEST_F(LobbyShellTest, EverySideButtonsCaptionReadsOnTwoLinesAtMost) {
    RegisterSideColumnsFeatures(Features, Resources);
    RegisterEventsFeature(Features, Resources);
    MainLobbyPage& page = OpenWithDueContents(Player(11), 25);
    int captions = 0;
    std::function<void(Node&)> check = [&](Node& node) {
        if (auto* button = dynamic_cast<VexelButton*>(&node); button && button->IsActiveInHierarchy()) {
            Label* caption = button->ButtonText();
            if (caption && caption->IsActive() && !caption->Text().empty()) {
                ++captions;
                const TextLayout& lines = caption->Arranged();
                const float scale = caption->CanvasRect().Width / caption->LocalRect().Width;
                EXPECT_LE(lines.LineCount, 2) << caption->Text();
                ASSERT_FALSE(lines.Glyphs.empty()) << caption->Text();
                EXPECT_GE(lines.Glyphs.front().Size * scale, 25) << caption->Text();
            }
        }
        for (const auto& child : node.Children())
            check(*child);
    };
    check(*page._leftSideButtonGroup);
    check(*page._rightSideButtonGroup);
    EXPECT_GE(captions, 8);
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
    // Its button is fitted as its neighbours are, so its caption is drawn at its full size on one line.
    beginner.SetActive(true);
    page.UpdateSideButtonGroups();
    UISystem::Current().UpdateLayout();
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "MainPageWithTheBeginnerAttendanceButton.png");
    auto& button = dynamic_cast<VexelButton&>(*beginner.FindDescendant("_button"));
    EXPECT_EQ(button.Size(), MainLobbyPage::SideButtonSize);
    Label& caption = *button.ButtonText();
    EXPECT_EQ(caption.Arranged().LineCount, 1);
    EXPECT_NEAR(caption.Arranged().Size.X, caption.PreferredWidth(), 1) << caption.Text();
}

// A column with more buttons than its room, as the right one with two offers, is drawn smaller so that its last
// button ends above the banners instead of under them.
TEST_F(LobbyShellTest, AColumnTooLongForItsRoomEndsAboveTheBanners) {
    RegisterBattleEntry(Features, Resources);
    RegisterEventsFeature(Features, Resources);
    AddRightColumnButtons(Features, 9);
    MainLobbyPage& page = OpenLobby(Player(3)).MainPage();
    Step();
    UISystem::Current().UpdateLayout();
    ASSERT_TRUE(page._eventBannerView->IsActive());
    EXPECT_LT(page._rightSideButtonGroup->LocalScale().X, 1);
    EXPECT_GT(UIProbe::Get("_sideButton8").CanvasRect().Y, page._eventBannerView->CanvasRect().YMax());
    EXPECT_FLOAT_EQ(page._leftSideButtonGroup->LocalScale().X, 1) << "the other column keeps its size";
}

// The right column begins just under the menu button, its panel dropping out to the left, so that a long column keeps
// as much of its size as the room there allows.
TEST_F(LobbyShellTest, TheRightColumnBeginsJustUnderTheMenuButton) {
    RegisterBattleEntry(Features, Resources);
    RegisterEventsFeature(Features, Resources);
    AddRightColumnButtons(Features, 9);
    MainLobbyPage& page = OpenLobby(Player(3)).MainPage();
    Step();
    UISystem::Current().UpdateLayout();
    const Rect menu = UIProbe::Get("_menuButton").CanvasRect();
    const Rect column = page._rightSideButtonGroup->CanvasRect();
    EXPECT_LT(column.YMax(), menu.Y);
    EXPECT_LT(menu.Y - column.YMax(), 2 * Theme::Spacing + 20) << "no empty band under the menu";
    // Nine buttons of 110 with their spacing, over what lies between the menu and the banners.
    EXPECT_GT(page._rightSideButtonGroup->LocalScale().X, 0.8f);
}

// The guild chat's shortcut stands in the lower right corner over the banners; while it shows, the right column ends
// above it instead of under it.
TEST_F(LobbyShellTest, TheRightColumnEndsAboveTheGuildChatShortcutWhileItShows) {
    RegisterBattleEntry(Features, Resources);
    RegisterEventsFeature(Features, Resources);
    RegisterGuildFeature(Features, Resources);
    AddRightColumnButtons(Features, 9);
    MainLobbyPage& page = OpenLobby(Player(3)).MainPage();
    auto& shortcut = dynamic_cast<Widget&>(*page.FindChild("_guildChattingButton"));
    Widget& last = UIProbe::Get("_sideButton8");
    ASSERT_TRUE(page._eventBannerView->IsActive());
    float hiddenScale = 0;
    for (const bool shown : {false, true}) {
        // As the overlay shows it while messages of the joined channel wait unread.
        shortcut.SetActive(shown);
        page.UpdateSideButtonGroups();
        UISystem::Current().UpdateLayout();
        const float scale = page._rightSideButtonGroup->LocalScale().X;
        EXPECT_GT(last.CanvasRect().Y, page._eventBannerView->CanvasRect().YMax()) << shown;
        if (!shown) {
            hiddenScale = scale;
            EXPECT_LT(last.CanvasRect().Y, shortcut.CanvasRect().YMax()) << "the column reaches down beside it";
            continue;
        }
        if (const char* folder = std::getenv("VEXEL_PICTURES"))
            SavePicture(std::filesystem::path(folder) / "MainPageGuildChatShortcut.png");
        EXPECT_LT(scale, hiddenScale);
        EXPECT_GT(last.CanvasRect().Y, shortcut.CanvasRect().YMax());
        EXPECT_FLOAT_EQ(page._leftSideButtonGroup->LocalScale().X, 1) << "the other column keeps its size";
    }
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

}  // namespace
}  // namespace Vexel

#include <map>
#include <set>
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameService.h"

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/ChapterChallengeGroup.h"
#include "client/ui/lobby/battle_entry/DungeonGroup.h"
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using Shared::ChapterChallengeType;
using State = ChapterChallengeBar::DifficultyState;

class ChallengePageTest : public LobbyFixture {
protected:
    ChallengePageTest() { RegisterChallengeEntry(Features, Resources); }

    ChallengePage& OpenChallenges(const Shared::UserGameData& data) {
        OpenLobby(data);
        EXPECT_TRUE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
        return static_cast<ChallengePage&>(*Lobby->PageOf(LobbyPageType::ChallengePage));
    }

    static Shared::UserGameData Player(int clearedHighestChapter) {
        Shared::UserGameData data;
        data.Nickname = "Rook#77";
        data.AccountLevel = 5;
        data.ClearedHighestChapter = clearedHighestChapter;
        return data;
    }
};

// What a button of the navigation bar shows: its scale, how far its icon stands from where it rests, and its clip.
struct NavigationLook {
    float Scale;
    Vec2 IconLift;
    std::string Clip;
    bool Loops;
};

NavigationLook LookOf(const NavigationButton& button, Vec2 iconRest) {
    const TrackEntry* track = button._iconAnimation->GetRig().GetCurrent(0);
    return {button._button->LocalScale().X, button._iconAnimation->AnchoredPosition() - iconRest,
            track && track->Clip ? track->Clip->Name : std::string(), track && track->Loop};
}

void ExpectLook(const NavigationLook& look, float scale, Vec2 lift, const char* clip, bool loops) {
    EXPECT_FLOAT_EQ(look.Scale, scale);
    EXPECT_NEAR(look.IconLift.X, lift.X, 1e-3f);
    EXPECT_NEAR(look.IconLift.Y, lift.Y, 1e-3f);
    EXPECT_EQ(look.Clip, clip);
    EXPECT_EQ(look.Loops, loops);
}

// The new page's button grows over a fifth of a second while its icon rises 14 and moves 5 to the left and walks in a
// loop; the button left shrinks back, lowers its icon to where it rests and breathes once. The buttons of the other
// pages keep their small size and their icons stand still where they rest.
TEST_F(ChallengePageTest, TheNavigationButtonOfTheNewPageGrowsAndLiftsItsIconWhileTheOldOneShrinks) {
    OpenLobby(Player(3));
    const NavigationBarGroup& bar = Lobby->NavigationBar();
    const NavigationButton& challenge = *bar.NavigationButtonOf(LobbyPageType::ChallengePage);
    const NavigationButton& main = *bar.NavigationButtonOf(LobbyPageType::MainLobbyPage);
    StepSeconds(NavigationBarGroup::SelectSeconds + 0.05f);
    const Vec2 rest = challenge._iconAnimation->AnchoredPosition();
    const Vec2 lift = NavigationBarGroup::SelectedIconOffset;
    ExpectLook(LookOf(main, rest), NavigationBarGroup::SelectedScale, lift, "move", true);
    ExpectLook(LookOf(challenge, rest), NavigationBarGroup::UnselectedScale, {}, "", false);

    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
    StepSeconds(NavigationBarGroup::SelectSeconds / 2);
    const NavigationLook halfway = LookOf(challenge, rest);
    EXPECT_GT(halfway.Scale, NavigationBarGroup::UnselectedScale);
    EXPECT_LT(halfway.Scale, NavigationBarGroup::SelectedScale);
    EXPECT_GT(halfway.IconLift.Y, 0);
    EXPECT_LT(halfway.IconLift.Y, lift.Y);
    EXPECT_GT(LookOf(main, rest).Scale, NavigationBarGroup::UnselectedScale);

    StepSeconds(NavigationBarGroup::SelectSeconds);
    ExpectLook(LookOf(challenge, rest), NavigationBarGroup::SelectedScale, lift, "move", true);
    ExpectLook(LookOf(main, rest), NavigationBarGroup::UnselectedScale, {}, "idle", false);
    EXPECT_EQ(bar.CurrentNavigation(), LobbyPageType::ChallengePage);
    // The tap that comes back to the challenge page's choice of modes leaves the bar as it stands.
    challenge._button->OnClick.Invoke();
    Step();
    ExpectLook(LookOf(challenge, rest), NavigationBarGroup::SelectedScale, lift, "move", true);
}

// Selected again before its shrinking has ended, the button grows again from its beginning, not from where the
// shrinking left it, and ends at its full size with its icon lifted.
TEST_F(ChallengePageTest, ASecondSelectBeforeTheFirstHasFinishedPlaysItAgainFromItsBeginning) {
    OpenLobby(Player(3));
    const NavigationButton& main = *Lobby->NavigationBar().NavigationButtonOf(LobbyPageType::MainLobbyPage);
    StepSeconds(NavigationBarGroup::SelectSeconds + 0.05f);
    const Vec2 rest = main._iconAnimation->AnchoredPosition() - NavigationBarGroup::SelectedIconOffset;
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
    StepSeconds(NavigationBarGroup::SelectSeconds / 2);
    const float standing = LookOf(main, rest).Scale;
    Lobby->ChangeToMainLobbyPage();
    Step();
    EXPECT_LT(LookOf(main, rest).Scale, standing) << "it starts again from the small size";
    StepSeconds(NavigationBarGroup::SelectSeconds);
    ExpectLook(LookOf(main, rest), NavigationBarGroup::SelectedScale, NavigationBarGroup::SelectedIconOffset, "move",
               true);
}

// The unlock popup flies an opened content's icon to a hidden picture where the button's icon stands.
TEST_F(ChallengePageTest, EachNavigationIconHasAHiddenTargetOfItsSizeAndPlace) {
    OpenLobby(Player(3));
    const NavigationBarGroup& bar = Lobby->NavigationBar();
    for (const LobbyPageType page : {LobbyPageType::MainLobbyPage, LobbyPageType::ChallengePage}) {
        const NavigationButton& button = *bar.NavigationButtonOf(page);
        const Image& target = *bar.IconTargetOf(page);
        EXPECT_FALSE(target.IsEnabled());
        EXPECT_NE(target.GetSprite(), nullptr);
        EXPECT_EQ(target.Size(), button._iconAnimation->Size());
    }
    for (const Image* mode : {bar.SpaceDefenceIconTarget(), bar.DungeonIconTarget()}) {
        ASSERT_NE(mode, nullptr);
        EXPECT_FALSE(mode->IsEnabled());
        EXPECT_EQ(mode->CanvasRect().Center(), bar.IconTargetOf(LobbyPageType::ChallengePage)->CanvasRect().Center());
    }
}

TEST_F(ChallengePageTest, TheListStartsAtTheFirstChapterWithADifficultyLeft) {
    OrderedMap<int, ChapterChallengeType> cleared;
    EXPECT_EQ(FindFirstAvailableChapter(cleared, 0), 1);
    EXPECT_EQ(FindFirstAvailableChapter(cleared, 4), 1);
    cleared.Set(1, ChapterChallengeType::Hell);
    cleared.Set(2, ChapterChallengeType::Nightmare);
    EXPECT_EQ(FindFirstAvailableChapter(cleared, 4), 2);
    cleared.Set(2, ChapterChallengeType::Hell);
    EXPECT_EQ(FindFirstAvailableChapter(cleared, 2), 3);
}

// Each difficulty opens once the one before it is cleared, and the first once the chapter is cleared.
TEST_F(ChallengePageTest, ABarOpensTheDifficultyAfterTheHighestCleared) {
    Shared::UserGameData data = Player(3);
    data.ClearedChapterChallenges.Set(1, ChapterChallengeType::Hell);
    data.ClearedChapterChallenges.Set(2, ChapterChallengeType::Hard);
    ChallengePage& page = OpenChallenges(data);
    const struct {
        int Chapter;
        State Hard, Nightmare, Hell;
        std::optional<ChapterChallengeType> Next;
    } cases[] = {
        {1, State::Cleared, State::Cleared, State::Cleared, std::nullopt},
        {2, State::Cleared, State::Open, State::Locked, ChapterChallengeType::Nightmare},
        {3, State::Open, State::Locked, State::Locked, ChapterChallengeType::Hard},
        {4, State::Locked, State::Locked, State::Locked, std::nullopt},  // the chapter itself is not cleared
    };
    for (const auto& c : cases) {
        const ChapterChallengeBar& bar = *page.GetChapterChallengeGroup().ChallengeBars().at(c.Chapter - 1);
        EXPECT_EQ(bar.DifficultyOf(ChapterChallengeType::Hard).State, c.Hard) << c.Chapter;
        EXPECT_EQ(bar.DifficultyOf(ChapterChallengeType::Nightmare).State, c.Nightmare) << c.Chapter;
        EXPECT_EQ(bar.DifficultyOf(ChapterChallengeType::Hell).State, c.Hell) << c.Chapter;
        EXPECT_EQ(bar.NextChallenge(), c.Next) << c.Chapter;
        EXPECT_EQ(bar._challengeButton->IsActive(), c.Next.has_value()) << c.Chapter;
        EXPECT_EQ(bar._challengeCompleted->IsActive(), c.Chapter == 1) << c.Chapter;
        EXPECT_EQ(bar._challengeDimmed->IsActive(), c.Chapter == 1) << c.Chapter;
    }
    EXPECT_EQ(page.GetChapterChallengeGroup().FirstAvailableChapter(), 2);
}

TEST_F(ChallengePageTest, TheBarsShowOnlyWhileTheirGroupIsOnScreen) {
    ChallengePage& page = OpenChallenges(Player(2));
    const ChapterChallengeBar& bar = *page.GetChapterChallengeGroup().ChallengeBars().front();
    EXPECT_FALSE(bar.IsActive());
    UIProbe::Tap("_chapterChallengeButton/_button");
    Step();
    EXPECT_EQ(page.CurrentGroup(), ChallengePage::Group::ChapterChallengeGroup);
    EXPECT_TRUE(bar.IsActive());
    Tweens::Complete(*page._challengeGroups, true);
    UIProbe::Tap("_chapterChallengeGroup/_backButton");
    Step();
    EXPECT_EQ(page.CurrentGroup(), ChallengePage::Group::SelectChallengeGroup);
    EXPECT_FALSE(bar.IsActive());
}

// The lobby's first frame builds no bar behind the main page; the bars come when their group first shows, as the
// player's data stood when the lobby began.
TEST_F(ChallengePageTest, TheBarsAreBuiltWhenTheirGroupFirstShowsFromTheDataTheLobbyBeganWith) {
    Shared::UserGameData data = Player(2);
    data.ClearedChapterChallenges.Set(1, ChapterChallengeType::Hard);
    ChallengePage& page = OpenChallenges(data);
    ChapterChallengeGroup& group = page.GetChapterChallengeGroup();
    EXPECT_EQ(group._pageScroll->Content().ChildCount(), 0);
    Lobby->MutablePlayerData().ClearedChapterChallenges.Set(1, ChapterChallengeType::Hell);
    Lobby->MutablePlayerData().ClearedHighestChapter = 5;

    UIProbe::Tap("_chapterChallengeButton/_button");
    Step();
    ASSERT_EQ(group._pageScroll->Content().ChildCount(), FinalChapterNumber());
    const ChapterChallengeBar& first = *group.ChallengeBars().front();
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.DifficultyOf(ChapterChallengeType::Hard).State, State::Cleared);
    EXPECT_EQ(first.DifficultyOf(ChapterChallengeType::Nightmare).State, State::Open);
    EXPECT_EQ(group.ChallengeBars().at(2)->DifficultyOf(ChapterChallengeType::Hard).State, State::Locked);
    EXPECT_EQ(group.FirstAvailableChapter(), 1);

    // Shown again, they are the same bars.
    Tweens::Complete(*page._challengeGroups, true);
    UIProbe::Tap("_chapterChallengeGroup/_backButton");
    Step();
    Tweens::Complete(*page._challengeGroups, true);
    UIProbe::Tap("_chapterChallengeButton/_button");
    Step();
    EXPECT_EQ(group._pageScroll->Content().ChildCount(), FinalChapterNumber());
    EXPECT_EQ(group.ChallengeBars().front(), &first);
}

// Each mode's button wears its own picture and emblem, and its name sits on a band that fits the name.
TEST_F(ChallengePageTest, EachModeButtonShowsItsPictureAndEmblem) {
    ChallengePage& page = OpenChallenges(Player(12));
    const struct {
        const SelectChallengeButton* Button;
        const char* Mode;
    } cases[] = {{page._chapterChallengeButton, "ChapterChallenge"},
                 {page._spaceDefenceButton, "SpaceDefence"},
                 {page._dungeonButton, "Dungeon"}};
    for (const auto& c : cases) {
        const std::string folder = "Lobbys/UIs/ChallengePages/";
        EXPECT_EQ(c.Button->_background->GetSprite(),
                  ResourcePool::Instance().LoadResource<Sprite>(folder + c.Mode + "Background"))
            << c.Mode;
        EXPECT_EQ(c.Button->_challengeIcon->GetSprite(),
                  ResourcePool::Instance().LoadResource<Sprite>(folder + c.Mode + "Icon"))
            << c.Mode;
        EXPECT_NE(c.Button->_background->GetSprite(), nullptr) << c.Mode;
        EXPECT_FLOAT_EQ(c.Button->_nameBackground->Size().X, c.Button->_nameText->PreferredWidth() + 50) << c.Mode;
        EXPECT_FLOAT_EQ(c.Button->_nameBackground->Size().Y, 100) << c.Mode;
    }
}

// The dungeon and the defence on show name their stage's element with its icon.
TEST_F(ChallengePageTest, TheModeGroupsShowTheElementIconOfTheirStage) {
    ChallengePage& page = OpenChallenges(Player(12));
    const auto& data = Shared::StaticDataRepository::Instance();
    const auto iconOf = [](Shared::ElementType element) {
        return ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(element));
    };
    const Image* dungeon = page.GetDungeonGroup()._dungeonInformationDisplayer->_dungeonElementIcon;
    EXPECT_EQ(dungeon->GetSprite(), iconOf(data.Dungeons().FindDungeon(1)->StageElement));
    const Image* defence = page.GetSpaceDefenceGroup()._defenceInformationDisplayer->_elementIcon;
    EXPECT_EQ(defence->GetSprite(), iconOf(data.Defences().FindDefence(1)->StageElement));
    EXPECT_NE(defence->GetSprite(), nullptr);
}

// The dungeon's title stands on its plate and its rewards on their panel; its monsters stand each once on a pill in the
// order the stage brings them, the last on the boss's pill with the boss's mark, and the second row shows only for
// more names than the first row holds.
TEST_F(ChallengePageTest, TheDungeonShowsItsMonstersOnPillsWithTheBossLast) {
    const auto sprite = [](const char* address) { return ResourcePool::Instance().LoadResource<Sprite>(address); };
    DungeonGroup& group = OpenChallenges(Player(12)).GetDungeonGroup();
    EXPECT_EQ(group._titleImage->GetSprite(), sprite(DungeonGroup::TITLE_BACKGROUND_PATH));
    const auto& dungeons = Shared::StaticDataRepository::Instance().Dungeons();
    for (int number = 1; number <= dungeons.FINAL_DUNGEON_NUMBER(); ++number) {
        group.UpdateDungeonInformation(number);
        const DungeonInformationDisplayer& shown = *group._dungeonInformationDisplayer;
        EXPECT_EQ(shown._dungeonAvailableRewardsBackgroundImage->GetSprite(),
                  sprite(DungeonInformationDisplayer::DUNGEON_AVAILABLE_REWARDS_BACKGROUND_IMAGE_PATH));
        const std::vector<std::string> names =
            DungeonInformationDisplayer::AppearingMonsterNames(*dungeons.FindDungeon(number));
        ASSERT_FALSE(names.empty()) << number;
        ASSERT_LE(names.size(), shown._appearingMonsterImageObject.size()) << number;
        for (std::size_t i = 0; i < shown._appearingMonsterImageObject.size(); ++i) {
            const std::string at = Format("dungeon {0}, slot {1}", number, i);
            const Image& slot = *shown._appearingMonsterImageObject[i];
            ASSERT_EQ(slot.IsActive(), i < names.size()) << at;
            if (i >= names.size())
                continue;
            const bool isBoss = i + 1 == names.size();
            EXPECT_EQ(UIProbe::TextOf(*shown._appearingMonsterNames[i]), names[i]) << at;
            EXPECT_EQ(shown._bossIcons[i]->IsActive(), isBoss) << at;
            EXPECT_EQ(slot.GetSprite(), sprite(isBoss ? DungeonInformationDisplayer::APPEARING_BOSS_IMAGE_PATH
                                                      : DungeonInformationDisplayer::APPEARING_MONSTER_IMAGE_PATH))
                << at;
        }
        EXPECT_EQ(shown._appearingMonsterNameRows[1]->IsActive(),
                  names.size() > static_cast<std::size_t>(DungeonInformationDisplayer::MonsterSlotsPerRow))
            << number;
    }
}

// Each mode's button holds its name, description and cards, and each mode's group keeps its header in sight: the
// back button takes a tap and its title clears the defence's panel.
TEST_F(ChallengePageTest, TheModesFitTheirButtonsAndTheirGroupsKeepTheirHeaderInSight) {
    ChallengePage& page = OpenChallenges(Player(12));
    StepSeconds(0.5f);
    UISystem::Current().UpdateLayout();
    for (const SelectChallengeButton* button :
         {page._chapterChallengeButton, page._spaceDefenceButton, page._dungeonButton}) {
        const Rect outline = button->CanvasRect();
        const Rect content = dynamic_cast<const Widget&>(*button->_button->FindChild("Texts")).CanvasRect();
        EXPECT_EQ(outline.Intersection(content), content) << button->Name();
    }
    const auto backFrom = [&](void (ChallengePage::*scroll)(bool), const std::string& group) {
        (page.*scroll)(true);
        StepSeconds(0.5f);
        Tweens::Complete(*page._challengeGroups, true);
        Step();
        UIProbe::Tap(group + "/_backButton");
        Step();
        EXPECT_EQ(page.CurrentGroup(), ChallengePage::Group::SelectChallengeGroup) << group;
    };
    backFrom(&ChallengePage::ScrollToChapterChallengeGroup, "_chapterChallengeGroup");
    backFrom(&ChallengePage::ScrollToDungeonGroup, "_dungeonGroup");
    page.ScrollToSpaceDefenceGroup(false);
    Step();
    UISystem::Current().UpdateLayout();
    const SpaceDefenceGroup& defence = page.GetSpaceDefenceGroup();
    EXPECT_FALSE(defence._titleText->CanvasRect().Overlaps(defence._defenceInformationDisplayer->CanvasRect()));
    page.ScrollToSelectChallengeGroup(false);
    Step();
    backFrom(&ChallengePage::ScrollToSpaceDefenceGroup, "_spaceDefenceGroup");
}

// The detail popup is one of a kind: a second tap opens no second one, and the back key closes it.
TEST_F(ChallengePageTest, TheDetailPopupOpensOnceAndTheBackKeyClosesIt) {
    ChallengePage& page = OpenChallenges(Player(2));
    page.ScrollToChapterChallengeGroup(false);
    Step();
    ChapterChallengeBar& bar = *page.GetChapterChallengeGroup().ChallengeBars().front();
    bar._challengeButton->onClick().Invoke();
    bar._challengeButton->onClick().Invoke();
    Step();
    EXPECT_EQ(Lobby->Popups().size(), 1u);
    auto* detail = Lobby->OpenPopupOfKind<ChapterChallengeDetailPopup>(ChapterChallengeDetailPopup::Kind);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(UIProbe::TextOf(*detail->_titleText), "Chapter 1 challenge");
    EXPECT_TRUE(Lobby->CheckAndCloseAnyPopup());
    for (int frame = 0; frame < 60; ++frame)
        Step();
    EXPECT_EQ(Lobby->OpenPopupOfKind<ChapterChallengeDetailPopup>(ChapterChallengeDetailPopup::Kind), nullptr);
    EXPECT_FALSE(Lobby->CheckAndCloseAnyPopup());
}

// The reward cards on a mode's button explain their rewards, as every reward card does, and leave the page where it
// is; a tap beside them opens the mode.
TEST_F(ChallengePageTest, TheRewardCardsOnAModeButtonExplainTheirRewards) {
    ChallengePage& page = OpenChallenges(Player(2));
    StepSeconds(0.5f);
    for (const char* card : {"_chapterChallengeButton/Commons/Reward/RewardItemCard[0]",
                             "_chapterChallengeButton/Commons/Reward/RewardItemCard[1]",
                             "_spaceDefenceButton/Commons/Reward/RewardItemCard[1]"}) {
        UIProbe::Tap(card);
        EXPECT_NE(Root->OpenBriefPopup(), nullptr) << card;  // the scene's root
        Step();
        UIProbe::TapAt({0, -900});
        StepSeconds(0.5f);
        EXPECT_EQ(Root->OpenBriefPopup(), nullptr) << card;
        EXPECT_EQ(page.CurrentGroup(), ChallengePage::Group::SelectChallengeGroup) << card;
    }
    UIProbe::Tap(*page._chapterChallengeButton->_nameText);
    StepSeconds(0.5f);
    EXPECT_EQ(page.CurrentGroup(), ChallengePage::Group::ChapterChallengeGroup);
}

// The wallet follows the group in view: the space defence's fuel and coins, the dungeon's discs and cores, and the
// usual gems, gold and stamina elsewhere.
TEST_F(ChallengePageTest, TheWalletShowsWhatTheGroupInViewSpendsAndEarns) {
    Shared::UserGameData data = Player(12);
    data.RocketFuelData = {.RocketFuels = 1, .UpdatedAt = DateTime(2100, 1, 1)};
    data.TemporarySpaceCoin = 150000;
    data.PermanentSpaceCoin = 320;
    data.EnergyCore = 7;
    data.HologramDiscData = {.HologramDiscs = 5, .LastRefilledAt = DateTime(2100, 1, 1)};
    ChallengePage& page = OpenChallenges(data);
    LobbyWalletBarGroup& wallet = Lobby->WalletBarGroup();
    const auto shown = [&wallet] {
        std::vector<std::string> names;
        for (const Label* counter :
             {wallet._staminaAmountText, wallet._gemAmountText, wallet._goldAmountText, wallet._rocketFuelAmountText,
              wallet._temporarySpaceCoinAmountText, wallet._permanentSpaceCoinAmountText,
              wallet._hologramDiscAmountText, wallet._energyCoreAmountText})
            if (counter->IsActiveInHierarchy())
                names.push_back(counter->Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(shown(), (Names{"_staminaAmountText", "_gemAmountText", "_goldAmountText"}));
    page.ScrollToSpaceDefenceGroup(false);
    Step();
    EXPECT_EQ(shown(),
              (Names{"_rocketFuelAmountText", "_temporarySpaceCoinAmountText", "_permanentSpaceCoinAmountText"}));
    EXPECT_EQ(UIProbe::TextOf(*wallet._permanentSpaceCoinAmountText), "320");
    EXPECT_NE(UIProbe::TextOf(*wallet._temporarySpaceCoinAmountText), "150000");
    page.ScrollToDungeonGroup(false);
    Step();
    EXPECT_EQ(shown(), (Names{"_hologramDiscAmountText", "_energyCoreAmountText"}));
    EXPECT_EQ(UIProbe::TextOf(*wallet._hologramDiscAmountText), "5 / 2");
    EXPECT_EQ(UIProbe::TextOf(*wallet._energyCoreAmountText), "7");
    page.ScrollToSelectChallengeGroup(false);
    Step();
    EXPECT_EQ(shown(), (Names{"_staminaAmountText", "_gemAmountText", "_goldAmountText"}));
    // A slide to the group already in view leaves the wallet alone.
    page.ScrollToDungeonGroup(false);
    Step();
    wallet.SetDefaultMode();
    page.ScrollToDungeonGroup(false);
    Step();
    EXPECT_EQ(shown(), (Names{"_staminaAmountText", "_gemAmountText", "_goldAmountText"}));
    page.ScrollToSelectChallengeGroup(false);
    Step();
    if (const char* folder = std::getenv("VEXEL_PICTURES")) {
        page.ScrollToSpaceDefenceGroup(false);
        StepSeconds(0.5f);
        SavePicture(std::filesystem::path(folder) / "WalletSpaceDefenceMode.png");
    }
}

// Short of a disc, the dungeon's enter button shows what is missing and the way to the disc shop.
TEST_F(ChallengePageTest, WithoutADiscTheDungeonAsksForOne) {
    Shared::UserGameData data = Player(12);
    data.HologramDiscData = {
        .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 3, .LastRefilledAt = DateTime(2100, 1, 1)};
    ChallengePage& page = OpenChallenges(data);
    page.ScrollToDungeonGroup(false);
    Step();
    page.GetDungeonGroup()._enterButton->onClick().Invoke();
    Step();
    auto* popup = dynamic_cast<InsufficientItemPopup*>(UIProbe::Find("InsufficientItemPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UIProbe::TextOf(*popup->_descriptionText), "You are 1 hologram discs short.");
    EXPECT_TRUE(popup->_goToContentDisplayer1->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*popup->_goToContentDisplayer1->_contentName), "Hologram disc shop");
}

// The dungeon's arrows light towards the highest dungeon the player may enter once its chapter is cleared, and the
// enter button while the dungeon in view is open and the day's discs are not all spent.
TEST_F(ChallengePageTest, TheDungeonBadgesPointTowardsTheEnterableDungeon) {
    ASSERT_EQ(Shared::StaticDataRepository::Instance().Dungeons().FindDungeon(3)->OpenConditionChapter, 6);
    const auto lit = [](VexelButton& button) {
        auto* badge = dynamic_cast<CustomFuncRedDotSensor*>(button.FindChild("_redDotSensor"));
        return badge && badge->Check() != RedDotStatus::None;
    };
    const struct {
        int ClearedChapter;
        int Discs;
        int Shown;
        bool Previous, Next, Enter;
    } cases[] = {
        {7, 1, 3, false, false, true}, {7, 0, 3, false, false, false}, {7, 1, 1, false, true, true},
        {7, 1, 4, true, false, false}, {5, 1, 1, false, false, true},  {5, 1, 3, false, false, false},
    };
    for (const auto& c : cases) {
        Shared::UserGameData data = Player(c.ClearedChapter);
        data.ClearedHighestDungeonNumber = 2;
        data.HologramDiscData = {
            .HologramDiscs = c.Discs, .LeftDailyGemPurchaseCount = 0, .LastRefilledAt = DateTime(2100, 1, 1)};
        DungeonGroup& group = OpenChallenges(data).GetDungeonGroup();
        group.UpdateDungeonInformation(c.Shown);
        const std::string at = Format("chapter {0}, {1} discs, dungeon {2}", c.ClearedChapter, c.Discs, c.Shown);
        EXPECT_EQ(lit(*group._previousDungeonButton), c.Previous) << at;
        EXPECT_EQ(lit(*group._nextDungeonButton), c.Next) << at;
        EXPECT_EQ(lit(*group._enterButton), c.Enter) << at;
    }
}

// Beside the survival rewards the main page shows the first-clear reward of its chapter, while that chapter is
// still to clear and has one: chapter 4 has three normal supply boxes, 7 nothing, and 3 is cleared.
TEST_F(ChallengePageTest, TheMainPageShowsItsChaptersFirstClearRewardUntilItIsCleared) {
    RegisterSurvivalRewardEntry(Features, Resources);
    OpenChallenges(Player(3));
    Lobby->ChangeToMainLobbyPage();
    auto* group = dynamic_cast<RewardShowGroup*>(UIProbe::Find("_rewardShowButton"));
    ASSERT_NE(group, nullptr);
    const struct {
        int Chapter;
        bool Shown;
    } cases[] = {{4, true}, {7, false}, {3, false}, {4, true}};
    for (const auto& c : cases) {
        Lobby->SetSelectedChapterNumer(c.Chapter);
        Step();
        EXPECT_EQ(group->_specialReward->IsActive(), c.Shown) << c.Chapter;
    }
    EXPECT_EQ(UIProbe::TextOf(*group->_specialRewardCard), "3");
    // Three chapters cleared leave their survival rewards to take, so the trophy moves.
    const auto* clip = group->_conquestRewardSkeletal->GetRig().CurrentAnimation(0);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name, "idle");
}

TEST_F(ChallengePageTest, TheSurvivalRewardTrophyRestsWhileNoRewardCanBeTaken) {
    RegisterSurvivalRewardEntry(Features, Resources);
    OpenChallenges(Player(0));
    Lobby->ChangeToMainLobbyPage();
    Step();
    auto* group = dynamic_cast<RewardShowGroup*>(UIProbe::Find("_rewardShowButton"));
    ASSERT_NE(group, nullptr);
    const auto* clip = group->_conquestRewardSkeletal->GetRig().CurrentAnimation(0);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name, "unidle");
}

// The popup's three targets: the ones before and after carry their cards at 230 by 230, the one to take now stands
// out with its caption and pulsing time and leaves its cards to the row below; with every reward taken there is no
// next target, nothing to claim and no card below.
TEST_F(ChallengePageTest, TheSurvivalRewardPopupShowsItsTargetsAroundTheOneToTakeNow) {
    using Shared::ConquestRewardId;
    RegisterSurvivalRewardEntry(Features, Resources);
    std::vector<ConquestRewardId> all;
    for (const auto& [id, reward] : Shared::SampleData().ConquestReward().ConquestRewardStaticDatas())
        if (reward.ChapterNumber() <= FinalChapterNumber())
            all.push_back(id);
    ASSERT_GE(all.size(), 5u);
    const struct {
        std::vector<ConquestRewardId> Acquired;
        bool Previous, Next;
        int PreviousCards, NextCards, CurrentCards;
        bool Claimable;
        const char* Status;
    } cases[] = {
        // Chapter 2 cleared: the first reward is to take, and the one after it is gems.
        {{}, false, true, 0, 1, 1, true, ""},
        // Between gold and the gems with a supply box.
        {{all[0], all[1], all[2], all[3]}, true, true, 1, 2, 1, true, ""},
        {all, true, false, 1, 0, 0, false, "UI_SURVIVALREWARD_GET_LAST"},
    };
    for (const auto& c : cases) {
        Shared::UserGameData data = Player(2);
        data.AcquiredConquestRewardIds = c.Acquired;
        OpenChallenges(data);
        BasePopup::CloseRequester close;
        auto* popup = Lobby->AddPopupOfKind<SurvivalRewardPopup>(SurvivalRewardPopup::Kind, close);
        ASSERT_NE(popup, nullptr);
        popup->Initialize(*Lobby, close);
        StepSeconds(0.5f);
        const std::string at = Format("{0} taken", c.Acquired.size());
        EXPECT_EQ(popup->_prevTargetInfo->IsActive(), c.Previous) << at;
        EXPECT_EQ(popup->_nextTargetInfo->IsActive(), c.Next) << at;
        EXPECT_EQ(static_cast<int>(popup->_prevTargetInfo->_rewardItemCards.size()), c.PreviousCards) << at;
        EXPECT_EQ(static_cast<int>(popup->_nextTargetInfo->_rewardItemCards.size()), c.NextCards) << at;
        for (const SurvivalRewardTargetInfo* side : {popup->_prevTargetInfo, popup->_nextTargetInfo})
            for (const RewardItemCard* card : side->_rewardItemCards) {
                EXPECT_EQ(card->Size(), (Vec2{230, 230})) << at;
                EXPECT_EQ(card->LocalScale(), (Vec2{1, 1})) << at;
            }
        const SurvivalRewardTargetInfo& current = *popup->_currentTargetInfo;
        EXPECT_TRUE(current._surviveText->IsActive()) << at;
        EXPECT_EQ(current._surviveText->Text(), Localize("UI_SURVIVALREWARD_TEXT_SURVIVE")) << at;
        EXPECT_TRUE(current._frontPanelImage->IsActive()) << at;
        EXPECT_FALSE(current._rewardItemGroup->IsActive()) << at;
        for (const SurvivalRewardTargetInfo* side : {popup->_prevTargetInfo, popup->_nextTargetInfo})
            if (side->IsActive()) {
                EXPECT_FALSE(side->_surviveText->IsActive()) << at;
                EXPECT_FALSE(side->_frontPanelImage->IsActive()) << at;
                EXPECT_FALSE(side->_currentTargetText->IsActive()) << at;
            }
        int currentCards = 0;
        for (const auto& child : popup->_currentSurvivalRewardGroup->Children())
            currentCards += child->IsActive() && dynamic_cast<const RewardItemCard*>(child.get()) ? 1 : 0;
        EXPECT_EQ(currentCards, c.CurrentCards) << at;
        EXPECT_EQ(popup->_acquireButton->IsActive(), c.Claimable) << at;
        if (!c.Claimable) {
            EXPECT_EQ(popup->_centerText->Text(), Localize(c.Status)) << at;
        }
        // The time to survive swells between a fifth and full strength, ten times a second.
        std::set<float> alphas;
        for (int frame = 0; frame < 10; ++frame) {
            StepSeconds(0.02f);
            alphas.insert(current._currentTargetText->Alpha());
        }
        EXPECT_GE(*alphas.begin(), 0.8f - 1e-4f) << at;
        EXPECT_LT(*alphas.begin(), 0.9f) << at;
        EXPECT_GT(*alphas.rbegin(), 0.95f) << at;
        popup->Close(true);
        EXPECT_FLOAT_EQ(current._currentTargetText->Alpha(), 1) << at;
        StepSeconds(0.5f);
    }
}

// A claim answered "already taken" refreshes the popup and restarts nothing; only codes that a sound client never
// meets count as abuse.
TEST(SurvivalRewardTargets, AClaimAlreadyTakenOnlyRefreshes) {
    using Code = Shared::AcquireConquestRewardResultCode;
    using Reaction = ConquestRewardClaimReaction;
    const struct {
        Code Answer;
        Reaction Expected;
    } cases[] = {
        {Code::Success, Reaction::ShowAndRefresh},
        {Code::AlreadyAcquired, Reaction::Refresh},
        {Code::InvalidSessionInfo, Reaction::InvalidSession},
        {Code::SystemError, Reaction::Abuse},
        {Code::ConditionsFail, Reaction::Abuse},
        {Code::NotFoundConquestRewardItem, Reaction::Abuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReactionToClaim(c.Answer), c.Expected) << EnumName(c.Answer);
}

// Each tier of a chapter's survival rewards asks for a longer survival than the one before it, so that no two tiers
// read the same time.
TEST(SurvivalRewardTargets, EachTierOfAChapterAsksForALongerSurvival) {
    std::map<int, float> previous;
    for (const auto& [id, reward] : Shared::SampleData().ConquestReward().ConquestRewardStaticDatas()) {
        const int chapter = reward.ChapterStaticData->ChapterNumber;
        const int seconds = TargetSecondsOf(reward.GetConditionClearTime());
        if (const auto before = previous.find(chapter); before != previous.end()) {
            EXPECT_GT(seconds, before->second) << "chapter " << chapter << ", reward " << static_cast<int>(id);
        }
        previous[chapter] = static_cast<float>(seconds);
    }
}

// A third of a six-minute chapter is two minutes, though in floating point it lands just below; a real fraction is
// still cut.
TEST(SurvivalRewardTargets, ShowWholeSecondsAsTheyAre) {
    const float sixMinutes = 360;
    const struct {
        float Seconds;
        int Shown;
    } cases[] = {{sixMinutes * 0.333333f, 120}, {sixMinutes * 0.6666666f, 240}, {120, 120}, {100.5f, 100}, {59.7f, 59}};
    for (const auto& c : cases)
        EXPECT_EQ(TargetSecondsOf(c.Seconds), c.Shown) << c.Seconds;
    for (const auto& [id, reward] : Shared::SampleData().ConquestReward().ConquestRewardStaticDatas()) {
        const float seconds = reward.GetConditionClearTime();
        if (std::abs(seconds - std::round(seconds)) < 1e-3f) {
            EXPECT_EQ(TargetSecondsOf(seconds), static_cast<int>(std::round(seconds))) << static_cast<int>(id);
        }
    }
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The challenge page's button lights for a defence reward left to take, whether or not the defence itself is open
// yet, but only once the page is.
TEST_F(ChallengePageTest, TheNavigationBadgeLightsForADefenceRewardLeftOnceThePageIsOpen) {
    Shared::UserGameData data = Player(2);
    data.GuildId = -1;
    data.ClearedChapterChallenges.Set(1, ChapterChallengeType::Hell);
    data.ClearedChapterChallenges.Set(2, ChapterChallengeType::Hell);
    data.ClearedHighestDefenceNumber = 1;
    OpenLobby(data);
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    auto* badge = dynamic_cast<RedDotSensorBase*>(UIProbe::Find("_goToChallengePageButton/_redDotSensor"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->CurrentStatus(), RedDotStatus::None);
    while (Lobby->CheckAndOpenContentUnlockPopup()) {
    }
    ASSERT_TRUE(Lobby->Locker().IsUnlocked(Shared::ContentType::Challenge));
    ASSERT_FALSE(Lobby->Locker().IsUnlocked(Shared::ContentType::SpaceDefence));
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    EXPECT_EQ(badge->CurrentStatus(), RedDotStatus::Updated);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// On the challenge page its navigation button still takes a tap, which brings the page back to the choice of modes;
// the other pages' buttons take none while their page is shown.
TEST_F(ChallengePageTest, ASecondTapOnTheChallengeButtonReturnsToTheChoiceOfModes) {
    ChallengePage& page = OpenChallenges(Player(4));
    page.ScrollToChapterChallengeGroup(false);
    ASSERT_EQ(page.CurrentGroup(), ChallengePage::Group::ChapterChallengeGroup);
    VexelButton& button = *Lobby->NavigationBar().ButtonOf(LobbyPageType::ChallengePage);
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_FALSE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
    EXPECT_EQ(page.CurrentGroup(), ChallengePage::Group::SelectChallengeGroup);
    EXPECT_EQ(Lobby->CurrentPage(), LobbyPageType::ChallengePage);
    Lobby->ChangeToMainLobbyPage();
    EXPECT_FALSE(Lobby->NavigationBar().ButtonOf(LobbyPageType::MainLobbyPage)->IsEnabled());
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Back from a defence the lobby opens on the challenge page at space defence, from a dungeon at the dungeon, and from
// any other stage on the main page.
TEST_F(ChallengePageTest, TheLobbyOpensAtTheModeOfTheStageItComesBackFrom) {
    const ClientSettings settings;
    GameService service(GameServiceDevice{.Settings = &settings});
    const struct {
        std::optional<Shared::StageType> Played;
        LobbyPageType Page;
        ChallengePage::Group Group;
    } cases[] = {
        {std::nullopt, LobbyPageType::MainLobbyPage, ChallengePage::Group::SelectChallengeGroup},
        {Shared::StageType::Chapter, LobbyPageType::MainLobbyPage, ChallengePage::Group::SelectChallengeGroup},
        {Shared::StageType::Defence, LobbyPageType::ChallengePage, ChallengePage::Group::SpaceDefenceGroup},
        {Shared::StageType::Dungeon, LobbyPageType::ChallengePage, ChallengePage::Group::DungeonGroup},
    };
    for (const auto& c : cases) {
        if (c.Played)
            service.SetLastPlayedStageType(*c.Played);
        Shared::UserGameData data = Player(6);
        data.GuildId = -1;
        OpenLobby(data);
        // The challenge page opens only once the lobby has found it unlocked.
        while (Lobby->CheckAndOpenContentUnlockPopup()) {
        }
        Lobby->ReturnToTheModesPage();
        EXPECT_EQ(Lobby->CurrentPage(), c.Page) << (c.Played ? EnumName(*c.Played) : "none");
        EXPECT_EQ(static_cast<ChallengePage&>(*Lobby->PageOf(LobbyPageType::ChallengePage)).CurrentGroup(), c.Group);
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel

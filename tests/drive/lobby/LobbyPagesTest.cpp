#include <gtest/gtest.h>

#include <fstream>

#include "base/Format.h"
#include "base/JsonBinding.h"
#include "drive/LobbyModes.h"
#include "server/game/GameDatabase.h"
#include "shared/protocols/MailOperations.h"
#include "shared/user_data/PublicInfos.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

// The lobby's own pages on a played account: what the main page announces, its buttons, the options.
class LobbyPages : public LobbyModes {};

// Clearing chapters opens contents: each is announced on the main page in the order of its row, once, and a
// restart announces nothing again until another opens.
TEST_F(LobbyPages, AnOpenedContentIsAnnouncedOnceAcrossRestarts) {
    EXPECT_EQ(Run(R"(
run 1
tap _goToChallengePageButton
run 0.5
expect _contentLockedToast Opens after clearing chapter 1
)"),
              0)
        << Out.str();
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = 3; });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
wait UnlockContentPopup/_messageText
expect UnlockContentPopup/_messageText Challenges unlocked!
tap UnlockContentPopup/_backgroundButton
until !UnlockContentPopup/_messageText
wait UnlockContentPopup/_messageText
expect UnlockContentPopup/_messageText Raids unlocked!
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
restart
wait _mainLobbyPage
run 2
tap _goToChallengePageButton
wait _chapterChallengeButton
)"),
              0)
        << Out.str();
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = 4; });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
wait UnlockContentPopup
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _dungeonButton
tap _dungeonButton/_button
run 1
expect _dungeonNumberText Dungeon 1
)"),
              0)
        << Out.str();
}

// A name is the player's: one that the server drew from the generated names stays as it was drawn when the game
// speaks another language.
TEST_F(LobbyPages, ThePlayersOwnNameIsShownAsDrawnInAnotherLanguage) {
    EditPlayer([](Shared::UserGameData& data) { data.Nickname = "LuckyStar#1"; });
    Driver driver({.App = {.Home = Home, .Language = "Korean", .Development = true}}, Out);
    std::istringstream steps(R"(
wait _startGameButton
tap _startGameButton
wait _mainLobbyPage
run 1
expect _nickname LuckyStar
)");
    EXPECT_EQ(driver.RunSteps(steps, Name()), 0) << Out.str();
}

// What other players found reaches the lobby as toasts, a hero before equipment of the same grade, the sender's
// place counted from one.
TEST_F(LobbyPages, OtherPlayersFindsAreShownAsToastsHeroesFirst) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.RankingGroupId = 1;
    });
    {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        const std::vector<Shared::PublicAcquisitionMessage> messages = {
            {.CreatedAt = Now(),
             .Nickname = "Comet#12",
             .Hero = HeroType::Zavod,
             .Grade = Grade::A,
             .Rank = 4,
             .AcquisitionType = Shared::AcquisitionType::Equipment,
             .ProductKey = "TimeRulerArmor",
             .ProductGrade = Grade::A,
             .Source = Shared::AcquisitionSource::SpaceCoinExchangeShop},
            {.CreatedAt = Now(),
             .Nickname = "Nova#7",
             .Hero = HeroType::Zavod,
             .Grade = Grade::B,
             .Rank = 0,
             .AcquisitionType = Shared::AcquisitionType::Hero,
             .ProductKey = "Alpha",
             .ProductGrade = Grade::A,
             .Source = Shared::AcquisitionSource::RareSupplyBox}};
        database.WriteSetting("acquisition-messages", ToJsonText(messages));
    }
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
wait ToastMessageDisplayer/_messageText
expect ToastMessageDisplayer/_messageText No. 1 Nova got Alpha (Epic) from Rare supply box!
run 6.5
expect ToastMessageDisplayer/_messageText No. 5 Comet got
)"),
              0)
        << Out.str();
}

// Every button that the main page and the challenge page show does something that can be seen: each is tapped on a
// fresh start of the lobby and what it opens is waited for.
TEST_F(LobbyPages, EveryVisibleButtonOfTheLobbysPagesDoesSomething) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.HighestStageTimeInSeconds = 150;
    });
    ASSERT_EQ(Run("wait _mainLobbyPage\nrun 1\nuntil !UnlockContentPopup UnlockContentPopup/_backgroundButton\n"), 0)
        << Out.str();
    const struct {
        const char* Page;
        const char* Button;
        const char* Shows;
    } cases[] = {
        {"", "_chapterButton", "_selectButton"},
        {"_menuButton", "_optionButton", "OptionPopup"},
        {"_menuButton", "_mailBoxButton", "MailBoxPopup"},
        {"_menuButton", "_attendanceButton", "AttendancePopup"},
        // A player who wears no equipment gets the growth tips first, one of which leads to the avatar page.
        {"", "_battleStartButton", "GrowthGuidePopup"},
        {"", "_raidButton", "RaidPopup"},
        {"", "_conquestRewardButton", "SurvivalRewardPopup"},
        {"", "_goToChallengePageButton", "_chapterChallengeButton"},
        {"_goToChallengePageButton", "_chapterChallengeButton/_button", "ChapterChallengeBar1"},
        {"_goToChallengePageButton", "_spaceDefenceButton/_button", "_spaceCoinExchangeShopButton"},
        {"_goToChallengePageButton", "_dungeonButton/_button", "_dungeonRankingButton"},
    };
    for (const auto& c : cases) {
        Out.str("");
        const std::string page = *c.Page ? Format("tap {0}\nwait {1}\nrun 1\n", c.Page, c.Button) : "";
        EXPECT_EQ(Run(Format("wait _mainLobbyPage\nrun 1\n{0}tap {1}\nwait {2}\n", page, c.Button, c.Shows)), 0)
            << c.Button << "\n"
            << Out.str();
    }
}

// A bookmarked chapter is kept on the device for the account and the strip goes back to it after a restart; a
// bookmark past the last chapter, as the device may hold, counts as none.
TEST_F(LobbyPages, ABookmarkLastsAcrossARestartAndOnePastTheStripCountsAsNone) {
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = 10; });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _chapterButton
wait _selectButton
tap ChapterIcon10
run 0.5
tap ChapterIcon9
run 1
expect _battlePage/_chapterNumberText Chapter 9
tap _bookmarkButton/_button
run 0.5
restart
wait _mainLobbyPage
run 1
tap _chapterButton
wait _selectButton
run 1
expect _battlePage/_chapterNumberText Chapter 11
tap _gotoBookmarkButton
run 1
expect _battlePage/_chapterNumberText Chapter 9
)"),
              0)
        << Out.str();
    const std::filesystem::path preferences = Home / "preferences.json";
    std::ifstream in(preferences);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string kept = "\"1.BOOKMARKED_CHAPTER_NUMBER\": 9";
    ASSERT_NE(text.find(kept), std::string::npos) << text;
    text.replace(text.find(kept), kept.size(), "\"1.BOOKMARKED_CHAPTER_NUMBER\": 999");
    std::ofstream(preferences) << text;
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
tap _chapterButton
wait _selectButton
run 1
expect _battlePage/_chapterNumberText Chapter 11
tap _bookmarkButton/_button
run 0.5
restart
wait _mainLobbyPage
run 1
tap _chapterButton
wait _selectButton
tap ChapterIcon10
run 0.5
tap ChapterIcon9
run 1
tap _gotoBookmarkButton
run 1
expect _battlePage/_chapterNumberText Chapter 11
)"),
              0)
        << Out.str();
}

// A language chosen in the options restarts the game in it, and it is still the language after another restart.
TEST_F(LobbyPages, AChosenLanguageRestartsTheGameInItAndLasts) {
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
expect _goToChallengePageButton Challenge
tap _menuButton
ready _optionButton
tap _optionButton
wait OptionPopup/_languageDropdown
run 0.5
tap _languageDropdown
wait DropdownList/Option0
tap DropdownList/Option0
wait CommonPopup/_centerButton
tap CommonPopup/_centerButton
until !_mainLobbyPage
wait _mainLobbyPage
run 1
expect _goToChallengePageButton 도전
restart
wait _mainLobbyPage
run 1
expect _goToChallengePageButton 도전
expect _battleStartButton 시작
)"),
              0)
        << Out.str();
}

// The device options and the nickname take effect at once and are still there after a restart. The nickname's
// blanks, a full-width one too, are left out.
TEST_F(LobbyPages, OptionsAndTheNicknameLastAcrossARestart) {
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _menuButton
ready _optionButton
tap _optionButton
wait OptionPopup/_vibrationOffToggle
run 0.5
tap _vibrationOffToggle
tap _floatingJoystickTypeToggle
expect _joystickDescriptionText The joystick stays where you touch.
tap _accountTabButton
expect _emailText GUEST
tap _changeNicknameButton
type 　Star Rover
tap _changeNicknameOkButton
run 1
expect _nicknameText StarRover
key Escape
run 1
restart
wait _mainLobbyPage
run 1
tap _menuButton
ready _optionButton
tap _optionButton
wait OptionPopup/_vibrationOffToggle
run 0.5
tap _vibrationONToggle
tap _accountTabButton
expect _nicknameText StarRover
key Escape
run 1
)"),
              0)
        << Out.str();
    EXPECT_EQ(StoredPlayer().Nickname.substr(0, 9), "StarRover");
}

// Three account levels gained between two visits show three level-ups, one after another; a guest who has paid is
// warned once to set a recovery e-mail, and sets one from the warning.
TEST_F(LobbyPages, LevelUpsComeOneByOneAndAPayingGuestSetsARecoveryEmail) {
    // The first visit of the lobby only records the level it found.
    ASSERT_EQ(Run("wait _mainLobbyPage\nrun 2\n"), 0) << Out.str();
    EditPlayer([](Shared::UserGameData& data) {
        data.AccountLevel += 3;
        data.InAppPurchasesCount = 3;
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
wait CommonPopup/_titleText
expect CommonPopup/_titleText Protect your account
tap CommonPopup/_leftButton
wait OptionPopup/_emailInputField
run 0.5
tap _emailInputField
type rover@mail.example
tap _newPasswordInputField
type secret-1
tap _confirmPasswordInputField
type secret-1
tap _okEmailButton
wait _emailText
expect _emailText rover@mail.example
tap OptionPopup/_closeButton
run 1
wait AccountLevelup/_backGroundButton
run 3
tap AccountLevelup/_backGroundButton
run 1
wait AccountLevelup/_backGroundButton
run 3
tap AccountLevelup/_backGroundButton
run 1
wait AccountLevelup/_backGroundButton
run 3
tap AccountLevelup/_backGroundButton
run 1
until !AccountLevelup UnlockContentPopup/_backgroundButton
restart
wait _mainLobbyPage
run 2
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tree
)"),
              0)
        << Out.str();
    // The screen after the restart: the lobby, and no second warning.
    const std::string last = Out.str().substr(Out.str().rfind("@UIRoot"));
    EXPECT_NE(last.find("_mainLobbyPage"), std::string::npos) << last;
    EXPECT_EQ(last.find("Protect your account"), std::string::npos) << last;
}

}  // namespace
}  // namespace Vexel

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/JsonBinding.h"
#include "base/Text.h"
#include "drive/LobbyModes.h"
#include "server/game/GameDatabase.h"
#include "shared/protocols/MailOperations.h"
#include "shared/user_data/PublicInfos.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

// Clearing chapters opens contents: each is announced on the main page in the order of its row, once, and a
// restart announces nothing again until another opens.
TEST_F(LobbyModes, AnOpenedContentIsAnnouncedOnceAcrossRestarts) {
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

TEST_F(LobbyModes, AChapterChallengeOpensFromItsBarAndEntersTheChallengeStage) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.ClearedChapterChallenges.Set(1, Shared::ChapterChallengeType::Hell);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _chapterChallengeButton
tap _chapterChallengeButton/_button
run 1
expect ChapterChallengeBar1/_challengeCompleted All challenges cleared
tap ChapterChallengeBar2/_challengeButton
wait ChapterChallengeDetailPopup/_startButton
expect ChapterChallengeDetailPopup/_titleText Hard
key Escape
run 1
tap ChapterChallengeBar2/_challengeButton
wait ChapterChallengeDetailPopup/_startButton
tap ChapterChallengeDetailPopup/_startButton
tap ChapterChallengeDetailPopup/_startButton
wait _pauseButton
)"),
              0)
        << Out.str();
    // One entry, of the chapter's first difficulty, is open on the server.
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InChapterChallengeStage);
    EXPECT_GE(data.CurrentStageNumber, 0);
}

// With both standard entries used the raid costs gems; a double tap on the enter button pays once.
TEST_F(LobbyModes, ARaidEntryPaidWithGemsIsPaidOnceForADoubleTap) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.FreeGem = 200;
        data.RaidStatusData = {.UpdatedAt = SystemClock().UtcNow(), .LeftChances = 0};
    });
    const DateTime updatedAt = StoredPlayer().RaidStatusData.UpdatedAt;
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _raidButton
wait RaidPopup/_enterRaidButton
expect RaidPopup/_leftChancesText 2/2
expect RaidPopup/_gemEnterRaidText Enter
tap _GoldRewardItemCard/_button
tap RaidPopup/_enterRaidButton
tap RaidPopup/_enterRaidButton
wait _pauseButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.FreeGem + data.PaidGem, 200 - 60);
    EXPECT_EQ(data.RaidStatusData.LeftChances, -1);
    EXPECT_EQ(data.RaidStatusData.UpdatedAt, updatedAt);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InRaidStage);
}

// Without a disc the dungeon's enter button leads to the disc shop; the disc bought there pays for the entry.
// The dungeon's ranking puts those who cleared a dungeon on its podium, leaves the empty places vacant and marks the
// player's own row.
TEST_F(LobbyModes, TheDungeonRankingShowsThePodiumAndThePlayersOwnRow) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedHighestDungeonNumber = 3;
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _dungeonButton
tap _dungeonButton/_button
run 1
tap _dungeonRankingButton
wait UserInfoDisplayerForLeaderboard/_myRankText
expect UnifiedRankingPopup/_titleText Dungeon ranking
expect _userInfoDisplayerForPodium0/_valueText No. 3
expect _userInfoDisplayerForPodium1/_nicknameText Vacant
expect UserInfoDisplayerForLeaderboard/_myRankText My rank
key Escape
until !UnifiedRankingPopup
)"),
              0)
        << Out.str();
}

TEST_F(LobbyModes, ADiscBoughtInTheShopPaysForTheDungeon) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.FreeGem = 100;
        data.HologramDiscData = {
            .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 3, .LastRefilledAt = SystemClock().UtcNow()};
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _dungeonButton
tap _dungeonButton/_button
run 1
expect _dungeonNumberText Dungeon 1
expect _hologramDiscsText 0
tap _dungeonGroup/_enterButton
wait CommonPopup/_leftButton
tap CommonPopup/_leftButton
wait HologramDiscShopPopup/_buyHologramDiscButton
expect _remainingChancesToRefillText 3 purchases left
tap HologramDiscShopPopup/_buyHologramDiscButton
tap HologramDiscShopPopup/_buyHologramDiscButton
wait CommonPopup/_centerButton
tap CommonPopup/_centerButton
run 0.5
expect _remainingChancesToRefillText 2 purchases left
tap HologramDiscShopPopup/_closeButton
run 1
expect _hologramDiscsText 1
tap _dungeonGroup/_enterButton
tap _dungeonGroup/_enterButton
wait _pauseButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.FreeGem + data.PaidGem, 100 - 60);
    EXPECT_EQ(data.HologramDiscData.HologramDiscs, 0);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InDungeonStage);
}

// The first time reward of the next defence is taken once its time is reached; three sub heroes deployed by the
// automatic deployment enter the defence for one rocket fuel.
TEST_F(LobbyModes, ADefenceRewardIsTakenAndTheDeployedHeroesEnterTheDefence) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.HighestDefenceTime = 100000;
        data.RocketFuelData = {.RocketFuels = 2, .RemainingChancesToRefuel = 1, .UpdatedAt = SystemClock().UtcNow()};
        GiveSubHeroes(data);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _spaceDefenceButton
tap _spaceDefenceButton/_button
run 1
expect _defenceNumberText Defence 1
tap _defenceReward0/_vexelButton
wait RewardDisplayerPopup
run 2
key Escape
run 1
tap _deployCharactersButton
wait DeployCharactersPopup/_autoDeployButton
expect DeployCharactersPopup/_descriptionText sector 1
tap DeployCharactersPopup/_autoDeployButton
expect DeployCharactersPopup/_descriptionText Every sector
tap DeployCharactersPopup/_enterDefenceStageButton
tap DeployCharactersPopup/_enterDefenceStageButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.DefenceRewardStatuses.GetOr(1, 0), 1);
    EXPECT_EQ(data.RocketFuelData.RocketFuels, 1);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InDefenceStage);
}

// The first slide to space defence in a new shop period resets the exchange shop; an exchange then pays its coins
// and is counted against the product's allowance.
TEST_F(LobbyModes, TheExchangeShopResetsForANewPeriodAndExchangesCoins) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.TemporarySpaceCoin = 20;
        data.PermanentSpaceCoin = 100;
        data.SpaceCoinExchangeShopStatusData.UpdatedAt = DateTime(2020, 1, 1);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _spaceDefenceButton
tap _spaceDefenceButton/_button
wait ConvertTemporarySpaceCoinPopup/_acquireButton
expect ConvertTemporarySpaceCoinPopup/_titleText Temporary coins converted
tap ConvertTemporarySpaceCoinPopup/_acquireButton
wait RewardDisplayerPopup
run 1
key Escape
run 1
tap _spaceCoinExchangeShopButton
wait SpaceCoinExchangeShopPopup/_closeButton
expect _permanentSpaceCoinText 120
tap _descriptionButton
wait _descriptionPopup/_temporarySpaceCoinNameText
expect _temporarySpaceCoinNameText Temporary space coins
tap _descriptionPopup/_panel
until !_descriptionPopup
tap ExchangeShopRow0/ExchangeShopProductGold/_button
wait ConfirmPurchasePopup/_purchaseButton
run 0.5
expect ConfirmPurchasePopup/_currencyAmountText 120
tap ConfirmPurchasePopup/_purchaseButton
wait RewardDisplayerPopup
run 1
key Escape
run 1
expect ExchangeShopProductGold/_chancesText 4/5
expect _permanentSpaceCoinText 90
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.TemporarySpaceCoin, 0);
    EXPECT_EQ(data.PermanentSpaceCoin, 90);
    EXPECT_EQ(data.SpaceCoinExchangeShopStatusData.ProductPurchaseCount.GetOr(
                  Shared::SpaceCoinExchangeShopProductId::Gold, 0),
              1);
}

// What other players found reaches the lobby as toasts, a hero before equipment of the same grade, the sender's
// place counted from one.
TEST_F(LobbyModes, OtherPlayersFindsAreShownAsToastsHeroesFirst) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.RankingGroupId = 1;
    });
    {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        const std::vector<Shared::PublicAcquisitionMessage> messages = {
            {.CreatedAt = SystemClock().UtcNow(),
             .Nickname = "Comet#12",
             .Hero = HeroType::Zavod,
             .Grade = Grade::A,
             .Rank = 4,
             .AcquisitionType = Shared::AcquisitionType::Equipment,
             .ProductKey = "TimeRulerArmor",
             .ProductGrade = Grade::A,
             .Source = Shared::AcquisitionSource::SpaceCoinExchangeShop},
            {.CreatedAt = SystemClock().UtcNow(),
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
TEST_F(LobbyModes, EveryVisibleButtonOfTheLobbysPagesDoesSomething) {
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
        {"", "_prevChapterButton", "_selectButton"},
        {"", "_nextChapterButton", "_selectButton"},
        {"", "_menuButton", "OptionPopup"},
        {"", "_mailBoxButton", "MailBoxPopup"},
        // A hero short of the chapter's recommendation is warned first.
        {"", "_battleStartButton", "ChapterGuidePopup"},
        {"", "_raidButton", "RaidPopup"},
        {"", "_survivalRewardButton", "SurvivalRewardPopup"},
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
TEST_F(LobbyModes, ABookmarkLastsAcrossARestartAndOnePastTheStripCountsAsNone) {
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = 10; });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _chapterButton
wait _selectButton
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
tap ChapterIcon9
run 1
tap _gotoBookmarkButton
run 1
expect _battlePage/_chapterNumberText Chapter 11
)"),
              0)
        << Out.str();
}

// A challenge that needs another owned hero offers to make that hero the main hero; once it is, the challenge can
// be started.
TEST_F(LobbyModes, AChallengeForAnotherHeroMakesItTheMainHeroFirst) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedChapterChallenges.Set(6, Shared::ChapterChallengeType::Nightmare);
        const Shared::HeroData alpha{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                     .HeroType = HeroType::Alpha,
                                     .Grade = Grade::A,
                                     .Level = 1,
                                     .CreatedAt = SystemClock().UtcNow()};
        data.Heroes.Set(alpha.InstanceId, alpha);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _chapterChallengeButton
tap _chapterChallengeButton/_button
run 1
tap ChapterChallengeBar6/_challengeButton
wait ChapterChallengeDetailPopup/_characterQuickSelectButton
expect ChapterChallengeDetailPopup/_titleText Hell
tap ChapterChallengeDetailPopup/_characterQuickSelectButton
wait ChapterChallengeCharacterQuickSelectPopup/_yesButton
tap ChapterChallengeCharacterQuickSelectPopup/_yesButton
until !ChapterChallengeCharacterQuickSelectPopup
run 0.5
until !ChapterChallengeDetailPopup/_characterQuickSelectButton
tap ChapterChallengeDetailPopup/_startButton
wait _pauseButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.GetSelectedHeroData()->HeroType, HeroType::Alpha);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InChapterChallengeStage);
}

// A survival reward reached in the chapter being played is claimed once for a double tap, and the popup stays for
// the next one.
TEST_F(LobbyModes, ASurvivalRewardIsClaimedOnce) {
    EditPlayer([](Shared::UserGameData& data) { data.HighestStageTimeInSeconds = 150; });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _survivalRewardButton
wait SurvivalRewardPopup/_getButton
tap SurvivalRewardPopup/_getButton
tap SurvivalRewardPopup/_getButton
wait RewardDisplayerPopup
run 1
key Escape
run 1
wait SurvivalRewardPopup/_closeButton
)"),
              0)
        << Out.str();
    EXPECT_EQ(StoredPlayer().AcquiredConquestRewardIds.size(), 1u);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// A language chosen in the options restarts the game in it, and it is still the language after another restart.
TEST_F(LobbyModes, AChosenLanguageRestartsTheGameInItAndLasts) {
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
expect _goToChallengePageButton Challenge
tap _menuButton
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

// The device options and the nickname take effect at once and are still there after a restart.
TEST_F(LobbyModes, OptionsAndTheNicknameLastAcrossARestart) {
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _menuButton
wait OptionPopup/_vibrationOffToggle
run 0.5
tap _vibrationOffToggle
tap _floatingJoystickTypeToggle
expect _joystickDescriptionText The joystick stays where you touch.
tap _accountTabButton
expect _emailText GUEST
tap _changeNicknameButton
type Star Rover
tap _changeNicknameOkButton
run 1
expect _nicknameText StarRover
key Escape
run 1
restart
wait _mainLobbyPage
run 1
tap _menuButton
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
TEST_F(LobbyModes, LevelUpsComeOneByOneAndAPayingGuestSetsARecoveryEmail) {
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

namespace Vexel {
namespace {

// A quick escape through an advert asks first, plays the advert once, pays once, and the back key then closes the
// popups from the latest down; the account level the escape brought is shown before the back key asks to quit.
TEST_F(LobbyModes, AQuickEscapeByAdvertPaysOnceAndTheBackKeyClosesThePopupsInTurn) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedHighestDefenceNumber = 1;
        data.TemporarySpaceCoin = 0;
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _goToChallengePageButton
wait _spaceDefenceButton
tap _spaceDefenceButton/_button
run 1
tap _quickEscapeButton
wait QuickEscapePopup/_vvipButton
run 1
tap QuickEscapePopup/_vvipButton
wait WatchAdPopup/_watchAdButton
run 1
expect WatchAdPopup/_watchAdMessageText Watch an advert to collect a quick escape.
tap WatchAdPopup/_watchAdButton
wait RewardDisplayerPopup
run 1
key Escape
run 1
expect QuickEscapePopup/_remainingChancesText 2 left today
key Escape
run 1
expect _quickEscapeButton Quick escape
run 3
until !AccountLevelup AccountLevelup/_backGroundButton
key Escape
wait CommonPopup/_rightButton
expect CommonPopup/_titleText Quit the game
tap CommonPopup/_rightButton
run 1
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.QuickEscapeStatusData.RemainingChancesByWatchingAd, 0);
    EXPECT_GT(data.TemporarySpaceCoin, 0);
}

}  // namespace
}  // namespace Vexel

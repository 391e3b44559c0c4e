#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"
#include "drive/NewPlayer.h"
#include "drive/TestHomes.h"

namespace Vexel {
namespace {

// A new player plays the tutorial to its end, lands in the lobby, looks at the chapter strip, enters the first
// chapter from the lobby, gives it up and comes back; the back key then asks before quitting. The options open the
// login of another account even though this build cannot download the server list.
TEST(LobbyRoundTrip, EntersAChapterFromTheLobbyAndComesBack) {
    const std::filesystem::path home = FreshHome("lobby-round-trip");
    std::ostringstream out;
    Driver driver({.App = {.Home = home}}, out);
    std::istringstream steps(std::string(ThroughTheTutorial) + R"(
wait ReviewPopup/_closeButton
tap ReviewPopup/_closeButton
until !ReviewPopup
)" + std::string(ThroughTheGuidesFirstMission) +
                             R"(
expect _chapterNumberText Chapter 1
tap _chapterButton
wait _selectButton
run 1
tap _backButton
run 1
expect _chapterNumberText Chapter 1
tap _battleStartButton
until _pauseButton GrowthGuidePopup/_ignoreButton
tap _pauseButton
wait _homeButton
tap _homeButton
wait CommonPopup/_leftButton
tap CommonPopup/_leftButton
wait _mainLobbyPage
key Escape
wait CommonPopup/_rightButton
expect CommonPopup/_titleText Quit the game
tap CommonPopup/_rightButton
run 0.5
wait _battleStartButton
tap _menuButton
ready _optionButton
tap _optionButton
wait _accountTabButton
tap _accountTabButton
tap _switchAccountButton
wait AccountLoginPopup
)");
    EXPECT_EQ(driver.RunSteps(steps, "lobby"), 0) << out.str();
}

// The first visit of the lobby asks for a rating once: four hearts close the question without the store's prompt,
// and neither a return to the main page nor a restart asks again.
TEST(LobbyRoundTrip, TheRatingIsAskedOncePerAccount) {
    const std::filesystem::path home = FreshHome("lobby-rating");
    std::ostringstream out;
    Driver driver({.App = {.Home = home}}, out);
    std::istringstream steps(std::string(ThroughTheTutorial) + R"(
wait ReviewPopup/_ratingButton3
expect ReviewPopup/_titleText Rate the game
tap ReviewPopup/_summitButton
run 0.5
expect ReviewPopup/_titleText Rate the game
tap ReviewPopup/_ratingButton3
tap ReviewPopup/_summitButton
until !ReviewPopup
)" + std::string(ThroughTheGuidesFirstMission) +
                             R"(
tap _chapterButton
wait _selectButton
run 1
tap _selectButton
run 2
until !ReviewPopup
restart
wait _mainLobbyPage
run 3
until !ReviewPopup
)");
    EXPECT_EQ(driver.RunSteps(steps, "rating"), 0) << out.str();
}

}  // namespace
}  // namespace Vexel

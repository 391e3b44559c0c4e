#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"
#include "drive/TestHomes.h"

namespace Vexel {
namespace {

// A sample account is made for a new home, opens straight on the lobby at its own progress, and is the same account
// again after a restart.
TEST(SampleAccount, StartsInTheLobbyWellIntoTheGameAndComesBackAfterARestart) {
    struct Case {
        std::string Account;
        std::string Chapter;
        std::string Level;
    };
    for (const Case& sample : {Case{"mid", "Chapter 4", "Lv 8"}, Case{"late", "Chapter 11", "Lv 25"},
                               Case{"end", "Chapter 13", "Lv 40"}, Case{"master", "Chapter 66", "Lv 60"}}) {
        const std::filesystem::path home = FreshHome("sample-" + sample.Account);
        std::ostringstream out;
        Driver driver({.App = {.Home = home}, .Account = sample.Account}, out);
        std::istringstream steps("wait _mainLobbyPage\nexpect _chapterNumberText " + sample.Chapter +
                                 "\nexpect _level " + sample.Level +
                                 "\nrestart\nwait _mainLobbyPage\nexpect _chapterNumberText " + sample.Chapter + "\n");
        EXPECT_EQ(driver.RunSteps(steps, sample.Account), 0) << out.str();
    }
}

// An account at the level of the chapters it plays starts its next one at once: its hero meets the chapter's
// recommended attack power or hit points, so the chapter guide stays shut although the account has tried it before.
TEST(SampleAccount, StartsItsNextChapterWithoutTheChapterGuide) {
    const std::string pastTheLobbysPopups = R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
until ReviewPopup/_closeButton DisplayCharacterPopup/_confirmButton AttendancePopup/_closeButton BeginnerAttendancePopup/_closeButton OstrelAttendancePopup/_closeButton Ostrel2AttendancePopup/_closeButton Ostrel3AttendancePopup/_closeButton CindergraveAttendancePopup/_closeButton
until !ReviewPopup ReviewPopup/_closeButton
)";
    for (const auto& [account, chapter] : {std::pair{"seasoned", "Chapter 26"}, std::pair{"master", "Chapter 66"}}) {
        const std::filesystem::path home = FreshHome(std::string("next-chapter-") + account);
        std::ostringstream out;
        Driver driver({.App = {.Home = home}, .Account = account}, out);
        std::istringstream steps(pastTheLobbysPopups + "expect _chapterNumberText " + chapter +
                                 "\ntap _battleStartButton\nwait _pauseButton\n");
        EXPECT_EQ(driver.RunSteps(steps, account), 0) << out.str();
    }
}

}  // namespace
}  // namespace Vexel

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

}  // namespace
}  // namespace Vexel

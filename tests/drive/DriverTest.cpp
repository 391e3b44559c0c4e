/*
 * Plays short step scripts through a Driver and checks its return code, the text it writes and the
 * files it leaves. Each test works in a home folder that outlives the single Driver, so successive
 * runs within a test share state only through what is on disk there. The last test relies on this
 * to read the account database and the clock between two runs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/JsonBinding.h"
#include "drive/Driver.h"
#include "drive/TestHomes.h"
#include "server/game/GameDatabase.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

class DriverTest : public testing::Test {
protected:
    // Every call builds a new Driver and destroys it on return, so a second call is a new launch
    // on the same Home. Out is not cleared between calls. The name "script" is what prefixes the
    // line number in failure messages, as in "script:2:".
    int Run(const std::string& script) {
        Driver driver({.App = {.Home = Home}}, Out);
        std::istringstream steps(script);
        return driver.RunSteps(steps, "script");
    }

    std::filesystem::path Home = FreshHome("drive-home");
    std::ostringstream Out;
};

TEST_F(DriverTest, RunsStepsAgainstTheRealClient) {
    EXPECT_EQ(Run("# the title first\nwait Title\nexpect Title VEXEL\ntree\nrun 0.5\nrestart\nwait Title\n"), 0)
        << Out.str();
    EXPECT_NE(Out.str().find("Title \"VEXEL\""), std::string::npos) << Out.str();
}

TEST_F(DriverTest, AFailingStepNamesItsLineAndShowsTheTree) {
    const struct {
        std::string Script;
        std::string Says;
    } cases[] = {
        {"wait Title\nexpect Title Lobby\n", "script:2: expect Title Lobby: Title shows \"VEXEL\", not \"Lobby\"."},
        {"jump Title\n", "script:1: jump Title: There is no step \"jump\"."},
        {"run soon\n", "\"soon\" is not a number of seconds."},
        {"key Hyperspace\n", "There is no key \"Hyperspace\"."},
    };
    // A file of this name may already be there before the test, so the last check compares with
    // this instead of demanding that none exists.
    const bool leftInTheWorkingFolder = std::filesystem::exists("drive-failure.png");
    for (const auto& c : cases) {
        // Without this, text left by an earlier case could satisfy the searches below.
        Out.str("");
        EXPECT_EQ(Run(c.Script), 1) << c.Script;
        EXPECT_NE(Out.str().find(c.Says), std::string::npos) << Out.str();
        EXPECT_NE(Out.str().find("@UIRoot"), std::string::npos) << Out.str();
    }
    // The screen is kept in the home folder, not in the working folder of whoever ran the script.
    EXPECT_TRUE(std::filesystem::exists(Home / "drive-failure.png"));
    EXPECT_EQ(std::filesystem::exists("drive-failure.png"), leftInTheWorkingFolder);
}

TEST_F(DriverTest, DrawsEveryScreenPreview) {
    const std::filesystem::path folder = FreshHome("drive-screens");
    Driver driver({.App = {.Home = Home}}, Out);
    EXPECT_EQ(driver.DrawScreens(folder), 0) << Out.str();
    EXPECT_TRUE(std::filesystem::exists(folder / "Scenes" / "Splash.png"));
}

// The game's day is the driver's, whatever the machine's clock says, and it moves on with the frames played: a
// second run on the home starts where the first stopped.
TEST_F(DriverTest, TheGameKeepsTheDriversClockFromRunToRun) {
    // The script needs the intro of a new account, and the checks below need an account created
    // during this run.
    std::filesystem::remove_all(Home);
    ASSERT_EQ(Run("wait _skipButton\ntap _skipButton\nwait _pauseButton\n"), 0) << Out.str();
    Server::GameDatabase database((Home / "LocalServer.sqlite").string());
    const auto player = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    const DateTime morning = DriveClock::FirstMorning();
    EXPECT_GE(player.AccountCreatedAt, morning);
    EXPECT_LT(player.AccountCreatedAt, morning + TimeSpan::FromMinutes(5));
    const DateTime firstEnd = DriveClock::TimeOf(Home);
    EXPECT_GT(firstEnd, player.AccountCreatedAt);
    ASSERT_EQ(Run("run 10\n"), 0) << Out.str();
    // The ten seconds played are the lower bound; the rest of the minute leaves room for the
    // frames of starting up. A clock that began again at the first morning would fail the lower
    // bound unless starting up took long enough to hide it.
    EXPECT_GE(DriveClock::TimeOf(Home) - firstEnd, TimeSpan::FromSeconds(10));
    EXPECT_LT(DriveClock::TimeOf(Home) - firstEnd, TimeSpan::FromMinutes(1));
}

}  // namespace
}  // namespace Vexel

#include <gtest/gtest.h>

#include <sstream>

#include "base/Files.h"
#include "drive/Driver.h"
#include "drive/LobbyModes.h"

namespace Vexel {
namespace {

const std::filesystem::path Scripts = ShareFolder() / "tests" / "drive" / "scripts";

// A sample account well into the game plays the third chapter's hard challenge.
TEST(StageWidgets, AChallengeShowsItsTitleAndPutsEachBossOnTheClock) {
    const std::filesystem::path home = FreshHome("stage-widgets-boss-time-attack");
    std::ostringstream out;
    Driver driver({.App = {.Home = home}, .Account = "late"}, out);
    EXPECT_EQ(driver.RunScript(Scripts / "boss-time-attack.txt"), 0) << out.str();
}

// The same account enters the first dungeon, whose boss comes on the clock.
TEST(StageWidgets, ADungeonsBossComesWithItsCountdown) {
    const std::filesystem::path home = FreshHome("stage-widgets-dungeon-boss-timer");
    std::ostringstream out;
    Driver driver({.App = {.Home = home}, .Account = "late"}, out);
    EXPECT_EQ(driver.RunScript(Scripts / "dungeon-boss-timer.txt"), 0) << out.str();
}

// Given a cleared defence and three sub heroes, the player replays it with the day's special assignment.
TEST_F(LobbyModes, ADefenceReplayedWithASpecialAssignmentCountsItOnItsPanel) {
    EditPlayer([this](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedHighestDefenceNumber = 1;
        data.RocketFuelData = {.RocketFuels = 2, .RemainingChancesToRefuel = 1, .UpdatedAt = Now()};
        GiveSubHeroes(data);
    });
    EXPECT_EQ(Run(ReadFile(Scripts / "special-defence-assignment.txt")), 0) << Out.str();
}

}  // namespace
}  // namespace Vexel

#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"

namespace Vexel {
namespace {

std::filesystem::path FreshHome(const std::string& name) {
    const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(home);
    return home;
}

// A short spell of random taps, drags, back keys and restarts from a first launch, on a few seeds.
TEST(Tapper, ASpellOfRandomInputLogsNoErrorAndNeverGetsStuck) {
    for (const std::uint64_t seed : {1, 7}) {
        std::ostringstream out;
        Driver driver({.App = {.Home = FreshHome("tapper-" + std::to_string(seed))}}, out);
        EXPECT_EQ(driver.Tap(seed, 120), 0) << out.str();
        EXPECT_NE(out.str().find("120 steps tapped on seed " + std::to_string(seed)), std::string::npos) << out.str();
    }
}

// With no scene opened there is nothing on the screen to tap, which the tapper reports as a stuck screen.
TEST(Tapper, AScreenWithNothingToTapFails) {
    std::ostringstream out;
    Driver driver({.App = {.Home = FreshHome("tapper-stuck"), .OpensSplash = false}}, out);
    EXPECT_EQ(driver.Tap(3, 1000), 1);
    EXPECT_NE(out.str().find("The screen has had nothing to tap for 120 s"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Vexel

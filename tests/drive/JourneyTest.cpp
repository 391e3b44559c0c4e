#include <gtest/gtest.h>

#include <sstream>

#include "base/Files.h"
#include "drive/Driver.h"
#include "drive/TestHomes.h"

namespace Vexel {
namespace {

// The script that CI plays as a new player would, from the first launch to the second.
TEST(Journey, ANewPlayerGoesFromTheFirstLaunchThroughTheFirstChapterAndComesBack) {
    const std::filesystem::path home = FreshHome("journey");
    std::ostringstream out;
    Driver driver({.App = {.Home = home}}, out);
    EXPECT_EQ(driver.RunScript(ShareFolder() / "tests" / "drive" / "scripts" / "journey.txt"), 0) << out.str();
}

}  // namespace
}  // namespace Vexel

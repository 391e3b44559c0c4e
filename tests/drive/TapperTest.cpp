#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>

#include "client/foundation/ScreenPreviews.h"
#include "drive/Driver.h"
#include "drive/TestHomes.h"

namespace Vexel {
namespace {

// A short spell of random taps, drags, back keys and restarts from a first launch, on a few seeds.
TEST(Tapper, ASpellOfRandomInputLogsNoErrorAndNeverGetsStuck) {
    for (const std::uint64_t seed : {1, 7}) {
        std::ostringstream out;
        Driver driver({.App = {.Home = FreshHome("tapper-" + std::to_string(seed))}}, out);
        EXPECT_EQ(driver.Tap(seed, 120), 0) << out.str();
        EXPECT_NE(out.str().find("120 steps tapped on seed " + std::to_string(seed)), std::string::npos) << out.str();
    }
}

// The lobby's popups that have a preview, each once: a preview of one state of a popup is named after the popup's
// template address with the state after it.
std::set<std::string> LobbyPopups() {
    std::set<std::string> popups;
    for (const ScreenPreview& preview : ScreenPreviews::Current().All())
        if (preview.Name.starts_with("Lobbys/") && preview.Name.ends_with("Popup"))
            popups.insert(preview.Name);
    return popups;
}

// The popups that a first launch of the account opens one after the other, gone through once.
const std::string ThroughTheFirstPopups = R"(
until ReviewPopup UnlockContentPopup/_backgroundButton DisplayCharacterPopup/_confirmButton AttendancePopup/_closeButton BeginnerAttendancePopup/_closeButton OstrelAttendancePopup/_closeButton Ostrel2AttendancePopup/_closeButton Ostrel3AttendancePopup/_closeButton CindergraveAttendancePopup/_closeButton RewardDisplayerPopup/_blackBackgroundTouchScreen
until !ReviewPopup ReviewPopup/_closeButton
)";

// From an account with every feature open, its first popups gone through, a few spells of random input go through
// every page of the navigation bar and a good share of the lobby's popups, one on a network that loses, delays and
// garbles answers.
TEST(Tapper, AnAccountWithEverythingOpenReachesEveryPageAndManyPopups) {
    const std::filesystem::path opened = FreshHome("tapper-master");
    {
        std::ostringstream out;
        Driver driver({.App = {.Home = opened}, .Account = "master"}, out);
        std::istringstream steps(ThroughTheFirstPopups);
        ASSERT_EQ(driver.RunSteps(steps, "the first popups"), 0) << out.str();
    }
    std::set<std::string> seen;
    std::set<std::string> popups;
    for (const auto& [seed, faults] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}}) {
        const std::filesystem::path home = FreshHome("tapper-master-" + std::to_string(seed));
        std::filesystem::copy(opened, home, std::filesystem::copy_options::recursive);
        DriveOptions options{.App = {.Home = home}};
        if (faults) {
            options.App.NetworkFaults = VexelClient::NetworkFaults{.Seed = static_cast<std::uint64_t>(seed)};
            options.ErrorsFail = false;
        }
        std::ostringstream out;
        Driver driver(options, out);
        ASSERT_EQ(driver.Tap(seed, 160), 0) << out.str();
        seen.insert(driver.PagesAndPopupsSeen().begin(), driver.PagesAndPopupsSeen().end());
        popups = LobbyPopups();
    }
    for (const char* page :
         {"_mainLobbyPage", "_shopPage", "_avatarPage", "_challengePage", "_evolutionResearchPage", "_battlePage"})
        EXPECT_TRUE(seen.contains(page)) << page << " was never reached";
    std::vector<std::string> reached, missed;
    for (const std::string& popup : popups)
        (seen.contains(popup) ? reached : missed).push_back(popup);
    std::cout << reached.size() << " of " << popups.size() << " popups reached; never "
              << testing::PrintToString(missed) << '\n';
    EXPECT_GE(reached.size() * 4, popups.size()) << "only " << reached.size() << " of " << popups.size()
                                                 << " popups were reached; never " << testing::PrintToString(missed);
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

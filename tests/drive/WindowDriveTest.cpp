// A lobby script played in a real window, its taps going through the desktop. It needs a display, xdotool and xwd, as
// under `xvfb-run -s "-screen 0 1280x1024x24" drive_tests --gtest_filter='DriveWindow.*'`.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include "base/Text.h"
#include "drive/LobbyModes.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

class DriveWindow : public LobbyModes {
protected:
    void SetUp() override {
        if (!CanOpenWindows())
            GTEST_SKIP() << "needs a display, xdotool and xwd";
        LobbyModes::SetUp();
        EditPlayer([](Shared::UserGameData& data) {
            data.Gold = 200000;
            data.HeroElement = 400;
        });
    }

    // The client stays, so that the test can read the data it loaded.
    int PlayInWindow(const std::string& steps, const std::filesystem::path& frameTimes = {},
                     bool checksPainting = false) {
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true},
                                                        .InWindow = true,
                                                        .FrameTimes = frameTimes,
                                                        .ChecksPainting = checksPainting},
                                           Out);
        std::istringstream in("wait _startGameButton\ntap _startGameButton\n" + steps);
        return _driver->RunSteps(in, Name());
    }

private:
    std::unique_ptr<Driver> _driver;
};

TEST_F(DriveWindow, TheAvatarPageLevelsAHeroUpThroughRealClicks) {
    const Shared::UserGameData before = StoredPlayer();
    const std::map<std::string, std::string> avatar = DriveScriptSections("avatar.txt");
    ASSERT_EQ(PlayInWindow(avatar.at("open") + avatar.at("level up") + "shot avatar-in-window.png\n"), 0) << Out.str();

    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.Heroes.At(after.SelectedHero).Level, 2);
    const auto& cost = Shared::StaticDataRepository::Instance().Heroes().GetReinforcementCostForTargetLevel(2);
    EXPECT_EQ(after.Gold, before.Gold - cost.RequiredGoldsForReinforcement);
    // The picture is the window's, at the canvas's own size, and shows the page.
    const Bitmap shot = Bitmap::Load(Home / "avatar-in-window.png");
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    int lit = 0;
    for (const Pixel& pixel : shot.Pixels())
        lit += pixel.R + pixel.G + pixel.B > 60 ? 1 : 0;
    EXPECT_GT(lit, static_cast<int>(shot.Pixels().size()) / 4);
}

// The shop is the lobby's longest list; the wheel turns it down to the gold products, a notch at a time.
TEST_F(DriveWindow, TheWheelScrollsTheShopToItsEnd) {
    ASSERT_EQ(PlayInWindow(std::string(PastTheUnlocks) + R"(
tap _goToShopPageButton
wait _shopPage/_goldProducts
run 1
scroll _shopPage/_scroll
)"),
              0)
        << Out.str();

    const auto* list = dynamic_cast<const ScrollView*>(UIProbe::Find("_shopPage/_scroll"));
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->MaxOffset(), 1000) << "the list is longer than a few turns of the wheel";
    EXPECT_GE(list->Offset(), list->MaxOffset() - 0.5f);
    const Widget* gold = UIProbe::Find("_shopPage/_goldProducts");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(list->CanvasRect().Contains(gold->CanvasRect().Center()));
}

// The shop's list wheeled to its end, then the main page with the options popup opened over it and closed.
constexpr std::string_view ShopThenOptions = R"(
tap _goToShopPageButton
wait _shopPage/_goldProducts
run 1
scroll _shopPage/_scroll
run 2
tap _goToMainLobbyPageButton
run 1
tap _menuButton
ready _optionButton
tap _optionButton
wait OptionPopup/_closeButton
run 1
tap OptionPopup/_closeButton
until !OptionPopup
run 1
)";

// Each frame's line ends with what it showed: the page, the popup on top and whether a list moved. The popup is named
// in every frame from the one that opens it to the last of its closing, and in no other. The main thread's wait for
// the painters is part of a frame's drawing, also where frames that draw nothing come between.
TEST_F(DriveWindow, TheFrameTimesTellThePageThePopupAndAMovingList) {
    const std::filesystem::path frameTimes = Home / "frames.tsv";
    ASSERT_EQ(PlayInWindow(std::string(PastTheUnlocks) + std::string(ShopThenOptions), frameTimes), 0) << Out.str();

    std::ifstream file(frameTimes);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    const std::vector<std::string> header = Split(line, "\t");
    ASSERT_GE(header.size(), 3u);
    EXPECT_EQ((std::vector(header.end() - 3, header.end())), (std::vector<std::string>{"page", "popup", "scrolling"}));
    struct Seen {
        std::string Page, Popup;
        bool Scrolling;
    };
    const auto column = [&](const char* name) { return std::ranges::find(header, name) - header.begin(); };
    const std::ptrdiff_t drawn = column("draw_ms"), waited = column("wait_ms");
    ASSERT_LT(waited, static_cast<std::ptrdiff_t>(header.size()));
    std::vector<Seen> frames;
    while (std::getline(file, line)) {
        const std::vector<std::string> columns = Split(line, "\t");
        ASSERT_EQ(columns.size(), header.size()) << line;
        EXPECT_LE(std::stod(columns[waited]), std::stod(columns[drawn])) << line;
        frames.push_back({columns[columns.size() - 3], columns[columns.size() - 2], columns.back() == "1"});
    }
    const auto at = [&](auto first, auto last, auto seen) { return std::find_if(first, last, seen) - frames.begin(); };
    const auto optionsOpen = [](const Seen& seen) { return seen.Popup == "OptionPopup"; };
    const std::ptrdiff_t opened = at(frames.begin(), frames.end(), optionsOpen);
    const std::ptrdiff_t closed = at(frames.begin() + opened, frames.end(), std::not_fn(optionsOpen));
    ASSERT_LT(closed, static_cast<std::ptrdiff_t>(frames.size())) << "the popup was never named, or never left";
    EXPECT_GT(closed - opened, FrameClock::TargetFrameRate) << "it stood open for over a second";
    EXPECT_EQ(at(frames.begin() + closed, frames.end(), optionsOpen), static_cast<std::ptrdiff_t>(frames.size()));
    for (std::ptrdiff_t index = opened; index < closed; ++index)
        EXPECT_EQ(frames[index].Page, "_mainLobbyPage") << "frame " << index;
    EXPECT_EQ(frames.back().Page, "_mainLobbyPage");
    EXPECT_EQ(frames.back().Popup, "-");

    // The wheel moved the shop's list, its turns all handed over between two frames, and the list then stood.
    const auto shopMoving = [](const Seen& seen) { return seen.Page == "_shopPage" && seen.Scrolling; };
    const std::ptrdiff_t moved = at(frames.begin(), frames.end(), shopMoving);
    ASSERT_LT(moved, opened) << "no frame of the shop had its list moving";
    const std::ptrdiff_t shopLeft =
        at(frames.begin() + moved, frames.end(), [](const Seen& seen) { return seen.Page != "_shopPage"; });
    ASSERT_GT(shopLeft - moved, FrameClock::TargetFrameRate);
    EXPECT_FALSE(frames[shopLeft - 1].Scrolling) << "the list was still moving two seconds after the wheel stopped";
    EXPECT_FALSE(frames[opened].Scrolling);
}

// Each frame that the painters draw from what they kept of the frames before is the whole painting of its list: the
// shop's list wheeled over its drifting logos, the main page, and a popup opening over it and closing.
TEST_F(DriveWindow, EveryFrameDrawnFromWhatWasKeptIsTheWholePainting) {
    const std::filesystem::path frameTimes = Home / "frames.tsv";
    ASSERT_EQ(PlayInWindow(std::string(PastTheUnlocks) + std::string(ShopThenOptions), frameTimes, true), 0)
        << Out.str();

    // Some of the frames checked were painted only where they changed. Painting each whole as well, the window draws
    // fewer frames than it would, the fewer the busier the machine.
    std::ifstream file(frameTimes);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    const std::vector<std::string> header = Split(line, "\t");
    const auto column = [&](const std::string& name) { return std::ranges::find(header, name) - header.begin(); };
    const auto shown = column("shown"), repainted = column("repainted_px");
    ASSERT_LT(shown, std::ssize(header));
    ASSERT_LT(repainted, std::ssize(header));
    int inPart = 0;
    while (std::getline(file, line)) {
        const std::vector<std::string> columns = Split(line, "\t");
        if (columns[shown] == "1" && std::stoll(columns[repainted]) < 540 * 960)
            ++inPart;
    }
    EXPECT_GE(inPart, 5);
}

// Korean comes through keys that the desktop binds to its characters only while it types them; the field gets the
// text whole.
TEST_F(DriveWindow, TypesKoreanIntoAField) {
    const std::map<std::string, std::string> avatar = DriveScriptSections("avatar.txt");
    const std::string open = avatar.at("open").substr(0, avatar.at("open").find("tap _goToAvatarPageButton"));
    ASSERT_EQ(PlayInWindow(open + R"(
tap _menuButton
ready _optionButton
tap _optionButton
wait _accountTabButton
tap _accountTabButton
ready _changeNicknameButton
tap _changeNicknameButton
wait _nicknameInputField
run 0.5
tap _nicknameInputField
type 별빛 Rover
expect _nicknameInputField 별빛 Rover
)"),
              0)
        << Out.str();
}

// At a player's pace a second of the game takes a second and every frame of it is drawn; otherwise the frames come as
// fast as they can and the window draws only one for each refresh of the screen.
TEST(DriveWindowAlone, APlayersPaceDrawsEveryFrameInItsOwnTime) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display, xdotool and xwd";
    const std::filesystem::path home = FreshHome("window-players-pace");
    const std::filesystem::path frames = home / "frames.tsv";
    std::ostringstream out;
    Driver driver({.App = {.Home = home}, .InWindow = true, .FrameTimes = frames, .AtPlayersPace = true}, out);
    std::istringstream start("wait _skipButton\n"), second("run 1\n");
    ASSERT_EQ(driver.RunSteps(start, "start"), 0) << out.str();
    const auto before = std::chrono::steady_clock::now();
    ASSERT_EQ(driver.Continue(second, "a second"), 0) << out.str();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
    EXPECT_GE(took.count(), 0.98);

    std::ifstream file(frames);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    const int secondFrames = FrameClock::TargetFrameRate;
    ASSERT_GT(lines.size(), static_cast<std::size_t>(secondFrames));
    for (std::size_t index = lines.size() - secondFrames; index < lines.size(); ++index) {
        const std::vector<std::string> columns = Split(lines[index], "\t");
        ASSERT_GE(columns.size(), 4u) << lines[index];
        EXPECT_GT(std::stod(columns[3]), 0) << "frame " << columns[0] << " was not drawn";
    }
}

TEST(DriveWindowAlone, FailsClearlyWithNoDisplay) {
    if (std::getenv("DISPLAY"))
        GTEST_SKIP() << "a display is there";
    std::ostringstream out;
    const std::filesystem::path home = RunFolder() / "window-no-display";
    Driver driver({.App = {.Home = home}, .InWindow = true}, out);
    std::istringstream steps("run 1\n");
    try {
        driver.RunSteps(steps, "no display");
        ADD_FAILURE() << "the script ran with no window";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("display"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Vexel

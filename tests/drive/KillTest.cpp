// vexel-drive killed at any moment, in the start-up, in the lobby or in a chapter: the next launch starts on the whole
// account, and a chapter that was under way is offered for resuming.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "drive/Driver.h"

namespace Vexel {
namespace {

std::filesystem::path DriveProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexel-drive";
}

// Starts vexel-drive on the script and kills it with SIGKILL when `killAt` says, or once it has written `mark`.
class KilledRun {
public:
    KilledRun(const std::filesystem::path& home, const std::filesystem::path& script) {
        _pid = fork();
        if (_pid == 0) {
            const std::string program = DriveProgram().string(), homeText = home.string(), scriptText = script.string();
            // Its own output would only bury the test's.
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(program.c_str(), program.c_str(), "--home", homeText.c_str(), "run", scriptText.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    KilledRun(const KilledRun&) = delete;
    ~KilledRun() { Kill(); }

    // True while it runs.
    bool IsRunning() {
        if (_pid <= 0)
            return false;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == 0)
            return true;
        _pid = -1;
        return false;
    }

    void Kill() {
        if (_pid <= 0)
            return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
};

bool WaitFor(const std::filesystem::path& file, KilledRun& run, std::chrono::seconds longest) {
    const auto until = std::chrono::steady_clock::now() + longest;
    while (!std::filesystem::exists(file)) {
        if (!run.IsRunning() || std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::filesystem::path WriteScript(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& steps) {
    const std::filesystem::path file = folder / name;
    std::ofstream(file) << steps;
    return file;
}

// The account as the tutorial left it: nothing lost and nothing paid twice.
const std::string LobbyAsTheTutorialLeftIt = R"(
until _mainLobbyPage ErrorMessagePopup/_centerButton
until !CommonPopup CommonPopup/_centerButton ErrorMessagePopup/_centerButton
expect _chapterNumberText Chapter 1
expect _goldAmountText 1.2K
expect _level Lv 1
)";

const std::string OfferOfTheChapter = R"(
until CommonPopup/_messageText ErrorMessagePopup/_centerButton
expect CommonPopup/_messageText A chapter is still under way
)";

class KillTest : public testing::Test {
protected:
    KillTest() {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }

    // A launch in this process on the same home, which must get through these steps.
    void Relaunch(const std::string& after, const std::string& steps) {
        std::ostringstream out;
        Driver driver({.App = {.Home = Home}}, out);
        std::istringstream script(steps);
        EXPECT_EQ(driver.RunSteps(script, "relaunch after " + after), 0) << out.str();
    }

    const std::filesystem::path Folder = std::filesystem::path(testing::TempDir()) / "killed";
    const std::filesystem::path Home = Folder / "home";
};

TEST_F(KillTest, TheNextLaunchStartsOnTheWholeAccountAndOffersTheRunUnderWay) {
    std::mt19937 draw(17);
    // Killed at random moments of its first launch: in the intro, the tutorial or the lobby after it.
    const std::filesystem::path firstLaunch = WriteScript(Folder, "first.txt", R"(
until _mainLobbyPage _skipButton _skillCard0 _continueButton
run 600
)");
    for (int kill = 0; kill < 3; ++kill) {
        KilledRun run(Home, firstLaunch);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(100, 3000)(draw)));
        run.Kill();
    }
    // Then through the tutorial to the lobby, which any later launch comes back to.
    {
        KilledRun run(Home, WriteScript(Folder, "tutorial.txt", R"(
until _mainLobbyPage _skipButton _skillCard0 _continueButton ErrorMessagePopup/_centerButton CommonPopup/_centerButton
shot )" + (Folder / "lobby.png").string() + "\nrun 600\n"));
        ASSERT_TRUE(WaitFor(Folder / "lobby.png", run, std::chrono::seconds(300)));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 500)(draw)));
    }
    Relaunch("the lobby", LobbyAsTheTutorialLeftIt);

    // Killed inside the first chapter, once its progress is kept: the next launch offers it, resuming it takes the
    // player back in, and giving it up leaves the account as it was.
    const std::filesystem::path inChapter = Folder / "in-chapter.png";
    const std::filesystem::path chapter = WriteScript(Folder, "chapter.txt", R"(
until _pauseButton _battleStartButton ReviewPopup/_closeButton CommonPopup/_leftButton ErrorMessagePopup/_centerButton
run 12
shot )" + inChapter.string() + "\nrun 600\n");
    for (const bool resume : {true, false}) {
        std::filesystem::remove(inChapter);
        {
            KilledRun run(Home, chapter);
            ASSERT_TRUE(WaitFor(inChapter, run, std::chrono::seconds(300)));
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 1500)(draw)));
        }
        if (resume)
            Relaunch("a chapter, resumed", OfferOfTheChapter + "tap CommonPopup/_leftButton\nwait _pauseButton\n");
        else
            Relaunch("a chapter, given up",
                     OfferOfTheChapter + "tap CommonPopup/_rightButton\n" + LobbyAsTheTutorialLeftIt);
    }
}

}  // namespace
}  // namespace Vexel

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "drive/Driver.h"
#include "drive/NewPlayer.h"
#include "drive/TestHomes.h"

namespace Vexel {
namespace {

// A new player who stands still, taking the first card at each level-up, loses the tutorial to its first-play waves,
// and the lobby then offers the first chapter with the tutorial's reward gold in the wallet.
TEST(LobbyTutorial, LosingTheTutorialLeadsToTheFirstChapterWithItsGold) {
    const std::filesystem::path home = FreshHome("lobby-tutorial");
    std::ostringstream out;
    Driver driver({.App = {.Home = home}}, out);
    std::istringstream steps(std::string(ThroughTheTutorial) + R"(
expect _chapterNumberText Chapter 1
expect _goldAmountText 1.2K
restart
wait _mainLobbyPage
expect _chapterNumberText Chapter 1
expect _goldAmountText 1.2K
)");
    EXPECT_EQ(driver.RunSteps(steps, "tutorial"), 0) << out.str();
    std::ifstream log(home / "Logs" / "vexel.log");
    const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("Stage 씬에서 Lobby 씬으로 전환합니다. 씬 전환 이유: 0챕터 실패"), std::string::npos);
}

}  // namespace
}  // namespace Vexel

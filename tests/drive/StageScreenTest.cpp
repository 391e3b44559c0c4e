// The stage screen in real play, through the scripts beside this file: a sample account well into the game, on a seed
// of its own, against the server inside the program.
#include <gtest/gtest.h>

#include <sstream>

#include "base/Files.h"
#include "base/JsonBinding.h"
#include "drive/Driver.h"
#include "server/game/GameDatabase.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

class StageScreen : public testing::Test {
protected:
    void SetUp() override {
        Home = std::filesystem::path(testing::TempDir()) / ("stage-screen-" + std::string(Name()));
        std::filesystem::remove_all(Home);
    }

    static std::string Name() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // Plays tests/drive/scripts/NAME.txt from the first launch of the home.
    int Play(const std::string& script, std::uint64_t seed) {
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Seed = seed}, .Account = "mid"}, Out);
        return _driver->RunScript(ShareFolder() / "tests" / "drive" / "scripts" / (script + ".txt"));
    }

    Shared::UserGameData StoredPlayer() const {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        return Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    }

    std::filesystem::path Home;
    std::ostringstream Out;

private:
    std::unique_ptr<Driver> _driver;
};

// The sample account's gold before the run, and what clearing chapter 3 pays.
constexpr std::int64_t SampleGold = 25'000;
constexpr std::int64_t ChapterThreeClearGold = 4'200;

TEST_F(StageScreen, AutoPlayClearsAChapterAgainAtTheChosenSpeedAndTheClearIsPaidOnce) {
    ASSERT_EQ(Play("auto-play", 3), 0) << Out.str();
    // The reveal of the rewards was skipped on every frame it showed; the server kept the clear's gold once.
    const Shared::UserGameData player = StoredPlayer();
    EXPECT_EQ(player.Gold, SampleGold + ChapterThreeClearGold);
    EXPECT_EQ(player.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
}

TEST_F(StageScreen, AChallengeShowsItsQuestsAndTheFreedHeroAndIsGivenUp) {
    ASSERT_EQ(Play("challenge", 5), 0) << Out.str();
    const Shared::UserGameData player = StoredPlayer();
    EXPECT_EQ(player.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
    EXPECT_FALSE(player.ClearedChapterChallenges.Find(1));
}

}  // namespace
}  // namespace Vexel

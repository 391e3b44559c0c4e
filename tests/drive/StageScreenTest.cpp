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

    // Plays steps from the first launch of the home.
    int PlaySteps(const std::string& steps, std::uint64_t seed) {
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Seed = seed}, .Account = "mid"}, Out);
        std::istringstream in(steps);
        return _driver->RunSteps(in, Name());
    }

    // Plays tests/drive/scripts/NAME.txt on the account that an earlier launch of the home made.
    int PlayAgain(const std::string& script, std::uint64_t seed) {
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Seed = seed}}, Out);
        return _driver->RunScript(ShareFolder() / "tests" / "drive" / "scripts" / (script + ".txt"));
    }

    void EditPlayer(const std::function<void(Shared::UserGameData&)>& edit) {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        auto data = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
        edit(data);
        database.SaveAccountData(1, data.ToJson().Dump());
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

TEST_F(StageScreen, AHeroRevivesOnceARunByACoinByGemsAndByAnAdvert) {
    ASSERT_EQ(PlaySteps(R"(
wait _mainLobbyPage
wait UnlockContentPopup
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
wait ReviewPopup/_closeButton
until !ReviewPopup ReviewPopup/_closeButton
)",
                        7),
              0)
        << Out.str();
    EditPlayer([](Shared::UserGameData& data) { data.ResurrectionCoin = 1; });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(PlayAgain("revival", 7), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.ResurrectionCoin, 0);
    EXPECT_EQ(after.GetTotalGemAmount(), before.GetTotalGemAmount() - 75);
    EXPECT_GT(after.ResurrectedByWatchingAdAt, before.ResurrectedByWatchingAdAt);
    EXPECT_EQ(after.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
}

}  // namespace
}  // namespace Vexel

/*
 * Plays the stage screen's widgets through scripted runs of the client, where a step or script
 * that fails gives a non-zero result and the test prints the collected output. The runs of one
 * test share a home folder, so the account that one run leaves there is what the next one opens.
 * Between two runs the player's record can be rewritten in the local server's database, which
 * needs an earlier run to have made it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/JsonBinding.h"
#include "drive/Driver.h"
#include "server/game/GameDatabase.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

// The stage screen's widgets in play.
class StageWidgets : public testing::Test {
protected:
    void SetUp() override {
        // The folder carries the running test's name, so tests don't share an account, and
        // anything left by an earlier run is removed first.
        Home = std::filesystem::path(testing::TempDir()) / ("stage-widgets-" + std::string(Name()));
        std::filesystem::remove_all(Home);
    }

    static std::string Name() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // "late" is a sample account well into the game, which each run of the client makes afresh.
    int RunSteps(const std::string& script, const std::string& account) {
        std::istringstream steps(script);
        // The driver lives only for this call, so the client is gone before the test edits the
        // database.
        Driver driver({.App = {.Home = Home}, .Account = account}, Out);
        return driver.RunSteps(steps, Name());
    }

    int RunScript(const char* name, const std::string& account) {
        Driver driver({.App = {.Home = Home}, .Account = account}, Out);
        return driver.RunScript(ShareFolder() / "tests" / "drive" / "scripts" / name);
    }

    // Rewrites the whole record: account 1 is read as JSON, changed by `edit` and saved back.
    void EditPlayer(const std::function<void(Shared::UserGameData&)>& edit) {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        constexpr std::int64_t AccountId = 1;
        auto data = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(AccountId).value()));
        edit(data);
        database.SaveAccountData(AccountId, data.ToJson().Dump());
    }

    std::filesystem::path Home;
    std::ostringstream Out;
};

TEST_F(StageWidgets, AChallengeShowsItsTitleAndPutsEachBossOnTheClock) {
    EXPECT_EQ(RunScript("boss-time-attack.txt", "late"), 0) << Out.str();
}

// A new player past the tutorial, given a cleared defence and three sub heroes between two runs of the client.
TEST_F(StageWidgets, ADefenceReplayedWithASpecialAssignmentCountsItOnItsPanel) {
    ASSERT_EQ(RunSteps(R"(
wait _skipButton
tap _skipButton
wait _pauseButton
until _mainLobbyPage _skillCard0 _continueButton
)",
                       "new"),
              0)
        << Out.str();
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedHighestDefenceNumber = 1;
        data.RocketFuelData = {.RocketFuels = 2, .RemainingChancesToRefuel = 1, .UpdatedAt = SystemClock().UtcNow()};
        // Cleared first, so the templates end up as exactly the three added below, each pointing
        // by instance id at a hero the player owns.
        data.SubHeroTemplates.clear();
        for (const Shared::HeroType type :
             {Shared::HeroType::Alpha, Shared::HeroType::Direraz, Shared::HeroType::Zodovevo}) {
            const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                        .HeroType = type,
                                        .Level = 1,
                                        .CreatedAt = SystemClock().UtcNow()};
            data.Heroes.Add(hero.InstanceId, hero);
            data.SubHeroTemplates.push_back({.SelectedHero = hero.InstanceId, .EquipmentSlots = {}});
        }
    });
    EXPECT_EQ(RunScript("special-defence-assignment.txt", "new"), 0) << Out.str();
}

}  // namespace
}  // namespace Vexel

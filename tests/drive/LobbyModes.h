// The drive tests of the lobby start from a player who has just lost the tutorial.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "base/Files.h"
#include "base/JsonBinding.h"
#include "base/Text.h"
#include "drive/AttendedDays.h"
#include "drive/Driver.h"
#include "drive/GuidedMissions.h"
#include "drive/NewPlayer.h"
#include "drive/TestHomes.h"
#include "server/game/GameDatabase.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// The sections of a drive script of tests/drive/scripts, by their heading line ("## name").
inline std::map<std::string, std::string> DriveScriptSections(const std::string& script) {
    std::ifstream in(ShareFolder() / "tests" / "drive" / "scripts" / script);
    std::map<std::string, std::string> sections;
    std::string line;
    std::string* current = nullptr;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) {
            current = &sections[line.substr(3)];
            continue;
        }
        if (current)
            *current += line + "\n";
    }
    return sections;
}

// A player who has lost the tutorial, with the progress a test gives them written into the local server's records
// between two runs of the client, as if they had played on.
class LobbyModes : public testing::Test {
protected:
    void SetUp() override {
        Home = FreshHome("lobby-modes-" + std::string(Name()));
        ASSERT_EQ(Run(std::string(ThroughTheTutorial) + R"(
wait ReviewPopup/_closeButton
tap ReviewPopup/_closeButton
until !ReviewPopup
)"),
                  0)
            << Out.str();
        EditPlayer(&ClaimAttendedDays);
        EditPlayer(&ClaimFirstGuidedMission);
    }

    // A failed test's home stays, with its log and its last picture. Only once a test's own clients have closed.
    ~LobbyModes() override {
        if (!HasFailure())
            std::filesystem::remove_all(Home);
    }

    static std::string Name() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // A development run opens on its starter, which starts the game as a player would, and so does each restart.
    int Run(const std::string& script) {
        static constexpr std::string_view StartGame = "wait _startGameButton\ntap _startGameButton\n";
        std::istringstream steps(std::string(StartGame) +
                                 Replace(script, "\nrestart\n", "\nrestart\n" + std::string(StartGame)));
        Driver driver({.App = {.Home = Home, .Development = true}}, Out);
        return driver.RunSteps(steps, Name());
    }

    // The steps that bring the player to the main page once the progress a test gave them has been shown: the popups
    // of what it unlocked and of the new hero, closed.
    static constexpr std::string_view PastTheUnlocks = R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
run 1
until !DisplayCharacterPopup DisplayCharacterPopup/_confirmButton
)";

    // Steps from there.
    int RunFromTheMainPage(const std::string& steps) { return Run(std::string(PastTheUnlocks) + steps); }

    Shared::UserGameData StoredPlayer() {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        return Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    }

    // The time by the driver's clock at which the next run starts.
    DateTime Now() const { return DriveClock::TimeOf(Home); }

    void EditPlayer(const std::function<void(Shared::UserGameData&)>& edit) {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        constexpr std::int64_t AccountId = 1;
        auto data = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(AccountId).value()));
        edit(data);
        database.SaveAccountData(AccountId, data.ToJson().Dump());
    }

    // Alpha, Direraz and Zodovevo at level 1, as the sub heroes that a defence deploys.
    static void GiveSubHeroes(Shared::UserGameData& data) {
        data.SubHeroTemplates.clear();
        for (const Shared::HeroType type :
             {Shared::HeroType::Alpha, Shared::HeroType::Direraz, Shared::HeroType::Zodovevo}) {
            const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                        .HeroType = type,
                                        .Level = 1,
                                        .CreatedAt = DriveClock::FirstMorning()};
            data.Heroes.Add(hero.InstanceId, hero);
            data.SubHeroTemplates.push_back({.SelectedHero = hero.InstanceId, .EquipmentSlots = {}});
        }
    }

    std::filesystem::path Home;
    std::ostringstream Out;
};

// A drive script played section by section on one client: the first section starts the game, the others go on in it.
class ScriptedLobby : public LobbyModes {
protected:
    explicit ScriptedLobby(const std::string& script) : Sections(DriveScriptSections(script)) {}
    // For a test that writes its steps itself, to look at the client between them.
    ScriptedLobby() = default;

    int Play(const std::string& section) { return Continue(Sections.at(section)); }

    int Continue(const std::string& steps) {
        if (!_driver) {
            _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
            std::istringstream start("wait _startGameButton\ntap _startGameButton\n" + steps);
            return _driver->RunSteps(start, Name());
        }
        std::istringstream in(steps);
        return _driver->Continue(in, Name());
    }

    // Ends the client, so that the next section starts the game again, as on a later visit.
    void EndClient() { _driver.reset(); }

    std::map<std::string, std::string> Sections;

private:
    std::unique_ptr<Driver> _driver;
};

}  // namespace Vexel

// vexel-drive's stage command in every mode: the same seed plays the same run and ends in the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/Files.h"
#include "base/Json.h"
#include "client/foundation/DataFileReaders.h"
#include "client/services/GameService.h"
#include "drive/DriveProgram.h"
#include "drive/TestHomes.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"

namespace Vexel {
namespace {

struct Ending {
    std::string StateHash;
    int Errors = -1;
    int Kills = -1;
    int Code = -1;
    std::string Result;
    std::string Line;
};

// Prepares a home before the program first starts in it.
using HomeSetUp = void (*)(const std::filesystem::path& home);

// Plays the stage in a home of its own and reads the JSON line it ends with.
// With no account named, the hero is a new account's and nothing hurts it.
Ending PlayStage(const std::string& mode, int number, int seed, const std::string& name,
                 const std::string& account = "", const std::string& hero = "", bool invincible = false,
                 HomeSetUp setUp = nullptr) {
    const std::filesystem::path home = FreshHome("stage-run-" + name);
    std::filesystem::create_directories(home);
    if (setUp)
        setUp(home);
    const std::string player =
        (hero.empty() ? "" : " --hero " + hero) + (account.empty() || invincible ? " --invincible" : "");
    const std::string output =
        RunDriveProgram("--home " + home.string() + (account.empty() ? "" : " --account " + account) + " --seed " +
                        std::to_string(seed) + " stage --mode " + mode + " --number " + std::to_string(number) +
                        player + " 2>" + (home / "stderr.txt").string() + "; echo exit=$?");
    Ending ending;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{"))
            ending.Line = line;
        else if (line.starts_with("exit="))
            ending.Code = std::stoi(line.substr(5));
    std::smatch match;
    if (std::regex_search(ending.Line, match, std::regex(R"re("state_hash":"([0-9a-f]+)")re")))
        ending.StateHash = match[1];
    if (std::regex_search(ending.Line, match, std::regex(R"re("result":"(\w+)")re")))
        ending.Result = match[1];
    if (std::regex_search(ending.Line, match, std::regex(R"re("errors":(\d+))re")))
        ending.Errors = std::stoi(match[1]);
    if (std::regex_search(ending.Line, match, std::regex(R"re("kills":(\d+))re")))
        ending.Kills = std::stoi(match[1]);
    if (ending.Line.empty()) {
        std::ifstream errors(home / "stderr.txt");
        ending.Line = std::string(std::istreambuf_iterator<char>(errors), {});
    }
    return ending;
}

TEST(StageRun, TheSameSeedEndsEveryModeInTheSameStateAndAnotherSeedElsewhere) {
    const struct {
        const char* Mode;
        int Number;
    } stages[] = {{"chapter", 1},    {"challenge", 1},  {"raid", 1001},
                  {"defence", 2001}, {"dungeon", 3001}, {"laboratory", 4001}};
    for (const auto& stage : stages) {
        const std::string name = std::string(stage.Mode) + std::to_string(stage.Number);
        const Ending first = PlayStage(stage.Mode, stage.Number, 5, name + "-first");
        const Ending again = PlayStage(stage.Mode, stage.Number, 5, name + "-again");
        ASSERT_FALSE(first.StateHash.empty()) << name << ": " << first.Line;
        EXPECT_EQ(first.Errors, 0) << name << ": " << first.Line;
        EXPECT_EQ(again.StateHash, first.StateHash) << name << ": " << again.Line;
    }
    const Ending other = PlayStage("chapter", 1, 6, "chapter1-other");
    EXPECT_NE(other.StateHash, PlayStage("chapter", 1, 5, "chapter1-check").StateHash);
}

// A data update on the device, newer than the files the build ships, in which every stage's floor names a picture that
// the build does not have: the game logs the missing picture and plays on without a floor.
void PlaceAnUpdateWithAMissingFloor(const std::filesystem::path& home) {
    const std::filesystem::path folder = home / "SheetData";
    std::filesystem::create_directories(folder);
    EngineAssetDataFileReader shipped;
    DeviceLocalDataFileReader device(folder);
    Shared::SheetDataServiceInfoList list = GameService::PlaceLocalSheetData(shipped, device, false);

    const std::filesystem::path tableFile = folder / "GameDataTable.json";
    JsonValue table = JsonValue::Parse(ReadFile(tableFile));
    JsonValue* floors = table.Find("jsonObject");
    for (const char* name : {"Stages", "floorTileResourcePath:string"})
        floors = floors ? floors->Find(name) : nullptr;
    ASSERT_NE(floors, nullptr) << "The stages' floors have moved in " << tableFile;
    for (JsonValue& floor : floors->AsArray())
        floor = "Stages/Floors/Nowhere";
    WriteFileAtomically(tableFile, table.Dump());

    // Each digest is salted with the version, so all of them change with it.
    ++list.VersionNumber;
    for (Shared::SheetDataServiceInfo& sheet : list.SheetDataInfos)
        sheet.Note = list.DigestOf(ReadFile(folder / sheet.SheetName));
    WriteFileAtomically(folder / Shared::SheetDataServiceInfoList::FILE_NAME, list.ToJsonText());
}

// The program's exit code tells a clean clear from anything else: a run that fails, or one that clears but logs an
// error, exits with 1. The second hard mixed-era challenge, whose invisible monsters meet crowd-control immunity, once
// logged an error on every clear; it now clears with nothing logged.
TEST(StageRun, OnlyAClearWithNothingLoggedExitsWithZero) {
    const struct {
        const char* Mode;
        int Number;
        int Seed;
        const char* Account;
        const char* Hero;
        bool Invincible;
        HomeSetUp SetUp;
        const char* Result;
        bool Logs;
        int Code;
    } runs[] = {{"chapter", 1, 5, "", "", false, nullptr, "cleared", false, 0},
                {"challenge", 46, 1, "veteran", "Alpha", true, nullptr, "cleared", false, 0},
                {"chapter", 40, 3, "mixed", "", false, nullptr, "failed", false, 1},
                {"chapter", 1, 5, "", "", false, PlaceAnUpdateWithAMissingFloor, "cleared", true, 1}};
    for (const auto& run : runs) {
        const std::string name =
            std::string("exit-") + run.Mode + std::to_string(run.Number) + (run.SetUp ? "-updated" : "");
        const Ending ending =
            PlayStage(run.Mode, run.Number, run.Seed, name, run.Account, run.Hero, run.Invincible, run.SetUp);
        ASSERT_EQ(ending.Result, run.Result) << name << ": " << ending.Line;
        ASSERT_EQ(ending.Errors > 0, run.Logs) << name << ": " << ending.Line;
        EXPECT_EQ(ending.Code, run.Code) << name << ": " << ending.Line;
    }
}

// The hero of a real dungeon enters without its skills; on auto-play it takes the first draw of starting skills and
// fights its way to the boss with them.
TEST(StageRun, ADungeonHeroFightsWithTheStartingSkillsItDrew) {
    const Ending ending = PlayStage("dungeon", 3001, 5, "dungeon3001");
    EXPECT_GT(ending.Kills, 50) << ending.Line;
}

// A dungeon is named by its stage: a chapter's stage or one that no sheet holds is refused by name, before the stage
// is looked up.
TEST(StageRun, ADungeonRunRefusesAStageThatNoDungeonPlays) {
    for (const int number : {1, 40, 3999}) {
        const Ending ending = PlayStage("dungeon", number, 5, "dungeon-refused" + std::to_string(number));
        EXPECT_TRUE(ending.StateHash.empty()) << number << ": " << ending.Line;
        EXPECT_NE(ending.Line.find("No dungeon plays stage " + std::to_string(number) + "."), std::string::npos)
            << ending.Line;
    }
}

// A laboratory's hero cannot die, and a mid-game one takes minutes over each boss, longer in all than the stage's time
// and as much again: the run still goes on to the last boss and the clear.
TEST(StageRun, AWeakHeroInALaboratoryTakesItsTimeOverTheBossesAndClearsIt) {
    const Ending ending = PlayStage("laboratory", 4004, 208, "laboratory4004", "mid", "Zavod");
    EXPECT_EQ(ending.Result, "cleared") << ending.Line;
}

// The clock stops a moment before the boss it waits for comes, with no life there to fall: a new account's hero, slow
// over that one boss for longer than the stage's time and as much again, still brings it down.
TEST(StageRun, ABossThatComesAfterTheClockStopsIsFoughtToTheEnd) {
    const Ending ending = PlayStage("laboratory", 4002, 0, "laboratory4002", "new", "Zodovevo", true);
    EXPECT_EQ(ending.Result, "cleared") << ending.Line;
}

// A fallen hero's line says when it fell by the game's clock and what dealt the last hit. A boss fight holds the
// stage's clock, so a hero who falls to the mixed era's Fennric falls well after the stage seconds that the line
// gives; a level-1 hero in the same chapter falls to its first soldiers, and a hero who clears the chapter has not
// fallen.
TEST(StageRun, AFallenHeroSaysWhenAndToWhatItFell) {
    const struct {
        const char* Account;
        int Seed;
        const char* KilledBy;
    } runs[] = {{"mixed", 3, "EraMix_Boss_Fennric"}, {"new", 4, "EarthGuardian_Common_SoliderB2"}, {"mixed", 1, ""}};
    for (const auto& run : runs) {
        const std::string name = std::string("fallen-") + run.Account + std::to_string(run.Seed);
        const Ending ending = PlayStage("chapter", 40, run.Seed, name, run.Account);
        std::smatch match;
        if (*run.KilledBy == 0) {
            EXPECT_EQ(ending.Result, "cleared") << ending.Line;
            EXPECT_EQ(ending.Line.find("died_at"), std::string::npos) << ending.Line;
            continue;
        }
        EXPECT_EQ(ending.Result, "failed") << ending.Line;
        ASSERT_TRUE(std::regex_search(ending.Line, match, std::regex(R"re("killed_by":"(\w+)")re"))) << ending.Line;
        EXPECT_EQ(match[1], run.KilledBy) << ending.Line;
        ASSERT_TRUE(std::regex_search(ending.Line, match, std::regex(R"re("stage_seconds":([0-9.]+))re")));
        const float stageSeconds = std::stof(match[1]);
        ASSERT_TRUE(std::regex_search(ending.Line, match, std::regex(R"re("died_at":([0-9.]+))re"))) << ending.Line;
        EXPECT_GT(std::stof(match[1]), stageSeconds) << ending.Line;
    }
}

// Hazards that outlive their makers hurt in nobody's name, yet the fall still names what made them: the second hard
// snake druid's pools (the hero falls in one after he is down and rises again to clear), the hard super soldier's
// sand and thrown axe, and the genie's sand.
TEST(StageRun, AFallToAHazardWhoseMakerHasGoneNamesTheMaker) {
    const struct {
        int Chapter;
        const char* Account;
        int Seed;
        const char* KilledBy;
    } runs[] = {{52, "hard", 13, "EraHard_Boss_SnakeDruid2"},
                {39, "seasoned", 100, "EarthGuardian_Boss_SuperSoldierHard2"},
                {71, "master", 58, "EarthGuardian_Boss_SuperSoldierHard2"},
                {61, "veteran", 113, "EraMix_Boss_Genie"}};
    for (const auto& run : runs) {
        const Ending ending =
            PlayStage("chapter", run.Chapter, run.Seed, "fallen-maker" + std::to_string(run.Chapter), run.Account);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(ending.Line, match, std::regex(R"re("killed_by":"(\w+)")re"))) << ending.Line;
        EXPECT_EQ(match[1], run.KilledBy) << ending.Line;
    }
}

}  // namespace
}  // namespace Vexel

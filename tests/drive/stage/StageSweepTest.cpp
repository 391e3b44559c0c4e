// Every hero of the data through the first stage of every mode as a new account brings it in, and through the first
// chapter as the sample account at the top of the game does, in its kit, pieces and evolutions: a new hero, kit or
// mode whose run breaks, logs an error or a warning, or never ends shows here at once. scripts/stage-sweep plays every
// stage of every mode, with the account that has opened it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "drive/DriveProgram.h"
#include "drive/TestHomes.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

struct SweepRun {
    std::string Account;
    std::string Mode;
    int Number = 0;
    std::string Hero;
};

struct SweepEnding {
    std::string Result;
    std::string Line;
    std::vector<std::string> Logged;
};

std::string Describe(const SweepRun& run) {
    return run.Mode + " " + std::to_string(run.Number) + " with " + run.Account + " " + run.Hero;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

SweepEnding Play(const SweepRun& run) {
    const std::filesystem::path home = FreshHome("stage-sweep-" + run.Account + "-" + run.Mode + "-" + run.Hero);
    std::filesystem::create_directories(home);
    const std::string output = RunDriveProgram(
        "--home " + home.string() + " --account " + run.Account + " stage --invincible --mode " + run.Mode +
        " --number " + std::to_string(run.Number) + " --hero " + run.Hero + " 2>" + (home / "stderr.txt").string());
    SweepEnding ending;
    std::smatch match;
    for (std::istringstream lines(output); std::getline(lines, ending.Line);)
        if (ending.Line.starts_with("{"))
            break;
    if (std::regex_search(ending.Line, match, std::regex(R"re("result":"(\w+)")re")))
        ending.Result = match[1];
    else
        ending.Line += ReadAll(home / "stderr.txt");
    std::istringstream log(ReadAll(home / "Logs" / "vexel.log"));
    for (std::string line; std::getline(log, line);)
        if (line.find("] [error] ") != std::string::npos || line.find("] [warning] ") != std::string::npos ||
            line.find("] [critical] ") != std::string::npos)
            ending.Logged.push_back(line);
    return ending;
}

// The first stage of each mode, by the number that `vexel-drive stage` takes.
std::vector<std::pair<std::string, int>> FirstStages(const Shared::StaticDataRepository& data) {
    return {{"chapter", 1},
            {"challenge", 1},
            {"raid", data.Raids().FindRaid(1)->StageStaticData->StageNumber},
            {"defence", data.Defences().FindDefence(1)->StageStaticData->StageNumber},
            {"dungeon", data.Dungeons().FindDungeon(1)->StageStaticData->StageNumber},
            {"laboratory", data.Laboratories().FindLaboratory(1)->StageStaticData->StageNumber}};
}

TEST(StageSweep, EveryHeroRunsTheFirstStageOfEveryModeToAResultWithNothingLogged) {
    const Shared::StaticDataRepository& data = Shared::SampleData();
    std::vector<SweepRun> runs;
    for (const auto& [type, hero] : data.Heroes().HeroStaticDatas()) {
        for (const auto& [mode, number] : FirstStages(data))
            runs.push_back({"new", mode, number, EnumName(type)});
        runs.push_back({"master", "chapter", 1, EnumName(type)});
    }
    ASSERT_GE(runs.size(), 7u * 2);
    // Three at a time, as the machine is shared with the other drive tests.
    constexpr std::size_t side_by_side = 3;
    std::vector<std::future<SweepEnding>> endings;
    for (std::size_t next = 0; next < runs.size() || !endings.empty();) {
        while (next < runs.size() && endings.size() < side_by_side)
            endings.push_back(std::async(std::launch::async, Play, runs[next++]));
        const SweepEnding ending = endings.front().get();
        const SweepRun& run = runs[next - endings.size()];
        endings.erase(endings.begin());
        EXPECT_TRUE(ending.Result == "cleared" || ending.Result == "failed") << Describe(run) << ": " << ending.Line;
        EXPECT_EQ(ending.Logged, std::vector<std::string>{}) << Describe(run);
    }
}

}  // namespace
}  // namespace Vexel

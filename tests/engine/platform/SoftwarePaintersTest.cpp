#include <gmock/gmock.h>

#include <fstream>
#include <thread>
#include <tuple>
#include <vector>

#include "base/Files.h"
#include "engine/platform/SoftwarePainters.h"

namespace Engine {
namespace {

TEST(SoftwarePaintersTest, HalfTheThreadsOrEveryCoreButOneWhicheverIsMore) {
    struct Case {
        int Threads, Cores, Painters;
    };
    for (const auto& [threads, cores, painters] : std::vector<Case>{
             {8, 4, 4},     // two threads a core: half of them, as every core but one is 3
             {16, 8, 8},    //
             {15, 15, 14},  // a core a thread: every core but one, where half would be 7
             {32, 16, 16},  //
             {12, 8, 7},    // four cores of two threads and four of one
             {1, 1, 1},     //
             {2, 2, 1},     //
             {15, 0, 7},    // the cores unknown: half the threads
             {0, 0, 1},     // nothing known: one painter, the calling thread
             {64, 64, 21},  // at most 21: three shares a painter, and 64 shares at most
             {64, 32, 21},  //
         })
        EXPECT_EQ(PaintersFor(threads, cores), painters) << threads << " threads, " << cores << " cores";
}

// A folder laid out as /sys/devices/system/cpu is, with the online list and each processor's package and core.
class CountCoresTest : public testing::Test {
protected:
    void Write(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories((_folder.Path() / file).parent_path());
        std::ofstream(_folder.Path() / file) << text;
    }
    void Processor(int processor, int package, int core) const {
        const std::filesystem::path topology = "cpu" + std::to_string(processor) + "/topology";
        Write(topology / "physical_package_id", std::to_string(package) + "\n");
        Write(topology / "core_id", std::to_string(core) + "\n");
    }

    TemporaryFolder _folder;
};

TEST_F(CountCoresTest, CountsDistinctPackageAndCorePairsOfTheOnlineProcessors) {
    // Two packages of two cores of two threads; core ids repeat across packages and need not be consecutive.
    for (const auto& [processor, package, core] : std::vector<std::tuple<int, int, int>>{
             {0, 0, 0}, {1, 0, 4}, {2, 1, 0}, {3, 1, 4}, {4, 0, 0}, {5, 0, 4}, {6, 1, 0}, {7, 1, 4}, {8, 1, 9}})
        Processor(processor, package, core);
    Write("online", "0-7\n");
    EXPECT_EQ(CountCores(_folder.Path()), 4);
    // Processor 8 is offline until it is listed; a list of single processors and ranges, 0 and 4 sharing a core.
    Write("online", "0,4,6-6,8\n");
    EXPECT_EQ(CountCores(_folder.Path()), 3);
    Write("online", "0-8\n");
    EXPECT_EQ(CountCores(_folder.Path()), 5);
}

TEST_F(CountCoresTest, NothingWhereTheLayoutCannotBeRead) {
    EXPECT_EQ(CountCores(_folder.Path()), std::nullopt) << "no online list";
    Processor(0, 0, 0);
    Processor(1, 0, 1);
    for (const std::string online : {"0-2\n", "", "1-0\n", "0-x\n", "-1\n"}) {
        Write("online", online);
        EXPECT_EQ(CountCores(_folder.Path()), std::nullopt) << "online " << online;
    }
    Write("online", "0-1\n");
    Write("cpu1/topology/core_id", "one\n");
    EXPECT_EQ(CountCores(_folder.Path()), std::nullopt) << "a core id that is no number";
}

TEST(SoftwarePaintersTest, ThisMachinesCoresAreAtMostItsThreads) {
    const std::optional<int> cores = CountCores("/sys/devices/system/cpu");
    if (!cores)
        GTEST_SKIP() << "no processor layout to read here";
    EXPECT_GE(*cores, 1);
    EXPECT_LE(*cores, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace
}  // namespace Engine

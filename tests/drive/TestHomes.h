// Home folders for the drive tests, each of this run of the test program alone.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace Vexel {

// The folder this run of the test program keeps its homes in. Two runs of one test at the same time (headless beside
// a window run, or another checkout's, both in the system's temporary folder) never share a home, so neither can
// clear the other's device key and login.
inline const std::filesystem::path& RunFolder() {
    static const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("drive-run-" + std::to_string(getpid()));
    return folder;
}

// The run's folder goes once every test of the run has passed; after a failure it stays, with each home's log and
// last picture.
class RunFolderRemoval : public testing::Environment {
public:
    void TearDown() override {
        if (testing::UnitTest::GetInstance()->Passed())
            std::filesystem::remove_all(RunFolder());
    }
};
inline testing::Environment* const TheRunFolderRemoval = testing::AddGlobalTestEnvironment(new RunFolderRemoval);

// An empty home of the given name in the run's folder.
inline std::filesystem::path FreshHome(const std::string& name) {
    const std::filesystem::path home = RunFolder() / name;
    std::filesystem::remove_all(home);
    return home;
}

}  // namespace Vexel

// The evolution research page as a player goes through it, one script step at a time, each checked against the
// account that the server keeps. The steps are tests/drive/scripts/evolution.txt, run in sections.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "base/Files.h"
#include "drive/LobbyModes.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"

namespace Vexel {
namespace {

class EvolutionPageDrive : public LobbyModes {
protected:
    EvolutionPageDrive() {
        std::ifstream in(ShareFolder() / "tests" / "drive" / "scripts" / "evolution.txt");
        std::string line;
        std::string* section = nullptr;
        while (std::getline(in, line))
            if (line.starts_with("## "))
                section = &_sections[line.substr(3)];
            else if (section)
                section->append(line).append("\n");
    }

    // One section; the first starts the client, the others go on in it.
    int Play(const std::string& name) {
        if (_driver) {
            std::istringstream steps(_sections.at(name));
            return _driver->Continue(steps, Name());
        }
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
        std::istringstream steps("wait _startGameButton\ntap _startGameButton\n" + _sections.at(name));
        return _driver->RunSteps(steps, Name());
    }

    std::map<std::string, std::string> _sections;
    std::unique_ptr<Driver> _driver;
};

TEST_F(EvolutionPageDrive, TwoBasicEvolutionsAndASpecialOneAreResearched) {
    EditPlayer([](Shared::UserGameData& data) {
        data.AccountLevel = 3;
        data.Gold = 100000;
        data.SpecialDNA = 10;
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("open"), 0) << Out.str();
    // The data is the running client's.
    const auto& repository = Shared::StaticDataRepository::Instance();

    ASSERT_EQ(Play("research basic"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    // The second tap on the first research was taken by nobody: two researches, paid once each.
    EXPECT_EQ(data.HighestBasicEvolutionID, 2);
    const auto& basics = repository.BasicEvolutions();
    EXPECT_EQ(data.Gold, before.Gold - basics.FindBasicEvolutionStaticData(1)->requiredGold -
                             basics.FindBasicEvolutionStaticData(2)->requiredGold);

    ASSERT_EQ(Play("research special"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    const auto& special = *repository.SpecialEvolutions().FindSpecialEvolutionStaticData(1);
    EXPECT_EQ(after.HighestSpecialEvolutionID, 1);
    EXPECT_EQ(after.Gold, data.Gold - special.requiredGold);
    EXPECT_EQ(after.SpecialDNA, before.SpecialDNA - special.requiredSpecialDNA);
}

}  // namespace
}  // namespace Vexel

// The avatar page as a player goes through it, one script step at a time, each checked against the account that the
// server keeps. The steps are tests/drive/scripts/avatar.txt, run in sections.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "base/Files.h"
#include "drive/LobbyModes.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

// The sections of the script, by their heading line ("## name").
std::map<std::string, std::string> ScriptSections() {
    std::ifstream in(ShareFolder() / "tests" / "drive" / "scripts" / "avatar.txt");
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

class AvatarPageDrive : public LobbyModes {
protected:
    // The player has played on: a second hero, gold and elements, and chapters enough for sub heroes.
    void GiveProgress() {
        EditPlayer([](Shared::UserGameData& data) {
            data.ClearedHighestChapter = 3;
            data.Gold = 200000;
            data.HeroElement = 400;
            data.SubHeroElement = 400;
            const Shared::HeroData direraz{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                           .HeroType = Shared::HeroType::Direraz,
                                           .Grade = Grade::C,
                                           .Level = 1,
                                           .CreatedAt = DriveClock::FirstMorning()};
            data.Heroes.Add(direraz.InstanceId, direraz);
        });
    }

    // Starts the client on the home and plays one section; later sections go on in the same client.
    int Play(const std::string& section) {
        std::istringstream steps(Sections.at(section));
        if (!_driver) {
            _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
            std::istringstream start("wait _startGameButton\ntap _startGameButton\n" + Sections.at(section));
            return _driver->RunSteps(start, Name());
        }
        return _driver->Continue(steps, Name());
    }

    static std::int64_t BattlePower(const Shared::UserGameData& data) {
        const Shared::HeroData& hero = data.Heroes.At(data.SelectedHero);
        return Shared::AvatarLogic::CalculateHeroBattlePower(hero, nullptr, data.EquipmentSlots, data.Equipments);
    }

    std::map<std::string, std::string> Sections = ScriptSections();
    std::unique_ptr<Driver> _driver;
};

TEST_F(AvatarPageDrive, AHeroIsLevelledResetAndMadeMainThenSub) {
    GiveProgress();
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("open"), 0) << Out.str();
    // The data is the running client's.
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    const Shared::HeroReinforcementCostStaticData& cost = heroes.GetReinforcementCostForTargetLevel(2);
    ASSERT_EQ(Play("level up"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).Level, 2);
    EXPECT_EQ(data.Gold, before.Gold - cost.RequiredGoldsForReinforcement);
    EXPECT_EQ(data.HeroElement, before.HeroElement - cost.RequiredElementsForReinforcement);
    // The shared rule of the battle power rises with the level.
    EXPECT_GT(BattlePower(data), BattlePower(before));

    ASSERT_EQ(Play("reset level"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).Level, 1);
    EXPECT_EQ(data.Gold, before.Gold);
    EXPECT_EQ(data.HeroElement, before.HeroElement);

    ASSERT_EQ(Play("make sub"), 0) << Out.str();
    data = StoredPlayer();
    ASSERT_EQ(data.SubHeroTemplates.size(), 1U);
    EXPECT_EQ(data.Heroes.At(data.SubHeroTemplates[0].SelectedHero).HeroType, Shared::HeroType::Direraz);

    ASSERT_EQ(Play("make main"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).HeroType, Shared::HeroType::Direraz);
}

}  // namespace
}  // namespace Vexel

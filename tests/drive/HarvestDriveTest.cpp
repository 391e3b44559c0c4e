// The harvest as a player goes through it, one script step at a time, each checked against the account that the
// server keeps. The steps are tests/drive/scripts/harvest.txt, run in sections.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "drive/LobbyModes.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"

namespace Vexel {
namespace {

class HarvestDrive : public LobbyModes {
protected:
    int Play(const std::string& section) {
        std::istringstream steps(Sections.at(section));
        if (!_driver) {
            _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
            std::istringstream start("wait _startGameButton\ntap _startGameButton\n" + Sections.at(section));
            return _driver->RunSteps(start, Name());
        }
        return _driver->Continue(steps, Name());
    }

    std::map<std::string, std::string> Sections = DriveScriptSections("harvest.txt");
    std::unique_ptr<Driver> _driver;
};

TEST_F(HarvestDrive, ADayAwayFillsTheHarvestToItsCapAndTheDaysQuickHarvestsPayTheirBundle) {
    // A day and two hours since the last harvest, with the first chapter cleared and stamina to spare; far enough
    // from the next level that no level-up pays gold or stamina on the way.
    const DateTime now = Now();
    EditPlayer([now](Shared::UserGameData& data) {
        data.AccountLevel = 40;
        data.AccountExp = 0;
        data.ClearedHighestChapter = std::max(data.ClearedHighestChapter, 1);
        data.HarvestStatusData = {.HarvestedAt = now - TimeSpan::FromHours(26),
                                  .CalculatedAt = now - TimeSpan::FromHours(26)};
        data.Stamina = 40;
        data.StaminaLastUsedAt = now;
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("harvest"), 0) << Out.str();
    // The rows are read once the client has loaded them.
    const auto& rewards = Shared::StaticDataRepository::Instance().HarvestRewards();
    const Shared::HarvestRewardStaticData& full = rewards.FindHarvestRewardByChapterRequirement(1);
    Shared::UserGameData data = StoredPlayer();
    // The cap's full share, paid once for the two taps.
    EXPECT_EQ(data.Gold, before.Gold + full.MaxGolds);
    EXPECT_EQ(data.AccountExp, full.MaxAccountExps);
    EXPECT_GE(data.HarvestStatusData.HarvestedAt, now);
    EXPECT_EQ(data.HarvestStatusData.AccumulatedGolds, 0);

    const Shared::QuickHarvestRewardStaticData& bundle = rewards.FindQuickHarvestRewardByChapterRequirement(1);
    const std::int64_t goldBefore = data.Gold;
    ASSERT_EQ(Play("quick harvest for stamina"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.Gold, goldBefore + bundle.Golds);
    EXPECT_EQ(data.Stamina, 40 - Shared::GameConstants::QUICK_HARVEST_REQUIRED_STAMINA);
    EXPECT_EQ(data.HarvestStatusData.QuickHarvestLeftChances, 2);

    ASSERT_EQ(Play("quick harvest for an advert"), 0) << Out.str();
    const Shared::UserGameData last = StoredPlayer();
    EXPECT_EQ(last.Gold, data.Gold + bundle.Golds);
    EXPECT_EQ(last.Stamina, data.Stamina);
    EXPECT_EQ(last.HarvestStatusData.QuickHarvestLeftChances, 1);
    EXPECT_TRUE(last.HarvestStatusData.HasWatchedAdForQuickHarvest);
}

}  // namespace
}  // namespace Vexel

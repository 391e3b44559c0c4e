// The mission centre as a player goes through it, one script step at a time, each checked against the account that
// the server keeps. The steps are tests/drive/scripts/missions.txt, run in sections.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "drive/LobbyModes.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::AchievementId;
using Shared::NormalMissionId;

class MissionCenterDrive : public ScriptedLobby {
protected:
    MissionCenterDrive() : ScriptedLobby("missions.txt") {}

    // What the list of `type` lets the player claim now.
    static std::int64_t ClaimableGems(const Shared::UserGameData& data, Shared::NormalMissionType type) {
        const auto& missions = Shared::StaticDataRepository::Instance().Missions();
        std::int64_t gems = 0;
        for (const NormalMissionId id :
             missions.GetNormalMissionsToDisplay(type, data.MissionStatusData.CompletedOfType(type))) {
            const Shared::NormalMissionStaticData& mission = *missions.FindNormalMission(id);
            if (missions.GetAchievement(mission.TargetAchievement).RequiredChapterNumber <=
                    data.ClearedHighestChapter &&
                !data.MissionStatusData.CompletedOfType(type).contains(id) &&
                Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                    data.Achievement.AmountsOfType(type), mission.TargetAchievement) >= mission.TargetAmount)
                gems += mission.RewardGems;
        }
        return gems;
    }
};

TEST_F(MissionCenterDrive, DailyAndWeeklyMissionsAreClaimedAndOpenAgainOnTheGamesClock) {
    // A few more monsters than the tutorial's, as a second chapter of the day would have brought, and a week of logins.
    const DateTime wednesday = Now();
    ASSERT_EQ(wednesday.DayOfWeek(), Base::DayOfWeek::Wednesday);
    EditPlayer([wednesday](Shared::UserGameData& data) {
        data.Achievement.DailyAchievements.Set(AchievementId::KillMonsters, 400);
        data.Achievement.WeeklyAchievements.Set(AchievementId::Attend, 5);
        data.Achievement.DailyAchievementsUpdatedAt = data.Achievement.WeeklyAchievementsUpdatedAt = wednesday;
    });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const Shared::UserGameData before = StoredPlayer();
    const std::int64_t daily = ClaimableGems(before, Shared::NormalMissionType::Daily);
    ASSERT_GT(daily, 0);
    ASSERT_EQ(Play("claim all"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.FreeGem, before.FreeGem + daily);
    EXPECT_TRUE(data.MissionStatusData.CompletedDailyMissions.contains(NormalMissionId::Daily_KillMonsters));
    const std::int64_t weekly = ClaimableGems(data, Shared::NormalMissionType::Weekly);
    ASSERT_GT(weekly, 0);
    ASSERT_EQ(Play("weekly"), 0) << Out.str();
    const Shared::UserGameData afterWeek = StoredPlayer();
    EXPECT_EQ(afterWeek.FreeGem, data.FreeGem + weekly);
    EXPECT_TRUE(afterWeek.MissionStatusData.CompletedWeeklyMissions.contains(NormalMissionId::Weekly_Attend));
    EndClient();

    // Tuesday: the day's missions are open again, the week's not yet.
    const DateTime tuesday = wednesday.Date().AddDays(6).AddHours(9);
    DriveClock::SetTime(Home, tuesday);
    EditPlayer([tuesday](Shared::UserGameData& data) {
        data.Achievement.DailyAchievements = {};
        data.Achievement.DailyAchievements.Set(AchievementId::KillMonsters, 300);
        data.Achievement.DailyAchievementsUpdatedAt = tuesday;
    });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    EXPECT_EQ(ClaimableGems(StoredPlayer(), Shared::NormalMissionType::Daily), 0)
        << "the stored record keeps yesterday's claims until the server next reads it";
    ASSERT_EQ(Play("claim all"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_GT(data.FreeGem, afterWeek.FreeGem);
    EXPECT_TRUE(data.MissionStatusData.CompletedDailyMissions.contains(NormalMissionId::Daily_KillMonsters));
    EXPECT_TRUE(data.MissionStatusData.CompletedWeeklyMissions.contains(NormalMissionId::Weekly_Attend));
    EndClient();

    // Wednesday 00:00 UTC opens the week's.
    const DateTime nextWednesday = wednesday.Date().AddDays(7).AddMinutes(5);
    DriveClock::SetTime(Home, nextWednesday);
    EditPlayer([nextWednesday](Shared::UserGameData& data) {
        data.Achievement.WeeklyAchievements = {};
        data.Achievement.WeeklyAchievements.Set(AchievementId::Attend, 5);
        data.Achievement.WeeklyAchievementsUpdatedAt = nextWednesday;
    });
    const std::int64_t gemsBefore = StoredPlayer().FreeGem;
    ASSERT_EQ(Play("open"), 0) << Out.str();
    ASSERT_EQ(Play("weekly"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.FreeGem, gemsBefore + weekly);
}

TEST_F(MissionCenterDrive, TheBattlePassPaysTheFreeRewardOfTheFirstLevelAndThePremiumOneOnceBought) {
    // The pass's button shows from account level 3, once chapter 2 has opened the battle passes.
    EditPlayer([](Shared::UserGameData& data) {
        data.AccountLevel = 3;
        data.ClearedHighestChapter = std::max(data.ClearedHighestChapter, 2);
    });
    ASSERT_EQ(Play("battle pass"), 0) << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    const Shared::BattlePassStatusData* pass = data.BattlePassStatuses.Find(Shared::BattlePassId::ZodovevoFestival);
    ASSERT_TRUE(pass);
    const std::set<int>* free = pass->AcquiredRewards.Find(Shared::BattlePassRewardType::Free);
    ASSERT_TRUE(free);
    EXPECT_EQ(*free, (std::set<int>{1}));
    const std::set<int>* premium = pass->AcquiredRewards.Find(Shared::BattlePassRewardType::Premium);
    EXPECT_TRUE(!premium || premium->empty());

    // A pass mission still under way sends the player to its content and closes the pass, claiming nothing.
    ASSERT_EQ(Play("pass mission go-now"), 0) << Out.str();
    const Shared::UserGameData led = StoredPlayer();
    EXPECT_EQ(led.BattlePassStatuses.At(Shared::BattlePassId::ZodovevoFestival).BattlePassExps, pass->BattlePassExps);
    const auto* completed =
        led.MissionStatusData.CompletedBattlePassMissions.Find(Shared::BattlePassId::ZodovevoFestival);
    EXPECT_TRUE(!completed || completed->empty());

    // Bought in the store, the premium track opens and pays its first level at once.
    ASSERT_EQ(Play("premium pass"), 0) << Out.str();
    const Shared::UserGameData bought = StoredPlayer();
    const Shared::BattlePassStatusData& premiumPass =
        bought.BattlePassStatuses.At(Shared::BattlePassId::ZodovevoFestival);
    EXPECT_TRUE(premiumPass.HasPurchasedPremiumBattlePass);
    const std::set<int>* premiumLevels = premiumPass.AcquiredRewards.Find(Shared::BattlePassRewardType::Premium);
    ASSERT_TRUE(premiumLevels);
    EXPECT_EQ(*premiumLevels, (std::set<int>{1}));
}

// Ostrel's track opens with chapter 1: a free first step of 50 gems, then 20,000 gold and 20 star candies sold in the
// store, bought on its sheet. Each is paid once.
TEST_F(MissionCenterDrive, TheLinearPassGivesItsFreeStepAndThenSellsTheNextInTheStore) {
    EditPlayer(
        [](Shared::UserGameData& data) { data.ClearedHighestChapter = std::max(data.ClearedHighestChapter, 1); });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_LT(before.ClearedHighestChapter, 7);
    ASSERT_EQ(Play("linear pass"), 0) << Out.str();
    const Shared::UserGameData claimed = StoredPlayer();
    EXPECT_EQ(claimed.LinearPassLastAcquiredRewardOrders.GetOr(Shared::LinearPassId::Ostrel), 1);
    EXPECT_EQ(claimed.FreeGem + claimed.PaidGem, before.FreeGem + before.PaidGem + 50);
    ASSERT_EQ(Play("linear pass store"), 0) << Out.str();
    const Shared::UserGameData bought = StoredPlayer();
    EXPECT_EQ(bought.LinearPassLastAcquiredRewardOrders.GetOr(Shared::LinearPassId::Ostrel), 2);
    EXPECT_EQ(bought.Gold, claimed.Gold + 20000);
    EXPECT_EQ(bought.StarCandy, claimed.StarCandy + 20);
}

}  // namespace
}  // namespace Vexel

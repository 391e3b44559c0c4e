#include "client/services/StageAnalytics.h"

#include "client/services/AnalyticsClient.h"
#include "client/services/support/RecordingAnalytics.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

class StageAnalyticsTest : public StageTest {
protected:
    RecordingAnalytics Services{*Platform};
    AnalyticsClient Analytics{{.AttributionEventTokens = {{"playerDead", "d34d"}}}};
};

// Whatever stands within 30 of the hero when it dies counts, living or dying with it.
TEST_F(StageAnalyticsTest, AHerosDeathCountsEveryMonsterWithinThirtyLivingOrDying) {
    SpawnHero({-20, 0});
    SpawnMonster({-10, 0});
    TestMonster& dyingElite = SpawnMonster({-20, 20});
    dyingElite.Initialize({.MaxHP = 10}, false, true);
    // A boss stays where it is, however far from the hero.
    TestMonster& farBoss = SpawnMonster({14, 0});
    farBoss.Initialize({.MaxHP = 10}, true);
    Step(2);  // in the stage's lists, then in its zones
    dyingElite.Hitted(*TheStage, nullptr, 1000, false, {}, {}, {});
    ASSERT_TRUE(dyingElite.IsDead());
    Services.Sent.clear();

    StageAnalytics::LogPlayerDead({.Type = StageType::Chapter, .ChapterNumber = 3}, *TheStage);
    ASSERT_FALSE(Services.Sent.empty());
    const std::string& online = Services.Sent.front();
    EXPECT_NE(online.find("\"chapterNumber\":3"), std::string::npos) << online;
    EXPECT_NE(online.find("\"isBoss\":false,\"isEliteMonster\":true,\"numberOfMonsters\":2"), std::string::npos)
        << online;
}

}  // namespace
}  // namespace Vexel

/*
 * Runs a boss fight's countdown by hand and checks when it hurries, ends and stands still. The
 * fixture starts the timer with a hero and a boss, and both callbacks write into `Fired`, so a
 * test can see which end was reported and how often. Time passes for the timer only through
 * `UpdateTime`; the stage itself is not stepped.
 */
#include <gtest/gtest.h>

#include "client/stage/events/BossTimeAttackTimer.h"
#include "client/stage/monsters/MonsterFixture.h"

namespace Vexel {
namespace {

class BossTimeAttackTimerTest : public MonsterStageTest {
protected:
    BossTimeAttackTimerTest() : MonsterStageTest(4, StageType::ChapterChallenge) {
        Hero = &SpawnHero({0, 30});
        Boss = &Spawn(CharacterType::Primitive_Boar, {});
        // The limit is half a second above the hurry time, so a single update of 0.5 lands exactly
        // on the border. The callbacks hold `this` and write to the fixture's list.
        Timer.Initialize({.TimeLimit = 10.5f,
                          .HurryTime = 10,
                          .Hero = Hero,
                          .Boss = Boss,
                          .OnBossDeath = [this] { Fired.push_back("boss death"); },
                          .OnTimeOut = [this] { Fired.push_back("time out"); }});
        Timer.StartTimer();
    }

    PlayerCharacter* Hero;
    Monster* Boss;
    BossTimeAttackTimer Timer;
    std::vector<std::string> Fired;
};

TEST_F(BossTimeAttackTimerTest, HurriesBelowItsHurryTimeAndTimesOutOnTheUpdateAfterReachingZero) {
    Timer.UpdateTime(0.5f);
    EXPECT_FLOAT_EQ(Timer.RemainingTime(), 10);
    EXPECT_FALSE(Timer.IsHurry());  // exactly at the hurry time
    Timer.UpdateTime(0.1f);
    EXPECT_TRUE(Timer.IsHurry());
    // Far more than the 9.9 s left: the remaining time stops at zero instead of going negative,
    // and the callback waits for the next update.
    Timer.UpdateTime(20);
    EXPECT_EQ(Timer.RemainingTime(), 0);
    EXPECT_TRUE(Timer.IsTimeOut());
    EXPECT_TRUE(Fired.empty());
    Timer.UpdateTime(0.1f);
    // The second update shows that the time-out is reported once, since the timer has switched
    // itself off.
    Timer.UpdateTime(0.1f);
    EXPECT_EQ(Fired, std::vector<std::string>{"time out"});
    EXPECT_FALSE(Timer.IsTimerOn());
}

TEST_F(BossTimeAttackTimerTest, ABossThatFallsAsTimeRunsOutCountsAsBeaten) {
    // Uses up all 10.5 s without reporting yet, which leaves one update in which the boss's death
    // can still win.
    Timer.UpdateTime(11);
    Boss->ForceKillSelf(*TheStage);
    Timer.UpdateTime(0.1f);
    Timer.UpdateTime(0.1f);
    EXPECT_EQ(Fired, std::vector<std::string>{"boss death"});
}

TEST_F(BossTimeAttackTimerTest, FreezesWhileTheHeroIsDeadAndRunsOnlyOnceStarted) {
    Timer.StopTimer();
    Timer.UpdateTime(5);
    EXPECT_FLOAT_EQ(Timer.RemainingTime(), 10.5f);
    Timer.StartTimer();
    Hero->ForceKillSelf(*TheStage);
    Timer.UpdateTime(20);
    // Either update alone would exceed the limit, and the second would report the time-out if the
    // first had used up the time.
    Timer.UpdateTime(20);
    EXPECT_FLOAT_EQ(Timer.RemainingTime(), 10.5f);
    EXPECT_TRUE(Fired.empty());
}

}  // namespace
}  // namespace Vexel

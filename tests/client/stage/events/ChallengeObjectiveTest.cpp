/*
 * Checks how a stage's challenge objective is measured from frame to frame. The checker is an
 * extension of the stage: `Start` gives it an objective and takes the starting point, and each
 * `Follow` updates it and then steps the stage. Amounts are read from the checker, and what the
 * panel was told is read from `Recorder`.
 */
#include <gtest/gtest.h>

#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"

namespace Vexel {
namespace {

class ChallengeObjectiveTest : public MonsterStageTest {
protected:
    ChallengeObjectiveChecker& Checker() { return TheStage->Extension<ChallengeObjectiveChecker>(); }

    void Follow() {
        Checker().Update(*TheStage);
        Step();
    }
};

TEST_F(ChallengeObjectiveTest, KillsCountFromTheStartAndTheTargetIsReachedAtItsAmount) {
    SpawnHero({0, 0});
    // Happens before `Start`, so it must not count towards the target of 2.
    TheStage->IncreaseMonsterKillCount(false, false);
    Checker().Start(*TheStage, {.Type = ChallengeObjectiveType::EliminateMonsters, .TargetAmount = 2});
    TheStage->IncreaseMonsterKillCount(false, false);
    Follow();
    EXPECT_FLOAT_EQ(Checker().AchievedAmount(), 1);
    EXPECT_FALSE(Checker().IsAchieved());
    TheStage->IncreaseMonsterKillCount(false, true);
    Follow();
    EXPECT_TRUE(Checker().IsAchieved());
    Follow();
    // The panel hears of a change only.
    EXPECT_EQ(Recorder.Objectives, (std::vector<std::string>{"amount: 1/2", "amount: 2/2"}));
}

TEST_F(ChallengeObjectiveTest, StillnessAddsUpOnlyWhileTheHeroStandsAndAHitRestartsTheUnhurtStretch) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    hero.StopMovement();
    Checker().Start(*TheStage, {.Type = ChallengeObjectiveType::AccumulateStillness, .TargetAmount = 1});
    // A frame lasts about 0.02 s, so 25 of them give the 0.5 s expected below.
    for (int frame = 0; frame < 25; ++frame)
        Follow();
    const float still = Checker().AchievedAmount();
    EXPECT_NEAR(still, 0.5f, 0.05f);
    for (int frame = 0; frame < 25; ++frame) {
        // The move is given anew in each frame, so that the hero is walking whenever the checker
        // looks.
        hero.Move({1, 0});
        Follow();
    }
    EXPECT_FLOAT_EQ(Checker().AchievedAmount(), still);

    hero.StopMovement();
    // Starting again replaces the objective and measures from zero, so the stillness gathered
    // above does not carry over.
    Checker().Start(*TheStage, {.Type = ChallengeObjectiveType::AvoidDamage, .TargetAmount = 1});
    for (int frame = 0; frame < 40; ++frame)
        Follow();
    const float stretch = Checker().AchievedAmount();
    EXPECT_NEAR(stretch, 0.8f, 0.05f);
    // The loss of hit points ends the stretch of 0.8 s. The ten frames that follow make a new one
    // of only 0.2 s, which is why the amount keeps the longer one.
    hero.SetCurrnetHP(hero.MaxHP() / 2);
    for (int frame = 0; frame < 10; ++frame)
        Follow();
    EXPECT_FLOAT_EQ(Checker().AchievedAmount(), stretch) << "the longest stretch stands";
    EXPECT_FALSE(Checker().IsAchieved());

    // This objective measures the hit points in percent: the hero is still at half, so 50 falls
    // short of 60.
    Checker().Start(*TheStage, {.Type = ChallengeObjectiveType::ClearGameWithHighHp, .TargetAmount = 60});
    Follow();
    EXPECT_NEAR(Checker().AchievedAmount(), 50, 0.5f);
    EXPECT_FALSE(Checker().IsAchieved());
}

}  // namespace
}  // namespace Vexel

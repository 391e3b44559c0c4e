/*
 * Checks how the figures of a fight are gathered, sent as one request and answered with rates for
 * the monsters. The first tests feed DamageStatistics and DynamicMonsterBaseStatsAdjuster by hand,
 * so the numbers can be checked without a running stage. The later ones run a stage: ending the
 * schedule decides the result, and once the result shows, Recorder holds the request together with
 * the callback for its answer. The tests call that callback themselves, which lets an answer come
 * late, even after the stage has been destroyed.
 */
#include "client/stage/support/StageTest.h"

#include "base/Errors.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/runtime/DynamicMonsterBaseStatsAdjuster.h"

namespace Vexel {
namespace {

using Shared::GetDynamicMonsterBaseStatsResponse;
using Code = Shared::GetDynamicMonsterBaseStatsResultCode;

TEST(DamageStatistics, IgnoreZeroHitsForTheFirstAndLowestUntilARealHitComes) {
    DamageStatistics hits;
    for (float damage : {0.0f, 0.0f, 30.0f, 10.0f, 20.0f})
        hits.Add(damage);
    EXPECT_EQ(hits.Count, 5);
    EXPECT_FLOAT_EQ(hits.Average, 12);  // 60 / 5: the zero hits count in the mean
    // The two zeros came earlier but do not take the place of the first hit, and Min below is 10
    // rather than 0 for the same reason.
    EXPECT_FLOAT_EQ(hits.First, 30);
    EXPECT_FLOAT_EQ(hits.Last, 20);
    EXPECT_FLOAT_EQ(hits.Min, 10);
    EXPECT_FLOAT_EQ(hits.Max, 30);
}

TEST(DynamicMonsterBaseStatsAdjuster, SortsHitsByTheSideThatTookThem) {
    DynamicMonsterBaseStatsAdjuster adjuster;
    // The alliance passed is that of the character that was hit, so a hit on Monsters is damage
    // dealt and a hit on Players is damage taken.
    adjuster.UpdateDamage(40, AllianceType::Monsters, 1);
    adjuster.UpdateDamage(7, AllianceType::Players, 1);
    adjuster.UpdateDamage(5, AllianceType::Players, 2);
    // Raw damage has statistics of its own, so this 9 must not show in the count or average of
    // DamageTaken, which stays at (7 + 5) / 2 = 6.
    adjuster.UpdateRawDamageTaken(9);
    EXPECT_EQ(adjuster.DamageDealt().Count, 1);
    EXPECT_FLOAT_EQ(adjuster.DamageDealt().Max, 40);
    EXPECT_EQ(adjuster.DamageTaken().Count, 2);
    EXPECT_FLOAT_EQ(adjuster.DamageTaken().Average, 6);
    EXPECT_EQ(adjuster.RawDamageTaken().Count, 1);
    // A side that is neither of the two is refused with an exception instead of being counted
    // under one of them.
    EXPECT_THROW(adjuster.UpdateDamage(1, static_cast<AllianceType>(2), 3), NotImplementedException);
}

TEST(DynamicMonsterBaseStatsAdjuster, AveragesTheLargestHitOfTenFramesOnceTenAreQueued) {
    DynamicMonsterBaseStatsAdjuster adjuster;
    // Frame f brings a hit of f and a smaller one; a frame's largest hit is queued when the next frame's first
    // hit comes.
    for (int frame = 1; frame <= 10; ++frame) {
        adjuster.UpdateDamage(static_cast<float>(frame), AllianceType::Monsters, frame);
        // This hit shares its frame number with the larger one, so it must leave no trace. Queued
        // on its own, it would fill the ten places twice as fast and pull the average down.
        adjuster.UpdateDamage(0.5f, AllianceType::Monsters, frame);
    }
    EXPECT_EQ(adjuster.MaxAverageOfFrameMaxDamagesDealt(), 0);  // frame 10's is still open
    // The new frame number closes frame 10, which makes ten queued values: 55 / 10 = 5.5.
    adjuster.UpdateDamage(11, AllianceType::Monsters, 11);
    EXPECT_FLOAT_EQ(adjuster.MaxAverageOfFrameMaxDamagesDealt(), 5.5f);  // 1 to 10
    adjuster.UpdateDamage(1, AllianceType::Monsters, 12);
    EXPECT_FLOAT_EQ(adjuster.MaxAverageOfFrameMaxDamagesDealt(), 6.5f);  // 2 to 11
    // Closing frame 12 queues its 1 and pushes out the 2, so the ten values now sum to 63 + 1 =
    // 64. Their average of 6.4 does not replace the 6.5 already reached.
    adjuster.UpdateDamage(1, AllianceType::Monsters, 13);
    EXPECT_FLOAT_EQ(adjuster.MaxAverageOfFrameMaxDamagesDealt(), 6.5f);  // 3 to 11 and 1 is lower: the best stays
}

TEST(DynamicMonsterBaseStatsAdjuster, ReportsExtremesTimesAndTheHerosCurrentStatsInTheirPlaces) {
    DynamicMonsterBaseStatsAdjuster adjuster;
    // The lowest value stands in the middle and the highest comes first, so a minimum or maximum
    // taken from the latest value alone would fail below.
    for (float hp : {150.0f, 90.0f, 120.0f})
        adjuster.UpdateHp(hp);
    for (float attackPower : {20.0f, 35.0f})
        adjuster.UpdateAttackPower(attackPower);
    adjuster.UpdateMaxHp(200);
    adjuster.UpdateInvincibleTime(true, 0.5f);
    // Time passed with false must not count: only 0.5 + 0.25 = 0.75 is reported.
    adjuster.UpdateInvincibleTime(false, 0.5f);
    adjuster.UpdateInvincibleTime(true, 0.25f);
    adjuster.UpdateDamage(12, AllianceType::Monsters, 1);
    adjuster.UpdateDamage(4, AllianceType::Players, 1);
    adjuster.UpdateRawDamageTaken(8);

    PlayerCharacterStatCalculators stats;
    stats.SetBaseStats({.MaxHP = 200, .AttackPower = 35, .BasicAttackSpeed = 1.5f});
    stats.CriticalChance.SetBaseValue(0.1f);
    stats.DodgeRate.SetBaseValue(0.2f);
    const Shared::GetDynamicMonsterBaseStatsRequest request =
        adjuster.GetDynamicMonsterBaseStats(3, 12, 95.5f, stats, 210);
    EXPECT_EQ(request.ChapterNumber, 3);
    EXPECT_EQ(request.StageNumber, 12);
    EXPECT_FLOAT_EQ(request.StageRunningTime, 95.5f);
    EXPECT_FLOAT_EQ(request.InvincibleTime, 0.75f);
    EXPECT_FLOAT_EQ(request.AttackPower, 35);
    EXPECT_FLOAT_EQ(request.AttackPowerMin, 20);
    EXPECT_FLOAT_EQ(request.AttackPowerMax, 35);
    EXPECT_FLOAT_EQ(request.CharacterAttackSpeed, 1.5f);
    EXPECT_FLOAT_EQ(request.CriticalChance, 0.1f);
    // Nothing above sets this value or ResurrectHpRate below, so the test pins what is reported
    // when both are left alone.
    EXPECT_FLOAT_EQ(request.CriticalCoefficient, 2);
    // The current maximum comes from the last argument, 210, and not from the base stats. MaxHpMin
    // is still 200, the one value given to UpdateMaxHp.
    EXPECT_FLOAT_EQ(request.MaxHP, 210);
    EXPECT_FLOAT_EQ(request.MaxHpMin, 200);
    EXPECT_FLOAT_EQ(request.HpMin, 90);
    EXPECT_FLOAT_EQ(request.HpMax, 150);
    EXPECT_FLOAT_EQ(request.DodgeRate, 0.2f);
    EXPECT_FLOAT_EQ(request.ResurrectHpRate, 0.5f);
    EXPECT_FLOAT_EQ(request.FirstDamageDealt, 12);
    EXPECT_FLOAT_EQ(request.MaxDamageTaken, 4);
    EXPECT_FLOAT_EQ(request.LastRawDamageTaken, 8);
}

TEST(DynamicMonsterBaseStatsAdjuster, KeepsOnlyTheRatesThatTheAnswersCodeNames) {
    // Every row answers with both rates, 1.2 and 0.9, and only the code differs. A rate the code
    // does not name must stay at 0.
    const struct {
        Code ResultCode;
        float ExpectedMaxHpRate, ExpectedAttackPowerRate;
    } cases[] = {
        {Code::Success, 0, 0},
        {Code::AdjustMonsterBaseMaxHpRate, 1.2f, 0},
        {Code::AdjustMonsterBaseAttackPowerRate, 0, 0.9f},
        {Code::AdjustBothRates, 1.2f, 0.9f},
    };
    for (const auto& c : cases) {
        // A new adjuster for each row keeps the rates of an earlier answer from showing up in a
        // later one.
        DynamicMonsterBaseStatsAdjuster adjuster;
        adjuster.ApplyResponse(GetDynamicMonsterBaseStatsResponse{
            .ResultCode = c.ResultCode, .MonsterBaseMaxHpRate = 1.2f, .MonsterBaseAttackPowerRate = 0.9f});
        EXPECT_FLOAT_EQ(adjuster.MonsterBaseMaxHpRate(), c.ExpectedMaxHpRate) << EnumName(c.ResultCode);
        EXPECT_FLOAT_EQ(adjuster.MonsterBaseAttackPowerRate(), c.ExpectedAttackPowerRate) << EnumName(c.ResultCode);
    }
}

class MonsterBaseStatsStageTest : public StageTest {
protected:
    using StageTest::StageTest;

    void ClearAndShowTheResult() {
        // Ending the schedule gets the stage cleared. The two seconds outlast the wait before the
        // result is shown, which is when the report is made.
        Schedule->Finished = true;
        RunFor(2);
    }
};

TEST_F(MonsterBaseStatsStageTest, AChapterReportsTheFightOnceWhenItsResultShowsAndKeepsTheAnsweredRates) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& monster = SpawnMonster({2, 0});
    RunFor(6);  // the hero's hit points count from 5 s on
    monster.Hitted(*TheStage, &hero, 30, false, {}, {}, {});
    hero.Hitted(*TheStage, &monster, 50, false, {}, {}, {});
    // Its entrance counts, as it cannot be hit while it appears.
    const float invincibleBefore = TheStage->MonsterBaseStatsAdjuster().InvincibleTime();
    EXPECT_GT(invincibleBefore, 0);
    hero.SetInvincible(true);
    // The hit costs no hit points, so HpMin stays at 200 - 50 = 150 and MaxDamageTaken at 50, yet
    // its 70 is the largest raw damage.
    hero.Hitted(*TheStage, &monster, 70, false, {}, {}, {});
    RunFor(1);
    ClearAndShowTheResult();
    hero.SetInvincible(false);

    ASSERT_EQ(Recorder.Results.size(), 1u);
    ASSERT_EQ(Recorder.MonsterBaseStatsReports.size(), 1u);
    const Shared::GetDynamicMonsterBaseStatsRequest& report = Recorder.MonsterBaseStatsReports[0];
    EXPECT_EQ(report.ChapterNumber, 1);
    EXPECT_EQ(report.StageNumber, 4);
    EXPECT_FLOAT_EQ(report.MaxDamageDealt, 30);
    EXPECT_FLOAT_EQ(report.MaxDamageTaken, 50);
    EXPECT_FLOAT_EQ(report.MaxRawDamageTaken, 70);  // the invincible hero's hit counts before its defences
    EXPECT_FLOAT_EQ(report.HpMin, 150);
    // The hero is unhurt from 5 s until the hit at 6 s, which is how the full 200 gets into the
    // range.
    EXPECT_FLOAT_EQ(report.HpMax, 200);
    // Invincible from 7 s until the result was decided, not while the result waited to show.
    EXPECT_NEAR(report.InvincibleTime - invincibleBefore, 1, 0.05f);

    // The answer comes only now, long after the request, and must still reach the adjuster of the
    // living stage.
    Recorder.MonsterBaseStatsAnswer({.ResultCode = Code::AdjustMonsterBaseMaxHpRate, .MonsterBaseMaxHpRate = 1.5f});
    EXPECT_FLOAT_EQ(TheStage->MonsterBaseStatsAdjuster().MonsterBaseMaxHpRate(), 1.5f);
}

TEST_F(MonsterBaseStatsStageTest, AnAnswerAfterTheStageIsGoneIsDropped) {
    SpawnHero();
    ClearAndShowTheResult();
    ASSERT_EQ(Recorder.MonsterBaseStatsReports.size(), 1u);
    TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    TheStage.reset();
    // There is nothing left to compare. The call only has to return without touching the destroyed
    // stage or its adjuster.
    Recorder.MonsterBaseStatsAnswer(
        {.ResultCode = Code::AdjustBothRates, .MonsterBaseMaxHpRate = 1.5f, .MonsterBaseAttackPowerRate = 1.5f});
}

// The pair holds the kind of stage and its chapter number, which is -1 for the modes that have no
// chapter.
class MonsterBaseStatsOfModeTest : public MonsterBaseStatsStageTest,
                                   public testing::WithParamInterface<std::pair<StageType, int>> {
protected:
    MonsterBaseStatsOfModeTest() : MonsterBaseStatsStageTest(4, GetParam().first, GetParam().second) {}
};

TEST_P(MonsterBaseStatsOfModeTest, OnlyChaptersAndTheirChallengesReport) {
    SpawnHero();
    ClearAndShowTheResult();
    const StageType type = GetParam().first;
    const bool reports = type == StageType::Chapter || type == StageType::ChapterChallenge;
    // This has to be an ASSERT, as the code below reads the first report.
    ASSERT_EQ(Recorder.MonsterBaseStatsReports.size(), reports ? 1u : 0u) << EnumName(type);
    if (reports) {
        EXPECT_EQ(Recorder.MonsterBaseStatsReports[0].ChapterNumber, GetParam().second);
    }
}

// The plain chapter is missing from the list because the tests above already cover its report.
INSTANTIATE_TEST_SUITE_P(Modes, MonsterBaseStatsOfModeTest,
                         testing::Values(std::pair{StageType::ChapterChallenge, 2}, std::pair{StageType::Raid, -1},
                                         std::pair{StageType::Dungeon, -1}));

class LostTutorialTest : public StageTest {
protected:
    LostTutorialTest() : StageTest(4, StageType::Chapter, 0) {}
};

TEST_F(LostTutorialTest, HasNoResultScreenAndSoNoReport) {
    // With the skip set before the hero falls, its death ends the stage without waiting for an
    // answer about a revival.
    TheStage->ActivatePlayerResurrectionSkip();
    PlayerCharacter& hero = SpawnHero();
    hero.Dead(*TheStage, {});
    RunFor(2);
    EXPECT_EQ(Recorder.Calls.back(), "FinishChapterWithoutStageResultPopup");
    EXPECT_TRUE(Recorder.MonsterBaseStatsReports.empty());
}

}  // namespace
}  // namespace Vexel

/*
 * Switches difficulty effects on through the stage's StageDifficulty extension and checks what
 * they do to a running stage: its weights, its spawned monsters, the experience it drops and its
 * hero. Where a test calls InitializeDifficultyEffects, the effects are added before it and the
 * monsters or hero it should touch come after it. The clock and blindness effects are also told by
 * hand that a boss or a hero has entered. A second fixture plays a raid stage without adding an
 * effect and reads the raid's own extra rates off a spawned monster.
 */
#include <gtest/gtest.h>

#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::StageEventType;

class DifficultyTest : public MonsterStageTest {
protected:
    DifficultyTest() : MonsterStageTest(4, StageType::ChapterChallenge) {}
    // Effects added through one call have to be there for the next, so the tests rely on this
    // handing back the same extension each time.
    StageDifficulty& Difficulty() { return TheStage->Extension<StageDifficulty>(); }
};

TEST_F(DifficultyTest, WeightEffectsMoveTheStageWeightsUntilTheyAreDestroyed) {
    // None goes in with the others to show that it is accepted and does nothing, unlike a type
    // without a behaviour, which throws when added.
    for (DifficultyEffectType type : {DifficultyEffectType::None, DifficultyEffectType::MonsterHPUp,
                                      DifficultyEffectType::MonsterMoveSpeedUp, DifficultyEffectType::MonsterCCImmune})
        Difficulty().AddDifficultyEffect(type);
    Difficulty().InitializeDifficultyEffects();
    // The additional weights are shares on top of the usual value, so they rest at 0 and not at 1.
    // With 1 here the caveman below gets 100 * (1 + 1) = 200 hit points.
    EXPECT_FLOAT_EQ(Difficulty().AdditionalMaxHPWeight, 1);
    EXPECT_FLOAT_EQ(Difficulty().AdditionalBasicMonsterMoveSpeedWeight, 0.25f);
    EXPECT_FLOAT_EQ(Difficulty().AdditionalEliteAndBossMoveSpeedWeight, 0.1f);
    EXPECT_TRUE(TheStage->IsMonsterCCImmune());

    // A caveman of 100 hit points spawns with twice that, and a hit does not push it.
    SpawnHero({0, 30});
    Monster& caveman = Spawn(CharacterType::Primitive_Caveman, {});
    EXPECT_FLOAT_EQ(caveman.MaxHP(), 200);
    EXPECT_TRUE(caveman.IsImmuneToKnockBack());

    // Destroying has to take back what initialising added, down to the stage's immunity flag, or
    // the weights would stay on for monsters spawned later.
    Difficulty().DestroyDifficultyEffects();
    EXPECT_FLOAT_EQ(Difficulty().AdditionalMaxHPWeight, 0);
    EXPECT_FLOAT_EQ(Difficulty().AdditionalBasicMonsterMoveSpeedWeight, 0);
    EXPECT_FALSE(TheStage->IsMonsterCCImmune());
}

TEST_F(DifficultyTest, LessExperienceMakesAWaveDropItsShareExactly) {
    Difficulty().AddDifficultyEffect(DifficultyEffectType::ExpDropDown);
    Difficulty().InitializeDifficultyEffects();
    SpawnHero({0, 0});
    std::vector<StageEventStaticData> rows = {{.StageNumber = 4,
                                               .EventType = StageEventType::MonsterSpawn,
                                               .BeginAt = 0,
                                               .EndAt = 2,
                                               .MonsterType = CharacterType::Primitive_Caveman,
                                               .Amount = 10,
                                               .TickPeriod = 1,
                                               .MonsterHPWeight = 1,
                                               .MonsterAttackPowerWeight = 1,
                                               .TotalExp = 1000,
                                               .CameraSize = 14}};
    auto owned = std::make_unique<StageEventController>(rows, TheStage->StaticData());
    // The timer is started while the test still owns the controller, because the move on the next
    // line leaves this pointer empty.
    owned->StartStageTimer(0);
    TheStage->SetSchedule(std::move(owned));
    // The wave's window closes at 2 seconds, so 2.1 lets all of it spawn before the monsters are
    // killed for their experience.
    RunFor(2.1f);
    TheStage->KillAllMonsterAllianceCharacters();
    // The effect takes a fifth: 1000 * 0.8 = 800. The comparison is exact, so sharing the total
    // among the monsters may not lose a point to rounding.
    EXPECT_EQ(Drops().DroppedExp(), 800);
}

TEST_F(DifficultyTest, ABossOnTheClockKillsTheHeroWithoutARevivalWhenTimeRunsOut) {
    Difficulty().AddDifficultyEffect(DifficultyEffectType::BossTimeAttack);
    PlayerCharacter& hero = SpawnHero({0, 30});
    Monster& boss = Spawn(CharacterType::Primitive_Boar, {});
    RunFor(0.5f);
    hero.SetImmuneToHit();  // only the clock may kill it
    // The clock starts with this call and not with the spawn: the half second already played does
    // not count towards the 90 seconds measured below.
    Difficulty().OnBossEnterredIntoStage(boss);
    // The schedule updates the effects every frame of a running stage.
    const auto runOnTheClock = [&](float seconds) {
        // The end is fixed once, before the first frame. The last frame may run a little past it,
        // hence the tolerance on the time left.
        for (const float end = GameTime::Now() + seconds; GameTime::Now() < end;) {
            Step();
            Difficulty().UpdateDifficultyEffects();
        }
    };
    runOnTheClock(89);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_NEAR(Recorder.BossTimeAttackLeft, 1, 0.05f);
    // 89 + 1.1 seconds is just past the limit of 90, and the time left must then stop at exactly 0
    // instead of going below it.
    runOnTheClock(1.1f);
    EXPECT_TRUE(hero.IsDead());
    EXPECT_EQ(Recorder.BossTimeAttackLeft, 0);
    Step(2);
    EXPECT_EQ(TheStage->Result(), StagePlayResult::Failed);
    // The failed result alone would not show whether a revival was offered first, so the recorded
    // calls are searched for the question.
    EXPECT_EQ(std::count(Recorder.Calls.begin(), Recorder.Calls.end(), "AskResurrection"), 0);
}

TEST_F(DifficultyTest, ABlindingChallengeNarrowsTheSightAgainAfterARevival) {
    Difficulty().AddDifficultyEffect(DifficultyEffectType::PlayerBlind);
    Difficulty().InitializeDifficultyEffects();
    PlayerCharacter& hero = SpawnHero({0, 0});
    Difficulty().OnPlayerEnterredIntoStage(hero);
    ASSERT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));

    hero.ForceKillSelf(*TheStage);
    // Death strips the effect. Without this check the last expectation could pass on a restriction
    // that had merely outlived the hero's death.
    EXPECT_FALSE(hero.StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
    // Nothing reports the hero's entry a second time, so the revival itself has to bring the
    // restriction back.
    TheStage->OnResurrected(hero, hero.MaxHP());
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
}

TEST_F(DifficultyTest, AnEffectWithoutABehaviourIsRefused) {
    // The refusal comes at the moment of adding, before any effect is initialised.
    EXPECT_THROW(Difficulty().AddDifficultyEffect(DifficultyEffectType::PlayerMoveSpeedDown), NotImplementedException);
}

class RaidDifficultyTest : public MonsterStageTest {
protected:
    RaidDifficultyTest() : MonsterStageTest(1001, StageType::Raid, -1) {}
};

// The first raid, played on stage 1001, adds a tenth to its monsters' hit points and attack power, on top of what
// their waves give them.
TEST_F(RaidDifficultyTest, ARaidsMonstersComeWithTheRaidsExtraHitPointsAndAttackPower) {
    const Shared::RaidStaticData& raid = TheStage->Data().Raids().GetRaid(1);
    // These three assertions pin the data that the figures below rest on: with another stage or
    // other rates, 2.1 and 3.1 would mean nothing.
    ASSERT_EQ(raid.StageStaticData->StageNumber, 1001);
    ASSERT_FLOAT_EQ(raid.AdditionalMaxHpRate, 0.1f);
    ASSERT_FLOAT_EQ(raid.AdditionalAttackPowerRate, 0.1f);
    SpawnHero({0, 30});
    Monster& caveman = Spawn(CharacterType::Primitive_Caveman, {}, {.HpWeight = 2, .AttackPowerWeight = 3});
    // The raid's rate is added to the wave's weight, not multiplied with it: 2 + 0.1 = 2.1 instead
    // of 2 * 1.1 = 2.2, and for the attack power 3 + 0.1 = 3.1 instead of 3.3.
    EXPECT_FLOAT_EQ(caveman.MaxHP(), caveman.StaticData.MaxHP * 2.1f);
    EXPECT_FLOAT_EQ(caveman.Stats().AttackPower.Value(), caveman.StaticData.CollisionAttackPower * 3.1f);
}

}  // namespace
}  // namespace Vexel

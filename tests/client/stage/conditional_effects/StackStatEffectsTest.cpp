/*
 * Checks effects whose bonus grows with kills, hits taken or time, and when that growth stops or
 * is lost. Effects are registered first, a hero with 20 attack power is spawned, and Kill and
 * TakeHit then send the events straight to Effects without any fighting. Stats are read between
 * the events, so the counts within a case add up from one call to the next.
 */
#include <gtest/gtest.h>

#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/objects/items/RunPickups.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

using Shared::GradeEffectType;

class StackStatEffectsTest : public EffectsTest {
protected:
    PlayerCharacter& HeroWith(GradeEffectType type, float parameter1, float parameter2) {
        Effects.AddConditionalEffectByGradeEffect(type, parameter1, parameter2);
        return SpawnHero();
    }
    // The same monster is reported killed as often as asked; no damage is dealt to it, as the
    // effects count the reports.
    void Kill(PlayerCharacter& hero, int times) {
        TestMonster& monster = SpawnMonster({3, 0});
        for (int kill = 0; kill < times; ++kill)
            Effects.KilledEnemy(hero, *TheStage, monster);
    }
    void TakeHit(PlayerCharacter& hero) { Effects.HittedByEnemy(hero, *TheStage, nullptr, 1); }
};

TEST_F(StackStatEffectsTest, KillStacksGrowPerSoManyKillsAndAHitDropsThem) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::StackAttackPowerOnKillEnemy, 3, 2);
    StatCalculator& attack = hero.HeroStats().AttackPower;
    Kill(hero, 2);
    EXPECT_FLOAT_EQ(attack.Value(), 20);
    Kill(hero, 1);
    EXPECT_FLOAT_EQ(attack.Value(), 22);
    // Kills four to six complete a second stack, each stack being 2 points on top of the 20.
    Kill(hero, 3);
    EXPECT_FLOAT_EQ(attack.Value(), 24);
    TakeHit(hero);
    EXPECT_FLOAT_EQ(attack.Value(), 20);
    Kill(hero, 2);
    EXPECT_FLOAT_EQ(attack.Value(), 20) << "the next stack needs three new kills";
    Kill(hero, 1);
    EXPECT_FLOAT_EQ(attack.Value(), 22);
}

// A row's count past what an int holds is the largest int, not a negative one that stacks at every kill.
TEST_F(StackStatEffectsTest, AKillCountBeyondAnyIntNeverStacks) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::StackAttackPowerOnKillEnemy, 3e9f, 2);
    Kill(hero, 5);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), 20);
}

// A step of 0.03 comes with every five kills. After three steps the value is 0.09, still under the
// cap of 0.1, so the fourth is taken whole and gives 0.12. The next five kills then add nothing.
TEST_F(StackStatEffectsTest, KillStepsStopOnceTheValueReachesItsCap) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::IncreaseDamageReductionOnKillEnemy, 5, 3);
    Kill(hero, 20);
    EXPECT_NEAR(hero.HeroStats().DamageReduction.Value(), 0.12f, 1e-4f) << "the last step passes 0.1";
    Kill(hero, 5);
    EXPECT_NEAR(hero.HeroStats().DamageReduction.Value(), 0.12f, 1e-4f);
}

TEST_F(StackStatEffectsTest, KillCountStepsStopAtTheirNumber) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::MultiplyAttackSpeedOnKillEnemy, 10, 4);
    StatCalculator& speed = hero.HeroStats().SkillAttackSpeed;
    Kill(hero, 9);
    EXPECT_FLOAT_EQ(speed.Value(), 1);
    Kill(hero, 1);
    EXPECT_FLOAT_EQ(speed.Value(), 1.04f);
    Kill(hero, 10);
    EXPECT_FLOAT_EQ(speed.Value(), 1.08f);
    // 80 kills in all would make eight steps of 0.04; the limit of five gives 1.2.
    Kill(hero, 60);
    EXPECT_FLOAT_EQ(speed.Value(), 1.2f) << "five steps at most";
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(speed.Value(), 1);
}

// The time-ruler set adds experience points to every drop as its wearer's kills mount; a drop is not multiplied.
TEST_F(StackStatEffectsTest, TheTimeRulerSetAddsItsPointsToEachExperienceDrop) {
    using Shared::EquipmentId;
    float pointsPerStack = 0;
    // The rows come from the sample data, and the asserts hold them to the 50 kills and 10 points
    // on which the table of steps rests.
    for (EquipmentId piece : {EquipmentId::TimeRulerArmor, EquipmentId::TimeRulerGloves, EquipmentId::TimeRulerShoes,
                              EquipmentId::TimeRulerNecklace, EquipmentId::TimeRulerRing}) {
        const auto* row = Shared::SampleData().Equipments().GetEquipmentGradeEffect(piece, Shared::Grade::D);
        ASSERT_NE(row, nullptr) << EnumName(piece);
        ASSERT_EQ(row->GradeEffectType, GradeEffectType::AddExpUpOnKillEnemy) << EnumName(piece);
        ASSERT_EQ(row->Parameter1, 50) << EnumName(piece);
        Effects.AddConditionalEffectByGradeEffect(row->GradeEffectType, row->Parameter1, row->Parameter2);
        pointsPerStack += row->Parameter2;
    }
    ASSERT_EQ(pointsPerStack, 50) << "five pieces of 10 points";
    PlayerCharacter& hero = SpawnHero();
    // Kills are further kills, not totals: 49 leave the drop at 36, the 50th makes it 36 + 50, the
    // 100th adds another 50, and at 149 there are still two stacks.
    const struct {
        int Kills;
        std::int64_t Drop;
    } steps[] = {{49, 36}, {1, 86}, {50, 136}, {49, 136}};
    int kills = 0;
    float x = -8;
    for (const auto& step : steps) {
        Kill(hero, step.Kills);
        kills += step.Kills;
        EXPECT_EQ(CreateExpObject(*TheStage, 36, {x += 2, 8}).ExpAmount(), step.Drop) << "after " << kills << " kills";
    }
}

TEST_F(StackStatEffectsTest, HitsAddUpToTheCapAndNoMore) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::AddAttackPowerOnWhenHit, 3, 10);
    std::vector<float> values;
    for (int hit = 0; hit < 5; ++hit) {
        TakeHit(hero);
        values.push_back(hero.HeroStats().AttackPower.Value());
    }
    // The fourth hit would reach 32 and is cut to 30, so the cap of 10 is exact here, unlike that
    // of the damage reduction steps, which the last step may pass.
    EXPECT_EQ(values, (std::vector<float>{23, 26, 29, 30, 30}));
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), 20);
}

TEST_F(StackStatEffectsTest, TimeWithoutAHitGrowsTheBonusToFullAndAHitStartsItAgain) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::StackAttackPowerByTime, 10, 50);
    TakeHit(hero);  // the time since entry starts again here, after the hero's appearance
    RunFor(5);
    // Half of the 10 seconds gives half of the 50 %, which is 5 on top of 20. The tolerance leaves
    // room for the length of a step.
    EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), 25, 0.3f);
    // Eleven seconds in all are past the full 10, and the bonus stays at its 50 %.
    RunFor(6);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), 30);
    TakeHit(hero);
    // One step lets the bonus be worked out from the new start, and little of it has grown back by
    // then.
    Step();
    EXPECT_LT(hero.HeroStats().AttackPower.Value(), 20.2f);
}

}  // namespace Vexel

namespace Vexel {

// The heal adds 10 hit points at the third and at the sixth kill. The charge is due at each kill,
// and with no buffer on the hero it must neither fail nor create one.
TEST_F(StackStatEffectsTest, KillsHealOnEverySoManyAndChargeNoBufferThatIsNotThere) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::RecoverHpOnKillEnemy, 3, 10);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::ChargeHPBufferOnKillEnemy, 1, 50);
    PlayerCharacter& hero = SpawnHero();
    hero.ForceAdjustCurrentHP(-100);
    Kill(hero, 2);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 100);
    Kill(hero, 1);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 110);
    Kill(hero, 3);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 120);
    EXPECT_EQ(hero.GetHPBuffer(), nullptr);
}

}  // namespace Vexel

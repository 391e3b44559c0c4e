/*
 * Tests how a hero's skill set learns, upgrades, transcends, forces and drops skills, on an
 * ordinary stage and in a dungeon that has not started yet. The set belongs to the test and the
 * stage gets a pointer to it, so spawning a hero already teaches it the basic skill. Changes go
 * through the set together with the hero and the stage, and the tests read back keys, levels,
 * times and stats. Expected stat changes are worked out from the static data rows.
 */
#include <gtest/gtest.h>

#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/StatSkills.h"
#include "client/stage/support/StageTest.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using Shared::SkillId;
using Shared::SkillKey;

// Outlives the stage, whose heroes clear it on their way back to the pool.
struct HeldSkills {
    SkillSet Skills;
};

// Bases are destroyed in reverse order, so StageTest ends first and its heroes still find the set.
// Swapping the two bases would leave the stage with a pointer to a set already gone.
class SkillSetTest : public HeldSkills, public StageTest {
protected:
    // Has to be set before a hero is spawned, since entering the stage is what fills the set.
    SkillSetTest() { HeroSkills = &Skills; }

    PlayerCharacter& Hero(Shared::HeroType type = Shared::HeroType::Alpha) { return SpawnHero({}, type); }
    const Shared::SkillStaticData& Row(SkillId id, int level) {
        return Shared::StaticDataRepository::Instance().Skills().Get({id, level});
    }
};

TEST_F(SkillSetTest, EnteringLearnsTheBasicSkillAtLevelOneAndUpgradesKeepTheirPlace) {
    PlayerCharacter& hero = Hero();
    EXPECT_EQ(Skills.GetAcquiredSkillKeys(), (std::vector<SkillKey>{{SkillId::AlphaGatling, 1}}));
    Skills.AcquireOrUpgradeSkill(SkillId::RangeUp, hero, *TheStage);
    // The upgrade comes after another skill was learned, so a set that removed the old level and
    // appended the new one would list AlphaGatling last.
    Skills.AcquireOrUpgradeSkill(SkillId::AlphaGatling, hero, *TheStage);
    EXPECT_EQ(Skills.GetAcquiredSkillKeys(),
              (std::vector<SkillKey>{{SkillId::AlphaGatling, 2}, {SkillId::RangeUp, 1}}));
    EXPECT_TRUE(Skills.Find(SkillId::AlphaGatling)->IsActivated);
}

TEST_F(SkillSetTest, TranscendsOnlyAtLevelFiveWithItsPartnerHeld) {
    PlayerCharacter& hero = Hero();
    Skills.ForceAcquireSkill(SkillId::AlphaGatling, 5, hero, *TheStage);
    EXPECT_FALSE(Skills.IsAbleToTranscend(SkillId::AlphaGatling));
    EXPECT_FALSE(Skills.IsAcquirableSkill(SkillId::AlphaGatling));
    Skills.AcquireOrUpgradeSkill(SkillId::AlphaGatling, hero, *TheStage);
    EXPECT_EQ(Skills.GetSkillLevel(SkillId::AlphaGatling), 5);
    EXPECT_EQ(TakeStageErrors().size(), 1u);  // the refusal is logged

    // The partner is read from the level 5 row. It is learned at level 1, which is enough for the
    // transcendence.
    Skills.AcquireOrUpgradeSkill(Row(SkillId::AlphaGatling, 5).TranscendCondition, hero, *TheStage);
    EXPECT_TRUE(Skills.IsAcquirableSkill(SkillId::AlphaGatling));
    Skills.AcquireOrUpgradeSkill(SkillId::AlphaGatling, hero, *TheStage);
    EXPECT_EQ(Skills.GetSkillLevel(SkillId::AlphaGatling), 6);
    EXPECT_EQ(Skills.NumberOfTranscendentSkills(), 1);
    // The transcendent skill counts as one of maximum level too; its partner at level 1 does not.
    EXPECT_EQ(Skills.NumberOfMaxLevelSkills(), 1);
    EXPECT_FALSE(Skills.IsAcquirableSkill(SkillId::AlphaGatling));
}

// The developer console forces any level it is given: one the table does not know fails, and the hero keeps the skill
// as it held it.
TEST_F(SkillSetTest, AForcedLevelThatDoesNotExistLeavesTheSkillAsItWas) {
    PlayerCharacter& hero = Hero();
    Skills.AcquireOrUpgradeSkill(SkillId::RangeUp, hero, *TheStage);
    Skills.ForceAcquireSkill(SkillId::AlphaGatling, 3, hero, *TheStage);
    const std::vector<SkillKey> held{{SkillId::AlphaGatling, 3}, {SkillId::RangeUp, 1}};
    ASSERT_EQ(Skills.GetAcquiredSkillKeys(), held);
    // One level below the table and one above it. A throw that came after the held skill had been
    // switched off or removed would fail the two checks that follow.
    for (const int level : {0, 99}) {
        EXPECT_ANY_THROW(Skills.ForceAcquireSkill(SkillId::AlphaGatling, level, hero, *TheStage)) << level;
        EXPECT_EQ(Skills.GetAcquiredSkillKeys(), held) << level;
        EXPECT_TRUE(Skills.Find(SkillId::AlphaGatling)->IsActivated) << level;
    }
}

TEST_F(SkillSetTest, FullSlotsRefuseANewSkillOfThatType) {
    PlayerCharacter& hero = Hero();
    const SkillId passives[] = {SkillId::RangeUp, SkillId::ExpUp, SkillId::DurationUp, SkillId::MaxHPUp,
                                SkillId::MoveSpeedUp};
    for (SkillId id : passives)
        Skills.AcquireOrUpgradeSkill(id, hero, *TheStage);
    // Five passives fill the slots, so a sixth is refused, while one already held can still rise a
    // level.
    EXPECT_FALSE(Skills.IsAcquirableSkill(SkillId::DamageUp));
    EXPECT_TRUE(Skills.IsAcquirableSkill(SkillId::RangeUp));
    EXPECT_EQ(Skills.ReadAcquiredSkills(Shared::SkillType::Passive).size(), 5u);
}

TEST_F(SkillSetTest, ASkillAlternatesBetweenItsDurationAndItsCoolTime) {
    PlayerCharacter& hero = Hero();
    Skills.ForceAcquireSkill(SkillId::HealOverTime, 1, hero, *TheStage);
    SkillBase& heal = *Skills.Find(SkillId::HealOverTime);
    EXPECT_TRUE(heal.IsActivated);
    // A duration this long does not run out during the test, so the change below is due to the
    // death.
    EXPECT_GE(heal.Duration(), 99999);
    // Times are passed in by hand, so the stage clock plays no part: death at 200 ends the skill,
    // and it would next act at 200 plus its cool time.
    Skills.OnPlayerCharacterDead(hero, *TheStage, 200);
    EXPECT_FALSE(heal.IsActivated);
    EXPECT_FLOAT_EQ(heal.ActivatingAt(), 200 + heal.Cooltime());
    // Resurrection switches the skill on again at once, with 210 as its new start.
    Skills.OnPlayerCharacterResurrected(hero, *TheStage, 210);
    EXPECT_TRUE(heal.IsActivated);
    EXPECT_FLOAT_EQ(heal.ActivatedAt, 210);
}

// Every simple stat skill at every level moves its stat by the row's value and gives it back when it goes.
TEST_F(SkillSetTest, EveryStatSkillChangesItsStatAndLeavesNothingBehind) {
    PlayerCharacter& hero = Hero();
    PlayerCharacterStatCalculators& stats = hero.HeroStats();
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    for (const StatSkillRecord& record : StatSkillRecords()) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << EnumName(record.Id) << " " << level);
            std::vector<float> before;
            for (const StatSkillChange& change : record.Changes)
                before.push_back((stats.*change.Stat).Value());
            Skills.ForceAcquireSkill(record.Id, level, hero, *TheStage);
            for (std::size_t i = 0; i < record.Changes.size(); ++i) {
                const StatSkillChange& change = record.Changes[i];
                StatCalculator& stat = stats.*change.Stat;
                const float value = change.Value(Row(record.Id, level));
                // A flat value is added as it is; any other kind is a share of the base value, not
                // of the current one. A base of 200 and a value of 0.1 add 20.
                const float expected =
                    change.Type == StatModType::Flat ? before[i] + value : before[i] + stat.BaseValue() * value;
                EXPECT_NEAR(stat.Value(), expected, 1e-3f);
            }
            // Clearing after each level means the next is learned from nothing, not as an upgrade,
            // and is compared with untouched stats.
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
            for (std::size_t i = 0; i < record.Changes.size(); ++i)
                EXPECT_NEAR((stats.*record.Changes[i].Stat).Value(), before[i], 1e-4f);
        }
    }
}

TEST_F(SkillSetTest, MaxHPUpHealsOnlyWhatEachLevelAdds) {
    PlayerCharacter& hero = Hero();
    hero.ForceAdjustCurrentHP(-40);  // 160 of 200
    Skills.ForceAcquireSkill(SkillId::MaxHPUp, 1, hero, *TheStage);
    const float rate1 = Row(SkillId::MaxHPUp, 1).Parameter1;
    EXPECT_FLOAT_EQ(hero.MaxHP(), 200 * (1 + rate1));
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 160 + 200 * rate1);
    Skills.AcquireOrUpgradeSkill(SkillId::MaxHPUp, hero, *TheStage);
    const float rate2 = Row(SkillId::MaxHPUp, 2).Parameter1;
    // The new rate replaces the old one. With rates of 0.1 and 0.2 the maximum goes from 220 to
    // 240, while the hit points go from 160 to 180 and then to 220, as the second level heals its
    // full 40.
    EXPECT_FLOAT_EQ(hero.MaxHP(), 200 * (1 + rate2));
    // The new level fills the hero by all it adds.
    EXPECT_FLOAT_EQ(hero.CurrentHP(), std::min(hero.MaxHP(), 160 + 200 * rate1 + 200 * rate2));
}

TEST_F(SkillSetTest, CreatureSavingsStacksFromEliminationsAndKeepsTheCountAcrossUpgrades) {
    PlayerCharacter& hero = Hero();
    Skills.ForceAcquireSkill(SkillId::CreatureSavings, 1, hero, *TheStage);
    const auto& row = Row(SkillId::CreatureSavings, 1);
    const int perStack = static_cast<int>(row.Parameter5);
    const float speedBefore = hero.HeroStats().CharacterAttackSpeed.Value();
    // One kill more than two full stacks: with 10 kills a stack, 21 kills must still give 2.
    for (int kill = 0; kill < perStack * 2 + 1; ++kill) {
        TheStage->IncreaseMonsterKillCount(false, false);
        Step();
    }
    auto* savings = dynamic_cast<CreatureSavingsSkill*>(Skills.Find(SkillId::CreatureSavings));
    ASSERT_NE(savings, nullptr);
    EXPECT_EQ(savings->CurrentStack(), 2);
    EXPECT_NEAR(hero.HeroStats().CharacterAttackSpeed.Value(), speedBefore + 2 * row.Parameter3 * 0.01f, 1e-4f);
    Skills.AcquireOrUpgradeSkill(SkillId::CreatureSavings, hero, *TheStage);
    // Looked up again, because the pointer from before the upgrade may no longer be the held
    // skill.
    EXPECT_EQ(dynamic_cast<CreatureSavingsSkill*>(Skills.Find(SkillId::CreatureSavings))->CurrentStack(), 2);
}

TEST_F(SkillSetTest, ChargeHPBufferOverTimeAddsItsShareToTheBufferAndTakesItBackOnLeaving) {
    PlayerCharacter& hero = Hero();
    hero.CreateHPBuffer(0, 200);
    Skills.ForceAcquireSkill(SkillId::ChargeHPBufferOverTime, 1, hero, *TheStage);
    const float share = Row(SkillId::ChargeHPBufferOverTime, 1).Parameter1 * 0.01f;
    // The base does not count until a share is added: a base of 200 with a share of 0.3 reads 60,
    // and 0 again once the skill is gone.
    EXPECT_NEAR(hero.GetHPBuffer()->MaxHP.Value(), hero.GetHPBuffer()->MaxHP.BaseValue() * share, 1e-3f);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    EXPECT_NEAR(hero.GetHPBuffer()->MaxHP.Value(), 0, 1e-4f);
}

// A dungeon's heroes wait in the hideout while the starting skills are drawn; their skills start with the fight.
class DungeonSkillSetTest : public HeldSkills, public StageTest {
protected:
    DungeonSkillSetTest() : StageTest(3001, StageType::Dungeon, -1) { HeroSkills = &Skills; }
};

TEST_F(DungeonSkillSetTest, ASkillLearnedBeforeTheStartWaitsForItsCoolTimeAfterIt) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    Skills.AcquireOrUpgradeSkill(SkillId::Meteor, hero, *TheStage);
    SkillBase& meteor = *Skills.Find(SkillId::Meteor);
    EXPECT_FALSE(meteor.IsActivated);
    EXPECT_EQ(meteor.ActivatedAt, 0);
    EXPECT_EQ(meteor.DeactivatedAt, 0);
    EXPECT_FALSE(TheStage->IsDungeonStarted());

    TheStage->ActivateDungeonStarted();
    EXPECT_TRUE(TheStage->IsDungeonStarted());
    // Its cool time counts from 0, the moment it was never active.
    Skills.Update(hero, *TheStage, meteor.Cooltime() - 0.01f);
    EXPECT_FALSE(meteor.IsActivated);
    // A frame uses the game clock, which is already past the cool time by now, so one step is
    // enough.
    Step();
    ASSERT_TRUE(meteor.IsActivated);
    EXPECT_FLOAT_EQ(meteor.ActivatedAt, GameTime::Now());

    // Once the fight is on, a new skill acts at once.
    Skills.AcquireOrUpgradeSkill(SkillId::ShockBomb, hero, *TheStage);
    EXPECT_TRUE(Skills.Find(SkillId::ShockBomb)->IsActivated);
}

// The hero comes back into sight for the boss: in a started dungeon it keeps what it took in the hideout; before the
// start it is set up afresh.
TEST_F(DungeonSkillSetTest, ComingBackIntoAStartedDungeonKeepsTheHerosSkillsAndLife) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    const std::vector<SkillKey> taken = {{SkillId::AlphaGatling, 1}, {SkillId::Meteor, 3}};
    Skills.ForceAcquireSkill(SkillId::Meteor, 3, hero, *TheStage);
    hero.ForceAdjustCurrentHP(-50);
    // Before the start, entering again drops what was learned and heals the hero, so the basic
    // skill alone is left.
    hero.OnEnterredIntoStage(*TheStage);
    EXPECT_EQ(Skills.GetAcquiredSkillKeys(), (std::vector<SkillKey>{{SkillId::AlphaGatling, 1}}));
    EXPECT_FLOAT_EQ(hero.CurrentHP(), hero.MaxHP());

    // Taken anew, since the entry above removed it.
    Skills.ForceAcquireSkill(SkillId::Meteor, 3, hero, *TheStage);
    hero.ForceAdjustCurrentHP(-50);
    const float hp = hero.CurrentHP();
    TheStage->ActivateDungeonStarted();
    hero.OnEnterredIntoStage(*TheStage);
    EXPECT_EQ(hero.GetEntryStatus(), EntryStatus::Entered);
    EXPECT_EQ(Skills.GetAcquiredSkillKeys(), taken);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), hp);
    // Shows that the hero was really hurt; at full life the check above would also pass after a
    // reset.
    EXPECT_LT(hp, hero.MaxHP());
}

}  // namespace
}  // namespace Vexel

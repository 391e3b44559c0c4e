#include <gtest/gtest.h>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/DefensiveFieldAreaEffectObject.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/SummonedUnits.h"
#include "client/stage/skills/DevelopmentSkills.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::SkillId;

struct HeroKit {
    HeroKit() { RegisterHeroAreaEffects(Families); }
    AreaEffectFamilies Families;
    SkillSet Skills;
};

class FieldAndShieldSkillTest : public HeroKit, public StageTest {
protected:
    FieldAndShieldSkillTest() { HeroSkills = &Skills; }

    PlayerCharacter& CalmHero() {
        PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        return hero;
    }
};

TEST_F(FieldAndShieldSkillTest, APulseShieldFillsTheShieldOnActivationAndAtItsShortenedPeriod) {
    PlayerCharacter& hero = CalmHero();
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::AdditionalPulseShieldAmount, 1);
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::PulseShieldRefillPeriodDecreaseAmount, 1);
    const float maxHp = hero.MaxHP();
    const float hp = hero.CurrentHP();
    // Level 3: 2 at once and 1 every 32 s; 4 % faster, 6 % more hit points and attack.
    Skills.ForceAcquireSkill(SkillId::PulseShield, 3, hero, *TheStage);
    ASSERT_NE(hero.GetShield(), nullptr);
    EXPECT_EQ(hero.GetShield()->Amount(), 3);
    EXPECT_FLOAT_EQ(hero.MaxHP(), maxHp * 1.06f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), hp) << "the raised maximum is not healed";
    RunFor(30.9f);
    EXPECT_EQ(hero.GetShield()->Amount(), 3);
    RunFor(0.2f);
    EXPECT_EQ(hero.GetShield()->Amount(), 5) << "a refill of 1 + 1 after 31 s";

    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.MaxHP(), maxHp);
    EXPECT_EQ(hero.GetShield()->Amount(), 5) << "the shield stays";
}

TEST_F(FieldAndShieldSkillTest, FlameTurretsComeInTheRowsNumberPlusWhatEffectsAddAndOutliveThePhase) {
    PlayerCharacter& hero = CalmHero();
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::FlameTurretAdditionalAmount, 2);
    // Level 1: one turret for 4 s, every 8 s; its phase lasts 0.5 s.
    Skills.ForceAcquireSkill(SkillId::FlameTurret, 1, hero, *TheStage);
    EXPECT_EQ(hero.SummonedUnits().size(), 3u);
    for (const auto& turret : hero.SummonedUnits())
        EXPECT_LE(Distance(turret.Get()->GetNode().Position(), hero.Pos()), 7.01f);
    RunFor(1);
    EXPECT_FALSE(Skills.Find(SkillId::FlameTurret)->IsActivated);
    EXPECT_EQ(hero.SummonedUnits().size(), 3u);
}

TEST_F(FieldAndShieldSkillTest, ADefensiveFieldHitsEachEnemyInsideOnceAPeriodAndAReusedFieldHitsAtOnce) {
    PlayerCharacter& hero = CalmHero();
    hero.HeroStats().CriticalChance.SetBaseValue(0);
    TestMonster& inside = SpawnMonster({1, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    inside.SetImmuneToKnockBack();
    RunFor(1);
    const float damage = 0.5f * hero.HeroStats().AttackPower.Value();
    // Level 3: rate -0.5, radius 2.3, two periods a second.
    Skills.ForceAcquireSkill(SkillId::DefensiveField, 3, hero, *TheStage);
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(inside.CurrentHP(), 1e6f - 3 * damage) << "at once, at 0.5 s and at 1 s";

    // An upgrade ends the old field and makes the new one in the same call; the new one hits in its first frame
    // although the old one hit that enemy a moment ago.
    const float before = inside.CurrentHP();
    Skills.AcquireOrUpgradeSkill(SkillId::DefensiveField, hero, *TheStage);
    Step(2);
    const float damage4 = 0.6f * hero.HeroStats().AttackPower.Value();
    EXPECT_FLOAT_EQ(inside.CurrentHP(), before - damage4);
    int fields = 0;
    TheStage->ForAllAliveAreaEffects([&fields](IStageAreaEffect& effect) {
        fields += dynamic_cast<DefensiveFieldAreaEffectObject*>(&effect) != nullptr;
        return true;
    });
    EXPECT_EQ(fields, 1);

    // The next upgrade takes the first field back from the pool, a moment after it last hit that enemy.
    const float beforeReuse = inside.CurrentHP();
    Skills.AcquireOrUpgradeSkill(SkillId::DefensiveField, hero, *TheStage);
    Step(2);
    EXPECT_FLOAT_EQ(inside.CurrentHP(), beforeReuse - 0.7f * hero.HeroStats().AttackPower.Value());
}

TEST_F(FieldAndShieldSkillTest, TheHitStackingTestSkillHoldsThreeStacksAndLosesOneEveryThreeSeconds) {
    PlayerCharacter& hero = CalmHero();
    const Shared::SkillStaticData& row =
        Shared::StaticDataRepository::Instance().Skills().Get({SkillId::PulseShield, 3});
    TEST_IncreaseAttackSpeedOnHittedSkill skill(
        {.Row = row, .Stats = hero.HeroStats(), .Parameters = hero.CustomParameters()});
    const float speed = hero.HeroStats().CharacterAttackSpeed.Value();
    skill.Activate(hero, *TheStage, GameTime::Now());
    for (int hit = 0; hit < 4; ++hit)
        hero.Hitted(*TheStage, nullptr, 1, false, {}, hero.Pos(), "");
    EXPECT_EQ(skill.StackCount(), 3);
    // The row's first three numbers: 2, 32 and 1.
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), speed + 35);
    RunFor(3.05f);
    skill.Update(hero, *TheStage, GameTime::Now());
    EXPECT_EQ(skill.StackCount(), 2);
    skill.Deactivate(hero, *TheStage, GameTime::Now());
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), speed);
}

}  // namespace
}  // namespace Vexel

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/attacks/BloodRapierAreaEffectObject.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

using Shared::SkillId;

class BloodRapierSkillTest : public HeroSkillSetTest {};

TEST_F(BloodRapierSkillTest, GrazesAndThenStrikesEachTargetOncePerThrust) {
    SpawnHero({}, Shared::HeroType::Zodovevo);
    TestMonster& dummy = SpawnMonster({0, 3}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    // Neither walks back after a push, so it is not pushed.
    dummy.SetImmuneToKnockBack();
    // One thrust: the graze, then the strike at the clip's hit frame.
    RunFor(0.5f);
    EXPECT_EQ(dummy.DamagePopups, 2);
    RunFor(2.5f);
    // 1.1 thrusts a second at the first level.
    EXPECT_GE(dummy.DamagePopups, 6);
    EXPECT_LE(dummy.DamagePopups, 8);
}

TEST_F(BloodRapierSkillTest, ClearsAWaveAroundTheHeroAndLeavesNoThrustBehind) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 6; ++i)
        wave.push_back(&SpawnMonster(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3,
                                     {.MaxHP = 30, .AttackPower = 0, .MoveSpeed = 0}));
    for (TestMonster* monster : wave)
        monster->SetImmuneToKnockBack();
    RunFor(15);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(1);
    EXPECT_EQ(TheStage->Extension<AreaEffectPool>().IdleCount(AreaEffectType::BloodRapier), 1);
}

// A crate that the arena's corner holds on the hero's very feet gives the thrust no way to point, so it goes the way
// the hero last walked.
TEST_F(BloodRapierSkillTest, ThrustsAtACrateUnderItsFeetTheWayItLastWalked) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    hero.MoveDir = {0, -1};
    CreateItemBoxObject(*TheStage, hero.Pos());
    std::vector<float> angles;
    for (int frame = 0; frame < 25 && angles.empty(); ++frame) {
        Step();
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* thrust = dynamic_cast<BloodRapierAreaEffectObject*>(&effect))
                angles.push_back(thrust->GetNode().LocalRotation());
            return true;
        });
    }
    ASSERT_EQ(angles.size(), 1u);
    EXPECT_FLOAT_EQ(angles[0], Vec2(0, -1).Angle());
    EXPECT_EQ(Logger.Lines(Base::LogLevel::Warn), Lines{});
}

TEST(BloodRapierAreaEffectObject, TakesItsLookFromZodovevosKitsOnly) {
    EXPECT_EQ(BloodRapierAreaEffectObject::TypeFor(Shared::DisguiseKitId::Zodovevo_Nurse), AreaEffectType::BloodRapier);
    EXPECT_EQ(BloodRapierAreaEffectObject::TypeFor(Shared::DisguiseKitId::Zodovevo_Album_Cobalt),
              AreaEffectType::BloodRapier_Album_Cobalt);
    EXPECT_THROW(BloodRapierAreaEffectObject::TypeFor(Shared::DisguiseKitId::Alpha_Default),
                 ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Vexel

/*
 * Follows a gum from the wait before the shot, through its flight as a projectile, to the bubble
 * gum it leaves as an area effect where it stops. Most timings are counted from the skill's
 * ActivatedAt, not from the start of the test, because spawning the hero already uses up some
 * time. A second fixture builds the stage with and without the weak-effects option and looks at
 * the gum while it flies.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/attacks/BubbleGumAreaEffectObject.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileBody.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/BubbleGumSkill.h"
#include "client/stage/support/StageTest.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using Shared::SkillId;

class BubbleGumSkillTest : public HeroSkillSetTest {
protected:
    // Looks the skill up at each call, since an upgrade may put a newly built one in its place.
    // The skill has to be held: the result of Find is dereferenced unchecked, and a skill of
    // another type makes the cast throw std::bad_cast.
    BubbleGumSkill& Skill() { return dynamic_cast<BubbleGumSkill&>(*Skills.Find(SkillId::BubbleGum)); }
    // Counts the bubble gums lying on the stage; gums in flight are projectiles and are not among
    // them.
    int AliveGums() {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            count += dynamic_cast<BubbleGumAreaEffectObject*>(&effect) != nullptr;
            return true;
        });
        return count;
    }
    // A target that outlives the test and stays put: a million health, no speed, no push.
    TestMonster& Dummy(Vec2 at) {
        TestMonster& monster = SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
        monster.SetImmuneToKnockBack();
        return monster;
    }
};

TEST_F(BubbleGumSkillTest, SpitsTheFirstGumAfterTwoSecondsAndLeavesABubbleGumWhereItStops) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    TestMonster& dummy = Dummy({0, 4});
    // The hero's appearance has taken some of the wait already.
    RunFor(Skill().ActivatedAt + 1.9f - GameTime::Now());
    // At 1.9 s, just before the shot at 2 s, nothing has been hit and nothing lies on the ground.
    EXPECT_EQ(dummy.CurrentHP(), dummy.MaxHP());
    EXPECT_EQ(AliveGums(), 0);
    // The bar fills to the shot.
    EXPECT_GT(Skill().ChargeBarValue(), 0.9f);
    // Up to 2.3 s, which covers the shot and the flight of about 4 units.
    RunFor(0.4f);
    EXPECT_LT(dummy.CurrentHP(), dummy.MaxHP());
    EXPECT_EQ(AliveGums(), 1);
    // Level 1 spits at 0.7 a second.
    EXPECT_NEAR(Skill().FirePeriod(), 1 / 0.7f, 1e-4f);
    RunFor(10);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Clearing the skills stops new shots; gums already out still need time to run out.
    RunFor(3);
    EXPECT_EQ(AliveGums(), 0);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(BubbleGumSkillTest, AGumThatHitsNothingStillLandsAtTheEndOfItsRange) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    // With no monster to aim at, the gum follows the hero's move direction, here along X.
    hero.MoveDir = {1, 0};
    // The shot at 2 s plus 0.7 s for the gum to fly its full range.
    RunFor(Skill().ActivatedAt + 2.7f - GameTime::Now());
    ASSERT_EQ(AliveGums(), 1);
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        // The hero spawns at the origin and the gum flies along X, so X alone is the distance
        // covered.
        EXPECT_NEAR(effect.Position().X, BubbleGumSkill::GUM_PROJECTILE_ATTACK_RANGE, 0.5f);
        return true;
    });
}

TEST_F(BubbleGumSkillTest, ExtraGumsGoToTargetsNotYetAimedAtAndLengthenThePeriod) {
    HeroEffects = nullptr;
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::BubbleGumAdditionalFireCount, 2);
    // The parameter is read when the skill is built: the next level takes it.
    Skills.AcquireOrUpgradeSkill(SkillId::BubbleGum, hero, *TheStage);
    // One target for each of the three gums, the normal one and two extra; if two gums shared a
    // target, another would stay unhurt.
    std::vector<TestMonster*> dummies{&Dummy({-3, 3}), &Dummy({0, 4}), &Dummy({3, 3})};
    // Level 2 spits at 0.775 a second, and the two extra gums add 0.4 s: 1.29 + 0.4 = 1.69 s.
    EXPECT_NEAR(Skill().FirePeriod(), 1 / 0.775f + 0.4f, 1e-4f);
    RunFor(2.8f);
    for (TestMonster* dummy : dummies)
        EXPECT_LT(dummy->CurrentHP(), dummy->MaxHP());
}

TEST_F(BubbleGumSkillTest, ATranscendentGumDropsOneSpecialBubbleGumNearTheHeroOnActivation) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    Skills.ForceAcquireSkill(SkillId::BubbleGum, 6, hero, *TheStage);
    Step();
    // One step is far less than the 2 s wait, so this gum comes from the activation and not from a
    // shot.
    ASSERT_EQ(AliveGums(), 1);
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        // The drop area is a square reaching 5 to each side, so a corner may be up to 7.07 away.
        EXPECT_LE(std::abs(effect.Position().X - hero.Pos().X), 5);
        EXPECT_LE(std::abs(effect.Position().Y - hero.Pos().Y), 5);
        return true;
    });
}

TEST_F(BubbleGumSkillTest, RefusesAHeroWithoutAGumKit) {
    EXPECT_EQ(BubbleGumSkill::ProjectilePathFor(Shared::DisguiseKitId::Gum_IceSpy),
              "Stages/Projectiles/Gum_Projectile/GumProjectile_SPY");
    EXPECT_THROW(BubbleGumSkill::ProjectilePathFor(Shared::DisguiseKitId::Yoyo_Default), InvalidOperationException);
    EXPECT_THROW(BubbleGumAreaEffectObject::TypeFor(Shared::DisguiseKitId::Yoyo_Default), InvalidOperationException);
}

// The gum in flight under the player's weak-effects option and without it.
class BubbleGumLookTest : public SkillTestKit, public StageTest, public testing::WithParamInterface<bool> {
protected:
    // HeroSkills must point at the kit's set before the hero spawns, or the hero's skill would not
    // be found there.
    BubbleGumLookTest() : StageTest(4, StageType::Chapter, 1, false, GetParam()) { HeroSkills = &Skills; }
};

TEST_P(BubbleGumLookTest, TheWeakEffectsOptionFadesTheGumInFlight) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    // At 9 units the target is too far for the gum to reach in the 0.1 s between the shot and the
    // check.
    TestMonster& dummy = SpawnMonster({0, 9}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    dummy.SetImmuneToKnockBack();
    const auto& skill = dynamic_cast<const BubbleGumSkill&>(*Skills.Find(SkillId::BubbleGum));
    RunFor(skill.ActivatedAt + 2.1f - GameTime::Now());
    std::vector<IStageProjectile*> flying;
    TheStage->FindAliveProjectilesInArea(hero.Alliance(), CircularTargetArea(hero.CenterPos(), 20), flying);
    // Exactly one gum must be in the air, as the next line takes the first entry.
    ASSERT_EQ(flying.size(), 1u);
    const auto& gum = dynamic_cast<const ProjectileObject&>(*flying[0]);
    EXPECT_FLOAT_EQ(gum.ProjectileBody().Body().FindComponent<Engine::SpriteRenderer>()->Alpha(),
                    GetParam() ? 0.35f : 1);
}

// Bool() runs the test twice, with the option off and on.
INSTANTIATE_TEST_SUITE_P(WeakEffects, BubbleGumLookTest, testing::Bool());

}  // namespace
}  // namespace Vexel

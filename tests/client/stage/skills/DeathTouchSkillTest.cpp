/*
 * Checks the drone skill, which launches missiles in timed windows, and the two area effects it is
 * tested alongside: the missile itself and an ambush monster. Some tests let the skill fire and
 * count launches, missiles and damage popups at chosen moments; others create one effect directly,
 * with its own start, destination and flight time, to reach edge cases. The expected counts rest
 * on a launch every 0.25 s, a flight of 0.3 s and a blast of 0.4 s. A second fixture compares the
 * drone's opacity with and without weak effects.
 */
#include <gtest/gtest.h>

#include "client/stage/area_effects/hero/attacks/DeathTouchAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/AmbushMonsterObject.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/DeathTouchSkill.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

using Shared::SkillId;

class DeathTouchSkillTest : public HeroSkillTest {
protected:
    // Effects that have ended and wait in the pool to be used again.
    int Idle(AreaEffectType type) const { return TheStage->Extension<AreaEffectPool>().IdleCount(type); }
    // Returns the skill; its own Drone() gives the scene node of the drone, hence calls such as
    // Drone().Drone().
    DeathTouchSkill& Drone() { return Skill<DeathTouchSkill>(SkillId::DeathTouch); }
    // The missiles in flight and those exploding, by whether they have struck.
    std::pair<int, int> Missiles() {
        // Both counts start at 0, as std::pair value-initialises its members: first those yet to
        // strike, second those that have.
        std::pair<int, int> counts;
        TheStage->ForAllAliveAreaEffects([&counts](IStageAreaEffect& effect) {
            if (auto* missile = dynamic_cast<DeathTouchAreaEffectObject*>(&effect))
                ++(missile->IsAttacked() ? counts.second : counts.first);
            return true;
        });
        return counts;
    }
};

TEST_F(DeathTouchSkillTest, AWindowLaunchesItsMissilesEvenlyAndTheyLandOnTheTarget) {
    PlayerCharacter& hero = SpawnHero();
    // A longer duration lengthens the window and adds missiles: floor(1.5 x 4) at the first level.
    hero.HeroStats().DurationIncreaseRate.AddModifier(MakeModifier(0.5f, StatModType::Flat));
    // Out of the reach of the hero's own sweep.
    TestMonster& target = Dummy({4, 4});
    Step(2);
    Skills.ForceAcquireSkill(SkillId::DeathTouch, 1, hero, *TheStage);
    EXPECT_EQ(Drone().MissileFireTotalAmount(), 6);
    ASSERT_NE(Drone().Drone(), nullptr);
    // The window lasts 1 x 1.5 s: a missile every 0.25 s.
    RunFor(0.6f);
    // Launched at 0, 0.25 and 0.5 s.
    EXPECT_EQ(Drone().CurrentFireAmount(), 3);
    // At 1.8 s the 1.5 s window has closed, with the sixth and last missile launched at 1.25 s.
    RunFor(1.2f);
    EXPECT_FALSE(Drone().IsFireActivated());
    EXPECT_EQ(Drone().CurrentFireAmount(), 6);
    RunFor(0.5f);
    // One popup for each missile: none missed, none struck twice, and the hero's own attack added
    // nothing.
    EXPECT_EQ(target.DamagePopups, 6);
    // Then an inner cool time of 2 s before the next window.
    RunFor(0.9f);
    // Now 3.2 s in. The window closed at 1.5 s, so the next opens at 3.5 s, between this check and
    // the one at 3.6 s.
    EXPECT_FALSE(Drone().IsFireActivated());
    RunFor(0.4f);
    EXPECT_TRUE(Drone().IsFireActivated());
}

TEST_F(DeathTouchSkillTest, WithNothingInRangeTheMissilesFallAroundTheHero) {
    PlayerCharacter& hero = SpawnHero();
    Skills.ForceAcquireSkill(SkillId::DeathTouch, 1, hero, *TheStage);
    RunFor(1.2f);
    // Without the longer duration the window is 1 s, which gives four missiles, at 0, 0.25, 0.5
    // and 0.75 s.
    EXPECT_EQ(Drone().CurrentFireAmount(), 4);
    // Each flies 0.3 s, and its blast plays 0.4 s.
    RunFor(0.6f);
    // The last missile, launched at 0.75 s, is gone by 0.75 + 0.3 + 0.4 = 1.45 s; this looks at
    // 1.8 s.
    EXPECT_EQ(Missiles().first + Missiles().second, 0);
}

TEST_F(DeathTouchSkillTest, AMissileTooFastToHaveAFlightTimeStrikesAtOnce) {
    PlayerCharacter& hero = SpawnHero();
    hero.HeroStats().ProjectileMoveSpeedIncreaseRate.AddModifier(MakeModifier(1.5f, StatModType::Flat));
    Skills.ForceAcquireSkill(SkillId::DeathTouch, 1, hero, *TheStage);
    // The speed bonus pushes the computed flight time below zero, and the missile created below is
    // given that same value.
    EXPECT_LT(Drone().MovingTime(), 0);
    TestMonster& target = Dummy({0, 2});
    Step(2);
    auto& missile = CreateDeathTouchEffectObject(*TheStage, hero.Alliance(), hero,
                                                 {.AreaEffectRadius = 1,
                                                  .CreatePosition = {0, 1},
                                                  .Destination = {0, 2},
                                                  .MovingTime = Drone().MovingTime(),
                                                  .Damage = 5});
    // A single step has to be enough: a negative flight time counts as already over.
    Step();
    EXPECT_TRUE(missile.IsAttacked());
    EXPECT_EQ(target.DamagePopups, 1);
}

TEST_F(DeathTouchSkillTest, AMissileFromItsTargetBowsNotAndExplodesInPlace) {
    PlayerCharacter& hero = SpawnHero();
    auto& missile = CreateDeathTouchEffectObject(*TheStage, hero.Alliance(), hero,
                                                 {.CreatePosition = {2, 2}, .Destination = {2, 2}, .Damage = 1});
    // Start and destination coincide, so the curve has no direction to bow in and its control
    // point stays on that spot.
    EXPECT_EQ(missile.ControlPoint(), (Vec2{2, 2}));
    RunFor(0.2f);
    EXPECT_FALSE(missile.IsAttacked());
    // No flight time was given, so the default applies: not yet struck at 0.2 s, struck by 0.35 s.
    RunFor(0.15f);
    EXPECT_TRUE(missile.IsAttacked());
    EXPECT_EQ(missile.Position(), (Vec2{2, 2}));
}

TEST_F(DeathTouchSkillTest, DeactivationRemovesTheDroneAndLeavesTheMissilesFlying) {
    PlayerCharacter& hero = SpawnHero();
    Dummy({0, 3});
    Step(2);
    Skills.ForceAcquireSkill(SkillId::DeathTouch, 1, hero, *TheStage);
    RunFor(0.3f);
    // The handle reads null once the node is destroyed, where a plain pointer would be left
    // dangling.
    Handle<Node> drone(*Drone().Drone());
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Launched at 0 and 0.25 s, still in flight.
    EXPECT_EQ(Missiles().first, 2);
    // The drone's removal is checked a step later, whereas the missiles belong to the stage and
    // outlive the skill.
    Step();
    EXPECT_EQ(drone.Get(), nullptr);
    RunFor(1);
    EXPECT_EQ(Missiles().first + Missiles().second, 0);
}

TEST_F(DeathTouchSkillTest, AnAmbushMonsterStrikesOnceAtItsHitEventAlsoWhenTakenAgainFromThePool) {
    PlayerCharacter& hero = SpawnHero();
    // Both out of the reach of the hero's own sweep.
    TestMonster& near = Dummy({4, 4});
    TestMonster& far = Dummy({7, 4});
    Step(2);
    // The second round takes the first round's monster from the pool, so a hit flag left set would
    // fail the check at 0.2 s.
    for (int use = 1; use <= 2; ++use) {
        auto& monster = CreateAmbushMonsterObject(*TheStage, hero.Alliance(), hero,
                                                  {.AreaEffectRadius = 1, .HitPoint = {4, 4}, .Damage = 3});
        RunFor(0.2f);
        EXPECT_FALSE(monster.IsHitFired());
        RunFor(0.2f);
        EXPECT_TRUE(monster.IsHitFired());
        RunFor(0.5f);
        EXPECT_FALSE(monster.IsAlive());
        Step(2);
        // Equal to the round number: each use adds exactly one hit.
        EXPECT_EQ(near.DamagePopups, use);
    }
    // This one stands 3 units from the hit point, well outside the radius of 1.
    EXPECT_EQ(far.DamagePopups, 0);
    // One idle object after two uses shows that the second round reused the first one.
    EXPECT_EQ(Idle(AreaEffectType::AmbushMonster), 1);
}

// The drone under the player's weak-effects option and without it.
class DeathTouchDroneLookTest : public SkillTestKit, public StageTest, public testing::WithParamInterface<bool> {
protected:
    DeathTouchDroneLookTest() : StageTest(4, StageType::Chapter, 1, false, GetParam()) { HeroSkills = &Skills; }
};

TEST_P(DeathTouchDroneLookTest, TheWeakEffectsOptionFadesTheDroneAndItsShadow) {
    PlayerCharacter& hero = SpawnHero();
    Skills.ForceAcquireSkill(SkillId::DeathTouch, 1, hero, *TheStage);
    Node* drone = dynamic_cast<DeathTouchSkill&>(*Skills.Find(SkillId::DeathTouch)).Drone();
    ASSERT_NE(drone, nullptr);
    const auto* rig = drone->FindComponentInChildren<Engine::Rig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(drone->FindChild("Shadow"), nullptr);
    // The shadow has a renderer and an opacity of its own. It goes from 0.9 to 0.3 with weak
    // effects, while the rig goes from 1 to 0.35, so neither value can be derived from the other.
    const float shadowAlpha = drone->FindChild("Shadow")->GetComponent<Engine::SpriteRenderer>().Alpha();
    if (GetParam()) {
        EXPECT_FLOAT_EQ(rig->Alpha(), 0.35f);
        EXPECT_FLOAT_EQ(shadowAlpha, 0.3f);
    } else {
        EXPECT_FLOAT_EQ(rig->Alpha(), 1);
        EXPECT_FLOAT_EQ(shadowAlpha, 0.9f);
    }
}

INSTANTIATE_TEST_SUITE_P(WeakEffects, DeathTouchDroneLookTest, testing::Bool());

}  // namespace
}  // namespace Vexel

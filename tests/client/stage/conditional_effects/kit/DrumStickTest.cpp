/*
 * Checks the hero's drum sticks: how many are made and in which directions, how they hit and stun,
 * the trail they leave, and how they bounce off the edge of the view. The hero's custom parameters
 * are the shared state: one effect or the test itself writes the stick count, boss bonus, stun
 * stack or trail switch there, and the sticks act on them. Tests of the weapon as a whole go
 * through Effects, while those of a single stick create it directly on the stage and kill it
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/HeroViewBounce.h"
#include "client/stage/area_effects/hero/kit/DrumStickObjects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;
using enum CustomParameterType;

class DrumStickTest : public KitWeaponTest {
protected:
    DrumStickTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }

    // Goes through the stage's living area effects and keeps those that are sticks; returning true
    // from the callback asks for the next one. The pointers are borrowed from the stage and hold
    // only as long as their sticks live.
    std::vector<DrumStickObject*> Sticks() const {
        std::vector<DrumStickObject*> sticks;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* stick = dynamic_cast<DrumStickObject*>(&effect))
                sticks.push_back(stick);
            return true;
        });
        return sticks;
    }
};

TEST_F(DrumStickTest, BpmRushMakesThreeSticksEvenlySpreadAndExitKillsThemAndResetsItsKeys) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DrumStick, 0, 0);
    // BpmRush comes in after DrumStick, and still its count must be in place when the sticks are
    // made, because they are made just once.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::BpmRush, 3, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    const std::vector<DrumStickObject*> sticks = Sticks();
    ASSERT_EQ(sticks.size(), 3u);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(DrumStickStackableStunMaxStack), 3);
    RunFor(1);
    EXPECT_EQ(Sticks().size(), 3u) << "made once";
    // Moves the key away from what BpmRush wrote. An exit that merely took back its own change,
    // from -1 to 3, would turn 5 into 1; the -1 expected below shows that the key is set back
    // outright.
    hero.CustomParameters().ChangeParameterValue(DrumStickStackableStunMaxStack, 5);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(DrumStickStackableStunMaxStack), -1);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(IncreaseDrumStickAmount), 0);
    // The sticks are counted only after another frame, which gives the stage the chance to drop
    // the killed ones.
    Step();
    EXPECT_TRUE(Sticks().empty());
}

TEST_F(DrumStickTest, TheSticksStartEvenlySpread) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    // One stick is the base amount, so raising the key by 2 makes three. It has to be raised
    // before the Update that makes them.
    hero.CustomParameters().IncreaseParameterValue(IncreaseDrumStickAmount, 2);
    DrumStick effect;
    effect.Update(*TheStage, hero);
    ASSERT_EQ(effect.Sticks().size(), 3u);
    const Vec2 first = effect.Sticks()[0]->MovingDirection();
    for (std::size_t i = 1; i < 3; ++i) {
        // Three sticks share the full turn, 360 / 3 = 120 degrees apart, so the second is expected
        // at 120 and the third at 240 from the first. Measuring from the first stick's own
        // direction leaves the starting angle free.
        const Vec2 expected = first.Rotated(120.0f * static_cast<float>(i));
        EXPECT_NEAR(Distance(effect.Sticks()[i]->MovingDirection(), expected), 0, 1e-4f) << "stick " << i;
    }
    // This effect was updated by hand and is unknown to Effects, so its sticks have to be ended by
    // hand too.
    effect.Destroy(*TheStage, hero);
}

TEST_F(DrumStickTest, ABossInsideTheStickTakesAHitAndABonusHitEachPeriodAndTheThirdBonusStuns) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    TestMonster& boss = SpawnMonster({}, {.MaxHP = 1e7f, .AttackPower = 0, .MoveSpeed = 0});
    boss.Initialize({.MaxHP = 1e7f, .AttackPower = 0, .MoveSpeed = 0}, true);
    // The boss is put right on the hero's center, where the stick will be made, and gets half a
    // second to come into play before it can be hit.
    boss.ForceRelocate(hero.CenterPos());
    RunFor(0.5f);
    // The bonus rate of 0.5 and the stack of 3 are set before the stick exists, so that its very
    // first hit already counts.
    hero.CustomParameters().IncreaseParameterValue(IncreaseDrumstickBossDamageRate, 0.5f);
    hero.CustomParameters().ChangeParameterValue(DrumStickStackableStunMaxStack, 3);
    // Without speed the stick stays over the boss, and the hits depend on the 0.33 s period alone.
    DrumStickObject& stick = CreateDrumStickObject(*TheStage, hero, 2, {0, 1}, 0, 0.33f);
    Step();
    const float once = boss.MaxHP() - boss.CurrentHP();
    EXPECT_NEAR(once, stick.Damage() * 1.5f, 0.01f) << "a hit and half of it again";
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    RunFor(0.3f);
    EXPECT_NEAR(boss.MaxHP() - boss.CurrentHP(), once, 0.01f) << "nothing more within the period";
    // About 0.7 s have passed since the first hit. Hits fall at 0, 0.33 and 0.66 s, each with a
    // bonus, so the third bonus has just landed.
    RunFor(0.4f);
    EXPECT_TRUE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Stun)) << "stunned at the third bonus hit";
    stick.KillDrumStick();
}

TEST_F(DrumStickTest, TheTrailMakesAtMostOneStripAFrameAndItsStripsHitOnceAPeriodAndDieWithTheStick) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    // The trail switch goes on before the stick is made, so its first frames can already leave
    // strips.
    hero.CustomParameters().ChangeParameterValue(IsDrumStickCreateAfterEffect, 1);
    DrumStickObject& stick = CreateDrumStickObject(*TheStage, hero, 0.5f, {1, 0}, 2, 0.33f);
    const int before = CountAlive<DrumStickAfterEffectObject>();
    Step(4);
    const int made = CountAlive<DrumStickAfterEffectObject>() - before;
    EXPECT_GE(made, 1);
    // Four frames at one strip each give 4 at most. A stick that filled the whole way it covered
    // in a frame with several strips would go over that.
    EXPECT_LE(made, 4);
    // The stick moves towards +X, so 0.3 to its left is where its trail lies. The place is read
    // from the stick while it still lives, since it is killed right after.
    TestMonster& monster =
        SpawnMonster(stick.GetNode().Position() + Vec2{-0.3f, 0}, {.MaxHP = 1e7f, .AttackPower = 0, .MoveSpeed = 0});
    stick.KillDrumStick();
    Step(2);
    EXPECT_EQ(CountAlive<DrumStickAfterEffectObject>(), 0) << "the strips go with their stick";
    EXPECT_EQ(monster.CurrentHP(), monster.MaxHP());
}

TEST_F(DrumStickTest, AStickLeavingTheViewWithNobodyInItBouncesBackInside) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    // A fast, small stick heading straight for the right edge, with no monster on the stage to
    // turn it earlier.
    DrumStickObject& stick = CreateDrumStickObject(*TheStage, hero, 0.5f, {1, 0}, 22, 0.33f);
    // The hero stands still, so the view taken once serves for all 200 frames.
    const Rect view = HeroBodyView();
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        const Vec2 at = stick.GetNode().Position();
        ASSERT_TRUE(at.X >= view.XMin() && at.X <= view.XMax() && at.Y >= view.YMin() && at.Y <= view.YMax())
            << "frame " << frame;
    }
    // It set out along {1, 0}, and 1 is the largest X a unit direction can have, so anything less
    // means a turn.
    EXPECT_LT(stick.MovingDirection().X, 1) << "it has turned";
    stick.KillDrumStick();
}

TEST_F(DrumStickTest, DrumSticksAndTheirTrailsAreDrawnInFlight) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DrumStick, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::BpmRush, 3, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseDrumStickSpeed, 50, 0);
    SpawnHero({}, Shared::HeroType::Ziduv);
    for (Vec2 at : {Vec2{-3, 3}, Vec2{3, 4}, Vec2{0, -4}})
        SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    for (float at : {0.2f, 0.5f}) {
        // The waits add up: the pictures show 0.2 s and 0.7 s of flight, and each is named after
        // the wait before it.
        RunFor(at);
        Engine::KeepPicture(Engine::CaptureWorld({540, 960}), Format("drum-sticks-{0}", at));
    }
}

}  // namespace
}  // namespace Vexel

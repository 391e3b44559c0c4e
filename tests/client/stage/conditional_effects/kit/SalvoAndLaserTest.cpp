/*
 * Times the missile salvo and measures the damage of the slice beam, both on an Alpha hero.
 * Effects are registered before the hero is spawned, and their order matters where a tuning
 * changes a weapon registered ahead of it. CountMade and RunFor both advance the same clock, so
 * consecutive calls in a test cover consecutive stretches of time.
 */
#include <gtest/gtest.h>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/attacks/AlphaGatlingHomingAreaEffectObject.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;

class SalvoAndLaserTest : public KitWeaponTest {
protected:
    SalvoAndLaserTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }

    // Health far beyond what the weapons deal here, with no attack or movement, so lost health
    // measures the beam alone.
    TestMonster& Dummy(Vec2 at) { return SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}); }
};

TEST_F(SalvoAndLaserTest, ASalvoIsEightRingsOfMissilesAfterTheTunedCoolDown) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireFullSalvo, 10, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DecreaseFullSalvoCooldown, 3, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseFullSalvoMissileAmount, 4, 0);
    SpawnHero({}, Shared::HeroType::Alpha);
    // The cool-down tuning enters after the salvo, so only the salvos after the first are shorter.
    EXPECT_EQ(CountMade<AlphaGatlingHomingAreaEffectObject>(8.5f), 0);
    // The four counts cover roughly 0-8.5, 8.5-10.5, 10.5-15.5 and 15.5-17.5 s. The last window is
    // this one moved by the tuned cool-down, 10 - 3 = 7 s, and the empty ones show that no missile
    // strays outside a salvo.
    EXPECT_EQ(CountMade<AlphaGatlingHomingAreaEffectObject>(2), 8 * 20) << "at ten seconds, over 1.4 s";
    EXPECT_EQ(CountMade<AlphaGatlingHomingAreaEffectObject>(5), 0);
    EXPECT_EQ(CountMade<AlphaGatlingHomingAreaEffectObject>(2), 8 * 20) << "seven seconds after the first";
}

TEST_F(SalvoAndLaserTest, TheBeamCutsWhatStandsAheadFourTimesASecondAndRedDoublesIt) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireSliceLaser, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseSliceLaserRangeAndDamage, 50, 100);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    TestMonster& ahead = Dummy(hero.CenterPos() + Vec2{0, 6});  // inside a beam 7.5 long, straight up
    TestMonster& aside = Dummy(hero.CenterPos() + Vec2{4, 0});
    Step(2);
    // The beam may already have hit during the two steps, so damage is taken as a difference from
    // here.
    const float before = ahead.CurrentHP();
    RunFor(1);
    const float attack = hero.HeroStats().AttackPower.Value();
    // Four hits of a quarter of the attack, doubled by the tuning's 100, make twice the attack in
    // one second.
    EXPECT_NEAR(before - ahead.CurrentHP(), 4 * 0.25f * 2 * attack, 1e-2f);
    EXPECT_FLOAT_EQ(aside.CurrentHP(), 1e6f);
}

TEST_F(SalvoAndLaserTest, AReinforcementNeedsBothAPeriodAndADuration) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireSliceLaser, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ReinforceSliceLaserPeriodically, 3, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    TestMonster& ahead = Dummy(hero.CenterPos() + Vec2{0, 3});
    Step(2);
    const float before = ahead.CurrentHP();
    RunFor(4);
    // Four seconds at four hits each give 16 plain hits, or four times the attack. The run
    // outlasts the period of 3, so a reinforcement would have begun and raised the sum.
    EXPECT_NEAR(before - ahead.CurrentHP(), 16 * 0.25f * hero.HeroStats().AttackPower.Value(), 1e-2f)
        << "never red without a duration";
}

TEST_F(SalvoAndLaserTest, TheSalvoAndTheBeamAreDrawnInPlay) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireFullSalvo, 1, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireSliceLaser, 0, 0);
    SpawnHero({}, Shared::HeroType::Alpha);
    Dummy({4, 6});
    Dummy({-5, -3});
    RunFor(0.9f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "full-salvo-and-slice-laser");
}

}  // namespace
}  // namespace Vexel

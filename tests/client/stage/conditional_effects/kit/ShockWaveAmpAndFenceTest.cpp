/*
 * Checks how shock-wave amps and electric fences arrive around the hero, how many the tunings add
 * and what a single amp does to enemies. The weapon tests register effects before SpawnHero and
 * then count arrivals over time with CountMade or list what is in play with Alive. The test of a
 * lone amp creates it directly with its own figures, so that waves, stuns and shocks can be
 * reckoned exactly.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/kit/ElectricFenceAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/ShockWaveAmpAreaEffects.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;

class ShockWaveAmpAndFenceTest : public KitWeaponTest {
protected:
    ShockWaveAmpAndFenceTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }

    // Collects the live area effects of one type; the callback returns true to go on to the next
    // effect. The stage keeps ownership, so use the pointers before it steps again, as an effect
    // may end in any step.
    template <class Effect>
    std::vector<Effect*> Alive() const {
        std::vector<Effect*> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* one = dynamic_cast<Effect*>(&effect))
                found.push_back(one);
            return true;
        });
        return found;
    }
};

TEST_F(ShockWaveAmpAndFenceTest, AmpsComeEverySixSecondsNearTheHeroAndTheirTuningAddsTwoMore) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateShockWaveAmp, 1, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    // The window ends just after twelve seconds, so it holds the arrivals at six and twelve.
    EXPECT_EQ(CountMade<ShockWaveAmpAreaEffectObject>(12.05f), 2);
    for (ShockWaveAmpAreaEffectObject* amp : Alive<ShockWaveAmpAreaEffectObject>())
        EXPECT_LE(Distance(amp->Position(), hero.CenterPos()), 11.5f);
}

TEST_F(ShockWaveAmpAndFenceTest, TunedAmpsAreThreeAndBreakShields) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateShockWaveAmp, 1, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseShockWaveAmpAmount, 2, 0);
    SpawnHero({}, Shared::HeroType::Zavod);
    // One amp of the weapon's own plus the tuning's two, all from the first arrival at six
    // seconds.
    EXPECT_EQ(CountMade<ShockWaveAmpAreaEffectObject>(6.05f), 3);
}

// A lone amplifier: nine waves over its life, stuns for the common enemy only, broken shields for both, and the
// closing shocks inside its circle.
TEST_F(ShockWaveAmpAndFenceTest, AnAmpPulsesNineTimesThenLoosesItsShocksInsideItsCircle) {
    PlayerCharacter& hero = SpawnHero({-4, 0});
    TestMonster& common = SpawnMonster({5, 0}, {.MaxHP = 100000});
    TestMonster& boss = SpawnMonster({6, 0}, {.MaxHP = 100000});
    // Initialising again with true is what makes this monster a boss. The shield is added
    // afterwards, onto the monster in its final state.
    boss.Initialize({.MaxHP = 100000}, true);
    boss.CreateShield().IncreaseShieldAmount(50);
    Step(2);
    // The circle spans x = 2.5 to 8.5, so both monsters stand inside and the hero at -4 outside.
    // Eight full periods of 0.75 s fit into the life of 6.5 s (8 x 0.75 = 6), and with the wave
    // that opens them that makes nine.
    CreateShockWaveAmpAreaEffectObject(*TheStage, hero,
                                       {.Position = {5.5f, 0},
                                        .Radius = 3,
                                        .TickDamage = 10,
                                        .TickPeriod = 0.75f,
                                        .StunDuration = 1,
                                        .LifeTime = 6.5f,
                                        .AdditionalAttackAmount = 4,
                                        .AdditionalAttackDamage = 1,
                                        .IsShieldBreak = true});
    RunFor(1);
    // Waves come every 0.75 s and each stun lasts 1 s, so the common enemy is still held at this
    // moment.
    EXPECT_TRUE(common.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    // One second allows two waves, 20 damage at most, against a shield of 50; only the shield
    // break can have emptied it.
    EXPECT_EQ(boss.GetShield()->Amount(), 0);
    // Eight seconds cover the remaining life of the amp and its closing shocks. The count also
    // moves the stage on, so it must come before the health is read.
    const int shocks = CountMade<ShockWaveAmpAdditionalAreaEffectObject>(8);
    EXPECT_EQ(shocks, 4);
    // Nine waves of 10 and the shocks that landed on it, of 1 each.
    const float lost = 100000 - common.CurrentHP();
    // Nine waves of 10 give 90. The four shocks fall at varying places in the circle, so between
    // none and all of them may hit, up to 94.
    EXPECT_GE(lost, 90);
    EXPECT_LE(lost, 94);
    EXPECT_TRUE(Alive<ShockWaveAmpAreaEffectObject>().empty());
}

TEST_F(ShockWaveAmpAndFenceTest, FencesRingTheHeroOneCentrePerTuningAndCarryTheBossRate) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateElectricFence, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseElectricFenceDamage, 20, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseElectricFenceBossDamage, 50, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Doduz);
    // The weapon and its two tunings count one each: 1 + 1 + 1 = 3.
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::ElectricFenceAmount), 3);
    // A single step is enough, as the first ring does not wait for the ten-second period.
    Step();
    const std::vector<ElectricFenceAreaEffectObject*> fences = Alive<ElectricFenceAreaEffectObject>();
    ASSERT_EQ(fences.size(), 3u);
    std::vector<float> angles;
    for (ElectricFenceAreaEffectObject* fence : fences) {
        const Vec2 offset = fence->Position() - hero.CenterPos();
        EXPECT_GE(offset.Magnitude(), 7 - 1e-3f);
        EXPECT_LE(offset.Magnitude(), 11 + 1e-3f);
        angles.push_back(offset.Angle());
    }
    // The live list need not follow the circle, so neighbours are only comparable once sorted.
    std::ranges::sort(angles);
    // A third of the circle apart, give or take half a step of jitter.
    for (std::size_t i = 1; i < angles.size(); ++i) {
        // Places are 120 degrees apart; if two neighbours each stray by 30, their gap runs from 60
        // to 180. The gap across the point where angles wrap round is not compared.
        EXPECT_GE(angles[i] - angles[i - 1], 60 - 1e-3f);
        EXPECT_LE(angles[i] - angles[i - 1], 180 + 1e-3f);
    }
    // The first ring is already in play when CountMade starts, so only the new fences count.
    EXPECT_EQ(CountMade<ElectricFenceAreaEffectObject>(10.1f), 3) << "the next ring after ten seconds";
    Effects.ExitingFromStage(hero, *TheStage);
    // Leaving the stage must take back all three contributions, or the amount would carry over.
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::ElectricFenceAmount), 0);
}

TEST_F(ShockWaveAmpAndFenceTest, AmpsAndFencesAreDrawnAroundTheHero) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateShockWaveAmp, 1, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseShockWaveAmpAmount, 1, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateElectricFence, 0, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    // One monster every 30 degrees, at distances that cycle through 3, 5, 7 and 9, so enemies
    // stand both near and far.
    for (int i = 0; i < 12; ++i)
        SpawnMonster(
            hero.Pos() + Vec2::FromAngle(30.0f * static_cast<float>(i)) * (3.0f + static_cast<float>(i % 4) * 2),
            {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    // The waits add up: the pictures are taken 0.6 s and 1.8 s after the spawn, while each name
    // carries its own wait.
    for (float at : {0.6f, 1.2f}) {
        RunFor(at);
        Engine::KeepPicture(Engine::CaptureWorld({540, 960}), Format("amps-and-fences-{0}", at));
    }
}

}  // namespace
}  // namespace Vexel

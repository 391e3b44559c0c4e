/*
 * Runs the ice ball, absolute zero and snow ball weapons against standing dummies in a live stage.
 * Effects go into the shared Effects before the hero spawns, simulated time then runs, and the
 * outcome is read from the dummies' HP, their status effects and the number of area effects alive
 * or made. The order matters, as hits and periods are timed from the hero's arrival. One test
 * leaves Effects out and updates a single snow ball effect by hand, comparing copies of the shared
 * random generator to see what the throw consumed.
 */
#include <gtest/gtest.h>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/kit/ColdZones.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;

class ColdWeaponsTest : public KitWeaponTest {
protected:
    ColdWeaponsTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }

    // A target that neither moves nor hurts, so that a change in its HP comes from the weapon
    // under test. SpawnMonster is given only a place and stats; the boss and elite flags go in
    // through the Initialize after it, which needs the same stats again. The default of 1e6 HP
    // keeps a dummy alive through many hits.
    TestMonster& Dummy(Vec2 at, bool isBoss = false, bool isElite = false, float hp = 1e6f) {
        TestMonster& dummy = SpawnMonster(at, {.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0});
        dummy.Initialize({.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0}, isBoss, isElite);
        return dummy;
    }
};

TEST_F(ColdWeaponsTest, IceBallsBurstOnTheCrowdHurtingElitesByTheirMaxHpAndSlowing) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireIceBall, 4, 3);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IceBallSlowEnemy, 30, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IceBallProportionalDamage, 5, 0);
    PlayerCharacter& hero = SpawnHero();
    // With 1000 HP the elite's 5% share comes to a round 50 a ball. The common dummy stands 0.8
    // away, inside the same bursts.
    TestMonster& elite = Dummy(hero.CenterPos() + Vec2{6, 0}, false, true, 1000);
    TestMonster& beside = Dummy(hero.CenterPos() + Vec2{6, 0.8f});
    // The hero took about a second to appear; the first burst comes a period after it entered.
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(elite.CurrentHP(), 1000);
    RunFor(2);
    const float attack = hero.HeroStats().AttackPower.Value();
    // By now one period of 4 s has passed since the hero entered, not two, so three balls have
    // burst and not six. A 5% share of 1e6 HP would show up here as 50000 a ball, so the sum also
    // proves that the share spares common enemies.
    EXPECT_NEAR(1e6f - beside.CurrentHP(), 3 * attack, 1e-2f) << "three balls, each bursting over both";
    EXPECT_FLOAT_EQ(elite.CurrentHP(), 1000 - 3 * (attack + 50));
    EXPECT_TRUE(beside.StatusEffects().HasStatusEffect("IceBallSlow"));
}

TEST_F(ColdWeaponsTest, TheAbsoluteZeroFieldChillsCommonEnemiesAroundTheHeroAtOnce) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateAbsoluteZeroArea, 10, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ChillProportionalDamage, 10, 0);
    PlayerCharacter& hero = SpawnHero();
    // Both dummies stand 3 from the hero on opposite sides, which leaves the boss flag as the only
    // difference that matters to the field.
    TestMonster& common = Dummy(hero.Pos() + Vec2{3, 0});
    TestMonster& boss = Dummy(hero.Pos() + Vec2{-3, 0}, true);
    RunFor(1);
    EXPECT_TRUE(common.StatusEffects().HasStatusEffect(StatusEffectType::Chill));
    EXPECT_LT(common.CurrentHP(), 1e6f) << "a share of its max HP each tick";
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Chill));
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 1e6f);
    EXPECT_EQ(CountAlive<AbsoluteZeroAreaEffectObject>(), 1);
    RunFor(6);
    EXPECT_EQ(CountAlive<AbsoluteZeroAreaEffectObject>(), 0) << "six seconds long";
}

TEST_F(ColdWeaponsTest, SnowBallsGoOncePerEnemyAndLeaveATrailOfChill) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireSnowBallWithChill, 4, 1);
    PlayerCharacter& hero = SpawnHero();
    Dummy(hero.CenterPos() + Vec2{0, 8});
    RunFor(3.2f);
    // The window of 2.2 s covers the 2 s of one ball's trail and is shorter than the 4 s period,
    // so no more than one throw starts in it. Patches at 0, 0.21 and so on up to 1.89 s make ten;
    // the 1 of tolerance allows for where the window's edges fall.
    EXPECT_NEAR(CountMade<ChillAreaEffectObject>(2.2f), 10, 1) << "a patch every 0.21 s for 2 s";
}

TEST_F(ColdWeaponsTest, ASingleSnowBallPicksAnyOfTheEnemiesInRange) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireSnowBallWithChill, 1, 1);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& above = Dummy(hero.CenterPos() + Vec2{0, 8});
    TestMonster& below = Dummy(hero.CenterPos() + Vec2{0, -8});
    // A dozen throws of one ball each, at one of two enemies on opposite sides.
    RunFor(13);
    // Both must have been hit at least once. With an even pick, a dozen throws would all go to the
    // same side about once in 2048 runs, while a fixed choice such as the nearest or the first
    // would leave one dummy untouched.
    EXPECT_LT(above.CurrentHP(), 1e6f);
    EXPECT_LT(below.CurrentHP(), 1e6f);
}

// How many draws lie between two points of one random sequence, up to a bound.
int DrawsBetween(Random from, const Random& to) {
    // Walks from forward until its next value equals the next value of to. If to is two draws
    // ahead, rounds 0 and 1 differ and round 2 returns 2; equal positions return 0. The target has
    // to lie ahead, otherwise the search runs out and gives -1.
    for (int draws = 0; draws < 1000; ++draws) {
        // NextBits moves the generator it is called on, so the comparison uses fresh copies and
        // the position in from changes only by the single step below.
        Random ahead = from, target = to;
        if (ahead.NextBits() == target.NextBits())
            return draws;
        from.NextBits();
    }
    return -1;
}

TEST_F(ColdWeaponsTest, ASnowBallAimedAtAnEnemyDrawsOnlyTheEnemyAndAStrayOneOnlyItsWay) {
    PlayerCharacter& hero = SpawnHero();
    // Makes a new effect each time, with a period of 0 so that its first Update throws at once.
    // The generator is copied after Initialize, which leaves only the draws of the throw itself in
    // the count.
    const auto throwDraws = [&](int amount) {
        ConditionalEffectPtr snow = ConditionalEffectManager::CreateConditionalEffectByDisguiseEffect(
            DisguiseEffectType::FireSnowBallWithChill, 0, static_cast<float>(amount));
        snow->Initialize(*TheStage, hero);
        const Random before = Rng;
        snow->Update(*TheStage, hero);
        return DrawsBetween(before, Rng);
    };
    // Measures the expected cost on a copy, so Rng stays where it is and the throw that follows
    // starts from the same point. Even a draw whose cost varied with the values would then cost
    // the same in both.
    const auto drawsOf = [&](const auto& draw) {
        Random expected = Rng;
        draw(expected);
        return DrawsBetween(Rng, expected);
    };
    const int strayDraws = drawsOf([](Random& random) { (void)random.InsideUnitCircle(); });
    EXPECT_EQ(throwDraws(1), strayDraws) << "with nobody in range the ball picks a way";
    Dummy(hero.CenterPos() + Vec2{0, 8});
    RunFor(2);  // until it has come into the stage and can be hit
    // Index(1) has just one possible answer, but what counts here is the draws it takes, not the
    // answer.
    const int pickDraws = drawsOf([](Random& random) { (void)random.Index(1); });
    EXPECT_EQ(throwDraws(1), pickDraws) << "the one enemy is picked, and no way is drawn besides";
    const int pickThenStray = drawsOf([](Random& random) {
        (void)random.Index(1);
        (void)random.InsideUnitCircle();
    });
    EXPECT_EQ(throwDraws(2), pickThenStray) << "the second ball has nobody left and picks a way";
}

TEST_F(ColdWeaponsTest, ColdWeaponsAreDrawnInPlay) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateAbsoluteZeroArea, 10, 0);
    // With periods of 1 s both kinds of ball have been thrown by the time the picture is taken.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireSnowBallWithChill, 1, 2);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::FireIceBall, 1, 3);
    SpawnHero();
    Dummy({4, 7});
    Dummy({-5, -4});
    RunFor(2.4f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "cold-weapons");
}

}  // namespace
}  // namespace Vexel

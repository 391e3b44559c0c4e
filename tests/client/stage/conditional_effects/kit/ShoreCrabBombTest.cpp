/*
 * Checks the crab bombs that `ShoreCrabBomb` makes a hero throw: when the salvos come, where the
 * bombs land, what they hurt and what they leave on the ground. The kit tests register effects in
 * `Effects` before the hero is spawned, then let the stage run and watch the area effects that
 * appear. Two tests skip the kit and create a bomb directly, so that its path and damage are known
 * numbers. `ThrowTimes` turns the running stage into a list of throw times, which `ExpectThrows`
 * compares with the expected ones.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/kit/ShoreCrabBombAreaEffects.h"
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

class ShoreCrabBombTest : public KitWeaponTest {
protected:
    // The crab bombs thrown in the next seconds, by the time after `since` that they were first seen in flight.
    std::vector<float> ThrowTimes(float since, float seconds) {
        // Times are counted from `since` but the window of `seconds` from this call, so when the
        // clock has moved on in between, a throw can be later than `seconds` and still be caught.
        std::vector<float> times;
        // Starts with the area effects already alive, so a bomb thrown before the call is not
        // reported as new.
        std::vector<const IStageAreaEffect*> seen;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            seen.push_back(&effect);
            return true;
        });
        const float start = GameTime::Now();
        for (float elapsed = 0; elapsed < seconds; elapsed = GameTime::Now() - start) {
            Step();
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                auto* bomb = dynamic_cast<ShoreCrabBombAreaEffectObject*>(&effect);
                // A bomb is noted on the first step that finds it unexploded, so its time is late
                // by up to a step. One that is thrown and bursts within the same step would not be
                // counted.
                if (bomb && !bomb->HasExploded() && std::ranges::find(seen, bomb) == seen.end()) {
                    seen.push_back(bomb);
                    times.push_back(GameTime::Now() - since);
                }
                return true;
            });
            // Bombs are told apart by address alone, and a later bomb may get the address of a
            // finished one. Forgetting the exploded ones lets that later bomb count as new.
            std::erase_if(seen, [&](const IStageAreaEffect* bomb) {
                const auto* crabBomb = dynamic_cast<const ShoreCrabBombAreaEffectObject*>(bomb);
                return crabBomb && crabBomb->HasExploded();
            });
        }
        return times;
    }

    // Alpha with no skill set: the bombs log that the gatling is missing and follow its first level.
    PlayerCharacter& SpawnAlpha(Vec2 at = {}) { return SpawnHero(at, Shared::HeroType::Alpha); }

    static void ExpectThrows(const std::vector<float>& times, const std::vector<float>& expected) {
        // Stops the helper on a wrong count, which keeps the loop below from reading past the
        // shorter list.
        ASSERT_EQ(times.size(), expected.size()) << ::testing::PrintToString(times);
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], expected[i], 0.05f) << "bomb " << i;
    }
};

TEST_F(ShoreCrabBombTest, SalvosOfTwoWaitTheCoolDownAndExitTakesTheHitChanceBack) {
    // The 6 is the wait in seconds and the 0.1 is the gatling hit chance that the hero holds while
    // the effect lasts.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ShoreCrabBomb, 6, 0.1f);
    const float entry = GameTime::Now();
    PlayerCharacter& hero = SpawnAlpha();
    EXPECT_NEAR(hero.CustomParameters().GetParameterValue(CustomParameterType::IncreaseAlphaGatlingHitChance), 0.1f,
                1e-6f);
    // The two bombs of a salvo leave 0.2 s apart, and the window ends before a second wait of 6 s
    // could pass.
    ExpectThrows(ThrowTimes(entry, 6.5f), {6.2f, 6.4f});
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::IncreaseAlphaGatlingHitChance), 0);
}

TEST_F(ShoreCrabBombTest, TuningAddsBombsToASalvoAndShortensTheWaitUntilExit) {
    // The wait of 6 s is cut by 2, and one bomb is added to the usual two, which gives three
    // throws 0.2 s apart. All three effects must be in place before the hero enters.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ShoreCrabBomb, 6, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DecreaseShoreCrabBombCoolDown, 2, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseShoreCrabAmount, 1, 0);
    const float entry = GameTime::Now();
    PlayerCharacter& hero = SpawnAlpha();
    ExpectThrows(ThrowTimes(entry, 4.5f), {4.4f, 4.6f, 4.8f});
    // Exit has to undo both tuning parameters, or they would still be there the next time the
    // hero's parameters are read.
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::IncreaseShoreCrabBombAmount), 0);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::DecreaseShoreCrabBombCoolDown), 0);
}

TEST_F(ShoreCrabBombTest, WithNoEnemyNearTheBombsLandBetween2Point7And9AwayAndLeaveGround) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ShoreCrabBomb, 0.2f, 0);
    PlayerCharacter& hero = SpawnAlpha();
    for (int i = 0; i < 40; ++i) {
        // Asks a separate effect object for landing points, so the 40 draws don't depend on the
        // salvos that the registered effect throws.
        const Vec2 at = ShoreCrabBomb(1, 0).GetRandomPositionInRange(*TheStage, hero.CenterPos());
        const float distance = Distance(at, hero.CenterPos());
        EXPECT_GE(distance, 2.7f - 1e-4f);
        EXPECT_LE(distance, 9 + 1e-4f);
    }
    // With a wait of only 0.2 s, this is long enough for bombs to be thrown and to land.
    RunFor(2.5f);
    EXPECT_GT(CountAlive<ShoreCrabBombBurningGroundAreaEffectObject>(), 0) << "landed bombs leave burning ground";
    EXPECT_FALSE(TakeStageErrors().empty()) << "the missing gatling is logged";
}

TEST_F(ShoreCrabBombTest, TheBurstHitsOnlyAtTheLandingPointAndTheGroundTicksThere) {
    PlayerCharacter& hero = SpawnAlpha({-6, 0});
    // Stands on the straight line between start and landing, 6 units short of the end, so it would
    // be hurt if the bomb struck along its way. Neither monster moves or deals damage.
    TestMonster& underArc = SpawnMonster({-2, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    // A million hit points keep it alive, and whole-number damage is still exact in a float of
    // that size.
    TestMonster& atLanding = SpawnMonster({4, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(0.5f);
    // The way from -6 to 4 is 10 units, which a speed of 10 covers in one second. The checks at
    // 0.9 s and 1.1 s therefore stand on either side of the landing.
    CreateShoreCrabBombAreaEffectObject(*TheStage, hero,
                                        {.StartPosition = {-6, 0},
                                         .EndPosition = {4, 0},
                                         .MoveSpeed = 10,
                                         .ExplosiveDamage = 100,
                                         .ExplosiveAreaRadius = 1,
                                         .TickDamage = 1,
                                         .TickDamageAreaLifeTime = 1,
                                         .TickDamageAreaRadius = 1,
                                         .TickDamagePeriod = 0.25f});
    RunFor(0.9f);
    EXPECT_EQ(atLanding.CurrentHP(), atLanding.MaxHP()) << "not yet down";
    RunFor(0.2f);
    EXPECT_NEAR(atLanding.MaxHP() - atLanding.CurrentHP(), 100 + 1, 0.01f) << "the burst and the ground's first tick";
    RunFor(2);
    // A ground life of 1 s with a tick each 0.25 s gives four ticks of 1, the first of them on
    // landing, so the total stays at 104 however long the stage runs on.
    EXPECT_NEAR(atLanding.MaxHP() - atLanding.CurrentHP(), 100 + 4, 0.01f) << "four ticks in a second of ground";
    EXPECT_EQ(underArc.CurrentHP(), underArc.MaxHP());
}

TEST_F(ShoreCrabBombTest, ABombWithoutSpeedOrGroundLifeLandsAtOnceAndLeavesNothing) {
    PlayerCharacter& hero = SpawnAlpha();
    TestMonster& monster = SpawnMonster({3, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(0.5f);
    // Move speed and all tick values are left at their defaults: the bomb bursts on its first
    // update and makes no burning ground.
    auto& bomb = CreateShoreCrabBombAreaEffectObject(
        *TheStage, hero, {.StartPosition = {}, .EndPosition = {3, 0}, .ExplosiveDamage = 10, .ExplosiveAreaRadius = 1});
    Step();
    EXPECT_TRUE(bomb.HasExploded());
    EXPECT_NEAR(monster.MaxHP() - monster.CurrentHP(), 10, 0.01f);
    RunFor(2);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
}

TEST_F(ShoreCrabBombTest, CrabBombsAreDrawnInFlightBurstingAndBurning) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ShoreCrabBomb, 1, 0);
    SpawnAlpha({0, -3});
    for (Vec2 at : {Vec2{-4, 3}, Vec2{4, 2}, Vec2{0, 5}})
        SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    // The waits add up, so the pictures show the stage 0.3, 0.9 and 2.4 s after the loop begins,
    // while their names carry the single waits.
    for (float at : {0.3f, 0.6f, 1.5f}) {
        RunFor(at);
        Engine::KeepPicture(Engine::CaptureWorld({540, 960}), Format("shore-crab-bombs-{0}", at));
    }
}

}  // namespace
}  // namespace Vexel

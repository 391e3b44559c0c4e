/*
 * Checks Gum's paralysis grenades and Zodovevo's aura and spheres of conquest. The weapons run
 * through Effects when their rhythm or their stay on the stage is in question, while single
 * grenades are created straight from a parameter block so that flight time, damage and splits can
 * be worked out by hand. Objects are then counted by type on the stage as time runs. The tests
 * with spheres also have to take the stage errors these raise about the hero's missing basic
 * skill.
 */
#include <gtest/gtest.h>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/kit/ParalysisGrenadeAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/HeroOrbiters.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;

class GrenadeAndConquestTest : public KitWeaponTest {
protected:
    GrenadeAndConquestTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }

    // Stands still, deals nothing and has HP enough to outlast the grenades, so it serves purely
    // as a target.
    TestMonster& Dummy(Vec2 at) { return SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}); }
};

TEST_F(GrenadeAndConquestTest, GrenadesFlyInPairsAQuarterSecondApartOnTheTunedPeriod) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::GumParalysisGrenade, 5, 0);
    // The first value, 1, is taken off the period of 5 set above, which leaves 4 s.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::GumDecreaseParalysisGrenadeFirePeriod, 1, 10);
    SpawnHero({}, Shared::HeroType::Gum);
    // Thrown ones, which start at the hero, not the split ones.
    std::vector<float> thrownAt;
    // The grenades alive in the frame before. These pointers are only compared and not followed,
    // because a grenade may be gone a frame later.
    std::vector<const IStageAreaEffect*> before;
    const float start = GameTime::Now();
    // Goes frame by frame for 9 s, enough for a pair and the first throw of the next, since a
    // throw can only be told by a grenade that was not there in the last frame.
    while (GameTime::Now() < start + 9) {
        std::vector<const IStageAreaEffect*> now;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            auto* grenade = dynamic_cast<ParalysisGrenadeAreaEffectObject*>(&effect);
            if (!grenade)
                return true;
            now.push_back(grenade);
            // A new grenade counts as thrown only within 0.5 of the hero. Split ones are new as
            // well, but they start where their parent burst.
            if (std::ranges::find(before, grenade) == before.end() &&
                Distance(grenade->Position(), TheStage->PC()->CenterPos()) < 0.5f)
                thrownAt.push_back(GameTime::Now() - start);
            return true;
        });
        before = now;
        Step();
    }
    // Stops the test here if there are too few throws, as the lines below read the first three.
    ASSERT_GE(thrownAt.size(), 3u);
    EXPECT_NEAR(thrownAt[1] - thrownAt[0], 0.25f, 0.05f) << "a pair";
    // The gap runs from the second throw of a pair to the first of the next. It holds the 4 s
    // period and one more quarter second after that second throw: 5 - 1 + 0.25 = 4.25.
    EXPECT_NEAR(thrownAt[2] - thrownAt[1], 4.25f, 0.05f) << "then the period of 5 less the tuning's 1, after the pair";
}

TEST_F(GrenadeAndConquestTest, AGrenadeBurstsWhereItLandsAndThrowsThreeSmallerOnes) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    TestMonster& boss = Dummy({6, 0});
    // Turns the dummy into a boss and brings its HP down to 1000, so that the 0.1 share of max HP
    // comes to exactly 100.
    boss.Initialize({.MaxHP = 1000}, true);
    Step(2);
    // Six units at a speed of 12 take 0.5 s, and the end of the flight is right where the boss
    // stands. The slow is given a real rate and duration, without which its absence on the boss
    // would prove nothing.
    CreateParalysisGrenadeAreaEffectObject(*TheStage, hero,
                                           {.StartPosition = {},
                                            .EndPosition = {6, 0},
                                            .MoveSpeed = 12,
                                            .ExplosiveDamage = 30,
                                            .ExplosiveDamagePerMaxHpRate = 0.1f,
                                            .ExplosiveAreaRadius = 1.7f,
                                            .SlowRate = 0.5f,
                                            .SlowDuration = 2,
                                            .IsSplit = true,
                                            .SplitAmount = 3,
                                            .SplitDistance = 4.3f,
                                            .SplitAngle = 130,
                                            .SplitGrenadeDamage = 10,
                                            .SplitGrenadeExplosiveAreaRadius = 1});
    // Just 0.05 s after the landing, while the burst grenade is still on the stage and its three
    // splits have only begun to fly.
    RunFor(0.55f);
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 1000 - 30 - 100) << "with a tenth of its max HP";
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove)) << "a boss is never slowed";
    EXPECT_EQ(CountAlive<ParalysisGrenadeAreaEffectObject>(), 4) << "the burst's and its three splits";
    RunFor(1.5f);
    // Had the splits split in turn, new grenades would have started from each landing.
    EXPECT_EQ(CountAlive<ParalysisGrenadeAreaEffectObject>(), 0) << "the splits split no more";
}

TEST_F(GrenadeAndConquestTest, AGrenadeWithoutSpeedBurstsAtOnce) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    ParalysisGrenadeAreaEffectObject& grenade = CreateParalysisGrenadeAreaEffectObject(
        *TheStage, hero, {.StartPosition = {}, .EndPosition = {3, 0}, .MoveSpeed = 0, .ExplosiveAreaRadius = 1});
    Step(2);
    EXPECT_TRUE(grenade.HasExploded());
}

// The shadow swells to 1.1 of its size on the way up and jumps to 1.2 at the top, to shrink back on the way down.
TEST_F(GrenadeAndConquestTest, AGrenadesShadowSwellsThenJumpsAtTheTopOfItsArc) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    // Four units at a speed of 4 make a flight of 1 s with its top at 0.5 s. The scale rate of 2
    // is the shadow's size at the start, from which the 1.1 and 1.2 are reckoned.
    const ParalysisGrenadeAreaEffectObject& grenade = CreateParalysisGrenadeAreaEffectObject(
        *TheStage, hero,
        {.StartPosition = {}, .EndPosition = {4, 0}, .MoveSpeed = 4, .ResourceScaleRate = 2, .ExplosiveAreaRadius = 1});
    // Each call runs the stage on from where the last one stopped, so the checks below depend on
    // their order: they look at 0.48, 0.52 and 0.98 s.
    const auto scaleAt = [&](float seconds) {
        RunFor(seconds);
        return grenade.Shadow().LocalScale().X;
    };
    EXPECT_FLOAT_EQ(grenade.Shadow().LocalScale().X, 2);
    // Shortly before the top the shadow is close to 2 * 1.1 = 2.2.
    EXPECT_NEAR(scaleAt(0.48f), 2.2f, 0.02f);
    // Past the top it starts down from 2 * 1.2 = 2.4, so a value above 2.3 can only come from the
    // jump.
    EXPECT_GT(scaleAt(0.04f), 2.3f) << "just past the top";
    // At 0.98 s the grenade is about to land and the shadow is nearly back at 2. A later look
    // would fall after the burst.
    EXPECT_NEAR(scaleAt(0.46f), 2, 0.02f);
}

TEST_F(GrenadeAndConquestTest, TheAuraAndSpheresLastExactlyTheStay) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ZodovevoAuraOfConquest, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ZodovevoSphereOfConquest, 3, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    RunFor(0.1f);
    EXPECT_EQ(CountAlive<AuraOfConquestAreaEffectObject>(), 1);
    EXPECT_EQ(CountAlive<SphereOfConquestAreaEffectObject>(), 3);
    // The aura and the spheres must go with the hero's exit, not on some timer of their own; the
    // two frames after it let the stage drop them.
    Effects.ExitingFromStage(hero, *TheStage);
    Step(2);
    EXPECT_EQ(CountAlive<AuraOfConquestAreaEffectObject>(), 0);
    EXPECT_EQ(CountAlive<SphereOfConquestAreaEffectObject>(), 0);
    // The spheres take their damage from the hero's basic skill, which the heroes of these tests lack.
    std::vector<std::string> errors = TakeStageErrors();
    // Only errors ending in these words are set aside, so that any other error still fails the
    // comparison with the empty list.
    std::erase_if(errors, [](const std::string& error) { return error.ends_with("사용 가능합니다."); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(GrenadeAndConquestTest, GrenadesAndConquestAreDrawnInPlay) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::GumParalysisGrenade, 5, 0);
    SpawnHero({-2, -5}, Shared::HeroType::Gum);
    Dummy({2, -1});
    Dummy({-5, -2});
    RunFor(0.35f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "paralysis-grenades");
}

TEST_F(GrenadeAndConquestTest, TheConquestAuraAndSpheresAreDrawnRoundTheHero) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ZodovevoAuraOfConquest, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ZodovevoSphereOfConquest, 3, 0);
    SpawnHero({}, Shared::HeroType::Zodovevo);
    // Long enough for the aura and all three spheres to be out, which the test of their stay sees
    // after 0.1 s already.
    RunFor(0.3f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "conquest-aura-and-spheres");
    TakeStageErrors();  // the spheres' damage wants the hero's basic skill
}

}  // namespace
}  // namespace Vexel

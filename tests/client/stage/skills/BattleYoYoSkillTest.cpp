/*
 * Runs the yo-yo skill of a Yoyo hero on a live test stage and judges it by what the stage shows:
 * dead monsters, area effects alive or back in the pool, and counted skill uses. The first fixture
 * plays with the skills the hero spawns with, while the second strips them and sets a custom
 * parameter first, so that each throw becomes a burst of small yo-yos. Custom parameters take
 * effect when a skill is built, so a test must change them before it acquires or upgrades the
 * skill. Time passes only through Step and RunFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/attacks/BattleYoYoAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/BattleYoYoSkill.h"
#include "client/stage/support/StageTest.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::SkillId;

class BattleYoYoSkillTest : public HeroSkillSetTest {};

TEST_F(BattleYoYoSkillTest, ThrowsAYoYoThatComesBackAndClearsAWave) {
    SpawnHero({}, Shared::HeroType::Yoyo);
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 6; ++i) {
        // Six monsters on a circle of radius 3, one every 60 degrees (0, 60 ... 300), so a skill
        // that covers only one side of the hero fails.
        wave.push_back(&SpawnMonster(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3,
                                     {.MaxHP = 30, .AttackPower = 0, .MoveSpeed = 0}));
        // A push would carry a monster away from its place, and with a speed of 0 it could not
        // walk back into reach.
        wave.back()->SetImmuneToKnockBack();
    }
    RunFor(20);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    // With the wave dead, this gives the yo-yos still out time to return before the pool is
    // counted.
    RunFor(2);
    EXPECT_GE(TheStage->Extension<AreaEffectPool>().IdleCount(AreaEffectType::BattleYoYo_Default), 1)
        << "every yo-yo came back to the pool";
}

TEST_F(BattleYoYoSkillTest, ADeployedYoYoFollowsTheTuningTheSkillWasBuiltWith) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    TestMonster& dummy = SpawnMonster({0, 3}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    dummy.SetImmuneToKnockBack();
    const auto deployed = [this] {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&count](IStageAreaEffect& effect) {
            // The comparison adds 1 for an effect of this type and 0 for the others; returning
            // true lets the walk go on to the next effect.
            count += dynamic_cast<DeployYoyoAreaEffectObject*>(&effect) != nullptr;
            return true;
        });
        return count;
    };
    // Set after the skill was built: the yo-yos of this level leave none behind.
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::DeployYoyoDuration, 3);
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::DeployYoyoDamagePercent, 0.5f);
    RunFor(2);
    EXPECT_EQ(deployed(), 0);
    // The next level reads it.
    Skills.AcquireOrUpgradeSkill(SkillId::BattleYoYo, hero, *TheStage);
    // Less than the 3 s set for a deployed yo-yo, so one left behind early in this run is still
    // there to be counted.
    RunFor(1.5f);
    EXPECT_GE(deployed(), 1);
}

TEST_F(BattleYoYoSkillTest, TranscendsOnceItsPartnerIsHeld) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    Skills.ForceAcquireSkill(SkillId::BattleYoYo, 5, hero, *TheStage);
    // At level 5 the skill is withheld until the skill named by its TranscendCondition is held as
    // well; the next upgrade then leads to level 6.
    EXPECT_FALSE(Skills.IsAcquirableSkill(SkillId::BattleYoYo));
    Skills.AcquireOrUpgradeSkill(
        Shared::StaticDataRepository::Instance().Skills().Get({SkillId::BattleYoYo, 5}).TranscendCondition, hero,
        *TheStage);
    EXPECT_TRUE(Skills.IsAcquirableSkill(SkillId::BattleYoYo));
    Skills.AcquireOrUpgradeSkill(SkillId::BattleYoYo, hero, *TheStage);
    EXPECT_EQ(Skills.GetSkillLevel(SkillId::BattleYoYo), 6);
}

class SmallYoYoBurstTest : public HeroSkillTest {
protected:
    // A Yoyo whose kit breaks each throw into small yo-yos, at level 1: 0.9 attacks a second, a throw of 5 and a
    // hit radius of 0.7.
    PlayerCharacter& BurstingHero() {
        PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
        // Removes the skill the hero spawned with, which was built without the parameter. Tests
        // acquire the yo-yo again after this call, and that one is built with it.
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        hero.CustomParameters().ChangeParameterValue(CustomParameterType::MultipleSmallBattleYoyo, 1);
        // Without critical hits each hit costs the same, which lets a test work out the number of
        // hits from the health lost.
        hero.HeroStats().CriticalChance.SetBaseValue(0);
        return hero;
    }

    struct Flight {
        float Farthest = 0;
        float Radius = 0;
        Vec2 Direction;
    };
    // Each yo-yo out now, followed for `seconds`: how far from `from` it got, its hit radius and where it went.
    std::vector<Flight> Follow(Vec2 from, float seconds) {
        // Keyed by object address, so a yo-yo keeps one entry from frame to frame. One reused from
        // the pool would share its old entry, so `seconds` should stay below the time between two
        // bursts.
        std::map<BattleYoYoAreaEffectObject*, Flight> flights;
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            // Positions are read before the step, so the state at the moment of the call counts
            // too.
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (auto* yoyo = dynamic_cast<BattleYoYoAreaEffectObject*>(&effect)) {
                    Flight& flight = flights[yoyo];
                    const Vec2 at = yoyo->GetNode().Position();
                    // Direction changes only together with a new farthest point, so the way back
                    // does not overwrite the way out.
                    if (Distance(at, from) > flight.Farthest) {
                        flight.Farthest = Distance(at, from);
                        flight.Direction = (at - from).Normalized();
                    }
                    // The hit radius is read from the node's Y scale; abs drops the sign of a
                    // flipped one.
                    flight.Radius = std::abs(yoyo->GetNode().LocalScale().Y);
                }
                return true;
            });
            Step();
        }
        // The map orders by address, not by launch, so callers can't take the first entry for the
        // first yo-yo.
        std::vector<Flight> result;
        for (const auto& [yoyo, flight] : flights)
            result.push_back(flight);
        return result;
    }
};

TEST_F(SmallYoYoBurstTest, SevenSmallYoYosFlyAtOnceTheFirstExactlyToTheTargetTheOthersAnywhereWithinTheThrow) {
    PlayerCharacter& hero = BurstingHero();
    TestMonster& target = SpawnMonster({3, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    target.SetImmuneToKnockBack();
    Step();
    const Vec2 center = hero.CenterPos();
    Skills.ForceAcquireSkill(SkillId::BattleYoYo, 1, hero, *TheStage);
    // One second is shorter than the 1.5 / 0.9 = 1.67 s between bursts, so just one burst is
    // followed.
    const std::vector<Flight> flights = Follow(center, 1);
    ASSERT_EQ(flights.size(), 7u);
    EXPECT_EQ(Effects.Uses, 1) << "one burst is one use of the basic skill";
    const float toTarget = Distance(target.Pos(), center);
    const Vec2 towardTarget = (target.Pos() - center).Normalized();
    int exactlyToTarget = 0;
    int spread = 0;
    for (const Flight& flight : flights) {
        // A dot product above 0.999 means within about 2.6 degrees of the target's direction.
        const bool straight = Dot(flight.Direction, towardTarget) > 0.999f;
        // A yo-yo that happens to fly straight but to another distance goes to the other branch,
        // where it must have got between 0.65 x 5 = 3.25 and 5.
        if (straight && std::abs(flight.Farthest - toTarget) < 1e-3f)
            ++exactlyToTarget;
        else
            EXPECT_TRUE(flight.Farthest >= 0.65f * 5 - 1e-3f && flight.Farthest <= 5 + 1e-3f) << flight.Farthest;
        spread += !straight;
        // The radius is 0.3 to 0.75 of the normal 0.7, that is 0.21 to 0.525.
        EXPECT_TRUE(flight.Radius >= 0.3f * 0.7f - 1e-4f && flight.Radius <= 0.75f * 0.7f + 1e-4f) << flight.Radius;
    }
    EXPECT_GE(exactlyToTarget, 1);
    EXPECT_GE(spread, 4) << "most go off in other directions";
    // Each small yo-yo hits for 0.8 of a throw; the target takes one or more of those hits.
    const float small = 0.8f * CombatSystem::CalculateCharacterBasicAttackDamage(hero.HeroStats(), 0);
    // Health lost divided by the damage of one small yo-yo gives the number of hits, which has to
    // come out whole.
    const float hits = (target.MaxHP() - target.CurrentHP()) / small;
    EXPECT_GE(hits, 1);
    EXPECT_NEAR(hits, std::round(hits), 1e-3f);
}

TEST_F(SmallYoYoBurstTest, BurstsComeHalfAgainAsSeldomAsThrowsAndNeedATarget) {
    PlayerCharacter& hero = BurstingHero();
    Skills.ForceAcquireSkill(SkillId::BattleYoYo, 1, hero, *TheStage);
    RunFor(2);
    EXPECT_EQ(Effects.Uses, 0) << "nothing in reach, nothing thrown";
    EXPECT_EQ(Alive<BattleYoYoAreaEffectObject>(), 0);
    SpawnMonster({0, 3}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}).SetImmuneToKnockBack();
    // Stops at the very frame of the first burst, so the period below is measured from there; ten
    // frames without one fail the check that follows.
    for (int frame = 0; frame < 10 && Effects.Uses == 0; ++frame)
        Step();
    EXPECT_EQ(Effects.Uses, 1) << "thrown as soon as something is in reach";
    // Checks at 1.62 s and then at 1.72 s, either side of the 1.67 s period.
    RunFor(1.5f / 0.9f - 0.05f);
    EXPECT_EQ(Effects.Uses, 1);
    RunFor(0.1f);
    EXPECT_EQ(Effects.Uses, 2) << "1.5 / 0.9 s later";
}

}  // namespace
}  // namespace Vexel

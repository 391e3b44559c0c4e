/*
 * Checks the timing of two monster strategies by stepping the stage frame by frame and noting the
 * game time at which a visible state flips. Each test hands its monster the strategy directly
 * through ChangeTo, so the stage data it relies on has to be set before that call. The measured
 * gaps are then compared with the strategies' own constants.
 */
#include <gtest/gtest.h>

#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/monsters/strategies/MoveAndStopStrategies.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

using MoveAndStopTest = MonsterStageTest;

// Three dashes back to back, then the pause, then the next three.
TEST_F(MoveAndStopTest, MultiDasherDashesInSeriesAndPausesBetweenThem) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& monster = Spawn(CharacterType::Primitive_EliteSabertooth, {6, 0});
    monster.StaticData.Param1 = 6;
    monster.StaticData.Param2 = 0.5f;
    monster.StaticData.Param3 = 3;
    monster.Controller()->ChangeTo(*TheStage, CreateAIStrategy(monster, MonsterAIType::MultiDashAI, nullptr));
    std::vector<float> starts;
    std::vector<float> ends;
    bool dashing = false;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Step();
        // IsSkilling is sampled once a frame, and only its flips are recorded: false to true is a
        // start, true to false an end. That keeps starts[i] and ends[i] paired as the same dash.
        const bool now = monster.Action().IsSkilling();
        if (now && !dashing)
            starts.push_back(GameTime::Now());
        if (!now && dashing)
            ends.push_back(GameTime::Now());
        dashing = now;
        // Healed on each frame so that thirty or so dashes' worth of damage cannot end the fight
        // early.
        hero.RecoverHP(*TheStage, hero.MaxHP());
    }
    ASSERT_GE(starts.size(), 6u);
    // A sixth start implies five recorded ends, so ends[i - 1] exists up to i = 5. Only i = 3 is a
    // multiple of three here, the pause between the two series; 1, 2, 4 and 5 fall within a
    // series.
    for (size_t i = 1; i < 6; ++i) {
        const float gap = starts[i] - ends[i - 1];
        if (i % 3 == 0)
            EXPECT_GE(gap, DasherCombatAIStrategy::DASH_COOL_TIME) << i;
        else
            EXPECT_LT(gap, 0.1f) << i;
    }
}

// A rigged striker knows no hit frame, so its blow lands as its attack begins, 0.4 s after it stops.
TEST_F(MoveAndStopTest, ARiggedStrikerHitsAsItsAttackBeginsAfterItStops) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& striker = Spawn(CharacterType::Primitive_Caveman, {6, 0});
    striker.SetCheckHitOnCollisionArea(false);
    striker.StaticData.SpecialAttack1EffectiveRange = 20;
    striker.StaticData.SpecialAttack1DamageRate = 1;
    striker.Controller()->ChangeTo(*TheStage, CreateAIStrategy(striker, MonsterAIType::MoveStopAttackAI, nullptr));
    float stoppedAt = 0;
    float hurtAt = 0;
    Vec2 last = striker.Pos();
    bool walked = false;
    for (int frame = 0; frame < 5 * 60 && hurtAt == 0; ++frame) {
        Step();
        // Without this latch, a striker still standing at its spawn point would count as having
        // stopped.
        walked |= striker.Pos() != last;
        if (walked && stoppedAt == 0 && striker.Pos() == last)
            stoppedAt = GameTime::Now();
        last = striker.Pos();
        if (hero.CurrentHP() < hero.MaxHP())
            hurtAt = GameTime::Now();
    }
    ASSERT_GT(stoppedAt, 0);
    ASSERT_GT(hurtAt, 0);
    EXPECT_NEAR(hurtAt - stoppedAt, MoveAndStopCombatAIStrategy::ATTACK_WAIT_TIME, 0.05f);
}

}  // namespace
}  // namespace Vexel

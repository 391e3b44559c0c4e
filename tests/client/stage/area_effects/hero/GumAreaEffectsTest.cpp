/*
 * Puts gum zones, sticky areas, mines, chewing bags and support fire beside monsters that cannot
 * die, and compares the hit points lost and the speed left with figures worked out from the
 * damage, periods and clip lengths. The fixture supplies one hero on demand, a ready-made gum
 * description and a count of live effects by pool type. Most tests run the stage in short
 * stretches placed just before and just after an expected event, so the time that counts is the
 * sum of all the runs so far. An effect that is playing its closing clip still counts as alive.
 */
#include <gtest/gtest.h>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/attacks/BubbleGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/StickyGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/GumSpecialMineAreaEffect.h"
#include "client/stage/area_effects/hero/kit/GumSupportAreaEffects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// The hero holds no skill of its own here: only the zones under test hit.
class GumAreaEffectsTest : public HeroAreaEffectsKit, public StageTest {
protected:
    // Spawns the hero on the first call and returns the same one afterwards, so several effects in
    // a test share an owner. He stands eight units below the origin, away from the zones placed
    // there. The overload taking a position and a lifetime returns a gum description instead.
    PlayerCharacter& Gum() {
        if (!_gum)
            _gum = &SpawnHero({0, -8}, Shared::HeroType::Gum);
        return *_gum;
    }
    // The speed is 2 rather than 0 so that a slow can be seen: a ratio of 0.5 must leave 1.
    TestMonster& Dummy(Vec2 at) { return SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 2}); }
    static float Lost(const TestMonster& monster) { return monster.MaxHP() - monster.CurrentHP(); }
    // The pool type is read through AreaEffectObjectBase, so effects of other classes are passed
    // over. Each pooled type is counted whatever phase it is in.
    int Alive(AreaEffectType type) {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* typed = dynamic_cast<AreaEffectObjectBase*>(&effect); typed && typed->PoolKey() == type)
                ++count;
            return true;
        });
        return count;
    }
    // MoveSpeedChangeRatio is the share of speed that is kept, not the share taken away. Mini
    // gums, a sticky area and the transcendent burst are left unset here; tests that want them
    // switch them on.
    BubbleGumUse Gum(Vec2 at, float lifetime) {
        return {.SpawnPosition = at,
                .DotDamage = 1,
                .DotDamagePeriod = 0.5f,
                .ExplosionDamage = 100,
                .SubProjectileDamage = 10,
                .AreaRadius = 1.5f,
                .Lifetime = lifetime,
                .MoveSpeedChangeRatio = 0.5f,
                .MoveSpeedChangeDuration = 1};
    }

private:
    PlayerCharacter* _gum = nullptr;
};

TEST_F(GumAreaEffectsTest, BoundsTheSlowAndSlowsElitesHalfAsMuch) {
    // The stored ratio is held between 0.1 and 1. The elite's is the midpoint between 1 and the
    // ratio as given, before that bound: -0.2 gives (1 - 0.2) / 2 = 0.4, where the stored 0.1
    // would have given 0.55.
    const struct { float Given, Stored, Elite; } cases[] = {{-0.2f, 0.1f, 0.4f}, {1.5f, 1, 1.25f}, {0.6f, 0.6f, 0.8f}};
    for (const auto& c : cases) {
        BubbleGumUse use = Gum({0, 0}, 1);
        use.MoveSpeedChangeRatio = c.Given;
        auto& gum = CreateBubbleGumAreaEffectObject(*TheStage, Gum(), use);
        EXPECT_FLOAT_EQ(gum.MoveSpeedChangeRatio(), c.Stored);
        EXPECT_FLOAT_EQ(gum.MoveSpeedChangeRatioForElite(), c.Elite);
    }
}

TEST_F(GumAreaEffectsTest, TicksFromItsFirstFrameThenBurstsOnceAndKeepsTickingWhileItCloses) {
    TestMonster& dummy = Dummy({0, 0});
    CreateBubbleGumAreaEffectObject(*TheStage, Gum(), Gum({0, 0}, 1.2f));
    // A single frame is enough for the first tick and its slow; the 0.5 s period is not waited out
    // first.
    Step();
    EXPECT_FLOAT_EQ(Lost(dummy), 1);
    EXPECT_LT(dummy.Stats().MoveSpeed.Value(), 2);
    RunFor(1.2f);
    // Ticks at 0, 0.5 and 1.0 s, then the burst at 1.2 s.
    EXPECT_FLOAT_EQ(Lost(dummy), 3 + 100);
    // The closing clip is 0.35 s long, with one more tick in it.
    RunFor(0.3f);
    // About 1.5 s have passed, which is when the fourth tick falls, inside a closing clip that
    // runs from 1.2 to 1.55 s. The burst has not been repeated.
    EXPECT_FLOAT_EQ(Lost(dummy), 4 + 100);
    RunFor(0.2f);
    EXPECT_EQ(Alive(AreaEffectType::BubbleGum_Default), 0);
}

TEST_F(GumAreaEffectsTest, BossesAreHurtButNeverSlowed) {
    TestMonster& boss = Dummy({0, 0});
    // Initializing again with the same figures and the boss flag turns the dummy into a boss
    // without changing its hit points or speed.
    boss.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 2}, /*isBoss=*/true);
    CreateBubbleGumAreaEffectObject(*TheStage, Gum(), Gum({0, 0}, 0.5f));
    RunFor(0.7f);
    // Ticks at 0 and 0.5 s, then the burst at the end of the 0.5 s lifetime.
    EXPECT_FLOAT_EQ(Lost(boss), 2 + 100);
    EXPECT_FLOAT_EQ(boss.Stats().MoveSpeed.Value(), 2);
}

TEST_F(GumAreaEffectsTest, AnOrdinaryGumSplitsIntoHalfSizedMiniGumsThatSplitNoFurther) {
    BubbleGumUse use = Gum({0, 0}, 0.4f);
    use.MiniGumAmount = 3;
    use.IsCreateStickyGumArea = true;
    use.StickyGumAreaLifeTime = 3;
    CreateBubbleGumAreaEffectObject(*TheStage, Gum(), use);
    RunFor(0.45f);
    // The big one is closing; three mini gums and one sticky area are new.
    EXPECT_EQ(Alive(AreaEffectType::BubbleGum_Default), 4);
    EXPECT_EQ(Alive(AreaEffectType::StickyGumAreaEffectObject), 1);
    // Half the lifetime, no sticky area and no split of their own.
    RunFor(0.6f);
    // The mini gums appear at 0.4 s, live 0.2 s and close for 0.35 s, so they are gone by 0.95 s;
    // this looks at about 1.05 s. A further split would still show here.
    EXPECT_EQ(Alive(AreaEffectType::BubbleGum_Default), 0);
    // Still one: the big gum's area lasts 3 s, and the minis have added none when they burst.
    EXPECT_EQ(Alive(AreaEffectType::StickyGumAreaEffectObject), 1);
}

TEST_F(GumAreaEffectsTest, ATranscendentGumBurstsIntoSixBallsAndNeverSplits) {
    BubbleGumUse use = Gum({0, 0}, 0.3f);
    use.IsTranscendent = true;
    use.MiniGumAmount = 3;
    CreateBubbleGumAreaEffectObject(*TheStage, Gum(), use);
    // The count is taken before the burst at 0.3 s, so only the balls it throws make up the
    // difference.
    const int before = TheStage->AliveProjectileCount();
    RunFor(0.35f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), before + 6);
    // The one left is the gum itself, closing. Had MiniGumAmount been obeyed there would be four.
    EXPECT_EQ(Alive(AreaEffectType::BubbleGum_Default), 1);
}

TEST_F(GumAreaEffectsTest, AGumBallSlowsByItsOwnBurstAfterItsGumWasPutBackAndReused) {
    BubbleGumUse use = Gum({0, 0}, 0.1f);
    use.IsTranscendent = true;
    use.MoveSpeedChangeRatio = 0.25f;
    use.MoveSpeedChangeDuration = 5;
    CreateBubbleGumAreaEffectObject(*TheStage, Gum(), use);
    // A lifetime of 0.1 s and a closing clip of 0.35 s end at 0.45 s, so the gum is back in its
    // pool while its balls are still flying.
    RunFor(0.5f);
    // The gum has gone back; the next one takes the same object with a gentler slow, far away.
    BubbleGumUse other = Gum({-15, -15}, 10);
    other.MoveSpeedChangeRatio = 0.9f;
    CreateBubbleGumAreaEffectObject(*TheStage, Gum(), other);
    // An idle count of 0 shows that the second gum took the returned object; a newly made one
    // would have left the first lying idle.
    EXPECT_EQ(TheStage->Extension<AreaEffectPool>().IdleCount(AreaEffectType::BubbleGum_Default), 0);
    // The ball flying straight up meets this one.
    TestMonster& dummy = Dummy({0, 6});
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Lost(dummy), 10);
    // The ball must carry the slow of the burst it came from. Reading it from the reused gum on
    // impact would leave 2 * 0.9 = 1.8 instead of 0.5. The slow's 5 s keep it in force until this
    // check.
    EXPECT_FLOAT_EQ(dummy.Stats().MoveSpeed.Value(), 2 * 0.25f);
}

TEST_F(GumAreaEffectsTest, AStickyAreaHitsOncePerPeriodAndAtOnceWhoWalksIn) {
    TestMonster& standing = Dummy({0, 0});
    CreateStickyGumAreaEffectObject(*TheStage, Gum(),
                                    {.Position = {}, .LifeTime = 3, .Period = 0.5f, .Damage = 1, .Radius = 1});
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Lost(standing), 1);
    // A new monster joins the stage's lists in the next frame, and is hit in the one after.
    TestMonster& walker = Dummy({0.3f, 0});
    Step(2);
    // This falls between the standing monster's hits at 0 and 0.5 s, so the newcomer is hit on a
    // period of its own and does not wait for the area's next round.
    EXPECT_FLOAT_EQ(Lost(walker), 1);
    RunFor(0.9f);
    // At 0, 0.5 and 1.0 s.
    EXPECT_FLOAT_EQ(Lost(standing), 3);
}

TEST_F(GumAreaEffectsTest, AShortStickyAreaFadesFromItsFirstFrame) {
    auto& area = CreateStickyGumAreaEffectObject(*TheStage, Gum(), {.LifeTime = 0.2f, .Period = 1, .Damage = 1});
    Step();
    // The whole life of 0.2 s is too short for a separate fade at its end, so fading begins at
    // once.
    EXPECT_TRUE(area.IsDisappearing());
    RunFor(0.3f);
    EXPECT_EQ(Alive(AreaEffectType::StickyGumAreaEffectObject), 0);
}

TEST_F(GumAreaEffectsTest, AMineWaitsForItsArmingThenBlowsUpAndLeavesASlowingArea) {
    TestMonster& dummy = Dummy({0.5f, 0});
    TestMonster& boss = Dummy({-0.5f, 0});
    boss.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 2}, /*isBoss=*/true);
    // The automatic wait of 10 s is far beyond the test's length, so it must be the monsters
    // nearby that set the mine off.
    auto& mine = CreateGumSpecialMineAreaEffect(*TheStage, Gum(),
                                                {.StartPosition = {},
                                                 .AttackRadius = 2,
                                                 .AutoBoomWaitDuration = 10,
                                                 .BoomDamage = 50,
                                                 .SlowAttackDamage = 1,
                                                 .SlowAttackDuration = 2,
                                                 .SlowRate = 0.5f});
    // Arming takes its "Begin" clip, 0.4 s.
    RunFor(0.36f);
    EXPECT_FALSE(mine.IsTrigger());
    RunFor(0.1f);
    EXPECT_TRUE(mine.IsTrigger());
    EXPECT_FLOAT_EQ(Lost(dummy), 0);
    // The blast at the hit of "boom", 0.2 s in; the slowing area at its end, 0.6 s in.
    RunFor(0.25f);
    // About 0.71 s in: arming ends at 0.4 s and the blast follows at 0.6 s. The slowing area is
    // not due until 0.4 + 0.6 = 1.0 s.
    EXPECT_FLOAT_EQ(Lost(dummy), 50);
    EXPECT_EQ(Alive(AreaEffectType::GumSpecialMineSlowAreaEffect), 0);
    RunFor(0.4f);
    EXPECT_EQ(Alive(AreaEffectType::GumSpecialMineSlowAreaEffect), 1);
    RunFor(0.6f);
    // The blast's 50 and two hits of 1 from the slowing area. The boss takes the same damage but
    // keeps its speed of 2, while the dummy drops to half.
    EXPECT_FLOAT_EQ(Lost(dummy), 52);
    EXPECT_FLOAT_EQ(dummy.Stats().MoveSpeed.Value(), 1);
    EXPECT_FLOAT_EQ(Lost(boss), 52);
    EXPECT_FLOAT_EQ(boss.Stats().MoveSpeed.Value(), 2);
}

TEST_F(GumAreaEffectsTest, AMineWithNobodyNearGoesOffWhenItsWaitRunsOut) {
    auto& mine = CreateGumSpecialMineAreaEffect(*TheStage, Gum(), {.AttackRadius = 1, .AutoBoomWaitDuration = 1});
    RunFor(0.9f);
    EXPECT_FALSE(mine.IsTrigger());
    RunFor(0.2f);
    EXPECT_TRUE(mine.IsTrigger());
}

TEST_F(GumAreaEffectsTest, AMineGoesWithTheHeroWhoLaidItWhenHeLeavesTheStage) {
    // Called only to put a first hero on the stage, so that one remains when the companion goes.
    Gum();
    PlayerCharacter& companion = SpawnHero({4, -8}, Shared::HeroType::Gum);
    CreateGumSpecialMineAreaEffect(*TheStage, companion,
                                   {.StartPosition = {6, 6}, .AttackRadius = 1, .AutoBoomWaitDuration = 1});
    Step();
    companion.Hitted(*TheStage, nullptr, 1e9f, false, {}, {}, {});
    // Sets the removal time to now, so the test need not wait for the fallen hero to be taken
    // away. The check comes well before the mine's own wait of 1 s, which therefore cannot explain
    // its absence.
    companion.WillBeRemovedFromStageAt = Engine::GameTime::Now();
    RunFor(0.2f);
    EXPECT_EQ(Alive(AreaEffectType::GumSpecialMine), 0);
}

TEST_F(GumAreaEffectsTest, TheSlowingAreaIgnoresBodiesThatOnlyOverlapItsEdge) {
    // The monster's centre lies 1.2 from the middle of an area of radius 1: its body reaches over
    // the edge, but its centre is outside.
    TestMonster& edge = Dummy({1.2f, 0});
    CreateGumSpecialMineSlowAreaEffect(*TheStage, Gum(), {}, 1, 5, 1, 0.5f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Lost(edge), 0);
}

TEST_F(GumAreaEffectsTest, AChewingBagHitsEachEnemyInItsUprightStripOnce) {
    PlayerCharacter& gum = Gum();
    gum.MoveDir = {};
    // Both monsters stand 1.8 from the hero, one above and one to the side, so only the upright
    // shape of the strip can tell them apart.
    TestMonster& inStrip = Dummy(gum.Pos() + Vec2{0, 1.8f});
    TestMonster& beside = Dummy(gum.Pos() + Vec2{1.8f, 0});
    CreateChewingBagAreaEffectObject(*TheStage, gum, 7, 0.5f, 1.5f, true);
    RunFor(1.4f);
    EXPECT_FLOAT_EQ(Lost(inStrip), 7);
    EXPECT_FLOAT_EQ(Lost(beside), 0);
    CreateChewingBagAreaEffectObject(*TheStage, gum, 7, 0.5f, 1, false);
    RunFor(0.3f);
    // The second bag hits a monster the first has already hit, so the limit of one hit holds for
    // each bag separately.
    EXPECT_FLOAT_EQ(Lost(inStrip), 14);
}

TEST_F(GumAreaEffectsTest, SupportFireHitsOnlyBetweenItsOpeningAndItsClosing) {
    TestMonster& dummy = Dummy({0, 0});
    CreateGumSupportFireAreaEffect(*TheStage, Gum(), {}, 3, 1.2f, 1);
    // The opening clip lasts 0.5 s.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(Lost(dummy), 0);
    // Hits at 0.5, 1.0 and 1.5 s; none while it closes.
    RunFor(1.5f);
    // Three hits of 3.
    EXPECT_FLOAT_EQ(Lost(dummy), 9);
}

}  // namespace
}  // namespace Vexel

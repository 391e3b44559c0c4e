/*
 * Checks the schedule that spreads a skill's spawns over an active phase, then the skills and area
 * effects that use such timing, by running a simulated stage frame by frame. The SpawnSchedule
 * tests pass in their own clock values and need no stage. The fixture tests take a hero, force a
 * skill or create one effect directly, advance time with Step and RunFor, and then read monster
 * health or the effects still alive. Timing is mostly bracketed: one check just before an event
 * and one just after it. Several tests end a skill early to see the spawns it still owes come out
 * together. Effects outlive their skill, so tests let time run on before they expect an empty
 * stage.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/CameraController.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/HeroViewBounce.h"
#include "client/stage/area_effects/hero/level_up/MeteorAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/PlasmaDrillObject.h"
#include "client/stage/area_effects/hero/level_up/RuneTrapAreaEffects.h"
#include "client/stage/area_effects/hero/level_up/ShockBombAreaEffectObject.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/level_up/timed_spawn/ShockBombSkill.h"
#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"
#include "client/stage/support/StageTest.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::SkillId;
using First = SpawnRule::FirstSpawn;

// The times at which a schedule spawns, frame by frame, over one phase of 2 s with 4 spawns that begins at 10 s.
std::vector<float> SpawnTimes(SpawnSchedule& schedule, float lastPhaseEnd, float frame, float phaseEnd = 12) {
    std::vector<float> times;
    // A positive lastPhaseEnd plays a tiny earlier phase of one spawn, so that the schedule
    // remembers a spawn at about that time. The result of TakeDue is dropped because only this
    // memory matters. With 0 the schedule stays as new.
    if (lastPhaseEnd > 0) {
        schedule.Begin(lastPhaseEnd - 0.01f, 1, 0.01f);
        schedule.TakeDue(lastPhaseEnd);
    }
    schedule.Begin(10, 4, 2);
    // The first call comes one frame after the phase begins, so even a spawn due at 10 s is seen
    // at 10 + frame. The frames used, 0.125 and 0.375, are exact in binary, so adding them up does
    // not drift.
    for (float now = 10 + frame; now < phaseEnd; now += frame)
        if (schedule.TakeDue(now))
            times.push_back(now);
    return times;
}

TEST(SpawnSchedule, SpreadsItsCountOverThePhaseByItsRule) {
    // Four spawns in 2 s give a period of 0.5 s. With frames of 0.375 s, spawns due at 10, 10.5,
    // 11 and 11.5 are taken at 10.375, 10.75, 11.125 and 11.5. Counted from the last spawn
    // instead, 10.375 makes the next due at 10.875, which is taken at 11.125, and the fourth would
    // fall at or after 12.375, outside the phase.
    const struct {
        SpawnRule Rule;
        float LastPhaseEnd;
        float Frame;
        std::vector<float> Expected;
        float PhaseEnd = 12;
    } cases[] = {
        // Counted from the due time: a late frame does not shift the later spawns.
        {{First::AtActivation, true}, 0, 0.375f, {10.375f, 10.75f, 11.125f, 11.5f}},
        // Counted from the last spawn: late frames add up.
        {{First::AtActivation, false}, 0, 0.375f, {10.375f, 11.125f, 11.875f}},
        // One period after the last spawn of the phase before, which ended at 9.8 s.
        {{First::PeriodAfterLastSpawn, false}, 9.8f, 0.125f, {10.375f, 10.875f, 11.375f, 11.875f}},
        // A new skill's last spawn was long ago.
        {{First::PeriodAfterLastSpawn, false}, 0, 0.125f, {10.125f, 10.625f, 11.125f, 11.625f}},
        {{First::PeriodAfterZero, false}, 0, 0.125f, {10.125f, 10.625f, 11.125f, 11.625f}},
        // One more may come on the phase's last moment; here the phase runs on past it.
        {{First::PeriodAfterZero, false, false, true}, 0, 0.125f, {10.125f, 10.625f, 11.125f, 11.625f, 12.125f}, 12.5f},
    };
    for (const auto& c : cases) {
        SpawnSchedule schedule(c.Rule);
        const std::vector<float> times = SpawnTimes(schedule, c.LastPhaseEnd, c.Frame, c.PhaseEnd);
        // The sizes must agree before the loop below indexes Expected, so this one is an ASSERT
        // and stops the test.
        ASSERT_EQ(times.size(), c.Expected.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.Expected[i], 1e-3f) << i;
    }
}

TEST(SpawnSchedule, SpawnsAtMostOneAFrameAndNeverMoreThanItsCount) {
    SpawnSchedule schedule({First::AtActivation, true});
    schedule.Begin(10, 4, 2);
    int spawned = 0;
    // The spawns are due at 10, 10.5, 11 and 11.5. The call at 10 takes the first; at 13 the other
    // three are overdue, but each call hands out one, so three of the five calls at 13 succeed.
    // The remaining two, and the one at 40, find the count used up.
    for (float now : {10.0f, 13.0f, 13.0f, 13.0f, 13.0f, 13.0f, 40.0f})
        spawned += schedule.TakeDue(now) ? 1 : 0;
    EXPECT_EQ(spawned, 4);
    // A count of zero must give a period of 0 rather than a division by zero, and nothing is ever
    // due. The same schedule object is begun again each time, so nothing may be left over from the
    // phase before.
    schedule.Begin(50, 0, 2);
    EXPECT_FALSE(schedule.TakeDue(60));
    EXPECT_EQ(schedule.Period(), 0);
    schedule.Begin(70, 3, 1);
    EXPECT_TRUE(schedule.TakeDue(70));
    // One of three was taken at 70, so two are left. TakeRest hands them over as a number and uses
    // them up, which is why nothing is due at 80 although the phase's time is long past.
    EXPECT_EQ(schedule.TakeRest(), 2);
    EXPECT_FALSE(schedule.TakeDue(80));
}

TEST_F(TimedSpawnSkillTest, MeteorsFallOneAPeriodFromActivationAndOnlyTheFirstTranscendentOneIsLarger) {
    PlayerCharacter& hero = CalmHero();
    Skills.ForceAcquireSkill(SkillId::Meteor, 5, hero, *TheStage);
    const float activatedAt = GameTime::Now();
    // Level 5: five meteors over 1.5 s.
    std::vector<float> droppedAfter;
    std::size_t seen = 0;
    // 80 frames of 0.02 s make 1.6 s, just past the 1.5 s phase. A drop is noticed as a rise in
    // the number alive above the highest seen, which works only while no meteor ends before the
    // last one has dropped.
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        const std::size_t alive = Alive<MeteorAreaEffectObject>().size();
        if (alive > seen)
            droppedAfter.push_back(GameTime::Now() - activatedAt);
        seen = std::max(seen, alive);
    }
    ASSERT_EQ(droppedAfter.size(), 5u);
    // The period is 1.5 / 5 = 0.3 s, and the first drop shows after one frame, at 0.02 s. The
    // tolerance is a little over one frame, since a drop can only be seen on a frame.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(droppedAfter[i], 0.3f * static_cast<float>(i) + 0.02f, 0.021f) << i;

    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Lets the level-5 meteors run out, so that the radii read below belong to level 6 alone.
    RunFor(5);
    Skills.ForceAcquireSkill(SkillId::Meteor, 6, hero, *TheStage);
    RunFor(1.6f);
    std::vector<float> radii;
    for (MeteorAreaEffectObject* meteor : Alive<MeteorAreaEffectObject>())
        radii.push_back(meteor->TargetArea().Radius);
    // Level 6: radius 2.6, the first one 2 times as large.
    ASSERT_EQ(radii.size(), 6u);
    // Relies on Alive listing the meteors in the order they were dropped, so that index 0 is the
    // first of the activation: 2.6 * 2 = 5.2.
    EXPECT_FLOAT_EQ(radii[0], 5.2f);
    for (std::size_t i = 1; i < radii.size(); ++i)
        EXPECT_FLOAT_EQ(radii[i], 2.6f);
}

TEST_F(TimedSpawnSkillTest, AMeteorExplodesOnceOnItsPointAndItsGroundTicksAQuarterOfItFasterWithSkillSpeed) {
    PlayerCharacter& hero = CalmHero();
    for (float skillSpeed : {1.0f, 2.0f}) {
        hero.Stats().SkillAttackSpeed.SetBaseValue(skillSpeed);
        TestMonster& target = Dummy({3, 3});
        // Stands 4 away from the drop point, well outside the radius of 1.5, and must stay unhurt
        // by both the explosion and the ground.
        TestMonster& outside = Dummy({3, 7});
        CreateMeteorAreaEffectObject(*TheStage, hero,
                                     {.DropPosition = {3, 3},
                                      .AttackDamage = 100,
                                      .AttackRadius = 1.5f,
                                      .KnockbackPower = 1,
                                      .AreaEffectLifetime = 2});
        // 0.98 s and then 0.04 s more put the explosion between 0.98 and 1.02 s after the drop, at
        // both skill speeds: skill speed quickens the ground ticks and not the fall.
        RunFor(0.98f);
        EXPECT_FLOAT_EQ(target.CurrentHP(), 1e6f) << "nothing is hit while it falls";
        RunFor(0.04f);
        EXPECT_FLOAT_EQ(target.CurrentHP(), 1e6f - 100);
        RunFor(2);
        // The ground burns from the explosion until 2 s later, when its fade ends: a tick every 0.25 s or 0.125 s.
        const float ticks = (1e6f - 100 - target.CurrentHP()) / 25;
        // A tick deals 25, a quarter of the 100 of the explosion. Expected are about 7 ticks at
        // speed 1 and 15 at speed 2, with one either way allowed because the first and last tick
        // may fall on either side of a frame.
        EXPECT_NEAR(ticks, 8 * skillSpeed - 1, 1.01f) << skillSpeed;
        EXPECT_FLOAT_EQ(outside.CurrentHP(), 1e6f);
        EXPECT_TRUE(Alive<MeteorAreaEffectObject>().empty());
        // Stays 1 on the second pass too: the second meteor is the pooled one taken again. A newly
        // made one would leave two idle.
        EXPECT_EQ(TheStage->Extension<AreaEffectPool>().IdleCount(AreaEffectType::Meteor), 1);
        TheStage->KillAllMonsterAllianceCharacters();
        RunFor(1);
    }
}

TEST_F(TimedSpawnSkillTest, MeteorsClearAWaveAndLeaveNothingBehind) {
    PlayerCharacter& hero = CalmHero();
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 6; ++i)
        wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3, 150));
    Skills.ForceAcquireSkill(SkillId::Meteor, 6, hero, *TheStage);
    // Meteors have to come down over many phases here, so the time is generous; the test asks
    // whether the wave dies, not how fast.
    RunFor(30);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(4);
    EXPECT_TRUE(Alive<MeteorAreaEffectObject>().empty());
}

TEST_F(TimedSpawnSkillTest, RuneTrapsLieOnTheHerosLinesAndTheRestAreLaidWhenThePhaseEnds) {
    PlayerCharacter& hero = CalmHero();
    // Level 2: two traps over 1 s; a blast radius of 1.95.
    Skills.ForceAcquireSkill(SkillId::RuneTrap, 2, hero, *TheStage);
    Step();
    EXPECT_EQ(Alive<RuneTrapBombAreaEffectObject>().size(), 1u);
    // Ending the skill must not lose spawns. Of the two traps one is laid in the first frame and
    // the other would be due later in the phase, so the next Step has to show both.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    Step();
    const std::vector<RuneTrapBombAreaEffectObject*> traps = Alive<RuneTrapBombAreaEffectObject>();
    ASSERT_EQ(traps.size(), 2u);
    for (RuneTrapBombAreaEffectObject* trap : traps) {
        const Vec2 offset = trap->GetNode().Position() - hero.Pos();
        // A trap lies straight above, below, left or right of the hero, so one part of its offset
        // is exactly 0. The farthest allowed distance is 1.5 * 1.95 = 2.925.
        EXPECT_TRUE(offset.X == 0 || offset.Y == 0);
        EXPECT_LE(offset.Magnitude(), 1.5f * 1.95f);
    }
}

TEST_F(TimedSpawnSkillTest, ARuneTrapArmsFirstWatchesASmallerCircleThanItsBlastAndHitsOnce) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& onIt = Dummy({4, 0});
    TestMonster& nearIt = Dummy({4, 1.5f});
    auto& trap = CreateRuneTrapBombAreaEffectObject(*TheStage, hero,
                                                    {.Damage = 50, .Radius = 2, .LifeTime = 10, .KnockBackPower = 0});
    // The laying carries no position, so the node is moved before the first frame runs. Both
    // dummies are then less than 1 away, inside the trigger circle of 0.6 * 2 = 1.2.
    trap.GetNode().SetPosition({4, 0.8f});
    RunFor(0.85f);
    EXPECT_FALSE(trap.IsTriggered()) << "still arming";
    RunFor(0.1f);
    EXPECT_TRUE(trap.IsTriggered());
    // The trap goes from arming, to triggered between 0.85 and 0.95 s, to the blast, which comes
    // after 1.4 s. Its lifetime of 10 s is far off, so the blast can only come from the trigger.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(onIt.CurrentHP(), 1e6f) << "counting down";
    RunFor(1);
    EXPECT_FLOAT_EQ(onIt.CurrentHP(), 1e6f - 50);
    EXPECT_FLOAT_EQ(nearIt.CurrentHP(), 1e6f - 50);
    RunFor(1);
    EXPECT_TRUE(Alive<RuneTrapBombAreaEffectObject>().empty());

    // Between 0.6 r and r: it does not set the trap off, but it is in the blast when the trap's time runs out.
    TestMonster& beside = Dummy({-4, 2.2f});
    auto& lonely = CreateRuneTrapBombAreaEffectObject(*TheStage, hero,
                                                      {.Damage = 50, .Radius = 2, .LifeTime = 2, .KnockBackPower = 0});
    lonely.GetNode().SetPosition({-4, 0});
    // The lifetime is 2 s, so at 1.9 s an untriggered trap is still waiting. The blast then comes
    // from the lifetime running out, with time left for the countdown.
    RunFor(1.9f);
    EXPECT_FALSE(lonely.IsTriggered());
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(beside.CurrentHP(), 1e6f - 50);
}

TEST_F(TimedSpawnSkillTest, TranscendentRunesSweepAnUprightBarThenASidewaysOneAndHitEachEnemyOnce) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& above = Dummy({0, 3.2f});
    TestMonster& beside = Dummy({3.2f, 0});
    TestMonster& centre = Dummy({0.2f, 0.2f});
    const RuneTrapLaying rune{.Damage = 10, .Radius = 2, .LifeTime = 1, .KnockBackPower = 0};
    // The direction of the bar changes from one creation to the next, so the order of the two
    // calls matters: the first sweeps upright and the second sideways.
    CreateRuneTrapBombTranscendentAreaEffectObject(*TheStage, hero, {0, 0}, rune);
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(above.CurrentHP(), 1e6f - 10) << "the first bar runs upright, 3 r tall";
    EXPECT_FLOAT_EQ(beside.CurrentHP(), 1e6f);
    EXPECT_FLOAT_EQ(centre.CurrentHP(), 1e6f - 10) << "in the circle and the bar, hit once";
    CreateRuneTrapBombTranscendentAreaEffectObject(*TheStage, hero, {0, 0}, rune);
    RunFor(2.5f);
    // Still only the 10 from the first rune: the sideways bar must miss the dummy above, just as
    // the upright one missed the dummy beside.
    EXPECT_FLOAT_EQ(above.CurrentHP(), 1e6f - 10);
    EXPECT_FLOAT_EQ(beside.CurrentHP(), 1e6f - 10);
    EXPECT_TRUE(Alive<RuneTrapTranscendentAreaEffectObject>().empty());
}

TEST_F(TimedSpawnSkillTest, ShockBombsStepClockwiseRoundTheRingAndHitOnlyAfterLanding) {
    PlayerCharacter& hero = CalmHero();
    // Level 4: four bombs over 1 s, each with a radius of 1.7.
    Skills.ForceAcquireSkill(SkillId::ShockBomb, 4, hero, *TheStage);
    auto& skill = dynamic_cast<ShockBombSkill&>(*Skills.Find(SkillId::ShockBomb));
    // The start angle and the hero's centre are read before any frame runs, so the expected
    // landing points do not depend on what changes later.
    const float start = skill.StartAngleDegree();
    const Vec2 centre = hero.CenterPos();
    std::vector<Vec2> landings;
    RunFor(0.1f);
    // After 0.1 s of a 1 s phase most bombs are still due. Ending the skill sends them off at
    // once, and they must keep the same places on the ring as if sent one by one.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(1.6f);
    for (ShockBombAreaEffectObject* bomb : Alive<ShockBombAreaEffectObject>())
        landings.push_back(bomb->GetNode().Position());
    ASSERT_EQ(landings.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // Angles grow anticlockwise, so counting down from 4 steps clockwise: k = 0 lands at start
        // + 360, which is start itself, k = 1 at start + 270 and k = 3 at start + 90. All are 4.5
        // from the hero's centre.
        const Vec2 expected = centre + Vec2::FromAngle(start + 90.0f * static_cast<float>(4 - k)) * 4.5f;
        EXPECT_NEAR(landings[static_cast<std::size_t>(k)].X, expected.X, 1e-3f) << k;
        EXPECT_NEAR(landings[static_cast<std::size_t>(k)].Y, expected.Y, 1e-3f) << k;
    }

    TestMonster& target = Dummy({-12, -12});
    CreateShockBomb(*TheStage, hero,
                    {.ArrivalPosition = {-12, -12},
                     .ArrivalTime = 1.5f,
                     .Damage = 10,
                     .Radius = 1.5f,
                     .KnockbackPower = 0,
                     .Duration = 2,
                     .HitPeriod = 0.6f});
    // The landing clip lasts 0.3 s.
    RunFor(1.78f);
    EXPECT_FLOAT_EQ(target.CurrentHP(), 1e6f);
    RunFor(0.04f);
    EXPECT_FLOAT_EQ(target.CurrentHP(), 1e6f - 10);
    RunFor(3);
    EXPECT_FLOAT_EQ(target.CurrentHP(), 1e6f - 40) << "a hit at 0, 0.6, 1.2 and 1.8 s of its 2 s";
    EXPECT_TRUE(Alive<ShockBombAreaEffectObject>().empty());
}

TEST_F(TimedSpawnSkillTest, PlasmaDrillsStillDueWhenThePhaseEndsAreFiredAtOnceEachAtItsOwnTarget) {
    PlayerCharacter& hero = CalmHero();
    for (Vec2 at : {Vec2{3, 0}, Vec2{-3, 0}, Vec2{0, 3}})
        Dummy(at);
    RunFor(1);  // done appearing
    // Level 6: four drills over 0.6 s.
    Skills.ForceAcquireSkill(SkillId::PlasmaDrill, 6, hero, *TheStage);
    Step();
    EXPECT_EQ(Alive<PlasmaDrillObject>().size(), 1u);
    // One drill of four has been fired, so three are still due and must appear in the next frame.
    // There are only three dummies for four drills, so two drills have to share a target.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    Step();
    const std::vector<PlasmaDrillObject*> drills = Alive<PlasmaDrillObject>();
    ASSERT_EQ(drills.size(), 4u);
    for (PlasmaDrillObject* drill : drills) {
        const Vec2 d = drill->MovingDirection();
        EXPECT_NEAR(d.Magnitude(), 1, 1e-4f);
        // For a unit vector this sum is 1 along an axis and about 1.41 on a diagonal. The
        // tolerance of 0.05 allows an aim about 3 degrees off the axis.
        EXPECT_NEAR(std::abs(d.X) + std::abs(d.Y), 1, 0.05f) << "towards one of the dummies on the axes";
    }
}

TEST_F(TimedSpawnSkillTest, ADrillHitsAnEnemyInsideItOnceAnAttackPeriodAndBouncesInsideTheView) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& dummy = Dummy({0.3f, 1.2f});
    RunFor(1);
    // At a speed of 0.01 the drill moves about 0.01 in its whole life, so the dummy stays in reach
    // and the number of hits depends on the attack period alone.
    CreatePlasmaDrillObject(*TheStage, hero,
                            {.ObjectRadius = 0.4f,
                             .MovingDirection = {1, 0},
                             .MovingSpeed = 0.01f,
                             .Damage = 10,
                             .AttackPeriod = 0.33f,
                             .LifeTime = 1});
    RunFor(1.1f);
    // In its first frame, then a period later twice; the third period ends after its second of life.
    EXPECT_FLOAT_EQ(dummy.CurrentHP(), 1e6f - 30);

    PlasmaDrillObject& fast = CreatePlasmaDrillObject(
        *TheStage, hero, {.ObjectRadius = 0.4f, .MovingDirection = {1, 0}, .MovingSpeed = 30, .LifeTime = 3});
    const Rect view = HeroBodyView();
    bool cameBack = false;
    // 30 frames at speed 30 cover 0.6 a frame, 18 in all, enough to reach the edge and turn. The
    // position is checked after each frame, so the drill may not even briefly show outside the
    // view.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vec2 at = fast.GetNode().Position();
        ASSERT_GE(at.X, view.XMin() - 1e-3f);
        ASSERT_LE(at.X, view.XMax() + 1e-3f);
        cameBack = cameBack || fast.MovingDirection().X < 0;
    }
    EXPECT_TRUE(cameBack) << "off the right edge";
}

// Every level of every one of these skills can be offered, plays against a small wave, hurts it, and leaves nothing
// on the arena once it has gone and its objects have run out.
TEST_F(TimedSpawnSkillTest, EveryLevelIsOfferedHurtsAWaveAndLeavesNothingBehind) {
    const SkillId skills[] = {
        SkillId::AmbushMonster,  SkillId::Meteor,       SkillId::RuneTrap, SkillId::ShockBomb, SkillId::PlasmaDrill,
        SkillId::LandWhale,      SkillId::ShootingStar, SkillId::Glutton,  SkillId::EnergyOrb, SkillId::BouncingClaw,
        SkillId::DefensiveField, SkillId::FlameTurret,  SkillId::Tornado,  SkillId::SpinBlade, SkillId::SpaceShip,
        SkillId::LaserDrone,     SkillId::PulseShield};
    PlayerCharacter& hero = CalmHero();
    for (SkillId skill : skills) {
        EXPECT_TRUE(Skills.IsAcquirableSkill(skill)) << EnumName(skill);
        for (int level = 1; level <= 6; ++level) {
            SCOPED_TRACE(Format("{0} {1}", skill, level));
            std::vector<TestMonster*> wave;
            // A field of dummies all round the hero, so that even a single random drop finds one.
            for (int x = -6; x <= 6; x += 2)
                for (int y = -6; y <= 6; y += 2)
                    if (x != 0 || y != 0)
                        wave.push_back(&Dummy({static_cast<float>(x), static_cast<float>(y)}));
            RunFor(1);
            Skills.ForceAcquireSkill(skill, level, hero, *TheStage);
            RunFor(9);
            // These three are excused from the damage check only; they still have to be offered
            // and to leave nothing behind.
            const bool hurts =
                skill != SkillId::PulseShield && skill != SkillId::LaserDrone && skill != SkillId::FlameTurret;
            if (hurts) {
                EXPECT_TRUE(
                    std::any_of(wave.begin(), wave.end(), [](TestMonster* m) { return m->CurrentHP() < 1e6f; }));
            }
            // The skill goes first, so that nothing new is started while the 12 s let its last
            // objects run out. Every level must end with an empty arena, or its leftovers would
            // spoil the next run.
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
            TheStage->KillAllMonsterAllianceCharacters();
            RunFor(12);
            EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
        }
    }
}

// Each skill at work against a few dummies, at a normal level and the transcendent one, drawn for a person to look at.
TEST_F(TimedSpawnSkillTest, EachSkillIsDrawnWhereItHits) {
    // Nothing below asserts on the pictures, so a run that keeps none would only cost time.
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    // Seconds is the wait before the first picture's own 0.1 s. Meteor at level 3 is drawn at
    // about 1.3, 1.4 and 1.5 s, after its fall of about 1 s.
    const struct {
        SkillId Skill;
        int Level;
        float Seconds;
    } cases[] = {
        {SkillId::AmbushMonster, 3, 0.3f},  {SkillId::AmbushMonster, 6, 0.3f}, {SkillId::Meteor, 3, 1.2f},
        {SkillId::Meteor, 6, 1.3f},         {SkillId::RuneTrap, 3, 1.2f},      {SkillId::RuneTrap, 6, 1.6f},
        {SkillId::ShockBomb, 3, 0.8f},      {SkillId::ShockBomb, 6, 1.7f},     {SkillId::PlasmaDrill, 3, 0.5f},
        {SkillId::PlasmaDrill, 6, 0.5f},    {SkillId::LandWhale, 3, 1.2f},     {SkillId::LandWhale, 6, 1.2f},
        {SkillId::ShootingStar, 3, 0.2f},   {SkillId::ShootingStar, 6, 0.3f},  {SkillId::Glutton, 3, 0.3f},
        {SkillId::Glutton, 6, 0.3f},        {SkillId::EnergyOrb, 3, 0.6f},     {SkillId::DefensiveField, 3, 0.3f},
        {SkillId::DefensiveField, 6, 0.3f}, {SkillId::FlameTurret, 3, 0.4f},   {SkillId::Tornado, 3, 0.8f},
        {SkillId::Tornado, 6, 0.8f},        {SkillId::LaserDrone, 3, 1.2f},    {SkillId::SpinBlade, 3, 1.2f},
        {SkillId::SpinBlade, 6, 1.2f},      {SkillId::PulseShield, 3, 0.3f},   {SkillId::SpaceShip, 3, 1.2f},
        {SkillId::SpaceShip, 6, 2.9f},      {SkillId::EnergyOrb, 6, 0.3f},     {SkillId::BouncingClaw, 3, 0.25f},
        {SkillId::BouncingClaw, 6, 0.25f},
    };
    for (const auto& c : cases) {
        GetOrCreateMainCamera(TheStage->RelatedScene());
        PlayerCharacter& hero = SpawnHero({0, -2}, Shared::HeroType::Zavod);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        // Harmless, unmoving and with a million HP, so they stay where they are put and survive to
        // be seen in each picture.
        for (Vec2 at : {Vec2{-2.5f, 1}, Vec2{0.5f, 2.5f}, Vec2{3, 0.5f}, Vec2{-1, -4.5f}})
            SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}).SetImmuneToKnockBack();
        Skills.ForceAcquireSkill(c.Skill, c.Level, hero, *TheStage);
        RunFor(c.Seconds);
        for (int frame = 0; frame < 3; ++frame) {
            RunFor(0.1f);
            Engine::KeepPicture(Engine::CaptureWorld({540, 960}), Format("spawn-{0}-{1}-{2}", c.Skill, c.Level, frame));
        }
        TheStage->KillAllMonsterAllianceCharacters();
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        RunFor(12);
        // Each case spawns a new hero, so the old one is switched off to keep it out of the later
        // pictures.
        hero.GetNode().SetActive(false);
    }
    TakeStageErrors();
}

}  // namespace
}  // namespace Vexel

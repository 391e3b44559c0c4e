// The timed-spawn skills whose objects travel the arena: whales, stars, glutton drones, ambushes, drones, orbs,
// turning blades and claws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/level_up/AmbushMonsterObject.h"
#include "client/stage/area_effects/hero/level_up/BouncingClawAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/EnergyOrbObjects.h"
#include "client/stage/area_effects/hero/level_up/GluttonObject.h"
#include "client/stage/area_effects/hero/level_up/LandWhaleObjects.h"
#include "client/stage/area_effects/hero/level_up/ShootingStarAreaEffects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/level_up/timed_spawn/EnergyOrbSkill.h"
#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"
#include "engine/platform/Host.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

using Shared::SkillId;

TEST_F(TimedSpawnSkillTest, WhalesCrossFromTwoSidesAndTranscendentOnesLeaveBurningPatches) {
    PlayerCharacter& hero = CalmHero();
    // Level 1: one pair over 1 s, starting 6 away on the 40 degree line, radius 1.2.
    Skills.ForceAcquireSkill(SkillId::LandWhale, 1, hero, *TheStage);
    // Just past the phase of 1 s, so that both whales of the pair are out.
    RunFor(1.05f);
    std::vector<LandWhaleObject*> whales = Alive<LandWhaleObject>();
    ASSERT_EQ(whales.size(), 2u);
    // The starts lie at 6 x cos 40 = 4.6 sideways and 6 x sin 40 = 3.86 up or down. A whale that
    // swims inward therefore has less than 4.6 left sideways, while its height stays beyond 3.5.
    const Vec2 first = whales[0]->GetNode().Position() - hero.CenterPos();
    const Vec2 second = whales[1]->GetNode().Position() - hero.CenterPos();
    EXPECT_GT(first.Y, 3.5f) << "above, swimming left";
    EXPECT_LT(first.X, 4.6f);
    EXPECT_LT(second.Y, -3.5f) << "below, swimming right";
    EXPECT_GT(second.X, -4.6f);
    // Removes the level 1 whales before the second half, which watches a single whale made by
    // hand.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(3);

    const float attackPower = hero.Stats().AttackPower.Value();
    // Stands 4 units along the whale's way, reached after half a second. The whale's own damage is
    // 0, so HP can be lost to the patches alone.
    TestMonster& onPath = Dummy({4, -8});
    CreateLandWhaleTranscendentWhaleObject(
        *TheStage, hero,
        {.Damage = 0,
         .StartPosition = {0, -8},
         .MovingDirection = {1, 0},
         .MovingSpeed = 8,
         .ObjectRadius = 0.5f,
         .LifeTime = 1.5f,
         .Fire =
             LandWhaleFire{.Damage = 0.5f * attackPower, .Radius = 1.5f, .LifeTime = 2, .CreatePeriod = 2 * 1.5f / 8}});
    // The period is 2 x 1.5 / 8 = 0.375 s, the time the whale needs to cover one patch's width.
    // Patches at 0, 0.375 and 0.75 s make three within this second.
    RunFor(1);
    EXPECT_GE(Alive<LandWhaleTranscendentFireObject>().size(), 3u) << "a patch each 3 units of the way";
    EXPECT_LT(onPath.CurrentHP(), 1e6f) << "the patches burn what stands on them";
    // The whale ends at 1.5 s and a patch lasts 2 s, so even the last one is gone well before this
    // wait is over.
    RunFor(4);
    EXPECT_TRUE(Alive<LandWhaleTranscendentFireObject>().empty());
}

TEST_F(TimedSpawnSkillTest, AReusedWhaleHitsAtOnceAndThenEveryQuarterSecond) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& dummy = Dummy({6, 6});
    // A speed of 0 keeps the whale on the dummy for its whole life, so the number of hits depends
    // on time alone.
    const LandWhaleSwim swim{.Damage = 10,
                             .StartPosition = {6, 6},
                             .MovingDirection = {1, 0},
                             .MovingSpeed = 0,
                             .ObjectRadius = 1,
                             .LifeTime = 0.6f};
    CreateLandWhaleBasicObject(*TheStage, hero, swim);
    RunFor(0.65f);
    const float afterFirst = dummy.CurrentHP();
    // Hit at once, at 0.25 s and at 0.5 s.
    EXPECT_FLOAT_EQ(afterFirst, 1e6f - 30);
    // Leaves time for the ended whale to go back to the pool before another is asked for.
    RunFor(0.1f);
    // The pooled whale comes back at once; its first frame still hits.
    CreateLandWhaleBasicObject(*TheStage, hero, swim);
    // Two frames are far less than the quarter second between hits. If the hit timer of the
    // earlier life were still running, the damage would not show yet.
    Step(2);
    EXPECT_FLOAT_EQ(dummy.CurrentHP(), afterFirst - 10);
    // Carries the whale past 0.25 s of its new life, so the second hit lands and the rhythm is
    // seen to start afresh.
    RunFor(0.27f);
    EXPECT_FLOAT_EQ(dummy.CurrentHP(), afterFirst - 20);
}

TEST_F(TimedSpawnSkillTest, AStarFliesAtTheNearestEnemyAndExplodesOnIt) {
    PlayerCharacter& hero = CalmHero();
    // At 6 units this dummy is the nearer target, the other being 9 away and off to the side. The
    // far one must keep its full HP, which shows that neither the flight nor the explosion touched
    // it.
    TestMonster& near = Dummy({0, 6});
    TestMonster& far = Dummy({9, 0});
    Skills.ForceAcquireSkill(SkillId::ShootingStar, 1, hero, *TheStage);
    RunFor(2);
    EXPECT_LT(near.CurrentHP(), 1e6f);
    EXPECT_FLOAT_EQ(far.CurrentHP(), 1e6f);
    EXPECT_TRUE(Alive<ShootingStarAreaEffectObject>().empty());

    // With no distance to cover it explodes in its first flying frame, where it stands.
    CreateShootingStarAreaEffect(
        *TheStage, hero,
        {.MovingDirection = {1, 0}, .MoveSpeed = 5, .AliveDistance = 0, .ExplosionDamage = 10, .ExplosionRadius = 1});
    RunFor(0.3f);
    EXPECT_EQ(Alive<ShootingStarExplosionAreaEffectObject>().size(), 1u);
}

// A normal star that stands still beside a wide enemy, whose hit box reaches the star from beyond its radius, with an
// immune enemy within that radius or without.
class NormalStarBesideAWideEnemy : public TimedSpawnSkillTest {
protected:
    // Whether the star has gone off half a second later.
    bool GoesOff(bool withImmuneNeighbour) {
        PlayerCharacter& hero = CalmHero();
        const Vec2 at = hero.CenterPos();
        TestMonster& wide = Dummy(at + Vec2{3, 0});
        // The box is 6 wide around a centre 3 units away, so its near edge just reaches the star's
        // place while the monster itself stands well outside the radius of 1.
        wide.SetHitBoxSize({6, 1});
        // Moves the box to the height of the hero's centre, as the monster's own position may lie
        // at another height and the box is just 1 tall.
        wide.SetHitBoxOffset({0, at.Y - wide.Pos().Y});
        TestMonster* neighbour = withImmuneNeighbour ? &Dummy(at) : nullptr;
        // Past the monsters' own entrance, which ends their immunity.
        RunFor(2);
        // Set after the entrance, so that the entrance's end cannot undo it.
        if (neighbour)
            neighbour->SetImmuneToHit();
        // The long alive distance keeps the star from going off for having flown its way; what
        // remains to set it off is an enemy.
        auto& star = CreateShootingStarAreaEffect(
            *TheStage, hero,
            {.MovingDirection = {1, 0}, .AliveDistance = 100, .ExplosionDamage = 10, .ExplosionRadius = 1});
        RunFor(0.5f);
        return !star.IsAlive();
    }
};

// The farther search runs only when nobody stands within the star's own radius.
TEST_F(NormalStarBesideAWideEnemy, IsFoundByTheFartherSearch) {
    EXPECT_TRUE(GoesOff(false));
}

// The immune neighbour counts as somebody within the radius, so the farther search is skipped. As
// it cannot be hit either, the star stays alive even though the wide enemy's box reaches it.
TEST_F(NormalStarBesideAWideEnemy, IsNotSoughtWhileAnImmuneEnemyStandsWithinTheRadius) {
    EXPECT_FALSE(GoesOff(true));
}

TEST_F(TimedSpawnSkillTest, ATranscendentStarRamsOnceAQuarterSecondAndExplodesTwoSecondsAfterItsFirstRam) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& dummy = Dummy({3, 1.2f});
    auto& star = CreateShootingStarAreaEffect(*TheStage, hero,
                                              {.MovingDirection = {1, 0},
                                               .MoveSpeed = 0.5f,
                                               .AliveDistance = 100,
                                               .CollisionDamage = 1,
                                               .ExplosionDamage = 100,
                                               .ExplosionRadius = 1,
                                               .ExplosionDelay = 2,
                                               .IsTranscend = true});
    // 0 stands for no ram yet, and the first loss of HP replaces it with the time.
    float firstRamAt = 0;
    for (int frame = 0; frame < 600 && star.IsAlive(); ++frame) {
        Step();
        if (firstRamAt == 0 && dummy.CurrentHP() < 1e6f)
            firstRamAt = GameTime::Now();
    }
    ASSERT_GT(firstRamAt, 0);
    EXPECT_FALSE(star.IsAlive());
    // A ram at once and one each 0.25 s for 2 s make 1 + 8 = 9 at 1 damage each. A float near a
    // million still resolves sixteenths, so single points of damage are not lost. The explosion's
    // 100 is not part of the sum, or it would far exceed the tolerance.
    const float rams = 1e6f - dummy.CurrentHP();
    EXPECT_NEAR(rams, 9, 1) << "about 2 s of rams, one each 0.25 s";
}

TEST_F(TimedSpawnSkillTest, GluttonDronesStillDueAtTheEndAreFlungAtOnceAndATranscendentRingGoesOutWhole) {
    PlayerCharacter& hero = CalmHero();
    // Level 4: three drones over 0.6 s.
    Skills.ForceAcquireSkill(SkillId::Glutton, 4, hero, *TheStage);
    // The first of the three drones comes at once, while the other two are still due within the
    // 0.6 s.
    Step();
    EXPECT_EQ(Alive<GluttonObject>().size(), 1u);
    // Ending the skill does not drop the two drones still due: the next frame shows all three.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    Step();
    EXPECT_EQ(Alive<GluttonObject>().size(), 3u);
    // Waits until these drones have left the stage, or they would be counted with the ring.
    RunFor(6);

    // Level 6: a ring of four, from straight up, and nothing more in that phase.
    Skills.ForceAcquireSkill(SkillId::Glutton, 6, hero, *TheStage);
    Step(2);
    const std::vector<GluttonObject*> ring = Alive<GluttonObject>();
    ASSERT_EQ(ring.size(), 4u);
    // The count must neither grow nor shrink in this half second, so a spawn after the ring would
    // show.
    RunFor(0.5f);
    EXPECT_EQ(Alive<GluttonObject>().size(), 4u);
}

TEST_F(TimedSpawnSkillTest, AmbushesComeEvenlyOverThePhaseUnderEnemiesNearAndElsewhereWithinTheSearch) {
    PlayerCharacter& hero = CalmHero();
    // About 4 units from the hero and so within the search radius of 9, whereas the second dummy
    // at 12 is outside it. Ambushes drawn to the far one would fail the distance check below.
    TestMonster& near = Dummy({3, 3});
    Dummy({12, 0});
    RunFor(1);
    // Level 4: four over the phase of 1 s, the first at once; a bite of 1.6 around its point within 9 of the hero.
    Skills.ForceAcquireSkill(SkillId::AmbushMonster, 4, hero, *TheStage);
    const auto& skill = dynamic_cast<const TimedSpawnSkill&>(*Skills.Find(SkillId::AmbushMonster));
    std::vector<Vec2> points;
    const float start = GameTime::Now();
    std::vector<float> times;
    while (GameTime::Now() < start + 1.2f) {
        // The schedule's count is compared around a single step, which pins each spawn to its
        // frame.
        const int before = skill.Schedule().Spawned();
        Step();
        if (skill.Schedule().Spawned() > before) {
            times.push_back(GameTime::Now() - start);
            // Takes the places of all ambushes alive, so one may be noted several times. That does
            // no harm, since each place must be that of the near dummy.
            for (AmbushMonsterObject* monster : Alive<AmbushMonsterObject>())
                points.push_back(monster->GetNode().Position());
        }
    }
    ASSERT_EQ(times.size(), 4u);
    EXPECT_LT(times[0], 0.05f) << "the first at once";
    // Each counts from the frame of the one before, so a gap is the period and at most a frame more.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_TRUE(times[i] - times[i - 1] >= 0.25f - 1e-4f && times[i] - times[i - 1] < 0.25f + 0.05f) << i;
    for (const Vec2 point : points)
        EXPECT_LT(Distance(point, near.CenterPos()), 1e-3f) << "the only enemy within 9";
    RunFor(1);
    EXPECT_TRUE(near.CurrentHP() < near.MaxHP());

    // With nobody within reach they still spring up, somewhere inside the search circle.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Clears the stage of enemies, and the wait lets the earlier ambushes end so that their places
    // are not checked again.
    TheStage->KillAllMonsterAllianceCharacters();
    RunFor(6);
    Skills.ForceAcquireSkill(SkillId::AmbushMonster, 4, hero, *TheStage);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // With no enemy to aim at the point is not known beforehand, so the test can hold it just
        // to the circle.
        for (AmbushMonsterObject* monster : Alive<AmbushMonsterObject>())
            EXPECT_LE(Distance(monster->GetNode().Position(), hero.CenterPos()), 9 + 1e-3f);
    }
    // Without an ambush the loop above would have checked nothing and still passed.
    EXPECT_FALSE(Alive<AmbushMonsterObject>().empty());
}

// The stand-in monster rises through its point as it springs up, so that when it bites it stands over the circle it
// bites rather than above it.
TEST_F(TimedSpawnSkillTest, AnAmbushIsDrawnOverTheCircleItBitesAsItBites) {
    // Fetched first because the points are projected through it later; CalmHero then gets this
    // same camera.
    Engine::Camera& camera = GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = CalmHero();
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Hides the hero, so that its picture cannot change between the two captures and be taken for
    // the ambush.
    hero.GetNode().SetActive(false);
    Step(2);
    // The empty floor is the reference: what differs from it in the later picture is the ambush.
    const Bitmap floor = Engine::CaptureWorld({540, 960});
    CreateAmbushMonsterObject(*TheStage, AllianceType::Players, hero, {.AreaEffectRadius = 1, .HitPoint = {0, 4}});
    // Its clip bites 0.3 s in.
    RunFor(0.31f);
    const Bitmap bitten = Engine::CaptureWorld({540, 960});
    // Projects a world point to the canvas and on to a pixel, then adds up the differences of the
    // three channels. A change of 10 in each makes 30 and does not yet count as drawn, which
    // leaves room for small deviations.
    const auto isDrawn = [&](Vec2 world) {
        const Vec2 pixel = Engine::Viewport{bitten.Width(), bitten.Height()}.ToOutput(camera.WorldToCanvas(world));
        const int x = static_cast<int>(pixel.X), y = static_cast<int>(pixel.Y);
        const Pixel before = floor.At(x, y), after = bitten.At(x, y);
        return std::abs(before.R - after.R) + std::abs(before.G - after.G) + std::abs(before.B - after.B) > 30;
    };
    EXPECT_TRUE(isDrawn({0, 4})) << "its point";
    EXPECT_TRUE(isDrawn({0, 3.5f})) << "the lower half of the circle";
    // The circle of radius 1 around (0, 4) ends at y = 5, so this point is 0.6 above its upper
    // edge.
    EXPECT_FALSE(isDrawn({0, 5.6f})) << "well above the circle";
}

TEST_F(TimedSpawnSkillTest, ADroneBrakesTurnsAndHitsAnEnemyOnItsPathOnceEachWay) {
    PlayerCharacter& hero = CalmHero();
    // Lies between the start and the turning point 6.67 units out, so the drone passes it both
    // ways.
    TestMonster& onPath = Dummy({4, 1.2f});
    RunFor(1);
    const Vec2 start = hero.CenterPos();
    GluttonObject& drone = CreateGluttonObject(*TheStage, hero,
                                               {.ObjectRadius = 0.3f,
                                                .MovingDirection = {1, 0},
                                                .MovingSpeed = 20,
                                                .OppositeDirectionAcceleration = 30,
                                                .Damage = 10,
                                                .LifeTime = 5});
    // The moment of the turn: a speed of 20 braked by 30 a second is used up after 20 / 30 s.
    RunFor(2.0f / 3);
    // 20 x 2/3 - 30 x (2/3)^2 / 2 = 6.67 out, standing still.
    EXPECT_NEAR(drone.GetNode().Position().X - start.X, 6.67f, 0.3f);
    EXPECT_NEAR(drone.MovingSpeed(), 0, 0.6f);
    // After 4/3 s in all the way is 20 x 4/3 - 30 x (4/3)^2 / 2 = 0, back at the start.
    RunFor(2.0f / 3);
    EXPECT_NEAR(drone.GetNode().Position().X - start.X, 0, 0.8f) << "back where it started, give or take a frame";
    // The drone overlaps the dummy for several frames on each pass, yet a pass costs just one hit:
    // 10 out and 10 back.
    EXPECT_FLOAT_EQ(onPath.CurrentHP(), 1e6f - 20);
}

TEST_F(TimedSpawnSkillTest, ATranscendentDronesStreakPausesWhileItTurns) {
    PlayerCharacter& hero = CalmHero();
    GluttonObject& drone = CreateGluttonObject(*TheStage, hero,
                                               {.ObjectRadius = 0.3f,
                                                .MovingDirection = {1, 0},
                                                .MovingSpeed = 20,
                                                .OppositeDirectionAcceleration = 30,
                                                .LifeTime = 5,
                                                .IsTranscend = true});
    ASSERT_NE(drone.TranscendentTrail(), nullptr);
    const auto streakShown = [&drone] { return drone.TranscendentTrail()->GetNode().IsActiveInHierarchy(); };
    std::vector<bool> shownWhileTurning;
    bool shownAfter = false;
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        // Frames before the turn are passed over, as the list is still empty then. Once the turn
        // is over, the latest frame decides whether the streak came back.
        if (drone.IsTurning())
            shownWhileTurning.push_back(streakShown());
        else if (!shownWhileTurning.empty())
            shownAfter = streakShown();
    }
    // Needed because a count of 0 shown frames would also hold for an empty list, that is for a
    // drone that was never seen turning.
    ASSERT_FALSE(shownWhileTurning.empty());
    EXPECT_EQ(std::count(shownWhileTurning.begin(), shownWhileTurning.end(), true), 0);
    EXPECT_TRUE(shownAfter);
}

TEST_F(TimedSpawnSkillTest, AnOrbFallsBackInAnArcAndIsSpentByItsHitChances) {
    PlayerCharacter& hero = CalmHero();
    EnergyOrbObject& orb = CreateEnergyOrbObject(*TheStage, hero,
                                                 {.FirePosition = {0, 0},
                                                  .XVelocity = 0,
                                                  .YVelocity = 16,
                                                  .YAcceleration = -15.8f,
                                                  .HitChance = 3,
                                                  .Radius = 0.5f,
                                                  .Damage = 10,
                                                  .LifeTime = 5});
    // Starts at the fire height, so the loop follows the orb upward and keeps the time of its
    // highest point.
    float top = 0;
    float topAt = 0;
    const float thrownAt = GameTime::Now();
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        if (orb.GetNode().Position().Y > top) {
            top = orb.GetNode().Position().Y;
            topAt = GameTime::Now() - thrownAt;
        }
    }
    // The rise ends when the speed is used up: 16 / 15.8 = 1.01 s. The fall back to the fire
    // height takes as long again.
    EXPECT_NEAR(topAt, 1.01f, 0.03f);
    RunFor(0.1f);
    EXPECT_LT(orb.GetNode().Position().Y, 0) << "back below its fire height after about 2.03 s";
    // No enemy was met, so the three hit chances are untouched and crossing the fire height does
    // not end the orb.
    EXPECT_TRUE(orb.IsAlive());

    // Two enemies hit in one frame by the last chance both take it.
    TestMonster& a = Dummy({-6, 6});
    TestMonster& b = Dummy({-6.2f, 6});
    // Lets the new monsters finish their entrance, during which they are immune.
    RunFor(1);
    // Placed midway between the two, 0.1 from each, so both are inside its radius in the same
    // frame.
    EnergyOrbObject& last = CreateEnergyOrbObject(
        *TheStage, hero, {.FirePosition = {-6.1f, 6}, .HitChance = 1, .Radius = 0.5f, .Damage = 10, .LifeTime = 5});
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(a.CurrentHP(), 1e6f - 10);
    EXPECT_FLOAT_EQ(b.CurrentHP(), 1e6f - 10);
    EXPECT_FALSE(last.IsAlive());
}

TEST_F(TimedSpawnSkillTest, ATurningBladeThatComesHomeShortensTheNextCoolTimeBySixSeconds) {
    PlayerCharacter& hero = CalmHero();
    // The blade flies back to the hero, so a standing hero makes the time of its return
    // predictable.
    hero.StopMovement();
    // Level 6: one blade at speed 8, cool time 5 s.
    Skills.ForceAcquireSkill(SkillId::EnergyOrb, 6, hero, *TheStage);
    auto& skill = dynamic_cast<EnergyOrbSkill&>(*Skills.Find(SkillId::EnergyOrb));
    Step();
    ASSERT_EQ(Alive<TurningBladeObject>().size(), 1u);
    EXPECT_FLOAT_EQ(skill.Cooltime(), 5);
    // It brakes for 8 / 17 s, then comes back to the standing hero.
    TurningBladeObject* blade = Alive<TurningBladeObject>()[0];
    // The frame limit ends the wait if the blade never comes home, and the assertion after it then
    // reports that.
    for (int frame = 0; frame < 100 && blade->IsAlive(); ++frame)
        Step();
    ASSERT_FALSE(blade->IsAlive());
    EXPECT_FLOAT_EQ(skill.DecreasedCoolTime(), 6);
    // 5 s less the reduction of 6 s would be -1, which is held at 0.
    EXPECT_FLOAT_EQ(skill.Cooltime(), 0) << "never below 0";
    // So the next phase starts at once, and its reduction starts again from 0.
    Step();
    EXPECT_TRUE(skill.IsActivated);
    EXPECT_FLOAT_EQ(skill.DecreasedCoolTime(), 0);
}

TEST_F(TimedSpawnSkillTest, AClawChainsBackAndForthSlowsEachOnceAndOneThatMissesEndsOutsideTheArena) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& a = Dummy({4, 1.2f});
    TestMonster& b = Dummy({5.5f, 1.2f});
    RunFor(1);
    auto& claw = CreateBouncingClawAreaEffect(*TheStage, hero,
                                              {.MovingDirection = {1, 0},
                                               .FirstDamage = 10,
                                               .ChainDamage = 5,
                                               .ChainAmount = 3,
                                               .ChainRadius = 3,
                                               .ChainSpeed = 40,
                                               .MoveSpeed = 20,
                                               .SlowEffectDuration = 5,
                                               .SlowEffectSpeedChangeRate = 0.5f});
    // The claw strikes the first dummy for 10, jumps 1.5 units to the second for 5 and back to the
    // first for 5. That makes 15 and 5, and a chain count of 3 that includes the first strike.
    RunFor(1);
    EXPECT_FALSE(claw.IsAlive());
    EXPECT_EQ(claw.ChainCount(), 3);
    EXPECT_FLOAT_EQ(a.CurrentHP(), 1e6f - 15) << "struck first, then once more";
    EXPECT_FLOAT_EQ(b.CurrentHP(), 1e6f - 5);
    EXPECT_TRUE(a.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove));

    // Thrown straight down, away from both dummies, so it finds nothing to chain to and has to end
    // by leaving the arena.
    auto& stray =
        CreateBouncingClawAreaEffect(*TheStage, hero, {.MovingDirection = {0, -1}, .ChainAmount = 3, .MoveSpeed = 20});
    // At 20 units a second, 32 units take 1.6 s, so five seconds leave ample room.
    RunFor(5);
    EXPECT_FALSE(stray.IsAlive()) << "the arena is 44 across: gone within some 32 units";
}

}  // namespace
}  // namespace Vexel

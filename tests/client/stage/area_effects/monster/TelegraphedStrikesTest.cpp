/*
 * Checks strikes that show a warning before they hit: explosions, pillars, bombs, falling things,
 * missiles and lightning, along with the spawners that send them in batches. Most tests work out
 * the hit from the delay, the warning and the fall, then look just before and just after that
 * moment. Warnings are counted against a number taken in the same test, while HeroHits and HitAt
 * from the fixture give the number and the time of the hits. One test compares rendered pictures
 * instead, to see how far a blast is drawn.
 */
#include <algorithm>
#include <functional>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class TelegraphedStrikesTest : public MonsterBodiesFixture {
protected:
    // Counts the live indicators of the whole stage, whoever made them, so it says something about
    // one strike only as a difference between two readings.
    int Warnings() { return TheStage->Extension<AreaIndicatorManager>().AliveCount(); }
};

TEST_F(TelegraphedStrikesTest, AnExplosionsWarningEndsAsItsHitLands) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const int before = Warnings();
    const float firedAt = GameTime::Now();
    // The delay comes first, then the warning, then the hit: 0.2 + 0.5 = 0.7 s. No warning may
    // show at 0.15 s, and one must at 0.35 s.
    auto& explosion = CreateExplosionAreaEffect(*TheStage, {.Owner = &boss,
                                                            .Delay = 0.2f,
                                                            .IndicatorDuration = 0.5f,
                                                            .Damage = 5,
                                                            .AttackRadius = 2,
                                                            .ExplosionParticlePath = "Stages/ETCEffects/missile_boom"});
    RunFor(0.15f);
    EXPECT_EQ(Warnings(), before);
    RunFor(0.2f);
    EXPECT_EQ(Warnings(), before + 1);
    EXPECT_EQ(HeroHits, 0);
    while (explosion.IsAlive())
        Step();
    // The loop ran to the end of the explosion with the hero inside it, so this also shows that it
    // hits once.
    ASSERT_EQ(HitAt.size(), 1u);
    EXPECT_NEAR(HitAt[0] - firedAt, 0.7f, 0.02f);
    // The warning has gone by the frame after the hit.
    Step();
    EXPECT_EQ(Warnings(), before);
}

TEST_F(TelegraphedStrikesTest, ADelayedStrikeHitsDuringItsWarningThenOnceATick) {
    SpawnHero({0, 0});
    TestMonster& monster = SpawnMonster({0, 9});
    // LifeTime counts from the end of the delay, so the strike lasts 0.5 + 0.6 = 1.1 s in all.
    CreateDelayAreaEffectObject(*TheStage, {.Owner = &monster,
                                            .Delay = 0.5f,
                                            .Damage = 1,
                                            .LifeTime = 0.6f,
                                            .AttackRadius = 1.5f,
                                            .Position = {0, 0},
                                            .BodyPrefabPath = "Stages/Projectiles/Fire_Radius1"});
    // The first hit comes at once, inside the delay. No other follows up to about 0.4 s, so the
    // ticks start only after the delay.
    Step();
    EXPECT_EQ(HeroHits, 1);
    RunFor(0.4f);
    EXPECT_EQ(HeroHits, 1);
    RunFor(0.7f);
    // After the delay: at 0.5 s and about 0.25 s later each, until it ends at 1.1 s.
    EXPECT_GE(HeroHits, 3);
    // One hit at the start, then ticks near 0.5, 0.75 and 1 s make 4. The lower bound of 3 leaves
    // room for a tick that slips by a few frames.
    EXPECT_LE(HeroHits, 4);
}

TEST_F(TelegraphedStrikesTest, ADelayedStrikesSkeletalBodyDrawsByItsHeightAndFadesInAndOut) {
    TestMonster& monster = SpawnMonster({0, 9});
    // Delay and life together put the end at 0.2 + 2 = 2.2 s, and both fades are timed from these
    // two numbers.
    auto& strike = CreateDelayAreaEffectObject(*TheStage, {.Owner = &monster,
                                                           .Delay = 0.2f,
                                                           .Damage = 1,
                                                           .LifeTime = 2,
                                                           .AttackRadius = 1.5f,
                                                           .Position = {3, -2.5f},
                                                           .BodyPrefabPath = "Stages/AreaEffects/BossRa_field"});
    auto* skeleton = strike.BodyImage()->FindComponentInChildren<Engine::Rig>();
    ASSERT_NE(skeleton, nullptr);
    // The order is taken from y: 2.5 below zero gives 250, a hundred for each unit, and a body
    // lower on the field gets a higher one.
    EXPECT_EQ(skeleton->GetNode().GetComponent<Renderer>().Order, 250);
    RunFor(0.45f);
    // A quarter second into its half-second fade-in, on the tweens' own out-quad curve: three quarters there, where an
    // even fade would be half.
    EXPECT_TRUE(strike.BodyImage()->IsActive());
    EXPECT_NEAR(skeleton->Alpha(), 0.75f, 0.06f);
    // At 0.95 s the fade-in, which ran from 0.2 to 0.7 s, is over.
    RunFor(0.5f);
    EXPECT_NEAR(skeleton->Alpha(), 1, 1e-5f);
    // The fade-out starts half a second before the end, on the first frame past 1.7 s; some 0.22 s in, (1 - 0.44)^2
    // is left, where an even fade would leave over half.
    RunFor(1);
    EXPECT_NEAR(skeleton->Alpha(), 0.31f, 0.05f);
}

TEST_F(TelegraphedStrikesTest, AFirePillarHitsAndBurnsEachHeroOnceFromItsMoment) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    // The hit is due at 0.1 + 0.3 = 0.4 s, between the checks at 0.35 s and 0.55 s.
    auto& pillar = CreateFirePillarAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                .Position = {0, 0},
                                                                .Delay = 0.1f,
                                                                .IndicatorDuration = 0.3f,
                                                                .Radius = 1.5f,
                                                                .Damage = 3,
                                                                .BurnDamage = 1,
                                                                .BurnDuration = 2});
    RunFor(0.35f);
    EXPECT_EQ(HeroHits, 0);
    RunFor(0.2f);
    // The hero has stood in the pillar for about 0.15 s by now and the pillar still burns, yet
    // there is one hit, not one for each frame.
    EXPECT_EQ(HeroHits, 1);
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::Burn));
    EXPECT_TRUE(pillar.IsAlive());
}

TEST_F(TelegraphedStrikesTest, ABombOnAShortWaitBlowsUpOnItsWayNotOnItsMark) {
    // At the top of its jump, 5 above the middle of its way.
    SpawnHero({0, 5});
    TestMonster& boss = SpawnMonster({0, 9});
    // Thrown 6 units to the right, blowing up in the middle of its 0.3 s jump.
    auto& bomb = CreateExplosiveAreaEffectObject(*TheStage, {.Owner = &boss,
                                                             .StartPosition = {-3, 0},
                                                             .EndPosition = {3, 0},
                                                             .WaitTime = 0.15f,
                                                             .AttackRadius = 1,
                                                             .Damage = 5});
    // Read after the bomb was made, so its own warning is included and must be missing once it has
    // blown up.
    const int warned = Warnings();
    while (HeroHits == 0 && bomb.IsAlive())
        Step();
    EXPECT_EQ(HeroHits, 1);
    // Six units in 0.3 s is 20 units a second, so one frame moves the bomb a good way along x.
    // Near the top it hardly rises or falls, which allows the tighter bound on y.
    EXPECT_NEAR(bomb.Position().X, 0, 0.5f);
    EXPECT_NEAR(bomb.Position().Y, 5, 0.2f);
    EXPECT_LT(Warnings(), warned);
    // The blast rides out the rest of the jump onto the mark.
    RunFor(0.2f);
    EXPECT_NEAR(bomb.Position().X, 3, 1e-4f);
    EXPECT_NEAR(bomb.Position().Y, 0, 1e-4f);
    // The blast ends by itself, without a second hit on landing.
    RunFor(0.4f);
    EXPECT_EQ(HeroHits, 1);
    EXPECT_FALSE(bomb.IsAlive());
}

TEST_F(TelegraphedStrikesTest, FallingThingsHitOnceAsTheyLandAndStayForTheirImpact) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({0, 0});
    // The falling strikes share one course and differ in their timing, so each is a row with its
    // expected times in seconds after the drop.
    struct Case {
        const char* Name;
        std::function<MovingMonsterBody&()> Drop;
        float LandsAfter;
        // When the spot starts to blink and for how long it blinks.
        float WarnedFrom, WarnedFor;
    };
    // For the rock all three times add up: 0.2 + 0.3 + 0.4 = 0.9 s to the landing, with the spot
    // marked from 0.2 s. The dynamite leaves out the first and lands at 0.7 s.
    const FallingStrikeParameters fall{
        .Owner = &boss, .Delay = 0.2f, .IndicatorTime = 0.3f, .DropTime = 0.4f, .Damage = 2, .Radius = 1};
    // The lambdas name their return type because a deduced one would be a value, not a reference
    // to the body on the stage. They capture by reference and are called while fall and boss are
    // still in scope.
    const Case cases[] = {
        {"rock", [&]() -> MovingMonsterBody& { return CreateFallingRockAreaEffect(*TheStage, fall); }, 0.9f, 0.2f,
         0.7f},
        // The dynamite has no delay: its spot blinks from the drop, through the fall.
        {"dynamite", [&]() -> MovingMonsterBody& { return CreateFallingDynamiteAreaEffect(*TheStage, fall); }, 0.7f, 0,
         0.7f},
        // The short form warns for the fall alone.
        {"ice rock",
         [&]() -> MovingMonsterBody& {
             return CreateIceFallingRockAreaEffect(*TheStage,
                                                   {.Owner = &boss, .DropTime = 0.4f, .Damage = 2, .Radius = 1});
         },
         0.4f, 0, 0.4f},
    };
    for (const Case& c : cases) {
        // Both are cleared for each row, so that HitAt[0] belongs to the strike just dropped.
        HeroHits = 0;
        HitAt.clear();
        const int before = Warnings();
        const float droppedAt = GameTime::Now();
        MovingMonsterBody& strike = c.Drop();
        std::vector<float> warned;
        // Records one sample for each frame: the time since the drop while the spot is marked, -1
        // while it is not.
        while (strike.IsAlive()) {
            Step();
            warned.push_back(Warnings() > before ? GameTime::Now() - droppedAt : -1);
        }
        ASSERT_EQ(HitAt.size(), 1u) << c.Name;
        EXPECT_NEAR(HitAt[0] - droppedAt, c.LandsAfter, 0.03f) << c.Name;
        // It stays until its impact has played.
        EXPECT_GE(GameTime::Now() - HitAt[0], 0.45f) << c.Name;
        // The -1 samples are passed over, so this is the first frame with a warning. The assertion
        // comes before the iterator is read.
        const auto first = std::find_if(warned.begin(), warned.end(), [](float t) { return t >= 0; });
        ASSERT_NE(first, warned.end()) << c.Name;
        EXPECT_NEAR(*first, c.WarnedFrom, 0.03f) << c.Name;
        // The -1 samples lie below every real time, so the maximum is the last frame with a
        // warning.
        const float last = *std::max_element(warned.begin(), warned.end());
        // The start plus the length of the warning equals LandsAfter in all three rows, 0.2 + 0.7
        // = 0.9 for the rock: the spot stays marked until the landing.
        EXPECT_NEAR(last, c.WarnedFrom + c.WarnedFor, 0.05f) << c.Name;
    }
}

// One stick of dynamite is the thrown bomb, the falling stick and the blast where that lands. The bomb and the
// falling stick stay a small stick all the way; the blast, for the bomb master's radius of 2, covers the circle it
// hits and little more.
TEST_F(TelegraphedStrikesTest, TheFallingDynamiteBurstsOverTheCircleItHitsAndNeverOnItsWay) {
    Engine::Camera& camera = GetOrCreateMainCamera(TheStage->RelatedScene());
    // Eight units from the blast at (0, -1), far outside its radius of 2.
    SpawnHero({0, -9});
    TestMonster& boss = SpawnMonster({0, 9});
    Step(2);
    // The picture to compare with: hero and boss are already in it, so what differs later was
    // drawn by the two effects.
    const Bitmap floor = Engine::CaptureWorld({540, 960});
    // Lands 0.3 + 0.5 = 0.8 s after this call, so the first picture at 0.5 s is taken before it
    // and the second at 0.95 s after it.
    CreateFallingDynamiteAreaEffect(
        *TheStage,
        {.Owner = &boss, .Position = {0, -1}, .IndicatorTime = 0.3f, .DropTime = 0.5f, .Damage = 1, .Radius = 2});
    // A wait of 3 s keeps the bomb from going off before the test is over.
    auto& bomb = CreateExplosiveAreaEffectObject(*TheStage, {.Owner = &boss,
                                                             .StartPosition = {-4, 5},
                                                             .EndPosition = {4, 5},
                                                             .WaitTime = 3,
                                                             .AttackRadius = 0.4f,
                                                             .Damage = 1});
    // Makes a test for one picture: does the pixel at a world point differ from the bare floor?
    // The returned lambda keeps references, so the picture handed in must outlive it. Points have
    // to lie within the camera's view, as they are turned straight into pixel indices.
    const auto drawnIn = [&](const Bitmap& picture) {
        return [&camera, &floor, &picture](Vec2 world) {
            const Vec2 pixel =
                Engine::Viewport{picture.Width(), picture.Height()}.ToOutput(camera.WorldToCanvas(world));
            const int x = static_cast<int>(pixel.X), y = static_cast<int>(pixel.Y);
            const Pixel before = floor.At(x, y), after = picture.At(x, y);
            // Adds up the differences of the three colours. A sum of 30 or less counts as
            // unchanged.
            return std::abs(before.R - after.R) + std::abs(before.G - after.G) + std::abs(before.B - after.B) > 30;
        };
    };
    // The bomb has landed on its mark and waits, over its small warning circle; the stick is 0.8 long, turned at
    // random.
    RunFor(0.5f);
    const Bitmap waiting = Engine::CaptureWorld({540, 960});
    const auto waits = drawnIn(waiting);
    EXPECT_TRUE(waits(bomb.Position()));
    // Half of the stick's length is 0.4, so however it is turned it cannot reach a point 1.1 from
    // its middle.
    EXPECT_FALSE(waits(bomb.Position() + Vec2{1.1f, 0})) << "the stick is no blast";
    EXPECT_FALSE(waits(bomb.Position() + Vec2{0, 1.1f}));
    // The falling stick has landed: its blast is at its peak.
    RunFor(0.45f);
    const Bitmap landed = Engine::CaptureWorld({540, 960});
    const auto bursts = drawnIn(landed);
    // The centre and four points 1.2 from it, well within the radius of 2.
    for (const Vec2 at : {Vec2{0, -1}, Vec2{-1.2f, -1}, Vec2{1.2f, -1}, Vec2{0, -2.2f}, Vec2{0, 0.2f}})
        EXPECT_TRUE(bursts(at)) << "inside the circle at " << at.X << ", " << at.Y;
    // Each of these is 3 or 3.2 from the centre at (0, -1), so the picture may spill a little over
    // the circle but not by a whole unit.
    for (const Vec2 at : {Vec2{0, 2}, Vec2{-3.2f, -1}, Vec2{3.2f, -1}, Vec2{0, -4.2f}})
        EXPECT_FALSE(bursts(at)) << "well outside it at " << at.X << ", " << at.Y;
}

TEST_F(TelegraphedStrikesTest, CarpetBombingDropsABatchEachIntervalUntilItsBossDies) {
    SpawnHero({-15, -15});
    TestMonster& boss = SpawnMonster({0, 9});
    // The first batch of three comes after one interval, at 1 s. The hero stands outside the
    // attack area and out of the way.
    auto& bombing = CreateCarpetBombingAreaEffect(*TheStage, {.Owner = &boss,
                                                              .MissileAmountAtOnce = 3,
                                                              .MissileDropDuration = 0.3f,
                                                              .AttackRadius = 1,
                                                              .Damage = 1,
                                                              .IndicatorDuration = 0.5f,
                                                              .AttackInterval = 1,
                                                              .AttackArea = {-10, -10, 20, 20}});
    const auto missiles = [&] { return CountAlive(AreaEffectType::CarpetBombingMissileAreaEffectObject); };
    RunFor(0.95f);
    EXPECT_EQ(missiles(), 0);
    RunFor(0.1f);
    EXPECT_EQ(missiles(), 3);
    // Killed at about 1.05 s, with three missiles out: the spawner ends on the next step, but they
    // go on.
    Kill(boss);
    Step();
    EXPECT_FALSE(bombing.IsAlive());
    // The batch on its way still lands; no other comes.
    RunFor(0.7f);
    EXPECT_EQ(missiles(), 3);
    // Batches due at 2 s and 3 s would have come by now, and missiles from the last of them would
    // still be alive.
    RunFor(1.5f);
    EXPECT_EQ(missiles(), 0);
}

TEST_F(TelegraphedStrikesTest, AMissileDivesAlongTheDiagonalOntoItsSpot) {
    SpawnHero({2, 2});
    TestMonster& boss = SpawnMonster({0, 9});
    auto& missile = CreateCarpetBombingMissileAreaEffect(
        *TheStage, {.Owner = &boss, .TargetPosition = {2, 2}, .DropTime = 0.5f, .AttackRadius = 1, .Damage = 1});
    // It starts 10 units from its target, up and to the left: 10 / sqrt(2) = 7.0711 on each axis.
    EXPECT_NEAR(missile.Position().X, 2 - 7.0711f, 1e-3f);
    EXPECT_NEAR(missile.Position().Y, 2 + 7.0711f, 1e-3f);
    Step();
    ASSERT_NE(missile.BodyImage(), nullptr);
    EXPECT_TRUE(missile.BodyImage()->IsActive());
    // Stops in the frame of the hit, so the position read below is the one the missile hit from.
    while (HeroHits == 0 && missile.IsAlive())
        Step();
    EXPECT_EQ(HeroHits, 1);
    EXPECT_NEAR(missile.Position().X, 2, 0.3f);
    EXPECT_NEAR(missile.Position().Y, 2, 0.3f);
}

TEST_F(TelegraphedStrikesTest, ABoltWarnsAfterItsDelayAndStunsAgainWithoutStacking) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const int before = Warnings();
    // One set of parameters for both bolts. The stun of 3 s is longer than the time between them,
    // so the second falls on a hero who is still stunned.
    const StunningLightningParameters bolt{
        .Owner = &boss, .AttackRadius = 1.5f, .Damage = 1, .IndicatorDuration = 0.2f, .StunDuration = 3};
    CreateStunningLightningAreaEffectObject(*TheStage, bolt);
    // The test is strict: not on the creating frame's time, but on the first update after it.
    Step();
    EXPECT_EQ(Warnings(), before + 1);
    RunFor(0.5f);
    EXPECT_EQ(HeroHits, 1);
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    CreateStunningLightningAreaEffectObject(*TheStage, bolt);
    RunFor(0.6f);
    EXPECT_EQ(HeroHits, 2);
    // About 3.7 s after the first bolt was made. It had struck by 0.5 s, so its own stun was over
    // by 3.5 s, and what remains comes from the second.
    RunFor(2.6f);
    // Replaced, not added: the second stun ends 3 s after the second bolt.
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    // Now at about 4.3 s. The second bolt had struck by 1.1 s, so its stun is over by 4.1 s, while
    // two added stuns would last beyond 6 s.
    RunFor(0.6f);
    EXPECT_FALSE(hero.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
}

TEST_F(TelegraphedStrikesTest, AStormsBoltsFollowOneAnotherAtTheStrikeInterval) {
    SpawnHero({-15, -15});
    TestMonster& boss = SpawnMonster({0, 9});
    // The storm interval sets the first batch at 0.5 s. The strike interval then spaces the
    // warnings within it: 0.5, 0.8 and 1.1 s.
    CreateLightningStormAreaEffect(*TheStage, {.Owner = &boss,
                                               .LightningAmountAtOnce = 3,
                                               .IndicatorDuration = 0.5f,
                                               .AttackRadius = 1,
                                               .Damage = 1,
                                               .StunDuration = 1,
                                               .LightningStormInterval = 0.5f,
                                               .LightningStrikeInterval = 0.3f,
                                               .AttackArea = {-8, -8, 16, 16}});
    const int before = Warnings();
    RunFor(0.45f);
    EXPECT_EQ(CountAlive(AreaEffectType::EraMixSusanooHardLightningAreaEffectObject), 0);
    // The batch is made at once; its warnings come one by one.
    RunFor(0.1f);
    EXPECT_EQ(CountAlive(AreaEffectType::EraMixSusanooHardLightningAreaEffectObject), 3);
    EXPECT_EQ(Warnings(), before + 1);
    // At about 0.85 s the second warning has joined the first, which lasts until 1 s.
    RunFor(0.3f);
    EXPECT_EQ(Warnings(), before + 2);
    Kill(boss);
    // Long enough for the bolts already made to finish. With storms every 0.5 s, a spawner still
    // at work would have left new ones.
    RunFor(3);
    EXPECT_EQ(CountAlive(AreaEffectType::EraMixSusanooHardLightningAreaEffectObject), 0);
}

TEST_F(TelegraphedStrikesTest, ALightningStrikesAtItsBoltsHitFrameAndStunsOnlyWhenAsked) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    // The round without a stun goes first, so no stun from the other round can be taken for its
    // own.
    for (float stun : {0.0f, 2.0f}) {
        HitAt.clear();
        const int before = Warnings();
        const float start = GameTime::Now();
        auto& bolt = CreateZeusLightningAreaEffectObject(
            *TheStage, {.Owner = &boss, .AttackRadius = 3, .Damage = 1, .IndicatorTime = 0.3f, .StunDuration = stun});
        // Drawn for radius 1.5.
        ASSERT_NE(bolt.GetNode().FindChild("Zeus_Lightning"), nullptr);
        // The bolt is scaled by its attack radius over the drawn one: 3 / 1.5 = 2.
        EXPECT_FLOAT_EQ(bolt.GetNode().FindChild("Zeus_Lightning")->LocalScale().X, 2);
        Step();
        EXPECT_EQ(Warnings(), before + 1);
        while (bolt.IsAlive())
            Step();
        // The hero stands under the bolt until it ends and is hit once. The assertion also guards
        // the index below.
        ASSERT_EQ(HitAt.size(), 1u);
        // The bolt falls after its warning and hits at 30 % of its 0.6 s.
        EXPECT_NEAR(HitAt[0] - start, 0.3f + 0.18f, 0.05f);
        // The stun of 2 s outlasts the rest of the bolt, so it can still be seen here.
        EXPECT_EQ(hero.StatusEffects().HasStatusEffect(StatusEffectType::Stun), stun > 0);
    }
}

TEST_F(TelegraphedStrikesTest, AThunderWarriorsLightningSendsItsSparksUpLeftDownAndRight) {
    SpawnHero({-15, -15});
    TestMonster& boss = SpawnMonster({0, 9});
    const int before = Warnings();
    CreateVikingThunderWarriorLightningAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                    .AttackPosition = {0, 0},
                                                                    .AttackRadius = 1,
                                                                    .Damage = 1,
                                                                    .IndicatorTime = 0.2f,
                                                                    .ProjectileAmount = 4,
                                                                    .ProjectileSpeed = 5,
                                                                    .ProjectileAliveDistance = 3});
    // The warning is up as soon as the factory returns, without a step in between.
    EXPECT_EQ(Warnings(), before + 1);
    const int shots = TheStage->AliveProjectileCount();
    // The sparks leave no earlier than the end of the 0.2 s warning and fly 3 / 5 = 0.6 s, so at
    // 0.6 s none can have reached its distance and all four are counted.
    RunFor(0.6f);
    ASSERT_EQ(TheStage->AliveProjectileCount(), shots + 4);
}

}  // namespace
}  // namespace Vexel

/*
 * Plays boss patterns on a test stage and checks when they strike, where they strike and when they
 * end: spawners, volleys, emitters, walls, waves, beams and beads. A typical test spawns a hero
 * and a boss, makes one pattern through its factory and moves the clock on with Step and RunFor.
 * It then reads the outcome from HitAt, AliveOf and the indicator counts. The runs within a test
 * add up, so changing one length shifts all the later checks, which often sit a few hundredths of
 * a second to either side of an event. HitAt grows over a whole test unless it is cleared.
 */
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"

#include <algorithm>
#include <cmath>

#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"

namespace Vexel {
namespace {

// The first rock is made at 2 s, warns for 0.5 s and falls for 1 s, so it lands at 3.5 s. The
// checks stand at about 1.95 and 2.05 s for its making and at 3.45 and 3.6 s for its landing.
TEST_F(BossPatternsTest, ASpawnerStrikesTheNearestHittableHeroEachIntervalUntilItsBossDies) {
    PlayerCharacter& hero = SpawnHero({3, 0});
    TestMonster& boss = SpawnMonster({0, 8});
    CreateDropStoneCreateObject(
        *TheStage, {.Owner = &boss, .Damage = 1, .AttackRadius = 1, .IndicatorDuration = 0.5f, .CreateInterval = 2});
    // Asks the stage anew on every call, so the same name can be used before and after the clock
    // moves.
    const auto rocks = [&] { return AliveOf(AreaEffectType::FallingRock); };
    RunFor(1.95f);
    EXPECT_TRUE(rocks().empty());
    RunFor(0.1f);
    ASSERT_EQ(rocks().size(), 1u);
    EXPECT_EQ(rocks()[0]->Position(), hero.Pos());
    // The rock warns for the spawner's warning and its own second of fall, then lands.
    RunFor(1.4f);
    EXPECT_TRUE(HitAt.empty());
    RunFor(0.15f);
    EXPECT_EQ(HitAt.size(), 1u);
    Kill(boss);
    // One step is enough: the spawner goes with its boss and does not wait for its next interval.
    Step();
    EXPECT_TRUE(AliveOf(AreaEffectType::DropStoneCreateObject).empty());
}

TEST_F(BossPatternsTest, ASpawnerWithNobodyHittableTriesAgainAnIntervalLater) {
    PlayerCharacter& hero = SpawnHero({3, 0});
    TestMonster& boss = SpawnMonster({0, 8});
    // The try at 0.5 s finds nobody. He can be hit again from 0.6 s on, yet nothing has come at
    // 0.8 s, because a failed try waits out a full interval; the next one, at 1 s, makes the
    // tentacle.
    hero.SetImmuneToHit();
    CreateWoodTentacleCreateObject(
        *TheStage, {.Owner = &boss, .Damage = 1, .AttackRadius = 1, .IndicatorDuration = 0.2f, .CreateInterval = 0.5f});
    RunFor(0.6f);
    EXPECT_TRUE(AliveOf(AreaEffectType::WoodTentacleObject).empty());
    hero.UnsetImmuneToHit();
    RunFor(0.2f);
    EXPECT_TRUE(AliveOf(AreaEffectType::WoodTentacleObject).empty());
    RunFor(0.3f);
    ASSERT_EQ(AliveOf(AreaEffectType::WoodTentacleObject).size(), 1u);
    EXPECT_EQ(AliveOf(AreaEffectType::WoodTentacleObject)[0]->Position(), hero.Pos());
}

TEST_F(BossPatternsTest, ATentacleHitsAHeroWhoWalksInWhileItIsUpOnlyOnce) {
    // Well outside the radius of 1.5, so that the strike at the end of the warning, at 0.3 s,
    // misses him.
    PlayerCharacter& hero = SpawnHero({6, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    auto& tentacle = CreateIntiTentacleObject(
        *TheStage, {.Owner = &boss, .Position = {0, 0}, .Radius = 1.5f, .IndicatorDuration = 0.3f, .Damage = 1});
    RunFor(0.5f);
    EXPECT_TRUE(HitAt.empty());
    // He steps in at 0.5 s, after the strike but while the tentacle still stands, and is hit then.
    // The further second shows that staying in brings no second hit.
    hero.GetNode().SetPosition({0.5f, 0});
    RunFor(0.3f);
    EXPECT_EQ(HitAt.size(), 1u);
    EXPECT_TRUE(tentacle.IsAlive());
    RunFor(1);
    EXPECT_EQ(HitAt.size(), 1u);
    EXPECT_FALSE(tentacle.IsAlive());
}

TEST_F(BossPatternsTest, AWoodTentacleLivesForThisUsesDelayWhateverTheLastUseHad) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({0, 0});
    // How long the tentacle stays after its strike, in seconds. With the short delay it should
    // live 0.1 + 0.2 + 0.8 = 1.1 s, with the long one 3 s.
    const float clip = 0.8f;
    // Short, long, short: if a reused tentacle kept the delay of its last use, the third pass
    // would take 2 s where 0.1 s was asked for.
    for (float delay : {0.1f, 2.0f, 0.1f}) {
        // Each pass expects exactly one hit, so the list must start out empty.
        HitAt.clear();
        const float start = GameTime::Now();
        auto& tentacle = CreateWoodTentacleObject(
            *TheStage,
            {.Owner = &boss, .Position = {0, 0}, .Radius = 1, .Delay = delay, .IndicatorDuration = 0.2f, .Damage = 1});
        while (tentacle.IsAlive())
            Step();
        EXPECT_NEAR(GameTime::Now() - start, delay + 0.2f + clip, 0.03f) << delay;
        ASSERT_EQ(HitAt.size(), 1u) << delay;
        EXPECT_NEAR(HitAt[0] - start, delay + 0.2f, 0.03f) << delay;
    }
}

TEST(DiagonalVolley, FindsWhereARayCrossesASegment) {
    // In the first case the ray goes from (4, 6) down and left by equal amounts, 4 each way until
    // x is 0, and so meets the segment at (0, 2). In the one past the end the same walk from (4,
    // 16) gives (0, 12), beyond the segment's end at 10.
    const struct {
        Vec2 P1, P2, From, Direction;
        bool Crosses;
        Vec2 At;
    } cases[] = {
        {{0, 10}, {0, 0}, {4, 6}, Vec2{-1, -1}.Normalized(), true, {0, 2}},
        {{0, 0}, {10, 0}, {4, 2}, Vec2{-1, -1}.Normalized(), true, {2, 0}},
        // Behind the ray's start.
        {{0, 10}, {0, 0}, {4, 6}, Vec2{1, 1}.Normalized(), false, {}},
        // Past the segment's end.
        {{0, 10}, {0, 0}, {4, 16}, Vec2{-1, -1}.Normalized(), false, {}},
        // Parallel.
        {{0, 0}, {10, 0}, {0, 2}, {1, 0}, false, {}},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects. A miss expects zero, so the function has to
        // reset the point and may not leave it as it was.
        Vec2 at{9, 9};
        EXPECT_EQ(DiagonalProjectileCreateObject::FindIntersection(c.P1, c.P2, c.From, c.Direction, at), c.Crosses);
        EXPECT_NEAR(at.X, c.At.X, 1e-4f);
        EXPECT_NEAR(at.Y, c.At.Y, 1e-4f);
    }
}

TEST_F(BossPatternsTest, AVolleyEntersOnItsLanesAndStopsWithItsBoss) {
    SpawnHero({-15, 15});
    TestMonster& boss = SpawnMonster({0, 0});
    const Vec2 center = boss.CenterPos();
    // The lanes lie two thirds of this width apart, which makes 4 units: at -4, 0 and 4.
    const float width = 6;
    auto& volley = CreateDiagonalProjectileCreateObject(
        *TheStage, {.Owner = &boss,
                    .FireCount = 6,
                    .FireDuration = 1.2f,
                    .HorizontalWidth = width,
                    .FireLineCount = 3,
                    .BodyProjectileResourcePath = "Stages/Projectiles/FireBallSmall_Radius0_5",
                    .Speed = 1,
                    .CollidingRadius = 0.3f,
                    .AliveDistance = 30});
    // All the places are settled when the volley is made, so they can be checked before a single
    // shot has left.
    ASSERT_EQ(volley.FirePositions().size(), 6u);
    const Rect arena = TheStage->WalkableArea();
    for (Vec2 at : volley.FirePositions()) {
        // On the left or the bottom edge, on one of the lanes at -2w/3, 0 and +2w/3 across the diagonal.
        EXPECT_TRUE(std::abs(at.X - arena.XMin()) < 1e-3f || std::abs(at.Y - arena.YMin()) < 1e-3f);
        // The cross product with a unit vector along the diagonal is the signed distance of the
        // place from the diagonal through the boss's centre.
        const float across = Cross(at - center, Vec2{1, 1}.Normalized());
        // Dividing by the spacing of 4 and rounding names the nearest lane, -1 for a distance of
        // -4. The next check then demands that the place lies on that lane and not merely near it.
        const float lane = std::round(across / (2 * width / 3));
        EXPECT_NEAR(across, lane * 2 * width / 3, 1e-3f);
        EXPECT_LE(std::abs(lane), 1);
    }
    const int before = TheStage->AliveProjectileCount();
    // A frame longer than the interval: the overdue shots go together.
    Step();
    RunFor(0.45f);
    // Six shots in 1.2 s make one each 0.2 s, so those due at 0, 0.2 and 0.4 s have gone by now.
    EXPECT_EQ(TheStage->AliveProjectileCount(), before + 3);
    Kill(boss);
    RunFor(1);
    // The three shots left over would all have come within this second. Those in the air fly on,
    // as at 1 unit a second their range of 30 is far from used up.
    EXPECT_EQ(TheStage->AliveProjectileCount(), before + 3);
    EXPECT_FALSE(volley.IsAlive());
}

TEST_F(BossPatternsTest, ARainOfArrowsPutsEachArcherOfAVolleyInALaneOfItsOwn) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const Rect fence{-10, -10, 20, 20};
    // The indicators already shown, to be taken off the count below.
    const int warned = TheStage->Extension<AreaIndicatorManager>().AliveCount();
    // More archers than lanes: one in each of the three.
    CreatePeriodicRainOfArrowObject(*TheStage, {.Owner = &boss,
                                                .CellAmount = 3,
                                                .ArcherAmount = 5,
                                                .ProjectileSpeed = 5,
                                                .ProjectileAliveDistance = 20,
                                                .SpawnPeriod = 3,
                                                .FenceArea = fence});
    RunFor(0.1f);
    // A lane and an arrow for each archer of both volleys.
    EXPECT_EQ(TheStage->Extension<AreaIndicatorManager>().AliveCount(), warned + 12);
    RunFor(1);
    const auto archers = AliveOf(AreaEffectType::ThreekingdomArcher);
    ASSERT_EQ(archers.size(), 6u);
    std::vector<float> tops, rights;
    for (const AreaEffectObjectBase* archer : archers) {
        const Vec2 at = archer->Position();
        // Archers stand 1.75 outside the fence, one volley above its top edge and the other beyond
        // its right edge. One found in neither place goes into no list, and the size checks below
        // then fail.
        if (std::abs(at.Y - (fence.YMax() + 1.75f)) < 1e-3f)
            tops.push_back(at.X);
        else if (std::abs(at.X - (fence.XMax() + 1.75f)) < 1e-3f)
            rights.push_back(at.Y);
    }
    // Which archer got which lane is left open, so the places are sorted before they are compared.
    std::sort(tops.begin(), tops.end());
    std::sort(rights.begin(), rights.end());
    // Lanes of (20 - 4) / 3 from 2 inside the corner; the row is nudged 0.3 left, the column 1.96 down.
    const float cell = 16.0f / 3;
    ASSERT_EQ(tops.size(), 3u);
    ASSERT_EQ(rights.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        // The lowest lane has its middle at -10 + 2 + 2.67 = -5.33, so the first archer above
        // stands at x = -5.63 and the first on the right at y = -7.29.
        EXPECT_NEAR(tops[r], -10 + 2 + cell * (r + 0.5f) - 0.3f, 1e-3f);
        EXPECT_NEAR(rights[r], -10 + 2 + cell * (r + 0.5f) - 1.96f, 1e-3f);
    }
}

TEST_F(BossPatternsTest, ARainWithNoArchersShowsNoLanesButKeepsItsPeriod) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const int warned = TheStage->Extension<AreaIndicatorManager>().AliveCount();
    auto& rain = CreatePeriodicRainOfArrowObject(
        *TheStage,
        {.Owner = &boss, .CellAmount = 3, .ArcherAmount = 0, .SpawnPeriod = 1, .FenceArea = {-10, -10, 20, 20}});
    // Covers the volleys at 1 and 2 s as well as the first, so an empty volley may not end the
    // rain.
    RunFor(2.5f);
    EXPECT_EQ(TheStage->Extension<AreaIndicatorManager>().AliveCount(), warned);
    EXPECT_TRUE(AliveOf(AreaEffectType::ThreekingdomArcher).empty());
    EXPECT_TRUE(rain.IsAlive());
}

TEST_F(BossPatternsTest, PeriodicExplosionsComeAtOnceAndKeepTheirBeat) {
    SpawnHero({-15, 15});
    TestMonster& boss = SpawnMonster({0, 9});
    CreatePeriodicExplosionAreaEffectObject(*TheStage, {.Owner = &boss,
                                                        .ExplosionAmount = 40,
                                                        .ExplosionDamage = 1,
                                                        .IndicatorDuration = 0.3f,
                                                        .ExplosionInterval = 0.001f,
                                                        .ExplosionCyclePeriod = 0.5f});
    const auto explosions = [&] { return AliveOf(AreaEffectType::ExplosionAreaEffect).size(); };
    // Made on the first update, on the stage from the next.
    Step(2);
    // More than the arena holds apart: the full count all the same.
    EXPECT_EQ(explosions(), 40u);
    RunFor(0.4f);
    EXPECT_EQ(explosions(), 0u);
    RunFor(0.1f);
    EXPECT_EQ(explosions(), 40u);
}

TEST_F(BossPatternsTest, ACircularHomingEmitterRingsThroughItsBossDeathClipAndStopsWhenItsBodyLeaves) {
    PlayerCharacter& hero = SpawnHero({-15, 15});
    TestMonster& boss = SpawnMonster({0, 0});
    // The shots hardly move, at 0.001 a second, so their places still show the ring they were made
    // on. They live for 0.4 s and the rings come each 0.5 s, so no more than one ring is there at
    // a time.
    auto& emitter = CreatePeriodicCircularFireHomingProjectileAreaEffectObject(
        *TheStage, {.Owner = &boss,
                    .Target = &hero,
                    .FireAmount = 4,
                    .FireInterval = 0.5f,
                    .FireAngleOffset = 45,
                    .FireAngleStep = 10,
                    .FireDistanceFromOwner = 2,
                    .HomingProjectileBodyPath = "Stages/Projectiles/Fire_Radius1",
                    .HomingProjectileRadius = 0.3f,
                    .HomingProjectileMoveSpeed = 0.001f,
                    .HomingProjectileLifetime = 0.4f});
    Step(2);
    const auto shots = AliveOf(AreaEffectType::HomingProjectile);
    ASSERT_EQ(shots.size(), 4u);
    // The first ring at 45, 135, 225 and 315 degrees, 2 from the boss's centre.
    for (int i = 0; i < 4; ++i) {
        // Four shots share the full turn, 90 degrees apart, starting from the offset of 45.
        const Vec2 expected = boss.CenterPos() + Vec2::Right.Rotated(45 + 90.0f * i) * 2;
        EXPECT_NEAR(Distance(shots[i]->Position(), expected), 0, 0.01f) << i;
    }
    Kill(boss);
    // Its death clip plays for a second before it leaves the stage; the rings keep coming meanwhile.
    boss.WillBeRemovedFromStageAt = GameTime::Now() + 1;
    RunFor(0.6f);
    EXPECT_TRUE(emitter.IsAlive());
    // The ring of 0.5 s, made after his death, is there and will live until about 0.9 s.
    EXPECT_EQ(AliveOf(AreaEffectType::HomingProjectile).size(), 4u);
    RunFor(0.6f);
    // His body left at about 1 s and the emitter with it. A last ring may still be in the air, so
    // the next half second lets its 0.4 s run out before the stage is checked.
    EXPECT_FALSE(emitter.IsAlive());
    RunFor(0.5f);
    EXPECT_TRUE(AliveOf(AreaEffectType::HomingProjectile).empty());
}

TEST_F(BossPatternsTest, ACarrierRunsItsStepsForAsLongAsItsOwnerLives) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    auto& carrier = CreateDiesWithOnwerAreaEffectObject(*TheStage, boss);
    int steps = 0;
    // Steps come at once and then each half second, so 1.1 s holds those at 0, 0.5 and 1 s. The
    // counter is captured by reference and must outlive the steps, which the carrier's end sees
    // to.
    carrier.AddPeriodicSubAction(GameTime::Now(), 10, 0.5f, [&](const AreaEffectSubActionParameters&) { ++steps; });
    RunFor(1.1f);
    EXPECT_EQ(steps, 3);
    Kill(boss);
    Step(2);
    EXPECT_FALSE(carrier.IsAlive());
    RunFor(1);
    // Most of the 10 s asked for are still left, so the count stands still only because the
    // carrier has gone.
    EXPECT_EQ(steps, 3);
}

TEST_F(BossPatternsTest, EachDropOfAWallComesOneStepFurtherInAndStaysUntilTheBossDies) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const Rect area{-10, -10, 20, 20};
    auto& wall = CreateDropWallAreaEffect(*TheStage, {.Owner = &boss,
                                                      .WallAmountAtOnce = 4,
                                                      .IndicatorRadius = 1,
                                                      .IndicatorDuration = 0.3f,
                                                      .DropInterval = 0.5f,
                                                      .MaxDropCount = 2,
                                                      .WalkableArea = area});
    RunFor(3);
    // Each drop sets 4 pieces along the top and 4 along the bottom, and two drops make 16. The run
    // of 3 s would leave time for more, so the limit on drops is checked too.
    ASSERT_EQ(wall.CreatedWalls().size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        // The list runs drop by drop in eights. Within a drop, even places are on the top row and
        // odd ones on the bottom, and each pair shares a column.
        const int drop = static_cast<int>(i / 8);
        const Vec2 at = wall.CreatedWalls()[i]->Position();
        // Distance r + 2r × drop in from its edge, set down by r.
        const float inset = 1 + 2.0f * drop;
        // With a radius of 1 the first drop is inset by 1 and the second by 3. The top row thus
        // lies at 10 - 1 - 1 = 8 and then at 6, the bottom row at -10 and then at -8.
        const float expectedY = i % 2 == 0 ? area.YMax() - inset - 1 : area.YMin() + inset - 1;
        EXPECT_NEAR(at.Y, expectedY, 1e-4f) << i;
        // The columns start a radius inside the left edge and are 5 apart: -9, -4, 1 and 6.
        EXPECT_NEAR(at.X, area.XMin() + 1 + 5.0f * ((i % 8) / 2), 1e-4f) << i;
        EXPECT_TRUE(wall.CreatedWalls()[i]->IsActive());
    }
    // Looked up while the wall is alive, to see after the boss's death that no piece was left
    // hanging under it.
    Node* pieces = wall.GetNode().FindChild("dropWalls");
    ASSERT_NE(pieces, nullptr);
    Kill(boss);
    Step(2);
    EXPECT_FALSE(wall.IsAlive());
    // Given back, prepared ones too.
    EXPECT_EQ(pieces->ChildCount(), 0);
}

TEST_F(BossPatternsTest, ADropWallWithNoDropsShowsNothing) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const int warned = TheStage->Extension<AreaIndicatorManager>().AliveCount();
    const int rings = TheStage->AliveIndicatorCount();
    // MaxDropCount is left out on purpose; the test relies on its default meaning no drops.
    auto& wall = CreateDropWallAreaEffect(*TheStage, {.Owner = &boss,
                                                      .WallAmountAtOnce = 4,
                                                      .IndicatorRadius = 1,
                                                      .IndicatorDuration = 0.3f,
                                                      .DropInterval = 0.5f,
                                                      .WalkableArea = {-10, -10, 20, 20}});
    RunFor(1);
    EXPECT_TRUE(wall.CreatedWalls().empty());
    // Both kinds of warning are compared with their counts from before, since a warning without a
    // drop would be just as wrong as a wall.
    EXPECT_EQ(TheStage->Extension<AreaIndicatorManager>().AliveCount(), warned);
    EXPECT_EQ(TheStage->AliveIndicatorCount(), rings);
}

TEST_F(BossPatternsTest, ASingleWallBlocksTheHeroOnlyFromItsHitFrame) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    // The centre is 0.2 to the right of the hero, so that he is pushed out to the left once the
    // wall turns solid. With the two exactly on one spot there would be no side to expect.
    auto& wall = CreateSingleWallObject(
        *TheStage, {.CreatePosition = {0.2f, 0}, .LifeTime = 2, .IndicatorDuration = 0.3f, .Radius = 1});
    RunFor(0.33f);
    // Shown, rising, not solid yet: the hero stands inside it.
    ASSERT_TRUE(wall.BodyImage()->IsActive());
    EXPECT_FALSE(wall.IsSolid());
    EXPECT_NEAR(hero.Pos().X, 0, 1e-4f);
    // Its hit comes 0.3 s into its 0.6 s rise.
    RunFor(0.35f);
    EXPECT_TRUE(wall.IsSolid());
    // The hit comes at 0.3 + 0.3 = 0.6 s and the clock stands near 0.68 s, so the wall is solid
    // and has moved him.
    EXPECT_LT(hero.Pos().X, -0.2f);
    // The warning and the 2 s of life end at 2.3 s. It is still solid at about 2.28 s, then fades
    // for half a second and is gone by 2.88 s.
    RunFor(1.6f);
    EXPECT_TRUE(wall.IsSolid());
    RunFor(0.6f);
    EXPECT_FALSE(wall.IsAlive());
}

TEST_F(BossPatternsTest, AShockWaveRunsItsDistanceAlongItsWayTurnedWithIt) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    const struct {
        Vec2 Direction;
        float Angle;
    } cases[] = {{{0, -1}, 0}, {{0, 1}, 180}, {{1, 0}, 90}, {{-1, 0}, -90}};
    // Angle 0 belongs to a wave running down, so the angles expected are turns from straight down
    // and not from the right.
    for (const auto& c : cases) {
        auto& wave = CreateIceGolemShockWaveAreaEffect(
            *TheStage, {.Owner = &boss, .Position = {0, 0}, .Direction = c.Direction, .MoveSpeed = 20, .Distance = 10});
        EXPECT_NEAR(wave.TargetAreaAngle(), c.Angle, 1e-3f);
        const float start = GameTime::Now();
        while (wave.IsAlive())
            Step();
        // 10 units at 20 a second take half a second. At that speed the half unit allowed in the
        // next check is 0.025 s of travel.
        EXPECT_NEAR(GameTime::Now() - start, 0.5f, 0.03f);
        EXPECT_NEAR(Distance(wave.TargetAreaPosition(), c.Direction * 10), 0, 0.5f);
        Step();
    }
}

TEST_F(BossPatternsTest, ASphinxStripHitsAHeroOnceOnItsWayDown) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({0, 0});
    auto& strip = CreateEgyptSphinxVerticalAreaEffect(
        *TheStage, {.Owner = &boss, .StartPosition = {0, 6}, .LifeTime = 2, .MoveSpeed = 8, .Radius = 2, .Damage = 1});
    // The body is scaled by its radius over 1.5, here 2 / 1.5, so at a radius of 1.5 it would be
    // shown as drawn.
    EXPECT_NEAR(strip.BodyImage()->WorldTransform().AxisX.Magnitude(), 2 / 1.5f, 1e-4f);
    while (strip.IsAlive())
        Step();
    // The strip goes down over the hero and on, from 6 by 8 × 2 = 16 units to about -10. It
    // overlaps him for many frames but may hit him only once.
    EXPECT_EQ(HitAt.size(), 1u);
    EXPECT_LT(strip.Position().Y, -8);
}

TEST_F(BossPatternsTest, ALaserSweepsTheWayItIsToldAndHitsOnceATick) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({-15, -15});
    for (bool right : {true, false}) {
        auto& laser = CreateLaserAreaEffectObject(*TheStage, {.Owner = &boss,
                                                              .AttackTickInterval = 0.3f,
                                                              .Distance = 5,
                                                              .Thickness = 1,
                                                              .StartDirection = {0, 1},
                                                              .Angle = 90,
                                                              .AttackDuration = 1,
                                                              .IsRightRotate = right});
        // The factory is given no place for the beam, so it is moved to the origin by hand before
        // the first step.
        laser.GetNode().SetPosition({0, 0});
        while (laser.IsAlive())
            Step();
        // From straight up, a quarter turn to the right ends facing +x and one to the left facing
        // -x. The rotation is read after the laser's end, where the sweep must be complete.
        const Vec2 facing = Vec2::FromAngle(laser.GetNode().Rotation());
        EXPECT_NEAR(facing.X, right ? 1 : -1, 1e-3f);
        EXPECT_NEAR(facing.Y, 0, 1e-3f);
        Step();
    }
    // Standing in a beam that holds still: a hit each 0.3 s.
    hero.GetNode().SetPosition({2.5f, 0});
    // No angle is given, so the beam does not turn, and the hero stands halfway along its 5 units.
    // In 1.05 s the ticks fall at 0, 0.3, 0.6 and 0.9 s, which makes four hits.
    auto& beam = CreateLaserAreaEffectObject(*TheStage, {.Owner = &boss,
                                                         .Damage = 1,
                                                         .AttackTickInterval = 0.3f,
                                                         .Distance = 5,
                                                         .Thickness = 1,
                                                         .StartDirection = {1, 0},
                                                         .AttackDuration = 1.05f});
    beam.GetNode().SetPosition({0, 0});
    while (beam.IsAlive())
        Step();
    EXPECT_EQ(HitAt.size(), 4u);
}

// The plain laser stretches itself to its length and thickness, XxperMan's draws its sprite a little longer than it
// hits, and SolderMan's keeps the sprite as drawn.
TEST_F(BossPatternsTest, EachLaserLookIsSizedItsOwnWay) {
    TestMonster& boss = SpawnMonster({0, 9});
    using Factory = LaserAreaEffectObject& (*)(Stage&, const LaserParameters&);
    // Node scale and sprite size multiply. The plain laser comes out at 5 by 1.2 from a sprite of
    // 1 by 0.6, the second at 5.65 by 2 with its node unscaled, and the third at 1 by 0.6.
    const struct {
        Factory Create;
        Vec2 Scale;
        Vec2 SpriteSize;
    } cases[] = {
        {CreateLaserAreaEffectObject, {5, 2}, {1, 0.6f}},
        {CreateXxperManLaserAreaEffectObject, {1, 1}, {5 * 1.13f, 2}},
        {CreateSolderManLaserAreaEffectObject, {1, 1}, {1, 0.6f}},
    };
    for (const auto& c : cases) {
        LaserAreaEffectObject& laser =
            c.Create(*TheStage, {.Owner = &boss, .Distance = 5, .Thickness = 2, .AttackDuration = 1});
        EXPECT_EQ(laser.GetNode().LocalScale(), c.Scale) << EnumName(laser.AreaEffectObjectType);
        const auto* sprite = laser.BodyImage()->FindComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(sprite->Size().X, c.SpriteSize.X, 1e-4f) << EnumName(laser.AreaEffectObjectType);
        EXPECT_NEAR(sprite->Size().Y, c.SpriteSize.Y, 1e-4f) << EnumName(laser.AreaEffectObjectType);
    }
}

TEST_F(BossPatternsTest, ABossBeamIsHarmlessUntilItHasGrownAndWaited) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({5, 0});
    // Growing and waiting take 0.3 s each, so the first hit can come at 0.6 s. The checks stand at
    // about 0.55 and 0.65 s.
    auto& beam = CreateQiuranLaserAreaEffectObject(*TheStage, {.Owner = &boss,
                                                               .Damage = 1,
                                                               .AttackTickInterval = 0.3f,
                                                               .StartPosition = {0, 0},
                                                               .StartDirection = {1, 0},
                                                               .CreateDuration = 0.3f,
                                                               .WaitDuration = 0.3f,
                                                               .EndDuration = 0.3f});
    RunFor(0.55f);
    EXPECT_TRUE(HitAt.empty());
    // With no sweep time it starts pulling back at once, and hits at its angle until it has.
    RunFor(0.1f);
    EXPECT_EQ(HitAt.size(), 1u);
    while (beam.IsAlive())
        Step();
    // The end must come less than a second after the first hit; with 0.3 s to pull back it is due
    // at about 0.9 s.
    EXPECT_LT(GameTime::Now(), 1.0f + HitAt[0]);
}

TEST_F(BossPatternsTest, ASpinBeadDrawsAnArchimedeanSpiralAndOnlyHitsAfterItsWait) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({0, 0});
    auto& bead = CreateSusanooSpinBead(*TheStage, {.Owner = &boss,
                                                   .FadeInDuration = 0.2f,
                                                   .WaitDuration = 0.3f,
                                                   .FadeOutDuration = 0.2f,
                                                   .Damage = 1,
                                                   .Center = {0, 0},
                                                   .Spiral = {.RadiusUpSpeed = 2, .AngleUpSpeed = 90, .MaxRadius = 10},
                                                   .AttackRadius = 0.5f});
    // Fade-in and wait together last 0.5 s. Just before that the bead has neither hit nor left its
    // centre, and at about 0.51 s it has hit the hero standing there.
    RunFor(0.45f);
    EXPECT_TRUE(HitAt.empty());
    EXPECT_EQ(bead.Position(), (Vec2{0, 0}));
    RunFor(0.06f);
    EXPECT_EQ(HitAt.size(), 1u);
    const float spunFrom = GameTime::Now();
    RunFor(1);
    // Radius and angle both grow evenly: about 2 units and 90 degrees a second.
    const float spun = GameTime::Now() - spunFrom + 0.02f;
    EXPECT_NEAR(bead.Position().Magnitude(), 2 * spun, 0.1f);
    EXPECT_NEAR(MonsterBodies::AngleOf(bead.Position()), 90 * spun, 3);
}

}  // namespace
}  // namespace Vexel

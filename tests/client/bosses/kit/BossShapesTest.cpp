// The shapes of boss volleys and the points where boss attacks land and summons stand.
#include <gtest/gtest.h>

#include <cmath>

#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

std::vector<float> AnglesFrom(Vec2 axis, const std::vector<Vec2>& directions) {
    std::vector<float> angles;
    for (const Vec2 direction : directions)
        angles.push_back(SignedAngle(axis, direction));
    return angles;
}

void ExpectAngles(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.001f) << i;
}

TEST(BossDirections, EachFanPlacesItsMembersItsOwnWay) {
    const Vec2 aim{1, 0};
    const struct {
        std::vector<Vec2> Directions;
        std::vector<float> Angles;
    } cases[] = {
        {CentredFan(aim, {.Count = 3, .Sector = 75}), {-25, 0, 25}},
        {CentredFan(aim, {.Count = 6, .Sector = 60}), {-25, -15, -5, 5, 15, 25}},
        {CentredFan(aim, {.Count = 7, .Sector = 150}),
         {-64.2857f, -42.8571f, -21.4286f, 0, 21.4286f, 42.8571f, 64.2857f}},
        // A lone member goes along the aim; a pair stands a quarter of the sector to each side, not half.
        {CentredFan(aim, {.Count = 1, .Sector = 90}), {0}},
        {CentredFan(aim, {.Count = 2, .Sector = 80}), {-20, 20}},
        {FloorFan(aim, {.Count = 5, .Sector = 60}), {-24, -12, 0, 12, 24}},
        // An even floor fan has one more member on the clockwise side.
        {FloorFan(aim, {.Count = 4, .Sector = 105}), {-52.5f, -26.25f, 0, 26.25f}},
        {FloorFan(aim, {.Count = 6, .Sector = 90}), {-45, -30, -15, 0, 15, 30}},
        {LopsidedFan(aim, {.Count = 4, .Sector = 120}), {-60, -30, 0, 30}},
        {EdgeFan(aim, {.Count = 3, .Sector = 90}), {-45, 0, 45}},
        {EdgeFan(aim, {.Count = 1, .Sector = 90}), {0}},
        {SteppedFan(aim, 3, 20), {-20, 0, 20}},
        {Sides(aim), {90, -90}},
    };
    for (const auto& c : cases)
        ExpectAngles(AnglesFrom(aim, c.Directions), c.Angles);
}

TEST(BossDirections, RingsStartStraightUpAndGoCounterClockwise) {
    const std::vector<Vec2> ring = Ring({.Count = 4});
    const Vec2 expected[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(ring[i].X, expected[i].X, 1e-5f);
        EXPECT_NEAR(ring[i].Y, expected[i].Y, 1e-5f);
    }
    ExpectAngles(AnglesFrom({0, 1}, Ring({.Count = 3, .Offset = 20, .Clockwise = true})), {20, -100, 140});
}

TEST(BossPoints, SummonsBesideTheBossMoveInwardWhereASideLeavesTheArena) {
    const Rect arena{-10, -10, 20, 20};
    const struct {
        Vec2 Boss;
        Vec2 Left, Right;
    } cases[] = {
        {{0, 0}, {-5, 0}, {5, 0}},
        {{-7, 3}, {-7, -2}, {-2, 3}},  // above the middle: down
        {{-7, 0}, {-7, 5}, {-2, 0}},   // on the middle line: up
        {{8, -4}, {3, -4}, {8, 1}},
    };
    for (const auto& c : cases) {
        const SidePoints sides = BesideInside(c.Boss, 5, arena);
        EXPECT_EQ(sides.Left, c.Left);
        EXPECT_EQ(sides.Right, c.Right);
    }
}

// The stage's own rectangle stands about the origin whatever its fence, so a narrow one sends both summons to one spot.
TEST(BossPoints, OnANarrowStageBothSummonsBesideTheBossMoveToOneSpot) {
    const Shared::StageStaticData narrow{.Width = 8, .Height = 30};
    EXPECT_EQ(StageRect(narrow), (Rect{-4, -15, 8, 30}));
    const SidePoints sides = BesideInside({0, 2}, 5, StageRect(narrow));
    EXPECT_EQ(sides.Left, (Vec2{0, -3}));
    EXPECT_EQ(sides.Right, (Vec2{0, -3}));
}

TEST(BossPoints, PointsBeyondTheSidesLieOutsideWithinTheirBandAndReachEverySide) {
    const Rect arena{-10, -5, 20, 10};
    const BeyondTheSides beyond{.Near = 10, .Far = 15, .Overhang = 15};
    Random random(3);
    bool sides[4] = {};
    for (int i = 0; i < 400; ++i) {
        const Vec2 p = PointBeyondASide(arena, beyond, random);
        const bool alongX = p.X >= -25 && p.X <= 25, alongY = p.Y >= -20 && p.Y <= 20;
        const bool left = p.X >= -25 && p.X <= -20 && alongY, right = p.X >= 20 && p.X <= 25 && alongY;
        const bool below = p.Y >= -20 && p.Y <= -15 && alongX, above = p.Y >= 15 && p.Y <= 20 && alongX;
        EXPECT_TRUE(left || right || below || above) << p.X << ", " << p.Y;
        for (const auto& [index, on] : {std::pair{0, left}, {1, right}, {2, below}, {3, above}})
            sides[index] = sides[index] || on;
    }
    EXPECT_TRUE(sides[0] && sides[1] && sides[2] && sides[3]);
}

TEST(BossPoints, SpacedPointsKeepApartWhileThereIsRoomAndStillComeWhenThereIsNone) {
    // Six spots 3.75 apart fit easily in a disc of 10; in a disc of 1 every draw after the first is too near.
    for (int seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const auto spots = SpacedInDisc({5, -5}, 10, 6, 3.75f, 50, random);
        ASSERT_EQ(spots.size(), 6u);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_LE(Distance(spots[i], {5, -5}), 10.0f);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(Distance(spots[i], spots[j]), 3.75f);
        }
        const auto crowded = SpacedInDisc({0, 0}, 1, 6, 3.75f, 50, random);
        ASSERT_EQ(crowded.size(), 6u);
        for (const Vec2 spot : crowded)
            EXPECT_LE(Distance(spot, {0, 0}), 1.0f);
    }
}

// A centre-heavy point takes its way from a point of the unit disc, an angle and a length, and then its distance, so
// it spends three draws; the uniform one spends the disc point's two.
TEST(BossPoints, ACentreHeavyPointTakesItsWayFromTheDiscThenItsDistance) {
    for (int seed = 1; seed <= 20; ++seed) {
        Random random(seed), copy(seed);
        const Vec2 heavy = PointInDisc({5, -5}, 10, DiscSpread::CentreHeavy, random);
        const float angle = copy.Range(0.0f, 360.0f);
        copy.Value();
        const float distance = copy.Range(0.0f, 10.0f);
        const Vec2 expected = Vec2{5, -5} + Vec2::FromAngle(angle) * distance;
        EXPECT_NEAR(heavy.X, expected.X, 1e-3f) << seed;
        EXPECT_NEAR(heavy.Y, expected.Y, 1e-3f) << seed;
        const Vec2 uniform = PointInDisc({0, 0}, 2, DiscSpread::Uniform, random);
        const Vec2 way = Vec2::FromAngle(copy.Range(0.0f, 360.0f));
        const float length = 2 * std::sqrt(copy.Value());
        EXPECT_NEAR(uniform.X, way.X * length, 1e-3f) << seed;
        EXPECT_NEAR(uniform.Y, way.Y * length, 1e-3f) << seed;
        EXPECT_EQ(random.Value(), copy.Value()) << seed;
    }
}

TEST(BossPoints, ASafeLaneMovesOneOrTwoLanesFromWaveToWave) {
    const struct {
        std::optional<int> Last;
        std::vector<int> Candidates;
    } cases[] = {
        {{}, {0, 1, 2, 3, 4}}, {0, {1, 2}}, {1, {0, 2, 3}}, {2, {0, 1, 3, 4}}, {3, {1, 2, 4}}, {4, {2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeLaneCandidates(5, c.Last, 2), c.Candidates) << c.Last.value_or(-1);
    std::vector<int> seen(5);
    for (int seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        const std::vector<int> safe = SafeLanes(5, 3, 2, random);
        ASSERT_EQ(safe.size(), 3u);
        ++seen[static_cast<std::size_t>(safe[0])];
        for (std::size_t i = 1; i < safe.size(); ++i) {
            EXPECT_NE(safe[i], safe[i - 1]);
            EXPECT_LE(std::abs(safe[i] - safe[i - 1]), 2);
        }
    }
    // The first wave may leave any lane safe.
    EXPECT_EQ(std::ranges::count(seen, 0), 0);
}

}  // namespace
}  // namespace Vexel

// LeaderB, StarCloak and the lava and poison machines: the shapes their orbs, bursting bodies and rings leave in, the
// order of StarCloak's spreading volley, the hard StarCloak's spinning squares and the puddles that the hard poison
// machine's balls drip.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

class EarthGuardianMachinesTest : public testing::Test, public BossRowArena {
protected:
    static Vec2 BoneOf(Monster& boss, const char* name) {
        auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
        return body.FindBone(name)->WorldPosition();
    }

    void Clear() {
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
};

// Angles of the bodies in their first frame, seen from where they leave: LeaderB's middle or the lava machine's
// launcher. The fans are aimed from the boss's feet, the plain ring from straight right.
TEST_F(EarthGuardianMachinesTest, OrbsAndBurstingBodiesLeaveInTheirRingsAndFans) {
    enum class Axis { Feet, Right };
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::vector<float> Angles;
        Axis From;
        const char* Bone;
    } cases[] = {
        {MonsterAIType::EarthGuardianLeaderBAI, "CircleProjectiles", {-180, -120, -60, 0, 60, 120}, Axis::Right},
        // Neighbours 30 degrees apart, not the 120 degrees shared out among five.
        {MonsterAIType::EarthGuardianLeaderBAI, "FanShapeProjectiles", {-60, -30, 0, 30, 60}, Axis::Feet},
        {MonsterAIType::EarthGuardianLavaMachineAI,
         "SectorCrossSplitProjectileSkill",
         {-36, -18, 0, 18, 36},
         Axis::Feet,
         "attack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        Hero->GetNode().SetPosition({7, -3});
        Start(boss, c.Skill);
        std::vector<Vec2> bodies;
        while (bodies.empty() && !boss.Action().IsIdle()) {
            Frames(1);
            bodies = AreaEffectsOf<SplitAreaEffectObject>();
        }
        const Vec2 origin = c.Bone ? BoneOf(boss, c.Bone) : boss.CenterPos();
        const Vec2 axis = c.From == Axis::Right ? Vec2{1, 0} : Hero->Pos() - boss.Pos();
        const std::vector<float> angles = SortedAnglesFrom(axis, origin, bodies);
        ASSERT_EQ(angles.size(), c.Angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.Angles[i], 1.5f) << i;
        Clear();
    }
}

// Each shot is caught in the frame after it leaves the eye, the newest being the one nearest to it.
TEST_F(EarthGuardianMachinesTest, StarCloaksVolleyFansOutAlternatelyToEitherSideOfTheHero) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianStarCloakAI);
    Hero->GetNode().SetPosition({-9, -12});
    Start(boss, "MultipleHomingProjectiles");
    std::vector<float> angles;
    std::size_t seen = 0;
    while (!boss.Action().IsIdle()) {
        Frames(1);
        const std::vector<Vec2> shots = AreaEffectsOf<HomingProjectileAreaEffectObject>();
        if (shots.size() <= seen)
            continue;
        seen = shots.size();
        Frames(1);
        const Vec2 eye = BoneOf(boss, "Laser_eye_attack02");
        const std::vector<Vec2> now = AreaEffectsOf<HomingProjectileAreaEffectObject>();
        const Vec2 newest =
            *std::ranges::min_element(now, [&](Vec2 a, Vec2 b) { return Distance(a, eye) < Distance(b, eye); });
        angles.push_back(SortedAnglesFrom(Hero->Pos() - boss.Pos(), eye, {newest}).front());
        seen = now.size();
    }
    const float expected[] = {20, -20, 40, -40, 60, -60};
    ASSERT_EQ(angles.size(), std::size(expected));
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], expected[i], 3) << i;
}

TEST_F(EarthGuardianMachinesTest, TheLavaMachinesQuickRingsTurnBy5DegreesEach) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianLavaMachineAI);
    Hero->GetNode().SetPosition({20, 20});
    Start(boss, "FastProjectileSkill");
    std::vector<std::vector<float>> rings;
    bool leftBefore = false;
    while (!boss.Action().IsIdle()) {
        Frames(1);
        const Vec2 launcher = BoneOf(boss, "attack");
        const std::vector<Vec2> leaving = ShotsWithin(launcher, 0.6f);
        if (!leaving.empty() && !leftBefore)
            rings.push_back(SortedAnglesFrom({0, 1}, launcher, leaving));
        leftBefore = !leaving.empty();
    }
    ASSERT_EQ(rings.size(), 3u);
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        ASSERT_EQ(rings[ring].size(), 16u) << ring;
        // From straight up, or 5 and 10 degrees on, counter-clockwise.
        EXPECT_NEAR(rings[ring].front(), -180 + 5 * static_cast<float>(ring), 1) << ring;
    }
}

// The balls fly apart on one line, each dropping a puddle in its first frame and every half second after, for as long
// as it lives; once the machine's last puddles have faded nothing more comes.
TEST_F(EarthGuardianMachinesTest, TheHardPoisonMachinesBallsBounceApartDrippingAPuddleEveryHalfSecond) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_PoisonMachineHardAI, {0, 0});
    Hero->GetNode().SetPosition({0, -20});
    Start(boss, "PoisonMachineHardReflectionFollowUpAttackObjectAction");
    std::vector<Vec2> balls;
    while (balls.empty() && !boss.Action().IsIdle()) {
        Frames(1);
        balls = AreaEffectsOf<ReflectionAreaEffectMultiHitObject>();
    }
    ASSERT_EQ(balls.size(), 2u);
    const Vec2 launcher = BoneOf(boss, "attack");
    EXPECT_NEAR(Dot((balls[0] - launcher).Normalized(), (balls[1] - launcher).Normalized()), -1, 1e-3f);
    Seconds(2.1f);
    // Offsets 0, 0.5, 1, 1.5 and 2 s for each ball.
    EXPECT_EQ(AreaEffectsOf<PoisonousAreaEffectObject>().size(), 10u);
    Seconds(15 + 8 + 1);
    EXPECT_TRUE(AreaEffectsOf<ReflectionAreaEffectMultiHitObject>().empty());
    EXPECT_TRUE(AreaEffectsOf<PoisonousAreaEffectObject>().empty());
}

// In their first frame: the first square as four lines of four, 2 units to each side of his middle; the second, whose
// negative radius cancels the lines' step aside, as a cross through it.
TEST_F(EarthGuardianMachinesTest, TheHardStarCloaksSecondSquareStartsAsACrossThroughHim) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_StarCloakHardAI, {0, 0});
    Hero->GetNode().SetPosition({0, -20});
    Start(boss, "StarCloakHardSpinMoveObjectAction");
    std::vector<std::vector<Vec2>> squares;
    std::size_t seen = 0;
    while (!boss.Action().IsIdle() && squares.size() < 2) {
        Frames(1);
        const std::vector<Vec2> balls = AreaEffectsOf<SpinMoveObject>();
        if (balls.size() <= seen)
            continue;
        seen = balls.size();
        std::vector<Vec2> near;
        for (const Vec2 ball : balls)
            if (Distance(ball, boss.CenterPos()) < 3)
                near.push_back(ball - boss.CenterPos());
        squares.push_back(near);
    }
    ASSERT_EQ(squares.size(), 2u);
    ASSERT_EQ(squares[0].size(), 16u);
    ASSERT_EQ(squares[1].size(), 16u);
    for (const Vec2 ball : squares[0])
        EXPECT_NEAR(std::max(std::abs(ball.X), std::abs(ball.Y)), 2, 0.3f) << ball.X << "," << ball.Y;
    for (const Vec2 ball : squares[1])
        EXPECT_NEAR(std::min(std::abs(ball.X), std::abs(ball.Y)), 0, 0.3f) << ball.X << "," << ball.Y;
}

}  // namespace
}  // namespace Vexel

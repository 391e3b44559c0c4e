/*
 * Plays three small stage visuals frame by frame and checks where they are and when they go:
 * skills thrown out of the hero, a blood trail flying to its owner, and an effect climbing out of
 * the ground. Lost skills and trails come from the shared resource pool, so what an earlier use
 * left behind must not show in the next one. The ground effect is built by hand on bare nodes,
 * with its fields set before the first frame runs. Positions are compared with small tolerances
 * because they are reached through stepped time.
 */
#include "client/foundation/ResourcePool.h"
#include "client/stage/objects/SmallStageVisuals.h"
#include "client/stage/support/StageTest.h"
#include "engine/render/ShapeRenderers.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Vexel {
namespace {

class SmallVisualsTest : public StageTest {};

TEST_F(SmallVisualsTest, ALostSkillBouncesForThreeSecondsAndAReusedOneLeavesFromTheHeroAgain) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Step();
    ShowLostSkills(hero, {Shared::SkillId::Meteor}, Rng);
    LostSkillObject* lost = nullptr;
    for (const auto& root : TheStage->RelatedScene().Roots())
        if (auto* found = root->FindComponent<LostSkillObject>())
            lost = found;
    ASSERT_NE(lost, nullptr);
    // The whole sequence takes 3.2 s, so the object is still active after 3.1 s and gone after 3.3
    // s.
    EXPECT_NEAR(lost->Sequence().Duration(), 3.2f, 1e-3f);
    RunFor(3.1f);
    EXPECT_TRUE(lost->GetNode().IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(lost->GetNode().IsActive());  // back in the instance pool

    // The hero moves away from the first throw's start, so a reused object that kept its old place
    // would fail the position checks below.
    hero.GetNode().SetPosition({5, 5});
    Step();
    auto& again = ResourcePool::Instance().InstantiateFromResource<LostSkillObject>(LostSkillObject::TEMPLATE_PATH);
    EXPECT_EQ(&again, lost);
    again.Initialize(hero.CenterPos(), hero.CenterPos() + Vec2{2, -3}, Shared::SkillId::Meteor, Rng);
    // The throw is split over two transforms: the node carries the sideways movement, the inner
    // object transform the height. Both have to start again at the hero's centre.
    EXPECT_NEAR(again.GetNode().Position().X, hero.CenterPos().X, 1e-4f);
    EXPECT_NEAR(again.ObjectTransform().LocalPosition().Y, hero.CenterPos().Y, 1e-4f);

    // A type outside the known ones throws instead of falling back to some background.
    EXPECT_THROW(LostSkillObject::BackgroundPathOf(static_cast<Shared::SkillType>(7)), NotImplementedException);
    EXPECT_STREQ(LostSkillObject::BackgroundPathOf(Shared::SkillType::Watch),
                 LostSkillObject::ActiveSkillBackgroundPath);
}

// The first skill lands at -100 degrees from straight down (counter-clockwise positive), the last at 100, the two
// between at -33.3 and 33.3; each 4 to 8 units out.
TEST_F(SmallVisualsTest, LostSkillsFanOverTwoHundredDegreesAroundStraightDown) {
    PlayerCharacter& hero = SpawnHero({1, 2});
    Step();
    const Vec2 centre = hero.CenterPos();
    ShowLostSkills(
        hero, {Shared::SkillId::Meteor, Shared::SkillId::Tornado, Shared::SkillId::MaxHPUp, Shared::SkillId::EnergyOrb},
        Rng);
    std::vector<LostSkillObject*> lost;
    for (const auto& root : TheStage->RelatedScene().Roots())
        if (auto* found = root->FindComponent<LostSkillObject>(); found && root->IsActive())
            lost.push_back(found);
    // Only active objects were collected, so pooled ones cannot add to the count of four.
    ASSERT_EQ(lost.size(), 4u);
    RunFor(1.35f);  // sideways for at most 1.3 s, and the bounces have ended on the landing height by then
    std::vector<float> angles;
    for (const LostSkillObject* object : lost) {
        // Joins the two halves of the split position, X from the node and Y from the inner
        // transform, into the landing point.
        const Vec2 landed{object->GetNode().Position().X, object->ObjectTransform().LocalPosition().Y};
        const Vec2 away = landed - centre;
        EXPECT_GE(away.Magnitude(), 4 - 1e-3f);
        EXPECT_LE(away.Magnitude(), 8 + 1e-3f);
        // Measured from straight down, counter-clockwise positive.
        angles.push_back(std::atan2(away.X, -away.Y) * 180 / std::numbers::pi_v<float>);
    }
    // Four skills leave three gaps over 200 degrees, so each gap is 200 / 3, about 66.7. The
    // comparison by index also relies on the scene listing the objects in the order of the skills.
    const float expected[] = {-100, -100 + 200.f / 3, -100 + 400.f / 3, 100};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.05f) << i;
}

TEST_F(SmallVisualsTest, ABloodTrailEndsOnItsOwnersCentreOfThatMoment) {
    TestMonster& owner = SpawnMonster({0, 0});
    Step();
    auto& trail = ResourcePool::Instance().InstantiateFromResource<BloodTrail>(BloodTrail::TEMPLATE_PATH);
    trail.Initialize(owner, {4, 0}, {2, 3}, 1);
    trail.UpdateLogic(0.5f);
    // Half of the trail's one second has passed, so it lies at 0.5 on the curve whose end is the
    // owner's present centre.
    EXPECT_EQ(trail.GetNode().Position(), BloodTrail::CalculateBezierPoint(0.5f, {4, 0}, {2, 3}, owner.CenterPos()));
    owner.GetNode().SetPosition({-2, 1});
    // The owner has moved between the updates. The curve's end follows it, so the trail arrives at
    // the new centre and not at the one it set out for.
    trail.UpdateLogic(0.5f);
    EXPECT_TRUE(trail.IsEndPosition());
    const Vec2 end = trail.GetNode().Position();
    EXPECT_NEAR(Distance(end, owner.CenterPos()), 0, 1e-4f);
    owner.GetNode().SetPosition({3, 3});
    trail.UpdateLogic(0.5f);
    // Once it has arrived the trail stays put, even though its owner has moved on and another
    // update runs.
    EXPECT_EQ(trail.GetNode().Position(), end);
}

TEST_F(SmallVisualsTest, AGroundEffectClimbsInStepsAndOneThatEndsBelowItsStartHidesAtOnce) {
    Node& host = Node::Create("Ground");
    Node& effect = host.AddChild("Effect");
    auto& ground = host.AddComponent<Floor0GroundEffect>();
    ground._groundEffect = &effect;
    ground._endPositionY = 0.25f;
    ground._addDistance = 0.1f;
    ground._loopTickTime = 0.1f;
    ground._waitTime = 0.5f;
    // Two ticks of 0.1 s fit into 0.25 s, each lifting the effect by 0.1, which gives 0.2. The
    // third would reach 0.3, past the end at 0.25, so the effect hides instead.
    RunFor(0.25f);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_NEAR(effect.LocalPosition().Y, 0.2f, 1e-4f);
    RunFor(0.2f);
    EXPECT_FALSE(effect.IsActive());
    RunFor(0.6f);
    EXPECT_TRUE(effect.IsActive());  // started again from the bottom after its wait

    Node& low = Node::Create("Low");
    Node& lowEffect = low.AddChild("Effect");
    auto& below = low.AddComponent<Floor0GroundEffect>();
    below._groundEffect = &lowEffect;
    below._startPositionY = 1;
    below._endPositionY = 0;
    // With its end at 0 below its start at 1 there is nothing to climb, so the effect is hidden
    // within the first frames.
    Step(2);
    EXPECT_FALSE(lowEffect.IsActive());
}

}  // namespace
}  // namespace Vexel

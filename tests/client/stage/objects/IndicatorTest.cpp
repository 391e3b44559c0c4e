/*
 * Checks the range telegraphs of the stage: how many pulses fit a duration, how the animation
 * looks at chosen moments, and what state an indicator is in when its pool hands it out again.
 * Tests create an indicator through the factory functions, then either let stage time pass with
 * RunFor or jump its tween with Goto to read an exact pose. An indicator goes back to the pool by
 * itself once its duration is over, so references taken earlier stay usable for checking what the
 * release restored.
 */
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/support/StageTest.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

class IndicatorTest : public StageTest {
protected:
    IndicatorPool& Pool() { return TheStage->Extension<IndicatorPool>(); }
};

// The counts fit 0.3 s set aside and 0.6 s for a pulse, rounded down: 3 s gives 2.7 / 0.6 = 4.5,
// so 4, while 0.89 s falls just short of its first. A duration below 0.3 s must give 0, not a
// negative count.
TEST_F(IndicatorTest, FitsAlphaPulsesBetweenTheFadeInAndTheClosingFade) {
    const struct {
        float Duration;
        int Pulses;
    } cases[] = {{0.2f, 0}, {0.3f, 0}, {0.89f, 0}, {0.9f, 1}, {1.5f, 2}, {3, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(PulsingRangeIndicator::AlphaPulseCount(c.Duration), c.Pulses) << c.Duration;
}

TEST_F(IndicatorTest, LivesForItsDurationAndIsReusedFromThePoolWithItsTemplateColours) {
    CircularAttackRangeIndicator& circle = CreateCircularAttackRangeIndicator(*TheStage, {2, 3}, 1.5f, 1);
    EXPECT_EQ(circle.GetNode().Name(), "CircularAttackRange");
    EXPECT_EQ(circle.GetNode().Position(), (Vec2{2, 3}));
    const RendererColors& body = circle.Renderers();
    ASSERT_FALSE(body.Renderers.empty());
    EXPECT_EQ(body.Renderers[0]->Layer, Engine::SortingLayer::HighParticle);
    EXPECT_EQ(body.Renderers[0]->Order, 9998);
    RunFor(0.5f);
    EXPECT_TRUE(circle.IsAlive());
    EXPECT_GT(circle.GetNode().LocalScale().X, 1.4f);  // grown in, and pulsing about its radius
    // 1.1 s have passed by now, more than the duration of 1 s.
    RunFor(0.6f);
    EXPECT_TRUE(circle.IsInPool());
    EXPECT_EQ(body.Renderers[0]->GetColor(), body.Colors[0]);
    // Comparing addresses shows that the pool hands out the released object and does not build a
    // second one.
    EXPECT_EQ(&CreateCircularAttackRangeIndicator(*TheStage, {0, 0}, 1, 1), &circle);
}

TEST_F(IndicatorTest, TheSizePulseRunsPastTheDurationUntilTheIndicatorIsGivenBack) {
    SquareAttackRangeIndicator& square =
        CreateSquareAttackRangeIndicator(*TheStage, {.Width = 2, .Height = 4, .Angle = 30, .Duration = 0.5f});
    EXPECT_FLOAT_EQ(square.GetNode().LocalRotation(), 30);
    EXPECT_FLOAT_EQ(square.BodyObject().LocalScale().X, 0.1f);
    // The handle is copied while the indicator is alive, so the tween can still be asked about
    // after the release.
    const Engine::Tween timeline = square.Sequence();
    Step();
    EXPECT_TRUE(timeline.IsPlaying());
    // The timeline has practically no end of its own, so the release has to kill it; otherwise it
    // would go on scaling a pooled object.
    EXPECT_GT(timeline.Duration(), 1e6f);
    RunFor(0.6f);
    EXPECT_TRUE(square.IsInPool());
    EXPECT_FALSE(timeline.IsActive());
}

TEST_F(IndicatorTest, ABlinkingCircleAnimatesItsOutlineAndDiscSeparately) {
    BlinkCircularAttackRangeIndicator& blink = CreateBlinkCircularAttackRangeIndicator(*TheStage, {1, 1}, 2, 3);
    const RendererColors& parts = blink.Renderers();
    ASSERT_EQ(parts.Renderers.size(), 2u);
    // The outline's full scale of 4 is the diameter for radius 2. A cycle lasts 0.5 s, which is
    // why 0.65 s must show the same outline as 0.15 s.
    blink.Sequence().Goto(0.15f);
    EXPECT_NEAR(parts.Renderers[0]->GetNode().LocalScale().X, 4, 1e-4f);
    EXPECT_NEAR(parts.Renderers[0]->Alpha(), 1, 1e-4f);
    EXPECT_LT(parts.Renderers[1]->GetNode().LocalScale().X, 3.2f);
    blink.Sequence().Goto(0.65f);  // the second cycle, as the first
    EXPECT_NEAR(parts.Renderers[0]->GetNode().LocalScale().X, 4, 1e-4f);
    blink.Sequence().Goto(0.49f);  // the disc has faded out just before the next cycle
    EXPECT_NEAR(parts.Renderers[1]->Alpha(), 0, 0.01f);
}

TEST_F(IndicatorTest, ALaneArrowRunsFromTheStartAgainAtEachHalfOfTheDistance) {
    // The direction {0, 2} gives only the heading; the length comes from Distance, so its size of
    // 2 must not stretch the lane.
    DirectionalSquareRangeIndicator& lane = CreateDirectionalSquareRangeIndicator(
        *TheStage, {1, 0}, {0, 2}, {.Thickness = 0.5f, .Distance = 4, .Duration = 1}, false);
    Step();
    EXPECT_TRUE(lane.SquareObject().IsActive());
    EXPECT_FALSE(lane.DirectionalObject().IsActive());
    // Out-quad: three quarters of the length at half the time; the arrow is half-way along its second run.
    lane.Sequence().Goto(0.5f);
    // The eased length is 0.75 x 4 = 3 and the square is centred on it, at 1.5. The arrow restarts
    // after 2 units, so at 3 it stands at 3 - 2 = 1.
    EXPECT_NEAR(lane.SquareObject().LocalScale().X, 3, 1e-4f);
    EXPECT_NEAR(lane.SquareObject().Position().Y, 1.5f, 1e-4f);
    EXPECT_NEAR(lane.DirectionalObject().Position().Y, 1, 1e-4f);
    EXPECT_NEAR(lane.DirectionalObject().LocalRotation(), 90, 1e-3f);
    lane.Sequence().Goto(1);
    // At the full 4 units the second run is complete and the arrow is back at the start.
    EXPECT_NEAR(lane.DirectionalObject().Position().Y, 0, 1e-4f);

    RunFor(1.2f);
    ASSERT_TRUE(lane.IsInPool());
    const RendererColors& arrow = lane.DirectionalRenderers();
    ASSERT_FALSE(arrow.Renderers.empty());
    auto& again = CreateDirectionalSquareRangeIndicator(*TheStage, {0, 0}, {1, 0}, {.Duration = 1});
    EXPECT_EQ(&again, &lane);
    again.Sequence().Goto(1);
    EXPECT_EQ(arrow.Renderers[0]->GetColor(), arrow.Colors[0]);
}

TEST_F(IndicatorTest, ADashLaneFollowsItsOwnerAndTarget) {
    PlayerCharacter& hero = SpawnHero({5, 0});
    TestMonster& monster = SpawnMonster({0, 0});
    Step();
    DashAttackRangeIndicator& lane =
        CreateDashAttackRangeIndicator(*TheStage, monster, hero, {.Thickness = 1, .Distance = 6, .Duration = 1});
    // The hero moves after the lane was made, so a lane that kept its first heading would still
    // point right. The centre lies at half of Distance, 6 / 2 = 3, although the hero is 5 away.
    hero.GetNode().SetPosition({0, 5});
    lane.Sequence().Goto(1);
    EXPECT_NEAR(lane.SquareObject().LocalRotation(), 90, 1e-3f);
    EXPECT_NEAR(lane.SquareObject().Position().Y, 3, 1e-4f);
}

TEST_F(IndicatorTest, RefusesTheKindsThatHaveNoTelegraph) {
    for (IndicatorType type : {IndicatorType::Directional, IndicatorType::Sector})
        try {
            Pool().TakeOneFromPool<IndicatorObjectBase>(type);
            // Reached only when nothing was thrown; an exception of another type leaves the loop
            // and fails the test as well.
            ADD_FAILURE() << EnumName(type);
        } catch (const NotImplementedException& error) {
            EXPECT_EQ(std::string(error.what()), EnumName(type) + " 구현 안됨. 구현해주세요.");
        }
}

}  // namespace
}  // namespace Vexel

/*
 * Checks the attack range indicators through their manager: the ids it issues, how the shapes
 * animate, and that they vanish when their duration ends. Indicators are looked up by id, and Find
 * returns null once one has ended. The geometry helpers are static and are tested without putting
 * anything on the stage.
 */
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/support/StageTest.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

class AreaIndicatorManagerTest : public StageTest {
protected:
    AreaIndicatorManager& Manager() { return TheStage->Extension<AreaIndicatorManager>(); }
    // Looks at the scene and not at the manager's list, so a group left behind by a finished or
    // refused indicator would be noticed. Destroyed nodes can still be among the roots and are
    // skipped.
    int GroupCount() {
        int count = 0;
        for (const auto& child : TheStage->RelatedScene().Roots())
            count += child->Name() == "AreaIndicatorGroup" && !child->IsDestroyed();
        return count;
    }
};

TEST_F(AreaIndicatorManagerTest, IssuesIdsFromOneAndWarnsOnASecondRemoval) {
    EXPECT_EQ(AreaIndicatorInstanceID::Invalid.RawValue, -1);
    const AreaIndicatorInstanceID first =
        Manager().CreateFillCircularIndicator({0, 0}, 2, 1, {1, 0, 0, 0.5f}, {1, 0, 0, 1}, 0.1f);
    const AreaIndicatorInstanceID second =
        Manager().CreateOvalAttackRangeIndicator({0, 0}, 2, 1, 1, {1, 0, 0, 0.5f}, {1, 0, 0, 1}, 0.1f);
    EXPECT_EQ(first.RawValue, 1);
    EXPECT_EQ(second.RawValue, 2);
    Manager().ForceRemoveIndicator(first);
    // Empties the log so that the comparison below sees nothing but the warning of the second
    // removal.
    Logger.Clear();
    Manager().ForceRemoveIndicator(first);
    EXPECT_EQ(Logger.Lines(LogLevel::Warn),
              (Lines{"인디케이터가 없는데 ForceRemoveIndicator호출했어요. 뭔가 이상합니다. 코드 다시 보세요."}));
    Logger.Clear();
    EXPECT_EQ(Manager().AliveCount(), 1);
}

TEST_F(AreaIndicatorManagerTest, ARectangleFlashesAtEachThirdAndIsGoneAfterItsDuration) {
    const AreaIndicatorInstanceID id = Manager().CreateSquareAttackRangeIndicator({1, 2}, 4, 2, 0, 3);
    const auto* indicator = Manager().Find(id);
    ASSERT_NE(indicator, nullptr);
    // The picture is found by its position among the group's children, so this index depends on
    // the order in which the group is built.
    Node& picture = indicator->AreaIndicatorGroup->Child(4);
    auto* renderer = picture.FindComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The renderer's alpha before any fading, kept as the measure for the fade and for the state
    // in which it returns to the pool.
    const float alpha = renderer->Alpha();
    RunFor(1.1f);  // the flash: up to the full alpha over 0.12 s, then down
    // The rectangle lasts 3 s, so its first third ends at 1 s. At 1.1 s the flash is near its
    // peak, where the width of 4 has swollen by a fifth to about 4.8.
    EXPECT_NEAR(indicator->AreaIndicatorGroup->LocalScale().X, 4 * 1.2f, 0.3f);
    RunFor(1.8f);
    EXPECT_LT(renderer->Alpha(), 0.05f * alpha + 1e-3f);
    // Moves from 2.9 s, where the picture has almost faded out, to 3.1 s, just past the end.
    RunFor(0.2f);
    EXPECT_EQ(Manager().Find(id), nullptr);
    Step();
    EXPECT_EQ(GroupCount(), 0);
    EXPECT_FLOAT_EQ(renderer->Alpha(), alpha);  // the pooled picture went back as it came
}

TEST_F(AreaIndicatorManagerTest, AnArrowRunsItsDistanceAndAStillArrowIsRefusedBeforeAnythingIsBuilt) {
    const AreaIndicatorInstanceID id = Manager().CreateDirectionalIndicator({0, 0}, {1, 0}, 20, 2, 2);
    Node& arrow = Manager().Find(id)->AreaIndicatorGroup->Child(4);
    // The arrow keeps 0.2 clear of both ends, so over a distance of 20 it runs from 0.2 to 19.8.
    EXPECT_NEAR(arrow.LocalPosition().X, 0.2f, 1e-4f);
    RunFor(0.52f);  // one run of 0.5 s, then the pause
    EXPECT_NEAR(arrow.LocalPosition().X, 19.8f, 1e-3f);

    // The first arrow is still alive, so the refused call is judged by an unchanged count, not by
    // zero.
    const int groups = GroupCount();
    EXPECT_EQ(Manager().CreateDirectionalIndicator({0, 0}, {1, 0}, 20, 0, 2, 2), AreaIndicatorInstanceID::Invalid);
    EXPECT_EQ(TakeStageErrors(), Lines{"speed가 0일수가 없는데.. 확인이 필요합니다."});
    EXPECT_EQ(GroupCount(), groups);
    RunFor(2);
    EXPECT_EQ(Manager().AliveCount(), 0);
}

TEST_F(AreaIndicatorManagerTest, ASectorFansOutFromItsHeading) {
    // A 90 degree opening around straight up reaches 45 degrees to each side. At radius 2 its end
    // points lie at X = 2 * sin 45, the square root of 2, left and right. The 15 arc points bound
    // 14 triangles.
    const auto quarter = AreaIndicatorManager::MakeSectorShape({0, 1}, 90, 2);
    EXPECT_EQ(quarter.Segments, 16);
    ASSERT_EQ(quarter.ArcPoints.size(), 15u);
    EXPECT_EQ(quarter.TriangleCount, 14);
    EXPECT_NEAR(quarter.ArcPoints.front().X, -std::sqrt(2.f), 1e-4f);  // 45 degrees left of up
    EXPECT_NEAR(quarter.ArcPoints.back().X, std::sqrt(2.f), 1e-4f);
    // Headings are measured clockwise from up, so right is 90, and left comes out as 270, not -90.
    const struct {
        Vec2 Direction;
        float Heading;
    } headings[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{-1, 0}, 270}, {{0, -1}, 180}};
    for (const auto& c : headings)
        EXPECT_NEAR(AreaIndicatorManager::MakeSectorShape(c.Direction, 90, 1).Heading, c.Heading, 1e-3f);

    // Narrow openings still make one whole triangle.
    for (float narrow : {5.f, 12.f})
        EXPECT_EQ(AreaIndicatorManager::MakeSectorShape({0, 1}, narrow, 1).TriangleCount, 1) << narrow;

    const AreaIndicatorInstanceID id = Manager().CreateCircularSectorAttackRangeIndicator({0, 0}, {0, 1}, 90, 2, 1);
    RunFor(1.1f);
    EXPECT_EQ(Manager().Find(id), nullptr);
}

TEST_F(AreaIndicatorManagerTest, DrawnCirclesCloseTheirOutlineAndEveryShapeEndsOnTime) {
    const std::vector<Vec2> ring = AreaIndicatorManager::CircleOutlinePoints(2, 1);
    // The circle has 64 different points, and the first is repeated at the end to close the line.
    ASSERT_EQ(ring.size(), 65u);
    EXPECT_NEAR(ring.front().X, ring.back().X, 1e-4f);
    EXPECT_NEAR(ring.front().Y, ring.back().Y, 1e-4f);

    Manager().CreateBlinkCircularAttackRangeIndicator({0, 0}, 1, 1);
    Manager().CreateCircularDirectionalAttackRangeIndicator({0, 0}, 2, {1, 0}, 180, 1.5f);
    Manager().CreateDonutAttackRangeIndicator({0, 0}, 3, 1, 1);
    Manager().DEV_CircularAttackRangeIndicator({0, 0}, 1, 1, {}, {1, 1, 1, 1}, 0.1f);
    // Ids start at 1, so this is the blinking circle created first.
    Manager().MoveIndicatorPosition({1}, {3, 3});
    EXPECT_EQ(Manager().Find({1})->InnerIndicator->Position(), (Vec2{3, 3}));
    // Three of the four shapes last 1 s and the directional circle 1.5 s: one is left at 1.2 s and
    // none at 1.6 s.
    RunFor(1.2f);
    EXPECT_EQ(Manager().AliveCount(), 1);
    RunFor(0.4f);
    EXPECT_EQ(Manager().AliveCount(), 0);
}

}  // namespace
}  // namespace Vexel

/*
 * Checks that AlphaAim lights the wedge whose quarter turn holds the fire direction, with angles
 * below zero first brought into 0 to 360 degrees, so -90 counts as 270 and lights wedge 3.
 */
#include "client/stage/skills/attacks/AlphaAim.h"

#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

class AlphaAimTest : public StageTest {};

TEST_F(AlphaAimTest, LightsTheWedgeOfTheQuarterTheFireDirectionFallsIn) {
    AlphaAim& aim = AlphaAim::Create(SpawnHero().GetNode(), {0, 0.8f});
    aim.Initialize();
    EXPECT_EQ(aim.LitAimLine(), 1);  // straight up, 90 degrees
    const struct {
        Vec2 Direction;
        int Lit;
    } cases[] = {
        {{1, 0}, 0},
        {{0, -1}, 3},         // -90 degrees is 270
        {{-1, -0.0001f}, 2},  // just below -180 is just past 180
        {{-1, 0.0001f}, 1},
    };
    for (const auto& c : cases) {
        aim.SetArrow(c.Direction);
        EXPECT_EQ(aim.LitAimLine(), c.Lit) << c.Direction.X << ", " << c.Direction.Y;
    }
    EXPECT_FLOAT_EQ(AlphaAim::GetDegreeAngle({0, -1}), -90);
    // The last case left the direction at (-1, 0.0001), and the arrow sits 2.5 times as far out.
    const Vec2 arrow = aim.GetNode().FindChild("Arrow")->LocalPosition();
    EXPECT_FLOAT_EQ(arrow.X, -2.5f);
    EXPECT_NEAR(arrow.Y, 0.00025f, 1e-7f);
}

}  // namespace
}  // namespace Vexel

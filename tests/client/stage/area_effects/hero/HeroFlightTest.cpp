#include <gtest/gtest.h>

#include "client/stage/area_effects/hero/HeroViewBounce.h"

namespace Vexel {
namespace {

TEST(HeroViewBounce, BouncesAtTheFirstWallOutwardsAndBendsTowardsTheHeroWhenAlreadyHeadingIn) {
    const Rect view{-6, -11, 12, 19};
    const Vec2 heroMove{1, 0};
    const struct {
        Vec2 Next;
        Vec2 Direction;
        Vec2 Clamped;
        Vec2 Turned;
    } cases[] = {
        {{-7, 0}, {-1, 0}, {-6, 0}, {1, 0}},                                  // out through the left: mirrored
        {{7, 9}, Vec2{1, 1}.Normalized(), {6, 9}, Vec2{-1, 1}.Normalized()},  // corner: the side wall comes first
        {{0, -12}, {0, -1}, {0, -11}, {0, 1}},                                // out through the bottom
        {{0, 9}, Vec2{0, 1}, {0, 8}, {0, -1}},                                // out through the top
        // Below the bottom but heading up: 20 % of the way kept from the hero's move direction.
        {{0, -12}, {0, 1}, {0, -11}, Vec2{0.8f, 0.2f}.Normalized()},
        // Beyond the right wall but heading in: halfway.
        {{7, 0}, {0, 1}, {6, 0}, Vec2{0.5f, 0.5f}.Normalized()},
    };
    for (const auto& c : cases) {
        Vec2 direction = c.Direction;
        const Vec2 at = KeepInView(view, c.Next, direction, heroMove);
        EXPECT_FLOAT_EQ(at.X, c.Clamped.X);
        EXPECT_FLOAT_EQ(at.Y, c.Clamped.Y);
        EXPECT_NEAR(direction.X, c.Turned.X, 1e-6f);
        EXPECT_NEAR(direction.Y, c.Turned.Y, 1e-6f);
    }
    Vec2 inside{0.6f, 0.8f};
    EXPECT_FLOAT_EQ(KeepInView(view, {1, 1}, inside, heroMove).X, 1);
    EXPECT_FLOAT_EQ(inside.X, 0.6f);
}

TEST(HeroViewBounce, ABendThatCancelsOutStopsTheBody) {
    const ViewWall bottom{ViewSide::Bottom, {0, 1}, {0, -11}};
    EXPECT_FLOAT_EQ(TurnAtWall({0, 1}, bottom, {0, -0.25f}, {.KeepAtBottom = 0.2f}).SqrMagnitude(), 0);
}

}  // namespace
}  // namespace Vexel

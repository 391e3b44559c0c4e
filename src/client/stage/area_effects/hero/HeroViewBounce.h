// Keeps a hero's flying body inside what the player sees: the camera's view less its top 500 screen pixels, where the
// head-up display sits. At the first wall crossed (left, right, bottom, top) the body is set back on it and either
// bounces, when it was heading out, or bends towards the hero's move direction, when the view ran past a body already
// heading back in. Drills, drones and drum sticks fly this way.
#pragma once

#include <optional>

#include "base/Rect.h"
#include "base/Vec2.h"

namespace Vexel {

enum class ViewSide { Left, Right, Bottom, Top };

struct ViewWall {
    ViewSide Side = ViewSide::Left;
    // Inward.
    Vec2 Normal;
    // The position set back on the wall.
    Vec2 Clamped;
};

struct ViewBounce {
    // How much of the way from the hero's move direction the direction keeps when it bends, at the sides and top...
    float KeepAtSidesAndTop = 0.5f;
    // ...and at the bottom.
    float KeepAtBottom = 0.2f;
};

static constexpr float VIEW_TOP_PIXELS_TO_EXCLUDE = 500;

// The camera's view less its top 500 screen pixels.
Rect HeroBodyView();
// The first wall of the view that the position lies beyond, in the order left, right, bottom, top.
std::optional<ViewWall> FirstWallCrossed(const Rect& view, Vec2 position);
// The direction after meeting the wall: mirrored when it heads out, else M + (d - M) x keep. Normalised, and zero
// when 0.00001 or shorter.
Vec2 TurnAtWall(Vec2 direction, const ViewWall& wall, Vec2 moveDirection, const ViewBounce& bounce = {});
// Moves a body to the next position, bouncing at the view's walls; returns where it is, and turns the direction.
Vec2 KeepInView(const Rect& view, Vec2 next, Vec2& direction, Vec2 moveDirection, const ViewBounce& bounce = {});

}  // namespace Vexel

/*
 * Holds a flying body within the visible area. KeepInView finds the first wall that the next
 * position crosses, turns the direction there and returns the position set back on that wall.
 */
#include "client/stage/area_effects/hero/HeroViewBounce.h"

#include "client/foundation/CameraController.h"

namespace Vexel {

Rect HeroBodyView() {
    return CameraController::Current().GetWorldRectInCamera(0, 0, 0, VIEW_TOP_PIXELS_TO_EXCLUDE);
}

std::optional<ViewWall> FirstWallCrossed(const Rect& view, Vec2 position) {
    if (position.X < view.XMin())
        return ViewWall{ViewSide::Left, {1, 0}, {view.XMin(), position.Y}};
    if (position.X > view.XMax())
        return ViewWall{ViewSide::Right, {-1, 0}, {view.XMax(), position.Y}};
    // A body beyond a corner gets one wall per call: past left and bottom, only X is set back and
    // Y stays outside until a later call.
    if (position.Y < view.YMin())
        return ViewWall{ViewSide::Bottom, {0, 1}, {position.X, view.YMin()}};
    if (position.Y > view.YMax())
        return ViewWall{ViewSide::Top, {0, -1}, {position.X, view.YMax()}};
    return std::nullopt;
}

Vec2 TurnAtWall(Vec2 direction, const ViewWall& wall, Vec2 moveDirection, const ViewBounce& bounce) {
    if (Dot(direction, wall.Normal) < 0)
        return Reflect(direction, wall.Normal).Normalized();
    // At the bottom, a direction of (1, 0) with move direction (0, 1) and keep 0.2 bends to (0.2,
    // 0.8) before normalizing.
    const float keep = wall.Side == ViewSide::Bottom ? bounce.KeepAtBottom : bounce.KeepAtSidesAndTop;
    return (moveDirection + (direction - moveDirection) * keep).Normalized();
}

Vec2 KeepInView(const Rect& view, Vec2 next, Vec2& direction, Vec2 moveDirection, const ViewBounce& bounce) {
    const std::optional<ViewWall> wall = FirstWallCrossed(view, next);
    if (!wall)
        return next;
    direction = TurnAtWall(direction, *wall, moveDirection, bounce);
    return wall->Clamped;
}

}  // namespace Vexel

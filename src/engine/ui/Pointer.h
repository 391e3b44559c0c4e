// The one pointer, a finger or the mouse, as widgets see it.
#pragma once

#include "base/Vec2.h"

namespace Engine {

// Positions are on the canvas, which is the world space of widgets.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta;  // since the last event
    // The pointer has moved far enough from the press for this to be no click.
    bool IsDragging = false;
};

}  // namespace Engine

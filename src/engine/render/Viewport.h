// Where the portrait canvas (origin at the centre, y up) lies in a window or picture (pixels from the top left).
#pragma once

#include <algorithm>

#include "base/Vec2.h"

namespace Engine {

inline constexpr float CanvasWidth = 1080;
inline constexpr float CanvasHeight = 1920;

// The canvas is as large as fits and centred; what is left over stays black.
struct Viewport {
    int OutputWidth = 1080;
    int OutputHeight = 1920;

    // Output pixels per canvas unit.
    float Scale() const { return std::min(OutputWidth / CanvasWidth, OutputHeight / CanvasHeight); }
    Vec2 ToOutput(Vec2 canvasPoint) const {
        return {OutputWidth * 0.5f + canvasPoint.X * Scale(), OutputHeight * 0.5f - canvasPoint.Y * Scale()};
    }
    Vec2 ToCanvas(Vec2 outputPoint) const {
        return {(outputPoint.X - OutputWidth * 0.5f) / Scale(), (OutputHeight * 0.5f - outputPoint.Y) / Scale()};
    }
};

}  // namespace Engine

// An upright orthographic view of the world, centred on its node and as wide as the portrait canvas.
#pragma once

#include "base/Color.h"
#include "base/Rect.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform2D.h"

namespace Engine {

class Camera : public Component {
public:
    static constexpr float Aspect = CanvasWidth / CanvasHeight;

    // The running camera on a top-level node of the newest scene that has one, or null.
    static Camera* FindMain();

    // Half the height of the view, in world units.
    float OrthographicSize = 11;
    Color Background = Color::FromHex(0x12101f);

    Rect VisibleRect() const;
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // From (0, 0) at the bottom left of the view to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const;

    // Jolts the picture by up to `strength` world units, dying down over unscaled `seconds`. Game rules that read the
    // view never notice it. A weaker shake does not cut a stronger one short.
    void Shake(float strength, float seconds);
    // World to canvas, as drawn this frame.
    Transform2D ShakenView() const;

private:
    float CanvasUnitsPerWorldUnit() const { return CanvasHeight / (2 * OrthographicSize); }
    float CurrentShakeStrength() const;

    float _shakeStrength = 0;
    float _shakeStart = 0;
    float _shakeEnd = 0;
};

}  // namespace Engine

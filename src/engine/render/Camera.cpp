/*
 * Maps between world and canvas around the camera's node at one shared scale. A shake is kept as a
 * strength and two times, and what is left of it is worked out from the unscaled clock when asked.
 * Only the drawn view adds it.
 */
#include "engine/render/Camera.h"

#include "engine/scene/World.h"

namespace Engine {

Camera* Camera::FindMain() {
    const auto& scenes = World::Current().Scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
        for (const auto& root : (*scene)->Roots())
            if (Camera* camera = root->FindComponent<Camera>(); camera && camera->IsRunning())
                return camera;
    return nullptr;
}

Rect Camera::VisibleRect() const {
    return Rect::FromCenter(GetNode().Position(), Vec2{Aspect, 1} * (2 * OrthographicSize));
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    return (world - GetNode().Position()) * CanvasUnitsPerWorldUnit();
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    return GetNode().Position() + canvas / CanvasUnitsPerWorldUnit();
}

// Not clamped: points outside the view fall outside 0 to 1.
Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = VisibleRect();
    return {(world.X - view.X) / view.Width, (world.Y - view.Y) / view.Height};
}

void Camera::Shake(float strength, float seconds) {
    // Measured against what is left: 0.4 over 2 seconds has faded to 0.2 after one, so 0.3 then
    // takes over.
    if (strength < CurrentShakeStrength())
        return;
    _shakeStrength = strength;
    _shakeStart = GameTime::UnscaledNow();
    _shakeEnd = _shakeStart + seconds;
}

float Camera::CurrentShakeStrength() const {
    // The ends are swapped so that the factor falls from 1 at the start to 0 at the end.
    return _shakeStrength * InverseLerp(_shakeEnd, _shakeStart, GameTime::UnscaledNow());
}

Transform2D Camera::ShakenView() const {
    const float time = GameTime::UnscaledNow() - _shakeStart;
    const Vec2 jolt = Vec2{std::sin(time * 71), std::cos(time * 53)} * CurrentShakeStrength();
    // The jolt's canvas place is where the world's origin lands, so the whole picture moves with
    // it.
    return Transform2D::From(WorldToCanvas(jolt), 0, Vec2::One * CanvasUnitsPerWorldUnit());
}

}  // namespace Engine

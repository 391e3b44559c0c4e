/*
 * Setup binds the controller to a scene's camera, a walkable area and a target; from then on
 * Update eases the view size and then pulls the position toward the target. Positions pass through
 * KeepInMovableWindow, which reads the camera's current view, so the size has to be set before the
 * position. Without a camera of its own, Update does nothing and MainCamera falls back on the one
 * that Camera::FindMain gives.
 */
#include "client/foundation/CameraController.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"

namespace Vexel {

namespace {

// How far past the arena the view may reach, as a share of its half size. A hero at the top or bottom edge would
// otherwise stand under the bars or the thumb.
constexpr Vec2 Overhang{0.35f, 0.5f};

float ClampOrCenter(float value, float low, float high) {
    return low > high ? (low + high) / 2 : Clamp(value, low, high);
}

}  // namespace

Camera& GetOrCreateMainCamera(Scene& scene) {
    for (const auto& node : scene.Roots()) {
        if (auto* camera = node->FindComponent<Camera>())
            return *camera;
    }
    return scene.CreateNode("Main Camera").AddComponent<Camera>();
}

void CameraController::SetupMainCamera(Scene& targetScene, const Rect& stageWalkableArea, Node& target) {
    _camera = GetOrCreateMainCamera(targetScene);
    _walkableArea = stageWalkableArea;
    SetCameraFollowingTarget(target, HeroFollowSpeed);
    // The size comes before the position, as the window below is computed from it. With
    // _adjustedFor at the full duration, no easing is under way.
    _camera->OrthographicSize = _targetOrthographicSize = InitialOrthographicSize;
    _adjustedFor = CAMERA_ADJUST_DURATION;
    _camera->GetNode().SetPosition(KeepInMovableWindow(target.Position()));
}

void CameraController::SetCameraFollowingTarget(Node& target, float moveSpeed) {
    _target = target;
    _moveSpeed = moveSpeed;
}

void CameraController::SetOrthographicSize(float orthographicSize) {
    if (std::exchange(_targetOrthographicSize, orthographicSize) == orthographicSize)
        return;
    // Starts from the size shown now, so a change in the middle of an easing goes on without a
    // jump.
    _sizeBeforeAdjusting = _camera ? _camera->OrthographicSize : orthographicSize;
    _adjustedFor = 0;
}

Camera& CameraController::MainCamera() const {
    if (Camera* camera = _camera ? _camera.Get() : Camera::FindMain())
        return *camera;
    throw LogicErrorException("There is no main camera.");
}

Rect CameraController::GetWorldRectInCamera(float leftPixelsToExclude, float rightPixelsToExclude,
                                            float bottomPixelsToExclude, float topPixelsToExclude) const {
    const Camera& camera = MainCamera();
    const Rect view = camera.VisibleRect();
    const float unitsPerPixel = camera.OrthographicSize / CanvasHeight;
    return Rect::FromCorners(view.Min() + Vec2{leftPixelsToExclude, bottomPixelsToExclude} * unitsPerPixel,
                             view.Max() - Vec2{rightPixelsToExclude, topPixelsToExclude} * unitsPerPixel);
}

void CameraController::Update() {
    if (!_camera)
        return;
    if (_adjustedFor < CAMERA_ADJUST_DURATION) {
        _adjustedFor += GameTime::Delta();
        const float progress = Evaluate(Ease::InOutSine, _adjustedFor / CAMERA_ADJUST_DURATION);
        _camera->OrthographicSize = Lerp(_sizeBeforeAdjusting, _targetOrthographicSize, progress);
    }
    if (_target) {
        Node& node = _camera->GetNode();
        node.SetPosition(
            Lerp(node.Position(), KeepInMovableWindow(_target->Position()), _moveSpeed * GameTime::Delta()));
    }
}

Vec2 CameraController::KeepInMovableWindow(Vec2 position) const {
    // At size 11 the view is 22 high, so the vertical inset is 11 * (1 - 0.5) = 5.5: in an arena
    // from 0 to 30 the camera stays between 5.5 and 24.5.
    const Vec2 inset = _camera->VisibleRect().Size() / 2 * (Vec2::One - Overhang);
    const Vec2 low = _walkableArea.Min() + inset, high = _walkableArea.Max() - inset;
    return {ClampOrCenter(position.X, low.X, high.X), ClampOrCenter(position.Y, low.Y, high.Y)};
}

void CameraShakeController::StageEnterEffectShake() {
    constexpr float Strength = 0.5f, Seconds = 0.4f;
    if (Camera* camera = Camera::FindMain())
        camera->Shake(Strength, Seconds);
}

}  // namespace Vexel

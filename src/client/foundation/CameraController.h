// The stage's camera: it follows a target within the arena and eases between view sizes.
#pragma once

#include "base/ProcessWide.h"
#include "base/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Vexel {

// The camera on a top-level node of the scene; one is made when there is none.
Camera& GetOrCreateMainCamera(Scene& scene);

class CameraController {
public:
    static constexpr float CAMERA_ADJUST_DURATION = 1.5f;
    static constexpr float InitialOrthographicSize = 11;
    static constexpr float HeroFollowSpeed = 20;

    // It is `Current` for as long as it lives.
    CameraController() = default;
    static CameraController& Current() { return ProcessWide<CameraController>::Get("CameraController"); }

    // Jumps to the target, at the initial size.
    void SetupMainCamera(Scene& targetScene, const Rect& stageWalkableArea, Node& target);
    // `moveSpeed` is the share of the remaining way that it covers in a second.
    void SetCameraFollowingTarget(Node& target, float moveSpeed);
    // Eases to that half height; asking again for the size it is heading for does nothing.
    void SetOrthographicSize(float orthographicSize);
    float TargetOrthographicSize() const { return _targetOrthographicSize; }

    // Outside a stage, the camera of the scene that is showing.
    Camera& MainCamera() const;
    // The view, less margins in UI pixels. A margin counts half: the view is two orthographic sizes high, not one.
    Rect GetWorldRectInCamera(float leftPixelsToExclude = 0, float rightPixelsToExclude = 0,
                              float bottomPixelsToExclude = 0, float topPixelsToExclude = 0) const;

    void Update();

private:
    Vec2 KeepInMovableWindow(Vec2 position) const;

    Handle<Camera> _camera;
    Handle<Node> _target;
    float _moveSpeed = HeroFollowSpeed;
    Rect _walkableArea;
    float _targetOrthographicSize = InitialOrthographicSize;
    float _sizeBeforeAdjusting = InitialOrthographicSize;
    float _adjustedFor = CAMERA_ADJUST_DURATION;
    ProcessWide<CameraController> _current{*this};
};

namespace CameraShakeController {

// The thud of a hero's landing.
void StageEnterEffectShake();

}  // namespace CameraShakeController

}  // namespace Vexel

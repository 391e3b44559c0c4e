// The character viewer: shows one monster or hero at a time, plays any of its clips, and draws its hit box, its
// collision circle and its centre over it, while number fields try other values on the shown character only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
class Node;
}  // namespace Engine

namespace Vexel {

class Character;
class Monster;
class PlayerCharacter;

// Number fields read tolerantly: text that is not a number counts as 0.
float ReadViewerNumber(const std::string& text);

// A pair of number fields. Writing the pair calls the listener only for a number that differs from the stored one.
class CharcterViewerInputFieldVector2 final {
public:
    Vec2 Value() const { return _value; }
    void SetValue(Vec2 value);
    void SetValue(float x, float y) { SetValue({x, y}); }
    void RegisterListenerOnValueChanged(std::function<void(Vec2)> action) { _action = std::move(action); }
    // What the two fields show.
    const std::string& TextX() const { return _inputX; }
    const std::string& TextY() const { return _inputY; }
    void OnChangedX(const std::string& text);
    void OnChangedY(const std::string& text);

private:
    void OnChanged(std::string& field, float& stored, const std::string& text);

    std::string _inputX = "0", _inputY = "0";
    Vec2 _value;
    std::function<void(Vec2)> _action;
};

// The closed outline of a rectangle turned by `angle` degrees: four corners from the top left, clockwise, and the
// first again.
std::vector<Vec2> CharacterViewerRectPoints(Vec2 center, Vec2 size, float angle);
// 65 points from 20 degrees on, the last repeating the first.
std::vector<Vec2> CharacterViewerCirclePoints(Vec2 position, float radius);

class CharacterViewerScene final : public Component {
public:
    static constexpr Color HitBoxColor{1, 0, 0, 1};
    static constexpr Color ColliderColor{0, 1, 0, 1};
    static constexpr Color CenterColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr float LineWidth = 0.05f;

    // Makes the outlines and the centre marker under this node; the toggles start on.
    void Initialize();

    // Shows this character instead of the previous one, which is destroyed, and fills the fields from it.
    void ChangeViewCharacterObject(Engine::Node& characterObject);
    Character* Shown() const;
    const std::vector<std::string>& AnimationNames() const { return _animationNames; }
    void SelectedAnimation(const std::string& animationName);
    void PressIdle();
    void PressMove();
    void PressDie();

    void OnBodyOffsetChanged(const std::string& text);
    void OnShadowSizeChanged(const std::string& text);
    void OnColliderRadiusChanged(const std::string& text);
    void OnColliderToggle(bool on);
    void OnHitBoxToggle(bool on);
    void OnCenterPosToggle(bool on);
    void OnValueChangedHitBoxOffset(Vec2 value);
    void OnValueChangedHitBoxSize(Vec2 value);
    void DrawHitBox_Collider_CenterPos();

    // The main camera: the wheel zooms, and a held pointer drags the view, against the movement and by the frame's
    // duration.
    static constexpr float ScrollZoomFactor = 0.2f;
    // A view no smaller than this, so that zooming in never turns the picture over.
    static constexpr float MinimumOrthographicSize = 0.5f;
    void OnPointerDown() { _isPress = true; }
    void OnPointerUp() { _isPress = false; }
    bool IsPressed() const { return _isPress; }
    void OnPointerMove(Vec2 movement, float frameSeconds);
    void OnScroll(float verticalAmount);

    const std::string& BodyOffsetText() const { return _inputBodyOffset; }
    const std::string& ShadowSizeText() const { return _inputShadowSize; }
    const std::string& ColliderRadiusText() const { return _inputColliderRadius; }
    CharcterViewerInputFieldVector2& HitBoxOffset() { return _inputHitBoxOffset; }
    CharcterViewerInputFieldVector2& HitBoxSize() { return _inputHitBoxSize; }
    Engine::LineRenderer& HitBoxOutline() const { return *_hitBoxOutline; }
    Engine::LineRenderer& CollisionOutline() const { return *_collisionOutline; }
    Engine::Node& CenterMarker() const { return *_centerMarker; }

private:
    void DrawRect(Vec2 center, Vec2 size, float angle, Color color, float lineWidth);
    void DrawCircle(Vec2 position, float radius, Color lineColor, float lineWidth);
    void PlaceCenterMarker();

    std::string _inputBodyOffset = "0", _inputShadowSize = "0", _inputColliderRadius = "0";
    CharcterViewerInputFieldVector2 _inputHitBoxOffset, _inputHitBoxSize;
    Engine::Node* _viewCharacterObject = nullptr;
    Monster* _monster = nullptr;
    PlayerCharacter* _hero = nullptr;
    std::vector<std::string> _animationNames;
    Engine::LineRenderer* _hitBoxOutline = nullptr;
    Engine::LineRenderer* _collisionOutline = nullptr;
    Engine::Node* _centerMarker = nullptr;
    bool _isPress = false;
};

}  // namespace Vexel

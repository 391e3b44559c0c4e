/*
 * Keeps number fields, outlines and one shown character in step. Choosing a character fills the
 * fields from it and redraws; after that, text typed into a field runs the other way, through a
 * handler that parses it and writes it to the character, the drawing or both. The hit box fields
 * sit behind a listener that fires only on a changed number, so filling them from a character does
 * not write the same values back. The outlines are drawn from the fields, while the centre marker
 * is placed from the character itself. Initialize must run before any drawing or toggle, since
 * these use the outline and marker pointers unchecked.
 */
#include "client/scenes/CharacterViewerScene.h"

#include <cmath>

#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/heroes/PCAnimationController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Vexel {

using Engine::LineRenderer;
using Engine::Node;

float ReadViewerNumber(const std::string& text) {
    return TryParseFloat(text).value_or(0);
}

// The pair is stored before the texts go through the change handlers. Each parsed text then equals
// the stored number and the listener stays silent, as long as the text reads back as the same
// float. Storing it afterwards would report every fill as an edit.
void CharcterViewerInputFieldVector2::SetValue(Vec2 value) {
    _value = value;
    OnChangedX(Format("{0}", value.X));
    OnChangedY(Format("{0}", value.Y));
}

void CharcterViewerInputFieldVector2::OnChangedX(const std::string& text) {
    OnChanged(_inputX, _value.X, text);
}

void CharcterViewerInputFieldVector2::OnChangedY(const std::string& text) {
    OnChanged(_inputY, _value.Y, text);
}

// `stored` refers into _value, so the listener receives the whole pair with the new number already
// in it. The field keeps the text exactly as typed, even where the number stays the same: going
// from "1" to "1.0" changes the text but calls nobody.
void CharcterViewerInputFieldVector2::OnChanged(std::string& field, float& stored, const std::string& text) {
    field = text;
    const float number = ReadViewerNumber(text);
    if (number == stored)
        return;
    stored = number;
    if (_action)
        _action(_value);
}

// With centre (0, 1), size (2, 2) and angle 0 the points are (-1, 2), (1, 2), (1, 0), (-1, 0) and
// again (-1, 2).
std::vector<Vec2> CharacterViewerRectPoints(Vec2 center, Vec2 size, float angle) {
    const float w = size.X * 0.5f, h = size.Y * 0.5f;
    std::vector<Vec2> points;
    // Turned about the axis into the screen, so a positive angle turns clockwise.
    for (Vec2 corner : {Vec2{-w, h}, Vec2{w, h}, Vec2{w, -h}, Vec2{-w, -h}})
        points.push_back(center + corner.Rotated(-angle));
    points.push_back(points.front());
    return points;
}

// Sine gives X and cosine gives Y, so angles count clockwise from straight up. The 64 steps of
// 5.625 degrees make 360, which brings the last point, at 380 degrees, back to the first one at
// 20.
std::vector<Vec2> CharacterViewerCirclePoints(Vec2 position, float radius) {
    constexpr int PointCount = 65;
    constexpr float FirstDegrees = 20, StepDegrees = 5.625f;
    std::vector<Vec2> points;
    for (int k = 0; k < PointCount; ++k) {
        const float a = (FirstDegrees + StepDegrees * static_cast<float>(k)) * Deg2Rad;
        points.push_back({position.X + std::sin(a) * radius, position.Y + std::cos(a) * radius});
    }
    // Sine and cosine of 380 degrees may differ from those of 20 by rounding, so the first point
    // is copied to close the ring exactly.
    points.back() = points.front();
    return points;
}

namespace {

LineRenderer& AddOutline(Node& parent, const char* name) {
    auto& line = parent.AddChild(name).AddComponent<LineRenderer>();
    line.SetSorting(SortingLayer::HighParticle, 0);
    return line;
}

}  // namespace

void CharacterViewerScene::Initialize() {
    _collisionOutline = &AddOutline(GetNode(), "CollisionOutline");
    _hitBoxOutline = &AddOutline(GetNode(), "HitBoxOutline");
    // The rectangle's points count as world coordinates; nothing adds the character's position to
    // them.
    _hitBoxOutline->UseWorldSpace = true;
    _inputHitBoxOffset.RegisterListenerOnValueChanged([this](Vec2 value) { OnValueChangedHitBoxOffset(value); });
    _inputHitBoxSize.RegisterListenerOnValueChanged([this](Vec2 value) { OnValueChangedHitBoxSize(value); });
    _centerMarker = &GetNode().AddChild("CenterMarker");
    auto& marker = _centerMarker->AddComponent<SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Sprite>("Commons/Circle.png"), SortingLayer::HighParticle);
    marker.SetColor(CenterColor);
    _centerMarker->SetLocalScale(0.2f);
}

// The monster goes first if a node has both components. The result is null before a character is
// chosen, or when the chosen node has neither component, so callers check it.
Character* CharacterViewerScene::Shown() const {
    if (_monster)
        return _monster;
    return _hero;
}

void CharacterViewerScene::ChangeViewCharacterObject(Node& characterObject) {
    // Choosing the node that is already shown must not destroy it, as it is read again just below.
    if (_viewCharacterObject && _viewCharacterObject != &characterObject)
        _viewCharacterObject->Destroy();
    _monster = nullptr;
    _hero = nullptr;
    _viewCharacterObject = &characterObject;
    _monster = characterObject.FindComponent<Monster>();
    _hero = characterObject.FindComponent<PlayerCharacter>();
    // Both pointers already name the new character here, so a listener called while the fields
    // fill cannot reach the destroyed one. A node with neither component leaves the animation list
    // empty, and the fields and outlines as they were.
    Character* character = Shown();
    _animationNames.clear();
    if (!character)
        return;
    // The field shows hundredths of a unit: a body at height 0.25 reads as 25, and
    // OnBodyOffsetChanged multiplies by 0.01 on the way back.
    _inputBodyOffset = Format("{0}", character->Body().LocalPosition().Y * 100);
    const Node* shadow = characterObject.FindChild("Shadow");
    _inputShadowSize = Format("{0}", shadow ? shadow->LocalScale().X : 0);
    _inputColliderRadius = Format("{0}", character->ColliderRadius());
    _inputHitBoxOffset.SetValue(character->GetHitBoxOffset());
    _inputHitBoxSize.SetValue(character->GetHitBoxSize());
    // Without a monster the hero is certainly set, because Shown returned a character, so the
    // other branch uses it unchecked.
    if (_monster) {
        if (auto* animations = dynamic_cast<MonsterAnimationController*>(&_monster->AnimationController()))
            _animationNames = animations->GetAnimationNames();
    } else if (auto* rig = _hero->Body().FindComponentInChildren<Engine::Rig>()) {
        _animationNames = rig->Definition().ClipNames();
    }
    // Filling the fields normally leaves the listeners silent, so the new character's shapes need
    // this explicit redraw.
    DrawHitBox_Collider_CenterPos();
}

// A monster's controller gets the name as it is, while for a hero the clip is looked up first and
// an unknown name changes nothing. A controller of another type ignores the choice.
void CharacterViewerScene::SelectedAnimation(const std::string& animationName) {
    if (_monster) {
        if (auto* animations = dynamic_cast<MonsterAnimationController*>(&_monster->AnimationController()))
            animations->PlayAnimationDevToolMode(animationName);
    } else if (_hero) {
        if (auto* animations = dynamic_cast<PCAnimationController*>(&_hero->AnimationController()))
            if (const Engine::RigClip* clip = animations->FindAnimation(animationName))
                animations->SetAnimation(BodyAnimationTrack::WholeBody, clip, true);
    }
}

void CharacterViewerScene::PressIdle() {
    if (!_monster)
        return;
    _monster->AnimationController().ClearBodyEffectShader();
    _monster->AnimationController().PlayIdleAttackActionInfinitely();
}

void CharacterViewerScene::PressMove() {
    if (!_monster)
        return;
    _monster->AnimationController().ClearBodyEffectShader();
    _monster->AnimationController().PlayMoveInfinitely({-1, 0});
}

void CharacterViewerScene::PressDie() {
    if (_monster)
        _monster->AnimationController().StopAllAndPlayDead();
}

// Typing 25 puts the body at 0.25 and keeps its X. Text that is no number puts it at 0.
void CharacterViewerScene::OnBodyOffsetChanged(const std::string& text) {
    _inputBodyOffset = text;
    if (Character* character = Shown()) {
        Node& body = character->Body();
        body.SetLocalPosition({body.LocalPosition().X, ReadViewerNumber(text) * 0.01f});
    }
}

void CharacterViewerScene::OnShadowSizeChanged(const std::string& text) {
    _inputShadowSize = text;
    if (_viewCharacterObject)
        if (Node* shadow = _viewCharacterObject->FindChild("Shadow"))
            shadow->SetLocalScale(ReadViewerNumber(text));
}

// Only the drawn circle follows this number; the character keeps its own collider radius.
void CharacterViewerScene::OnColliderRadiusChanged(const std::string& text) {
    _inputColliderRadius = text;
    DrawCircle({0, 0}, ReadViewerNumber(text), ColliderColor, LineWidth);
}

// The toggle switches the node, whereas DrawCircle enables only the line component. The circle is
// drawn from the field's text before it is shown.
void CharacterViewerScene::OnColliderToggle(bool on) {
    if (on)
        DrawCircle({0, 0}, ReadViewerNumber(_inputColliderRadius), ColliderColor, LineWidth);
    _collisionOutline->GetNode().SetActive(on);
}

void CharacterViewerScene::OnHitBoxToggle(bool on) {
    if (on) {
        const Vec2 offset = _inputHitBoxOffset.Value(), size = _inputHitBoxSize.Value();
        // The offset marks the middle of the box's bottom edge, so half the height is added to get
        // the centre. Offset (0, 0.5) with size (1, 2) gives centre (0, 1.5), a box from 0.5 to
        // 2.5 in height.
        DrawRect({offset.X, offset.Y + size.Y * 0.5f}, size, 0, HitBoxColor, LineWidth);
    }
    _hitBoxOutline->GetNode().SetActive(on);
}

// The marker does not follow the character from frame to frame, so it is placed anew when switched
// on.
void CharacterViewerScene::OnCenterPosToggle(bool on) {
    if (on)
        PlaceCenterMarker();
    _centerMarker->SetActive(on);
}

// The character takes the value before the redraw, because the marker's place is asked from the
// character. With no character the rectangle still follows the fields.
void CharacterViewerScene::OnValueChangedHitBoxOffset(Vec2 value) {
    if (Character* character = Shown())
        character->SetHitBoxOffset(value);
    DrawHitBox_Collider_CenterPos();
}

void CharacterViewerScene::OnValueChangedHitBoxSize(Vec2 value) {
    if (Character* character = Shown())
        character->SetHitBoxSize(value);
    DrawHitBox_Collider_CenterPos();
}

void CharacterViewerScene::DrawHitBox_Collider_CenterPos() {
    const Vec2 offset = _inputHitBoxOffset.Value(), size = _inputHitBoxSize.Value();
    DrawRect({offset.X, offset.Y + size.Y * 0.5f}, size, 0, HitBoxColor, LineWidth);
    DrawCircle({0, 0}, ReadViewerNumber(_inputColliderRadius), ColliderColor, LineWidth);
    PlaceCenterMarker();
}

void CharacterViewerScene::DrawRect(Vec2 center, Vec2 size, float angle, Color color, float lineWidth) {
    _hitBoxOutline->Points = CharacterViewerRectPoints(center, size, angle);
    _hitBoxOutline->SetColor(color);
    _hitBoxOutline->Width = lineWidth;
}

void CharacterViewerScene::DrawCircle(Vec2 position, float radius, Color lineColor, float lineWidth) {
    _collisionOutline->SetEnabled(true);
    _collisionOutline->Width = lineWidth;
    _collisionOutline->Points = CharacterViewerCirclePoints(position, radius);
    _collisionOutline->SetColor(lineColor);
}

void CharacterViewerScene::OnPointerMove(Vec2 movement, float frameSeconds) {
    if (!_isPress)
        return;
    Node& camera = GetOrCreateMainCamera(GetNode().GetScene()).GetNode();
    // A movement of (10, 0) in a frame of 0.02 seconds shifts the camera by -0.2 in X, so the
    // picture appears to go along with the pointer.
    camera.SetPosition(camera.Position() - movement * frameSeconds);
}

void CharacterViewerScene::OnScroll(float verticalAmount) {
    if (verticalAmount == 0)
        return;
    Camera& camera = GetOrCreateMainCamera(GetNode().GetScene());
    // A positive amount zooms in: size 5 with amount 1 becomes 4.8, while 0.6 would become 0.4 and
    // is held at 0.5.
    camera.OrthographicSize =
        std::max(MinimumOrthographicSize, camera.OrthographicSize - ScrollZoomFactor * verticalAmount);
}

void CharacterViewerScene::PlaceCenterMarker() {
    if (Character* character = Shown())
        _centerMarker->SetPosition(character->CenterPos());
}

}  // namespace Vexel

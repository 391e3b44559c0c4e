/*
 * Builds, turns and returns the pictures of pooled bodies, and holds the small steps their motion
 * is made of. A wall step clamps the position first; the wall it reports then picks the normal
 * about which the direction is mirrored. BouncingFlight runs this after each move and turns the
 * picture last, so the picture shows the new way in the same frame. The functions keep no state of
 * their own: position and direction belong to the caller and are changed in place.
 */
#include "client/stage/area_effects/monster/MonsterBodyPieces.h"

#include <cmath>

#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/CombatSystem.h"
#include "engine/tween/Ease.h"

namespace Vexel::MonsterBodies {

void BodyImage::Make(Node& effect, std::string_view path) {
    _node = &ResourcePool::Instance().InstantiateFromResource(path);
    _node->SetParent(&effect, Keep::Local);
    _node->SetLocalPosition({});
    _node->SetLocalRotation(0);
    _node->SetActive(true);
    _path = std::string(path);
}

void BodyImage::MakeOnce(Node& effect, std::string_view path) {
    Make(effect, path);
    _perUse = false;
}

void BodyImage::MakeForUse(Node& effect, std::string_view path, std::string_view warningIfAttached) {
    if (_node)
        Log::I().Warn(warningIfAttached);
    Make(effect, path);
    _perUse = true;
}

// Does nothing for a kept picture or when none is attached, so a second call is harmless. The path
// names the pool entry the node goes back to, so it is cleared after the return.
void BodyImage::GiveBackIfPerUse() {
    if (!_perUse || !_node)
        return;
    ResourcePool::Instance().PutBackInstance(_path, *_node);
    _node = nullptr;
    _path.clear();
    _perUse = false;
}

void BodyImage::Face(Vec2 direction) const {
    if (_node)
        _node->SetRotation(AngleOf(direction));
}

void BodyImage::Spin(float degrees) const {
    if (_node)
        _node->Rotate(degrees);
}

void BodyImage::SetVisible(bool isVisible) const {
    if (_node)
        _node->SetActive(isVisible);
}

// Has to run before Play, Hide or Length, which use the node and its animation without a null
// check.
void AnimatedPart::MakeOnce(Node& effect, std::string_view path, Vec2 localPosition) {
    _node = &ResourcePool::Instance().InstantiateFromResource(path);
    _node->SetParent(&effect, Keep::Local);
    _node->SetLocalPosition(localPosition);
    _node->SetLocalRotation(0);
    _animation = _node->FindComponent<SpriteAnimationHandler>();
    if (!_animation)
        _animation = &_node->AddComponent<SpriteAnimationHandler>();
    _animation->AllocateSharedResources(path);
    _animation->InitializeOnly();
    _node->SetActive(false);
}

void AnimatedPart::Play(std::function<void()> onHit, std::function<void()> onEnd) {
    _node->SetActive(true);
    _animation->InitializeAndPlay(std::move(onHit), std::move(onEnd));
}

void AnimatedPart::Hide() {
    _animation->InitializeOnly();
    _node->SetActive(false);
}

float AnimatedPart::Length() const {
    return _animation->AnimationDuration();
}

// (0, 1) gives 90 and (-1, 0) gives 180. A zero direction gives 0, the same as facing right.
float AngleOf(Vec2 direction) {
    return std::atan2(direction.Y, direction.X) * 57.29578f;
}

// The sides are tested before top and bottom, and the first match returns. In a rectangle from 0
// to 10, (11, 12) becomes (10, 12) with Right; the height is left for the next call. A body
// exactly on an edge counts as inside, so a clamped one is not reported again until it moves out.
Wall ClampToWall(const Rect& rect, Vec2& position) {
    if (position.X < rect.XMin()) {
        position.X = rect.XMin();
        return Wall::Left;
    }
    if (position.X > rect.XMax()) {
        position.X = rect.XMax();
        return Wall::Right;
    }
    if (position.Y > rect.YMax()) {
        position.Y = rect.YMax();
        return Wall::Top;
    }
    if (position.Y < rect.YMin()) {
        position.Y = rect.YMin();
        return Wall::Bottom;
    }
    return Wall::None;
}

// The normals point into the rectangle.
Vec2 WallNormal(Wall wall) {
    switch (wall) {
        case Wall::Left: return {1, 0};
        case Wall::Right: return {-1, 0};
        case Wall::Top: return {0, -1};
        case Wall::Bottom: return {0, 1};
        case Wall::None: break;
    }
    return {};
}

// Takes away twice the part along the normal. (0.6, 0.8) on the right wall has a dot product of
// -0.6 with (-1, 0), which gives (-0.6, 0.8).
Vec2 Mirror(Vec2 direction, Vec2 normal) {
    return (direction - normal * (2 * Dot(direction, normal))).Normalized();
}

bool ReflectInside(const Rect& rect, Vec2& position, Vec2& direction) {
    const Wall wall = ClampToWall(rect, position);
    if (wall == Wall::None)
        return false;
    direction = Mirror(direction, WallNormal(wall));
    return true;
}

void BouncingFlight::Start(Vec2 direction, float speed, float rotatingSpeed, const Rect& moveRect,
                           const BodyImage& image) {
    Direction = direction.Normalized();
    Speed = speed;
    RotatingSpeed = rotatingSpeed;
    MoveRect = moveRect;
    image.Face(Direction);
}

// Travel beyond a wall is dropped, not reflected: a step from x 9.8 to 10.3 with the wall at 10
// ends at 10.
void BouncingFlight::Step(Node& effect, const BodyImage& image, float deltaTime) {
    effect.Translate(Direction * (Speed * deltaTime));
    Vec2 position = effect.Position();
    if (ReflectInside(MoveRect, position, Direction)) {
        effect.SetPosition(position);
        if (RotatingSpeed == 0)
            image.Face(Direction);
    }
    if (RotatingSpeed != 0)
        image.Spin(RotatingSpeed * deltaTime);
}

// With direction (1, 0), a target straight above, power 2 and 0.1 seconds, the share is 0.2 and
// the blend (0.8, 0.2) normalises to about (0.97, 0.24). On top of the target the direction is
// kept, unless the share reaches 1, which makes it zero.
Vec2 HomingTurn(Vec2 direction, Vec2 position, Vec2 target, float homingPower, float deltaTime) {
    const float t = Clamp(homingPower * deltaTime, 0.0f, 1.0f);
    const Vec2 toTarget = target - position;
    const Vec2 u = toTarget.Magnitude() <= 1e-5f ? Vec2{} : toTarget.Normalized();
    const Vec2 turned = direction + (u - direction) * t;
    return turned.Magnitude() <= 1e-5f ? Vec2{} : turned.Normalized();
}

void HitTest(const AreaEffectObjectBase& effect, const std::function<bool()>& isAlive, Vec2 position, float radius,
             Vec2 direction, float speed, float deltaTime, const std::function<void(Character&)>& onHit) {
    CombatSystem::HandleAreaEffectCollisionWithCharacter(effect.Alliance(), isAlive, position, radius, direction, speed,
                                                         deltaTime, onHit);
}

// A height of 1.5 gives -150 and -2 gives 200; the fraction is cut off.
int GroundOrder(float y) {
    return static_cast<int>(-100 * y);
}

float TweenCurve(float share) {
    return Engine::Evaluate(Engine::Ease::OutQuad, Clamp01(share));
}

}  // namespace Vexel::MonsterBodies

// What the moving bodies of monsters share: the picture they carry, the one-wall-a-frame bounce inside their move
// rectangle, and the hit test that sweeps the stretch a body is about to travel.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Rect.h"
#include "client/stage/area_effects/AreaEffectObjectBase.h"

namespace Vexel {

class Character;
class SpriteAnimationHandler;

namespace MonsterBodies {

// What a generic body logs when a use brings its picture while the last one is still attached: the bouncing
// families name their `_bodyImage`, the homing shots and the spinners their `_body`.
inline constexpr std::string_view BodyImageAlreadyMadeWarning =
    "_bodyImage가 이미 생성되어있는데 또 구현하려 합니다. 로직이 잘못되었습니다. 확인이 필요합니다.";
inline constexpr std::string_view BodyAlreadyMadeWarning =
    "_body 이미 생성되어있는데 또 구현하려 합니다. 로직이 잘못되었습니다. 확인이 필요합니다.";

// The picture of a body. A typed kind makes it once and keeps it through every use; a generic kind makes it for one
// use from the address its caller names and gives it back when the body goes back to the pool.
class BodyImage {
public:
    void MakeOnce(Node& effect, std::string_view path);
    // A picture still attached is warned about with the text and left behind; a new one is made all the same.
    void MakeForUse(Node& effect, std::string_view path, std::string_view warningIfAttached);
    // Only a picture made for one use goes back.
    void GiveBackIfPerUse();

    Node* Get() const { return _node; }
    // Turns the picture to the direction of travel.
    void Face(Vec2 direction) const;
    void Spin(float degrees) const;
    void SetVisible(bool isVisible) const;

private:
    void Make(Node& effect, std::string_view path);

    Node* _node = nullptr;
    std::string _path;
    bool _perUse = false;
};

// A second picture of a body that plays its sprite clip when asked: an explosion, an impact, a bolt. Made once per
// pooled object and hidden until played.
class AnimatedPart {
public:
    void MakeOnce(Node& effect, std::string_view path, Vec2 localPosition = {});
    // Shows it and plays the clip from the start; the handlers last for this play only.
    void Play(std::function<void()> onHit = {}, std::function<void()> onEnd = {});
    void Hide();
    Node* Get() const { return _node; }
    float Length() const;

private:
    Node* _node = nullptr;
    SpriteAnimationHandler* _animation = nullptr;
};

// The angle of a direction, in degrees counter-clockwise from +x.
float AngleOf(Vec2 direction);

// Which wall a body has crossed this frame, one a frame: left, right, top, bottom.
enum class Wall { None, Left, Right, Top, Bottom };

// Pulls a body that has left the rectangle back onto the first wall it crossed and returns that wall, or none.
Wall ClampToWall(const Rect& rect, Vec2& position);
Vec2 WallNormal(Wall wall);
// The direction mirrored about the wall's normal, whichever way it pointed before.
Vec2 Mirror(Vec2 direction, Vec2 normal);

// Clamps and mirrors: the wall rule of the plain bouncing body. True when a wall was met.
bool ReflectInside(const Rect& rect, Vec2& position, Vec2& direction);

// Straight flight inside a rectangle, mirrored off its walls; the picture faces its way unless it spins.
struct BouncingFlight {
    Vec2 Direction{1, 0};
    float Speed = 0;
    // Degrees a second; 0 keeps the picture facing its way.
    float RotatingSpeed = 0;
    Rect MoveRect;

    void Start(Vec2 direction, float speed, float rotatingSpeed, const Rect& moveRect, const BodyImage& image);
    // Move, then check and reflect, then spin.
    void Step(Node& effect, const BodyImage& image, float deltaTime);
};

// The homing turn: the direction moves toward the target by clamp(power × deltaTime, 0, 1) of the way and is
// normalised; a direction that cancels out becomes zero for that frame.
Vec2 HomingTurn(Vec2 direction, Vec2 position, Vec2 target, float homingPower, float deltaTime);

// The opposing characters that the body's circle touches, or that lie on the stretch it travels this frame, reported
// while `isAlive` holds.
void HitTest(const AreaEffectObjectBase& effect, const std::function<bool()>& isAlive, Vec2 position, float radius,
             Vec2 direction, float speed, float deltaTime, const std::function<void(Character&)>& onHit);

// The draw order of a ground-level body at that height: lower ones over higher ones.
int GroundOrder(float y);

// How far along its way a tween that names no curve of its own is at a share of its time: the tweens' default
// curve, out-quad. A share past either end is held there.
float TweenCurve(float share);

}  // namespace MonsterBodies
}  // namespace Vexel

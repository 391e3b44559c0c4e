// Makes tweens. Each has an owner, usually the thing it changes, and ends with it:
//
//   Tweens::Sequence(node).Append(Tweens::Scale(node, 1.2f, 0.1f)).Join(Tweens::Fade(sprite, 0, 0.1f)).OnComplete(...);
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOwner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Tweens {

Tween Sequence(const TweenOwner& owner);
// A timer: calls back after that much game time (add `SetUnscaled` for real time).
Tween Delay(const TweenOwner& owner, float seconds, Tween::Callback callback);

// Kill or complete every tween of an owner. One that is inside a sequence goes with the sequence only.
void Kill(const Tracked& owner, bool complete = false);
void Complete(const Tracked& owner, bool withCallbacks = false);
bool IsTweening(const Tracked& owner);

// Any value

Tween Property(const TweenOwner& owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
               TweenValue end, float duration);
// T is float, Vec2 or Color.
template <class T, class Get, class Set>
Tween To(const TweenOwner& owner, Get get, Set set, T end, float duration) {
    return Property(
        owner, [get] { return TweenValue(static_cast<T>(get())); },
        [set](TweenValue value) { set(static_cast<T>(value)); }, end, duration);
}
Tween Value(const TweenOwner& owner, float from, float to, float duration, std::function<void(float)> set);
// Whole numbers, exact at both ends however large they are.
Tween Counter(const TweenOwner& owner, std::int64_t from, std::int64_t to, float duration,
              std::function<void(std::int64_t)> set);
// Reveals a text character by character. Markup tags take no time and are never cut.
Tween TypeText(const TweenOwner& owner, std::string text, float duration, std::function<void(const std::string&)> set);

// Nodes

Tween Move(Node& node, Vec2 end, float duration);
Tween LocalMove(Node& node, Vec2 end, float duration);
Tween LocalMoveX(Node& node, float end, float duration);
Tween LocalMoveY(Node& node, float end, float duration);
Tween Scale(Node& node, Vec2 end, float duration);
Tween Scale(Node& node, float end, float duration);
Tween ScaleX(Node& node, float end, float duration);
Tween ScaleY(Node& node, float end, float duration);

// `Full` goes all the way to the given angle, through as many turns as that takes.
enum class RotateMode { Shortest, Full };
Tween Rotate(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// Moves to `end` in arcs that rise `height` above the straight line. Linear by default.
Tween Jump(Node& node, Vec2 end, float height, int jumps, float duration);
Tween LocalJump(Node& node, Vec2 end, float height, int jumps, float duration);

// One cubic Bézier curve of a path; it starts where the one before ends, the first at the node.
struct PathSegment {
    Vec2 End;
    Vec2 StartControl;
    Vec2 EndControl;
};
// Follows the path at an even speed, before easing.
Tween Path(Node& node, std::vector<PathSegment> segments, float duration);
Tween LocalPath(Node& node, std::vector<PathSegment> segments, float duration);

// Springs out by an offset and swings back to where it started.
struct Punch {
    int Vibrato = 10;      // swings a second
    float Elasticity = 1;  // how far it swings past the start, 0 to 1
};
Tween PunchScale(Node& node, Vec2 offset, float duration, Punch punch = {});

// Jitters around where it started and ends there.
struct Shake {
    float Strength = 1;
    int Vibrato = 10;       // jolts a second
    float Randomness = 90;  // degrees by which a jolt may differ from straight back
    bool FadeOut = true;
};
Tween ShakePosition(Node& node, float duration, Shake shake = {});
Tween ShakeRotation(Node& node, float duration, Shake shake = {.Strength = 90});

// Renderers, rigs and widgets: anything with the accessors that the function uses.

template <class T>
Tween Tint(T& target, Color end, float duration) {
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, end, duration);
}

// Uses `Alpha` and `SetAlpha` where the target has them, else the alpha of its colour.
template <class T>
Tween Fade(T& target, float end, float duration) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return To(
            target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, end, duration);
    } else {
        const auto setAlpha = [&target](float alpha) {
            Color color = target.GetColor();
            color.A = alpha;
            target.SetColor(color);
        };
        return To(
            target, [&target] { return target.GetColor().A; }, setAlpha, end, duration);
    }
}

template <class T>
Tween Resize(T& target, Vec2 end, float duration) {
    return To(
        target, [&target] { return target.Size(); }, [&target](Vec2 size) { target.SetSize(size); }, end, duration);
}

template <class T>
Tween Fill(T& target, float end, float duration) {
    return To(
        target, [&target] { return target.FillAmount(); }, [&target](float a) { target.SetFillAmount(a); }, end,
        duration);
}

template <class T>
Tween AnchorMove(T& target, Vec2 end, float duration) {
    return To(
        target, [&target] { return target.AnchoredPosition(); },
        [&target](Vec2 position) { target.SetAnchoredPosition(position); }, end, duration);
}

template <class T>
Tween TypeText(T& label, std::string text, float duration) {
    return TypeText(label, std::move(text), duration, [&label](const std::string& shown) { label.SetText(shown); });
}

}  // namespace Engine::Tweens

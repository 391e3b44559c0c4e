// A handle to a tween or a sequence of tweens, which are made by the functions of Tweens.h.
// It is cheap to copy, and an empty handle, or one whose tween is gone, does nothing.
#pragma once

#include "base/Color.h"
#include "base/Vec2.h"
#include "engine/tween/Ease.h"

#include <array>
#include <functional>
#include <memory>

namespace Engine {

class Timeline;

enum class LoopType { Restart, Yoyo, Incremental };

// What a tween carries from its start to its end: a number, a vector or a colour.
struct TweenValue {
    TweenValue() = default;
    // A number fills every channel, so it also stands for a uniform scale.
    TweenValue(float value) : Channels{value, value, value, value} {}
    TweenValue(Vec2 value) : Channels{value.X, value.Y, 0, 0} {}
    TweenValue(Color value) : Channels{value.R, value.G, value.B, value.A} {}

    explicit operator float() const { return Channels[0]; }
    explicit operator Vec2() const { return {Channels[0], Channels[1]}; }
    explicit operator Color() const { return {Channels[0], Channels[1], Channels[2], Channels[3]}; }

    std::array<float, 4> Channels{};
};

// A tween plays from the next tween update on, and is killed when it completes or its owner is destroyed.
// Its start value is read when it first plays and is kept on restart.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // Settings. Give them before the tween is put into a sequence.

    // Out-quad by default; linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Waits once, before the first loop.
    Tween SetDelay(float seconds) const;
    // Runs on while the game is paused or sped up. Within a sequence the sequence's clock counts.
    Tween SetUnscaled(bool isUnscaled = true) const;
    Tween SetSpeed(float speed) const;
    // Off keeps a completed tween for `Restart`.
    Tween SetAutoKill(bool isAutoKilled) const;
    // Starts from this value instead of the current one, and applies it at once.
    Tween From(TweenValue start) const;

    // Callbacks; each replaces the one before. `OnStart` comes each time it plays from its beginning.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnKill(Callback callback) const;

    // Sequences only. The sequence takes the tween over: from then on it is played and killed with the sequence.

    Tween Append(const Tween& tween) const;
    // Starts together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float time, Callback callback) const;

    // Control

    Tween Play() const;
    Tween Pause() const;
    void Restart() const;
    // Back to the start values, paused.
    void Rewind() const;
    // Jumps to a time (loops included, the delay not) without firing callbacks on the way.
    void Goto(float time, bool andPlay = false) const;
    // Jumps to the end and fires `OnComplete`; a sequence's inner callbacks only if asked. Nothing on an endless tween.
    void Complete(bool withCallbacks = false) const;
    void Kill(bool complete = false) const;

    // State

    // Not empty and not killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

private:
    std::weak_ptr<Timeline> _timeline;
};

using Sequence = Tween;

}  // namespace Engine

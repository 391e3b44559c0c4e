// The state behind a Tween handle: a stretch of time with loops and callbacks. On its own it is a timer;
// its two kinds drive a value and a sequence of other timelines.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenOwner.h"

#include <optional>
#include <vector>

namespace Engine {

class Timeline {
public:
    // One uninterrupted move of a top-level timeline and everything in it.
    struct Pass {
        const Timeline& Root;
        unsigned Revision;
        bool FiresCallbacks;

        // A callback killed, restarted or moved the timeline, or destroyed its owner.
        bool IsInterrupted() const { return Root._revision != Revision || !Root.IsAlive(); }
    };

    Timeline(TweenOwner owner, double duration, Ease ease = Ease::Linear);
    virtual ~Timeline() = default;

    TweenOwner Owner;
    Ease Curve;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    double Delay = 0;
    float Speed = 1;
    bool IsUnscaled = false;
    bool IsAutoKilled = true;
    bool IsPlaying = true;
    bool IsNested = false;
    Tween::Callback OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;

    bool IsAlive() const { return !_isKilled && Owner.IsAlive(); }
    bool IsComplete() const { return _isComplete; }
    double LoopDuration() const { return _duration; }
    double TotalDuration() const { return _duration * static_cast<double>(LoopCount()); }
    double Elapsed() const { return _elapsed; }
    std::int64_t CompletedLoops() const { return _loop + (_isComplete ? 1 : 0); }

    void Advance(double seconds);
    void Rewind();
    void Goto(double time);
    void Complete(bool withCallbacks);
    virtual void Kill();

    // For the sequence that holds it.
    void MoveTo(double time, const Pass& pass);
    void Reset();

    // Frame lengths do not add up exactly; a moment this close counts as reached.
    static constexpr double Tolerance = 1e-5;

protected:
    // Shows the content at a progress of 0 to 1 within the given loop.
    virtual void Apply(double /*progress*/, std::int64_t /*loop*/, const Pass&) {}
    // Puts the content back as it was before it played.
    virtual void ResetContent() {}

    double _duration;

private:
    std::int64_t LoopCount() const;
    bool IsReversed() const { return Looping == LoopType::Yoyo && _loop % 2 == 1; }
    bool Fire(const Tween::Callback& callback, const Pass& pass) const;
    void EnterLoop(std::int64_t loop);
    void KillIfDone();

    double _waited = 0;
    double _elapsed = 0;
    std::int64_t _loop = 0;
    unsigned _revision = 0;
    bool _hasStarted = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

class ValueTimeline final : public Timeline {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(TweenValue)>;
    // The value at an eased progress, for tweens that do not go straight from start to end.
    using Route = std::function<TweenValue(TweenValue start, TweenValue end, float progress)>;

    ValueTimeline(TweenOwner owner, Getter get, Setter set, TweenValue end, double duration, Route route);

    void StartFrom(TweenValue start);

private:
    void Apply(double progress, std::int64_t loop, const Pass& pass) override;
    void ResetContent() override;

    Getter _get;
    Setter _set;
    Route _route;
    std::optional<TweenValue> _start;
    TweenValue _end;
};

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(TweenOwner owner) : Timeline(std::move(owner), 0) {}

    // Where the last appended thing starts.
    double JoinTime = 0;

    void Insert(double time, std::shared_ptr<Timeline> timeline);
    void Extend(double seconds) { _duration += seconds; }
    void Kill() override;

private:
    struct Item {
        std::shared_ptr<Timeline> Content;
        double Start;
        double End;
        bool HasBegun = false;
        bool HasEnded = false;
    };

    void Apply(double progress, std::int64_t loop, const Pass& pass) override;
    void ResetContent() override { MoveBack(-1, nullptr); }
    void MoveForward(double target, const Pass& pass);
    void MoveBack(double target, const Pass* pass);
    double NextBoundary() const;

    std::vector<Item> _items;  // by start time, then in the order of adding
    double _position = 0;
};

// start + (end - start) x progress, exact at both ends.
TweenValue Mix(TweenValue start, TweenValue end, float progress);

}  // namespace Engine

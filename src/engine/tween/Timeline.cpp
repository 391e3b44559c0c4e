/*
 * Moves tweens and sequences through time. Advance, Goto and Complete lead to MoveTo, which finds
 * the loop, hands the content a progress within it and fires the callbacks. A value tween turns
 * that progress into a value to set, while a sequence turns it into a position and calls MoveTo on
 * its items. Callbacks may kill or move the timeline they came from, so a move checks after each
 * one whether it may go on.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>

namespace Engine {

TweenValue Mix(TweenValue start, TweenValue end, float progress) {
    // Interpolating could miss the end by a rounding error.
    if (progress == 1)
        return end;
    for (std::size_t i = 0; i < start.Channels.size(); ++i)
        start.Channels[i] = LerpUnclamped(start.Channels[i], end.Channels[i], progress);
    return start;
}

Timeline::Timeline(TweenOwner owner, double duration, Ease ease)
    : Owner(std::move(owner)), Curve(ease), _duration(std::max(0.0, duration)) {}

std::int64_t Timeline::LoopCount() const {
    // Without a length there is no time to tell loops apart, and MoveTo could not divide by it.
    if (_duration <= 0)
        return 1;
    return Loops < 0 ? std::numeric_limits<int>::max() : std::max(Loops, 1);
}

void Timeline::Advance(double seconds) {
    if (_waited < Delay) {
        _waited += seconds;
        if (_waited < Delay - Tolerance)
            return;
        // What exceeds the delay goes into the move: 0.4 waited of 0.5 plus a step of 0.3 moves
        // the timeline by 0.2.
        seconds = std::max(0.0, _waited - Delay);
        _waited = Delay;
    }
    MoveTo(_elapsed + seconds, {*this, _revision, true});
    KillIfDone();
}

void Timeline::Rewind() {
    // A new revision marks a move still under way as overtaken, as when a callback rewinds its own
    // timeline.
    ++_revision;
    _waited = 0;
    Reset();
}

void Timeline::Goto(double time) {
    _waited = Delay;
    MoveTo(time, {*this, ++_revision, false});
}

void Timeline::Complete(bool withCallbacks) {
    if (_isComplete || Loops < 0)
        return;
    _waited = Delay;
    const unsigned revision = ++_revision;
    MoveTo(TotalDuration(), {*this, revision, withCallbacks});
    // The move was silent, but completion is still announced unless something interrupted it.
    if (!withCallbacks)
        Fire(OnComplete, {*this, revision, true});
    KillIfDone();
}

// MoveTo does not call this, so a sequence's finished items stay alive for its next loop or a
// rewind.
void Timeline::KillIfDone() {
    if (_isComplete && IsAutoKilled)
        Kill();
}

void Timeline::Kill() {
    // Set before OnKill runs, so a callback that kills again does nothing.
    if (std::exchange(_isKilled, true))
        return;
    if (OnKill && Owner.IsAlive())
        std::exchange(OnKill, {})();
}

// Returns whether the move may go on.
bool Timeline::Fire(const Tween::Callback& callback, const Pass& pass) const {
    const auto mayGoOn = [&] { return !pass.IsInterrupted() && IsAlive(); };
    // The copy lets a callback replace itself.
    if (callback && pass.FiresCallbacks && mayGoOn())
        Tween::Callback{callback}();
    return mayGoOn();
}

void Timeline::Reset() {
    if (_hasStarted && IsAlive())
        ResetContent();
    _elapsed = 0;
    _loop = 0;
    _hasStarted = _isComplete = false;
}

void Timeline::EnterLoop(std::int64_t loop) {
    _loop = loop;
    // A reversed loop runs back from where the last one ended, so its content is not reset.
    if (!IsReversed())
        ResetContent();
}

void Timeline::MoveTo(double time, const Pass& pass) {
    time = Clamp(time, 0, TotalDuration());
    if (!IsAlive() || (_isComplete && time >= _elapsed))
        return;
    // Counts as started even in a silent pass, so OnStart does not fire later unless the timeline
    // is reset.
    if (!std::exchange(_hasStarted, true) && !Fire(OnStart, pass))
        return;

    const bool reachesEnd = time >= TotalDuration() - Tolerance;
    // The end belongs to the last loop: three loops of 1 second at time 3 give loop 2 at full
    // progress, not loop 3 at none.
    const std::int64_t lastLoop = reachesEnd ? LoopCount() - 1 : ToLong((time + Tolerance) / _duration);
    // Every loop on the way is played for its callbacks, unless there are absurdly many.
    const std::int64_t mostLoops = pass.FiresCallbacks ? 10000 : 1;
    // Going back, or too far ahead, enters the loop before the wanted one, so that the loop below
    // still plays that one to its end.
    if (lastLoop < _loop || lastLoop - _loop > mostLoops)
        EnterLoop(std::max<std::int64_t>(0, lastLoop - 1));
    _elapsed = reachesEnd ? TotalDuration() : time;
    _isComplete = false;

    while (_loop < lastLoop) {
        Apply(IsReversed() ? 0 : 1, _loop, pass);
        if (!Fire(OnStepComplete, pass))
            return;
        EnterLoop(_loop + 1);
    }
    // The tolerance may have chosen a loop that begins just after `time`, hence the clamp at 0.
    const double progress = reachesEnd ? 1 : Clamp(time / _duration - static_cast<double>(_loop), 0, 1);
    Apply(IsReversed() ? 1 - progress : progress, _loop, pass);
    if (!Fire(OnUpdate, pass) || !reachesEnd || !Fire(OnStepComplete, pass))
        return;
    // Set before OnComplete fires, so that a callback which restarts the timeline is not undone.
    _isComplete = true;
    IsPlaying = false;
    Fire(OnComplete, pass);
}

ValueTimeline::ValueTimeline(TweenOwner owner, Getter get, Setter set, TweenValue end, double duration, Route route)
    : Timeline(std::move(owner), duration, Ease::OutQuad),
      _get(std::move(get)),
      _set(std::move(set)),
      _route(std::move(route)),
      _end(end) {}

void ValueTimeline::StartFrom(TweenValue start) {
    _start = start;
    _set(start);
}

void ValueTimeline::Apply(double progress, std::int64_t loop, const Pass&) {
    // The start is read at the first move, not when the tween is made, and then kept for later
    // loops.
    if (!_start)
        _start = _get();
    float eased = Evaluate(Curve, static_cast<float>(progress));
    // From 0 to 10, loop 2 at an eased 0.5 becomes 2.5 and gives 25.
    if (Looping == LoopType::Incremental)
        eased += static_cast<float>(loop);
    _set(_route ? _route(*_start, _end, eased) : Mix(*_start, _end, eased));
}

void ValueTimeline::ResetContent() {
    if (_start)
        _set(*_start);
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> timeline) {
    timeline->IsNested = true;
    // The delay becomes part of the start, as MoveTo knows no delay. Delay and loops are read
    // here, so they must be set before.
    const double start = std::max(0.0, time) + timeline->Delay, end = start + timeline->TotalDuration();
    _duration = std::max(_duration, end);
    // Keeps the items sorted by start, those with equal starts in the order they were inserted.
    const auto place = std::ranges::upper_bound(_items, start + Tolerance, {}, &Item::Start);
    _items.insert(place, {std::move(timeline), start, end});
}

void SequenceTimeline::Kill() {
    Timeline::Kill();
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i].Content->Kill();
}

void SequenceTimeline::Apply(double progress, std::int64_t, const Pass& pass) {
    // Clamped, as a curve that overshoots must not leave the sequence's length.
    if (Curve != Ease::Linear)
        progress = Clamp01(Evaluate(Curve, static_cast<float>(progress)));
    const double target = progress * _duration;
    if (target < _position)
        MoveBack(target, &pass);
    else
        MoveForward(target, pass);
}

// The next moment at which an item begins or ends.
double SequenceTimeline::NextBoundary() const {
    double boundary = std::numeric_limits<double>::infinity();
    for (const Item& item : _items) {
        // Items are sorted by start, so no later one can begin sooner.
        if (!item.HasBegun)
            return std::min(boundary, item.Start);
        if (!item.HasEnded)
            boundary = std::min(boundary, item.End);
    }
    return boundary;
}

// Stops at every boundary on the way, so that a long step fires callbacks in the same order as many short ones.
void SequenceTimeline::MoveForward(double target, const Pass& pass) {
    // Runs at least once, so items that start at the current position begin even when the target
    // is no further on. With items at 0 to 1 and 1 to 2, a move to 1.5 stops at 0, 1 and 1.5.
    do {
        _position = std::min(target, std::max(_position, NextBoundary()));
        for (std::size_t i = 0; i < _items.size() && _items[i].Start <= _position + Tolerance; ++i) {
            Item& item = _items[i];
            if (item.HasEnded)
                continue;
            item.HasBegun = true;
            item.HasEnded = item.End <= _position + Tolerance;
            item.Content->MoveTo(item.HasEnded ? item.Content->TotalDuration() : _position - item.Start, pass);
            if (pass.IsInterrupted() || !IsAlive())
                return;
        }
    } while (_position < target);
}

// Last item first, so that a value that several items drive ends up as the earliest one found it.
void SequenceTimeline::MoveBack(double target, const Pass* pass) {
    _position = std::max(0.0, target);
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        // Items that end by the target keep their final state.
        if (!item.HasBegun || item.End <= target)
            continue;
        item.HasEnded = false;
        item.HasBegun = item.Start <= target;
        // Only an item still under way reads `pass`, so it may be null when the target lies before
        // every start. Going back fires no callbacks of the items.
        if (item.HasBegun)
            item.Content->MoveTo(target - item.Start, {pass->Root, pass->Revision, false});
        else
            item.Content->Reset();
    }
}

}  // namespace Engine

#include "engine/tween/ScaleSteps.h"

#include "base/Errors.h"
#include "base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tweener.h"

#include <limits>

namespace Engine {

namespace {

constexpr double Tolerance = Timeline::Tolerance;

}  // namespace

// Each step starts where the sequence's length stood when it was appended, in doubles as the sequence adds them.
ScaleSteps::ScaleSteps(std::initializer_list<ScaleStep> steps) {
    if (steps.size() > MostSteps)
        throw LogicErrorException("A row of scale steps holds at most four.");
    for (const ScaleStep& step : steps) {
        const double duration = std::max(0.0, static_cast<double>(step.Duration));
        const double start = std::max(0.0, _duration);
        const double end = start + duration;
        _steps[_count++] = {step.Scale, duration, start, end};
        _duration = std::max(_duration, end);
    }
}

ScaleStepsPlay::ScaleStepsPlay(Node& target, const ScaleSteps& row, float factor)
    : _target(&target), _owner(target), _row(&row), _factor(factor) {}

// What a sequence of one loop, linear and without callbacks, does on a tweener update.
bool ScaleStepsPlay::Advance(double seconds) {
    if (!IsAlive())
        return false;
    const double duration = _row->Duration();
    const double time = Clamp(_elapsed + seconds, 0, duration);
    const bool reachesEnd = time >= duration - Tolerance;
    _elapsed = reachesEnd ? duration : time;
    const double progress = reachesEnd ? 1 : Clamp(time / duration, 0, 1);
    MoveForward(progress * duration);
    return !reachesEnd;
}

double ScaleStepsPlay::NextBoundary() const {
    double boundary = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < _row->Count(); ++i) {
        if (!_steps[i].HasBegun)
            return std::min(boundary, (*_row)[i].Start);
        if (!_steps[i].HasEnded)
            boundary = std::min(boundary, (*_row)[i].End);
    }
    return boundary;
}

// Stops at every step's start and end on the way, so that each step begins from the value the one before ended on.
void ScaleStepsPlay::MoveForward(double target) {
    do {
        _position = std::min(target, std::max(_position, NextBoundary()));
        for (std::size_t i = 0; i < _row->Count() && (*_row)[i].Start <= _position + Tolerance; ++i) {
            Step& step = _steps[i];
            if (step.HasEnded)
                continue;
            const ScaleSteps::Placed& placed = (*_row)[i];
            step.HasBegun = true;
            step.HasEnded = placed.End <= _position + Tolerance;
            MoveStep(i, step.HasEnded ? placed.Duration : _position - placed.Start);
        }
    } while (_position < target);
}

// What one scale tween, eased out-quad, does when its sequence moves it to a time.
void ScaleStepsPlay::MoveStep(std::size_t i, double time) {
    Step& step = _steps[i];
    const ScaleSteps::Placed& placed = (*_row)[i];
    time = Clamp(time, 0, placed.Duration);
    if (step.IsComplete && time >= step.Elapsed)
        return;
    const bool reachesEnd = time >= placed.Duration - Tolerance;
    step.Elapsed = reachesEnd ? placed.Duration : time;
    step.IsComplete = false;
    const double progress = reachesEnd ? 1 : Clamp(time / placed.Duration, 0, 1);
    if (!std::exchange(step.HasStartValue, true))
        step.StartValue = _target->LocalScale();
    const float eased = Evaluate(Ease::OutQuad, static_cast<float>(progress));
    const float end = placed.Scale * _factor;
    _target->SetLocalScale(
        eased == 1 ? Vec2{end, end}
                   : Vec2{LerpUnclamped(step.StartValue.X, end, eased), LerpUnclamped(step.StartValue.Y, end, eased)});
    step.IsComplete = reachesEnd;
}

void ScaleStepsHandle::Kill() const {
    if (_tweener)
        _tweener->Kill(_id, _generation);
}

bool ScaleStepsHandle::IsActive() const {
    return _tweener && _tweener->IsPlaying(_id, _generation);
}

namespace Tweens {

ScaleStepsHandle PlayScaleSteps(Node& node, const ScaleSteps& row, float factor) {
    return World::Current().GetTweener().Play(ScaleStepsPlay(node, row, factor));
}

}  // namespace Tweens

}  // namespace Engine

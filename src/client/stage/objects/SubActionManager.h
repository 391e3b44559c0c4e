// A script of timed steps for one stage object: once at a time, every frame over a span, or every so often. Times
// are absolute seconds of the game clock; a step is due once the clock has passed its time, so a step scheduled for
// now runs on the next frame. Every scheduling call returns the step's end, so steps chain.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Errors.h"

namespace Vexel {

template <class T>
class SubActionManager {
public:
    using Step = std::function<void(const T&)>;

    struct SubAction {
        float BeginAt = 0;
        float EndAt = 0;
        // Shared, so that the periodic copies and a walk that must survive additions copy no closure.
        std::shared_ptr<const Step> Callback;

        void Invoke(const T& parameters) const { (*Callback)(parameters); }
    };

    float AddOneOffSubAction(float beginAt, Step step) { return AddSubAction(beginAt, 0, std::move(step)); }

    // Called once when due, even past its end, then every update while the clock is before its end.
    float AddDurationalSubAction(float beginAt, float duration, Step step) {
        return AddSubAction(beginAt, duration, std::move(step));
    }

    // One-off steps at the begin, every period after it, and the end itself when a period lands on it.
    float AddPeriodicSubAction(float beginAt, float duration, float period, Step step) {
        if (period <= 0)
            throw ArgumentException("Period must be greater than zero");
        const float end = beginAt + duration;
        const auto shared = std::make_shared<const Step>(std::move(step));
        for (float t = beginAt; t <= end; t += period)
            Insert(SubAction{t, t, shared});
        return end;
    }

    void Update(float now, const T& parameters) {
        for (std::size_t i = 0; i < _runningSubActions.size();) {
            if (now < _runningSubActions[i].EndAt) {
                // A step may add others, which can move the list.
                const SubAction running = _runningSubActions[i];
                running.Invoke(parameters);
                ++i;
            } else {
                _runningSubActions.erase(_runningSubActions.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        while (!_pendingSubActions.empty() && now > _pendingSubActions.front().BeginAt) {
            SubAction due = std::move(_pendingSubActions.front());
            _pendingSubActions.erase(_pendingSubActions.begin());
            due.Invoke(parameters);
            if (now < due.EndAt)
                _runningSubActions.push_back(std::move(due));
        }
    }

    void Clear() {
        _pendingSubActions.clear();
        _runningSubActions.clear();
    }

    int PendingCount() const { return static_cast<int>(_pendingSubActions.size()); }

private:
    float AddSubAction(float beginAt, float duration, Step step) {
        Insert(SubAction{beginAt, beginAt + duration, std::make_shared<const Step>(std::move(step))});
        return beginAt + duration;
    }

    void Insert(SubAction subAction) {
        auto at = _pendingSubActions.end();
        while (at != _pendingSubActions.begin() && std::prev(at)->BeginAt > subAction.BeginAt)
            --at;
        _pendingSubActions.insert(at, std::move(subAction));
    }

    // By begin time; equal times in the order added.
    std::vector<SubAction> _pendingSubActions;
    // In the order they started.
    std::vector<SubAction> _runningSubActions;
};

// The scheduling half of a manager, for the objects that run one: they advance `_subActionManager` themselves.
template <class T>
class SubActionTimeline {
public:
    using SubActionStep = typename SubActionManager<T>::Step;

    float AddOneOffSubAction(float beginAt, SubActionStep step) {
        return _subActionManager.AddOneOffSubAction(beginAt, std::move(step));
    }
    float AddDurationalSubAction(float beginAt, float duration, SubActionStep step) {
        return _subActionManager.AddDurationalSubAction(beginAt, duration, std::move(step));
    }
    float AddPeriodicSubAction(float beginAt, float duration, float period, SubActionStep step) {
        return _subActionManager.AddPeriodicSubAction(beginAt, duration, period, std::move(step));
    }

protected:
    SubActionManager<T> _subActionManager;
};

}  // namespace Vexel

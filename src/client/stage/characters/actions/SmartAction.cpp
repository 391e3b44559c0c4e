/*
 * Runs scheduled callbacks from two lists: pending ones, sorted by start time, and running ones,
 * called once per update until their end.
 */
#include "client/stage/characters/actions/SmartAction.h"

namespace Vexel {

void TimelineAction::Update(Stage* stage, float deltaTime, float now) {
    // Running entries go before pending ones, so one that starts in this update is not called
    // twice. An entry whose end has come is dropped without a last call.
    for (auto running = _runningSubActions.begin(); running != _runningSubActions.end();) {
        if (now < running->EndAt) {
            const auto callback = running->Callback;
            (*callback)(stage, deltaTime, now);
            ++running;
        } else {
            running = _runningSubActions.erase(running);
        }
    }
    while (!_pendingSubActions.empty() && _pendingSubActions.front().BeginAt < now) {
        SubAction due = std::move(_pendingSubActions.front());
        // Removed before the call, since the callback may insert a new entry at the front.
        _pendingSubActions.pop_front();
        (*due.Callback)(stage, deltaTime, now);
        // A one-off ends at its start, already past, so it stays out of the running list.
        if (now < due.EndAt)
            _runningSubActions.push_back(std::move(due));
    }
}

float TimelineAction::AddSubAction(float beginAt, float duration, std::shared_ptr<SubActionCallback> subAction) {
    auto after = _pendingSubActions.end();
    // Entries with equal times keep the order in which they were added.
    while (after != _pendingSubActions.begin() && std::prev(after)->BeginAt > beginAt)
        --after;
    _pendingSubActions.insert(after, SubAction{beginAt, beginAt + duration, std::move(subAction)});
    return beginAt + duration;
}

float TimelineAction::AddOneOffSubAction(float beginAt, SubActionCallback subAction) {
    return AddSubAction(beginAt, 0, std::make_shared<SubActionCallback>(std::move(subAction)));
}

float TimelineAction::AddDurationalSubAction(float beginAt, float duration, SubActionCallback subAction) {
    return AddSubAction(beginAt, duration, std::make_shared<SubActionCallback>(std::move(subAction)));
}

float TimelineAction::AddPeriodicSubAction(float beginAt, float duration, float period, SubActionCallback subAction) {
    if (period <= 0)
        throw ArgumentException("Period must be greater than zero");
    const auto shared = std::make_shared<SubActionCallback>(std::move(subAction));
    // The end is included: from 10 over 1 second with period 0.5 gives 10, 10.5 and 11. All
    // repeats share one callable and its state.
    for (float t = beginAt; t <= beginAt + duration; t += period)
        AddSubAction(t, 0, shared);
    return beginAt + duration;
}

}  // namespace Vexel

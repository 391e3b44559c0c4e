// An action written as a timeline: `Begin` queues animations and schedules sub-actions at game times, one-off, over a
// span or periodically, and the base runs each in the first update strictly after its time. `T` is the animator it
// drives.
#pragma once

#include <functional>
#include <list>

#include "client/stage/characters/actions/ActionBase.h"

namespace Vexel {

class Monster;

class TimelineAction : public ActionBase {
public:
    using SubActionCallback = std::function<void(Stage* stage, float deltaTime, float now)>;

    void Update(Stage* stage, float deltaTime, float now) override;
    std::unique_ptr<ActionBase> End(Stage*) override { return nullptr; }

protected:
    // Each returns the time at which what it scheduled is over, for chaining.
    float AddOneOffSubAction(float beginAt, SubActionCallback subAction);
    float AddDurationalSubAction(float beginAt, float duration, SubActionCallback subAction);
    // At beginAt, then every period while not past beginAt + duration. Throws for a period of 0 or less.
    float AddPeriodicSubAction(float beginAt, float duration, float period, SubActionCallback subAction);

private:
    struct SubAction {
        float BeginAt;
        float EndAt;
        std::shared_ptr<SubActionCallback> Callback;
    };

    float AddSubAction(float beginAt, float duration, std::shared_ptr<SubActionCallback> subAction);

    // Lists, so that a sub-action may schedule more while it runs.
    std::list<SubAction> _pendingSubActions;
    std::list<SubAction> _runningSubActions;
};

template <class T>
class SmartAction : public TimelineAction {
public:
    virtual void Initialize(Monster& owner, Character& target, T& animationController) = 0;

protected:
    T* AnimationController() const { return static_cast<T*>(_animationController); }
};

}  // namespace Vexel

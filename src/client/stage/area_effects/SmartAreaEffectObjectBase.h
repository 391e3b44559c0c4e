// An area effect whose behaviour is a script of timed steps. A subclass schedules its steps in its `Initialize`,
// relative to the clock; whatever one use scheduled is dropped when it goes back to the pool.
#pragma once

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/objects/SubActionManager.h"

namespace Vexel {

struct AreaEffectSubActionParameters {
    Stage* TheStage = nullptr;
    float DeltaTime = 0;
};

class SmartAreaEffectObjectBase : public AreaEffectObjectBase, public SubActionTimeline<AreaEffectSubActionParameters> {
public:
    // An override calls this, so that the timeline keeps running.
    void UpdateLogic(Stage& stage, float deltaTime) override;
    // An override calls this too.
    void PuttingBackToPool() override { _subActionManager.Clear(); }
};

}  // namespace Vexel

/*
 * Advances the effect's timeline by the game clock, passing along stage and delta time.
 */
#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"

#include "engine/scene/GameTime.h"

namespace Vexel {

void SmartAreaEffectObjectBase::UpdateLogic(Stage& stage, float deltaTime) {
    _subActionManager.Update(GameTime::Now(), {&stage, deltaTime});
}

}  // namespace Vexel

#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"

namespace Vexel {

void ReflectionAreaEffectObject::Initialize(const ReflectionBodyParameters& parameters) {
    InitializeBody(parameters);
    _isHitted = false;
}

void ReflectionAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    // Hit first, on the stretch the body is about to travel, then move: a body that hits does not move on. Whatever
    // the hit did, a dodge or a shield too, the body is spent.
    HitOnTheWay(stage, deltaTime, _isHitted);
    if (!IsAlive())
        return;
    Move(deltaTime);
    MirrorOffWalls();
    SpinIfSpinning(deltaTime);
}

ReflectionAreaEffectObject& CreateReflectionAreaEffectObject(Stage& stage, const ReflectionBodyParameters& parameters) {
    return MonsterBodies::CreateBody<ReflectionAreaEffectObject>(
        stage, MonsterBodies::KindFor(parameters, AreaEffectType::ReflectionObject), parameters);
}

}  // namespace Vexel

// The plain bouncing body of monsters and bosses: it flies straight, bounces off the edges of its move rectangle for
// its lifetime and is gone on its first hit. It flies on after its owner dies.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

// The plain body is fired with the values every moving body takes.
using ReflectionBodyParameters = MonsterBodyParameters;

class ReflectionAreaEffectObject : public MovingMonsterBody {
public:
    using MovingMonsterBody::AllocateSharedResources;
    void AllocateSharedResources() { MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReflectionObject); }
    void Initialize(const ReflectionBodyParameters& parameters);

    bool IsAlive() const override { return !IsPastLifeTime() && !_isHitted; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    bool _isHitted = false;
};

ReflectionAreaEffectObject& CreateReflectionAreaEffectObject(Stage& stage, const ReflectionBodyParameters& parameters);

}  // namespace Vexel

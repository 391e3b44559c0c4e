// The base of every zone, thrown body, orbiter, trap and telegraphed strike on the stage: a pooled component that a
// stage factory sets up per use, the stage begins, updates while alive and ends, and that then goes back to the pool
// of its kind. A concrete effect decides when it is finished.
#pragma once

#include "client/foundation/ObjectPool.h"
#include "client/stage/area_effects/AreaEffectType.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {

class AreaEffectPool;

class AreaEffectObjectBase : public PooledComponent<AreaEffectType>, public IStageAreaEffect {
public:
    AreaEffectType AreaEffectObjectType = AreaEffectType::Glutton;

    AreaEffectType PoolKey() const override { return AreaEffectObjectType; }
    AllianceType Alliance() const override { return _alliance; }
    Vec2 Position() const override;
    Node& SceneObject() const override { return GetNode(); }

    void Begin(Stage& /*stage*/, float /*now*/) override {}
    void End(Stage& /*stage*/, float /*now*/) override {}
    void PutBackToPool() override;

    // The pool that built it; it goes back there.
    void SetPool(AreaEffectPool& pool) { _pool = &pool; }

protected:
    // Once per pooled object, from the class's own one-time set-up.
    void AllocateSharedResourcesForBase(AreaEffectType type) { AreaEffectObjectType = type; }
    void InitializeAreaObject(AllianceType alliance) { _alliance = alliance; }

private:
    AllianceType _alliance = AllianceType::Players;
    AreaEffectPool* _pool = nullptr;
};

}  // namespace Vexel

/*
 * Reads an area effect's position from its scene node and returns the effect to the pool set by
 * SetPool.
 */
#include "client/stage/area_effects/AreaEffectObjectBase.h"

#include "client/stage/area_effects/AreaEffectPool.h"

namespace Vexel {

Vec2 AreaEffectObjectBase::Position() const {
    return GetNode().Position();
}

void AreaEffectObjectBase::PutBackToPool() {
    if (!_pool)
        throw LogicErrorException(GetNode().Name() + " has no pool to go back to.");
    _pool->PutBack(*this);
}

}  // namespace Vexel

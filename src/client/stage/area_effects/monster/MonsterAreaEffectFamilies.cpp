#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/ReflectionAreaEffectObject.h"

namespace Vexel {

void RegisterMonsterAreaEffects(AreaEffectFamilies& families) {
    families.Register<ReflectionAreaEffectObject>("ReflectionAreaEffectObject");
    families.Register<PoisonousAreaEffectObject>("PoisonousAreaEffectObject");
    families.Register<BeggarKingReflectionPoisonousAreaEffectObject>("BeggarKingReflectionPoisonousAreaEffectObject");
}

}  // namespace Vexel

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/MeteorAreaEffectObject.h"
#include "client/stage/area_effects/hero/RuneTrapAreaEffects.h"
#include "client/stage/area_effects/hero/ShockBombAreaEffectObject.h"

namespace Vexel {

void RegisterTimedSpawnAreaEffects(AreaEffectFamilies& families) {
    families.Register<MeteorAreaEffectObject>("MeteorAreaEffectObject");
    families.Register<RuneTrapBombAreaEffectObject>("RuneTrapBombAreaEffectObject");
    families.Register<RuneTrapTranscendentAreaEffectObject>("RuneTrapTranscendentAreaEffectObject");
    families.Register<ShockBombAreaEffectObject>("ShockBombAreaEffectObject");
}

}  // namespace Vexel

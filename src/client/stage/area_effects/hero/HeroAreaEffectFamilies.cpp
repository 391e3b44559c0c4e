#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/BattleYoYoAreaEffectObject.h"
#include "client/stage/area_effects/hero/BloodRapierAreaEffectObject.h"
#include "client/stage/area_effects/hero/MeteorAreaEffectObject.h"

namespace Vexel {

void RegisterHeroAreaEffects(AreaEffectFamilies& families) {
    families.Register<BattleYoYoAreaEffectObject>("BattleYoYoAreaEffectObject");
    families.Register<BloodRapierAreaEffectObject>("BloodRapierAreaEffectObject");
    families.Register<MeteorAreaEffectObject>("MeteorAreaEffectObject");
}

}  // namespace Vexel

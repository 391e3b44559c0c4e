// The heroes' area effects registered for as long as a test lasts. A fixture takes it as its first base, so that the
// families are there before its stage is made and until the stage has gone.
#pragma once

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"

namespace Vexel {

struct HeroAreaEffectsKit {
    HeroAreaEffectsKit() { RegisterHeroAreaEffects(Families); }
    AreaEffectFamilies Families;
};

}  // namespace Vexel

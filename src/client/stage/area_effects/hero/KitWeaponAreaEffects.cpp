/*
 * Registers the area effects of the kit weapons by class and name. RegisterHeroAreaEffects calls
 * it with its own registry, so these entries join the heroes' other effects. No entry passes an
 * alpha, so Register's default applies to each of them.
 */
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/ColdZones.h"
#include "client/stage/area_effects/hero/DrumStickObjects.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/ParalysisGrenadeAreaEffectObject.h"
#include "client/stage/area_effects/hero/RopeAndKnifeStrikes.h"
#include "client/stage/area_effects/hero/ShockWaveAmpAreaEffects.h"
#include "client/stage/area_effects/hero/ShoreCrabBombAreaEffects.h"
#include "client/stage/area_effects/hero/UnluckySeedAreaEffectObject.h"

namespace Vexel {

// Each string repeats its class name, but the compiler does not tie the two together, so a rename
// has to cover both.
void RegisterKitWeaponAreaEffects(AreaEffectFamilies& families) {
    families.Register<ShoreCrabBombAreaEffectObject>("ShoreCrabBombAreaEffectObject");
    // The burning ground is an effect class of its own beside the bomb, so it needs its own entry.
    families.Register<ShoreCrabBombBurningGroundAreaEffectObject>("ShoreCrabBombBurningGroundAreaEffectObject");
    families.Register<UnluckySeedBurningGroundAreaEffectObject>("UnluckySeedBurningGroundAreaEffectObject");
    families.Register<DrumStickObject>("DrumStickObject");
    families.Register<DrumStickAfterEffectObject>("DrumStickAfterEffectObject");
    // Entry order differs from the seed's burning ground above; each is registered independently
    // under its own name.
    families.Register<UnluckySeedAreaEffectObject>("UnluckySeedAreaEffectObject");
    families.Register<UndertakerKnifeAreaEffectObject>("UndertakerKnifeAreaEffectObject");
    families.Register<RopeAttackAreaEffectObject>("RopeAttackAreaEffectObject");
    families.Register<ParalysisGrenadeAreaEffectObject>("ParalysisGrenadeAreaEffectObject");
    families.Register<AbsoluteZeroAreaEffectObject>("AbsoluteZeroAreaEffectObject");
    families.Register<ChillAreaEffectObject>("ChillAreaEffectObject");
    families.Register<ShockWaveAmpAreaEffectObject>("ShockWaveAmpAreaEffectObject");
    families.Register<ShockWaveAmpAdditionalAreaEffectObject>("ShockWaveAmpAdditionalAreaEffectObject");
}

}  // namespace Vexel

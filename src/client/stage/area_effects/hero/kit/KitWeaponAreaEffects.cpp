/*
 * Registers a group of hero weapon effects with the area effect families, giving for each a class,
 * a name and a weak-effect alpha. Nothing is created or placed on the stage here.
 */
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/kit/ColdZones.h"
#include "client/stage/area_effects/hero/kit/DrumStickObjects.h"
#include "client/stage/area_effects/hero/kit/ParalysisGrenadeAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/RopeAndKnifeStrikes.h"
#include "client/stage/area_effects/hero/kit/ShockWaveAmpAreaEffects.h"
#include "client/stage/area_effects/hero/kit/ShoreCrabBombAreaEffects.h"
#include "client/stage/area_effects/hero/kit/UnluckySeedAreaEffectObject.h"

namespace Vexel {

// Each name repeats its class name exactly, which is not always the spelling of the AreaEffectType
// value: the paralysis grenade is registered under its full class name but taken from the pool as
// AreaEffectType::ParalysisGrenade. When a class is renamed, the compiler checks the template
// argument but not the string, so the two have to be changed together.
void RegisterKitWeaponAreaEffects(AreaEffectFamilies& families) {
    families.Register<ShoreCrabBombAreaEffectObject>("ShoreCrabBombAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ShoreCrabBombBurningGroundAreaEffectObject>("ShoreCrabBombBurningGroundAreaEffectObject",
                                                                  WeakHeroEffectAlpha);
    families.Register<UnluckySeedBurningGroundAreaEffectObject>("UnluckySeedBurningGroundAreaEffectObject",
                                                                WeakHeroEffectAlpha);
    families.Register<DrumStickObject>("DrumStickObject", WeakHeroEffectAlpha);
    families.Register<DrumStickAfterEffectObject>("DrumStickAfterEffectObject", WeakHeroEffectAlpha);
    // The one entry with an alpha of its own; the burning ground of the same seed uses the common
    // one.
    families.Register<UnluckySeedAreaEffectObject>("UnluckySeedAreaEffectObject", WeakUnluckySeedAlpha);
    families.Register<UndertakerKnifeAreaEffectObject>("UndertakerKnifeAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<RopeAttackAreaEffectObject>("RopeAttackAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ParalysisGrenadeAreaEffectObject>("ParalysisGrenadeAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<AbsoluteZeroAreaEffectObject>("AbsoluteZeroAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ChillAreaEffectObject>("ChillAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ShockWaveAmpAreaEffectObject>("ShockWaveAmpAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ShockWaveAmpAdditionalAreaEffectObject>("ShockWaveAmpAdditionalAreaEffectObject",
                                                              WeakHeroEffectAlpha);
}

}  // namespace Vexel

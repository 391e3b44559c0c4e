/*
 * Fills the registry it is handed with one entry for each hero area effect listed here, pairing a
 * C++ type with the same name as text. Most entries also pass an alpha for the weak-effects
 * option, and the few that pass none belong to effects that handle their fading themselves or take
 * no dimming from here. The function keeps no state and creates no effect: what it leaves behind
 * is whatever the registry stores. The effects come from both the kit and the level_up folders, so
 * a new one needs its header included above as well as its own entry below.
 */
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/kit/ElectricFenceAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/GymAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/IgnitionLightningAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/StoneCircleZones.h"
#include "client/stage/area_effects/hero/level_up/BouncingClawAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/DefensiveFieldAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/EnergyOrbObjects.h"
#include "client/stage/area_effects/hero/level_up/GluttonObject.h"
#include "client/stage/area_effects/hero/level_up/HeroOrbiters.h"
#include "client/stage/area_effects/hero/level_up/LandWhaleObjects.h"
#include "client/stage/area_effects/hero/level_up/MeteorAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/PlasmaDrillObject.h"
#include "client/stage/area_effects/hero/level_up/RuneTrapAreaEffects.h"
#include "client/stage/area_effects/hero/level_up/ShockBombAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/ShootingStarAreaEffects.h"
#include "client/stage/area_effects/hero/level_up/SpaceShipIceObjects.h"
#include "client/stage/area_effects/hero/level_up/TornadoAreaEffectObject.h"

namespace Vexel {

// The type and the text are two separate arguments. A misspelt type stops the build, but a
// misspelt text compiles, so both have to be changed together when a class is renamed.
void RegisterTimedSpawnAreaEffects(AreaEffectFamilies& families) {
    families.Register<MeteorAreaEffectObject>("MeteorAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<RuneTrapBombAreaEffectObject>("RuneTrapBombAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<RuneTrapTranscendentAreaEffectObject>("RuneTrapTranscendentAreaEffectObject",
                                                            WeakHeroEffectAlpha);
    families.Register<ShockBombAreaEffectObject>("ShockBombAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<PlasmaDrillObject>("PlasmaDrillObject", WeakHeroEffectAlpha);
    families.Register<LandWhaleBasicWhaleObject>("LandWhaleBasicWhaleObject", WeakHeroEffectAlpha);
    families.Register<LandWhaleTranscendentWhaleObject>("LandWhaleTranscendentWhaleObject", WeakHeroEffectAlpha);
    // The fire takes an alpha of its own, while the two whales above share the common one.
    // Changing the common alpha therefore leaves the fire as it was.
    families.Register<LandWhaleTranscendentFireObject>("LandWhaleTranscendentFireObject", WeakWhaleFireAlpha);
    families.Register<ShootingStarAreaEffectObject>("ShootingStarAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ShootingStarExplosionAreaEffectObject>("ShootingStarExplosionAreaEffectObject",
                                                             WeakHeroEffectAlpha);
    // Its body and its shadow fade apart.
    families.Register<GluttonObject>("GluttonObject");
    families.Register<EnergyOrbObject>("EnergyOrbObject", WeakHeroEffectAlpha);
    // Another effect with its own alpha. SpinBladeObject below has a similar name but uses the
    // common one.
    families.Register<TurningBladeObject>("TurningBladeObject", WeakTurningBladeAlpha);
    families.Register<DefensiveFieldAreaEffectObject>("DefensiveFieldAreaEffectObject", WeakHeroEffectAlpha);
    // The tornado draws two skeletons, yet one alpha is given for the whole family, unlike the
    // glutton above.
    families.Register<TornadoAreaEffectObject>("TornadoAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<SpinBladeObject>("SpinBladeObject", WeakHeroEffectAlpha);
    families.Register<SphereOfConquestAreaEffectObject>("SphereOfConquestAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<AuraOfConquestAreaEffectObject>("AuraOfConquestAreaEffectObject", WeakHeroEffectAlpha);
    // The group draws nothing itself. The blasts it drops are a separate type with their own entry
    // on the next line, and the spear has a third.
    families.Register<SpaceShipIceGroupAreaEffect>("SpaceShipIceGroupAreaEffect", WeakHeroEffectAlpha);
    families.Register<SpaceShipIceAreaEffectObject>("SpaceShipIceAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<SpaceShipTranscendentIceObject>("SpaceShipTranscendentIceObject", WeakHeroEffectAlpha);
    // The stone circles dim their own stones and lights under the weak-effects option.
    families.Register<ProjectileRemovalAreaEffect>("ProjectileRemovalAreaEffect");
    families.Register<EnemyAttractingTotem>("EnemyAttractingTotem");
    families.Register<BouncingClawAreaEffectObject>("BouncingClawAreaEffectObject", WeakHeroEffectAlpha);
    // The one entry here that uses the zone alpha instead of the common effect alpha.
    families.Register<GymAreaEffectObject>("GymAreaEffectObject", WeakHeroZoneAlpha);
    families.Register<IgnitionLightningAreaEffectObject>("IgnitionLightningAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ElectricFenceAreaEffectObject>("ElectricFenceAreaEffectObject", WeakHeroEffectAlpha);
}

}  // namespace Vexel

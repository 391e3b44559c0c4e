/*
 * Enters a set of hero area effect classes into the family table it is given, each under a string
 * key. The function keeps no state of its own and reads nothing back from the table, so its whole
 * effect lies in the caller's object. Each entry stands alone: no line uses the result of another.
 */
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/BouncingClawAreaEffectObject.h"
#include "client/stage/area_effects/hero/DefensiveFieldAreaEffectObject.h"
#include "client/stage/area_effects/hero/ElectricFenceAreaEffectObject.h"
#include "client/stage/area_effects/hero/EnergyOrbObjects.h"
#include "client/stage/area_effects/hero/GluttonObject.h"
#include "client/stage/area_effects/hero/GymAreaEffectObject.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/HeroOrbiters.h"
#include "client/stage/area_effects/hero/IgnitionLightningAreaEffectObject.h"
#include "client/stage/area_effects/hero/LandWhaleObjects.h"
#include "client/stage/area_effects/hero/MeteorAreaEffectObject.h"
#include "client/stage/area_effects/hero/PlasmaDrillObject.h"
#include "client/stage/area_effects/hero/RuneTrapAreaEffects.h"
#include "client/stage/area_effects/hero/ShockBombAreaEffectObject.h"
#include "client/stage/area_effects/hero/ShootingStarAreaEffects.h"
#include "client/stage/area_effects/hero/SpaceShipIceObjects.h"
#include "client/stage/area_effects/hero/StoneCircleZones.h"
#include "client/stage/area_effects/hero/TornadoAreaEffectObject.h"

namespace Vexel {

// The table is filled by reference, so it must outlive this call. A class that is included above
// but has no line here is not entered by this function.
void RegisterTimedSpawnAreaEffects(AreaEffectFamilies& families) {
    // The key is a plain literal that repeats the class name. The compiler checks the type but not
    // the string, so renaming a class leaves its key as it was, and a typing slip in the key still
    // builds. Change both together, along with whatever looks the key up.
    families.Register<MeteorAreaEffectObject>("MeteorAreaEffectObject");
    families.Register<RuneTrapBombAreaEffectObject>("RuneTrapBombAreaEffectObject");
    families.Register<RuneTrapTranscendentAreaEffectObject>("RuneTrapTranscendentAreaEffectObject");
    families.Register<ShockBombAreaEffectObject>("ShockBombAreaEffectObject");
    families.Register<PlasmaDrillObject>("PlasmaDrillObject");
    // Related classes get an entry each, even when they belong to one hero attack: a basic and a
    // transcendent form are separate types with separate keys, so adding one form does not cover
    // the other.
    families.Register<LandWhaleBasicWhaleObject>("LandWhaleBasicWhaleObject");
    families.Register<LandWhaleTranscendentWhaleObject>("LandWhaleTranscendentWhaleObject");
    families.Register<LandWhaleTranscendentFireObject>("LandWhaleTranscendentFireObject");
    families.Register<ShootingStarAreaEffectObject>("ShootingStarAreaEffectObject");
    families.Register<ShootingStarExplosionAreaEffectObject>("ShootingStarExplosionAreaEffectObject");
    families.Register<GluttonObject>("GluttonObject");
    families.Register<EnergyOrbObject>("EnergyOrbObject");
    families.Register<TurningBladeObject>("TurningBladeObject");
    families.Register<DefensiveFieldAreaEffectObject>("DefensiveFieldAreaEffectObject");
    families.Register<TornadoAreaEffectObject>("TornadoAreaEffectObject");
    families.Register<SpinBladeObject>("SpinBladeObject");
    families.Register<SphereOfConquestAreaEffectObject>("SphereOfConquestAreaEffectObject");
    families.Register<AuraOfConquestAreaEffectObject>("AuraOfConquestAreaEffectObject");
    families.Register<SpaceShipIceGroupAreaEffect>("SpaceShipIceGroupAreaEffect");
    families.Register<SpaceShipIceAreaEffectObject>("SpaceShipIceAreaEffectObject");
    families.Register<SpaceShipTranscendentIceObject>("SpaceShipTranscendentIceObject");
    families.Register<ProjectileRemovalAreaEffect>("ProjectileRemovalAreaEffect");
    families.Register<EnemyAttractingTotem>("EnemyAttractingTotem");
    families.Register<BouncingClawAreaEffectObject>("BouncingClawAreaEffectObject");
    families.Register<GymAreaEffectObject>("GymAreaEffectObject");
    families.Register<IgnitionLightningAreaEffectObject>("IgnitionLightningAreaEffectObject");
    families.Register<ElectricFenceAreaEffectObject>("ElectricFenceAreaEffectObject");
}

}  // namespace Vexel

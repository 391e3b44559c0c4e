// The area-effect classes of the heroes' skills, for the pool to build them.
#pragma once

namespace Vexel {

class AreaEffectFamilies;

void RegisterHeroAreaEffects(AreaEffectFamilies& families);
// The drops, bombs, traps and bodies of the skills that spread their objects over their active time.
void RegisterTimedSpawnAreaEffects(AreaEffectFamilies& families);
// The bombs, grounds and sticks of the kit weapons.
void RegisterKitWeaponAreaEffects(AreaEffectFamilies& families);

}  // namespace Vexel

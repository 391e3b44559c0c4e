// The area-effect classes of the heroes' skills, for the pool to build them.
#pragma once

namespace Vexel {

class AreaEffectFamilies;

// Under the player's weak-effects option a hero effect draws at this alpha; the zones that cover the ground the
// hero stands on draw at the second, and a few effects at their own.
constexpr float WeakHeroEffectAlpha = 0.35f;
constexpr float WeakHeroZoneAlpha = 0.7f;
constexpr float WeakGumMineAlpha = 0.4f;
constexpr float WeakGumFireAlpha = 0.5f;
constexpr float WeakUnluckySeedAlpha = 0.8f;
constexpr float WeakWhaleFireAlpha = 0.3f;
constexpr float WeakWindFieldAlpha = 0.5f;
constexpr float WeakEnchantingGlowAlpha = 0.5f;
constexpr float WeakTurningBladeAlpha = 0.75f;

void RegisterHeroAreaEffects(AreaEffectFamilies& families);
// The drops, bombs, traps and bodies of the skills that spread their objects over their active time.
void RegisterTimedSpawnAreaEffects(AreaEffectFamilies& families);
// The bombs, grounds and sticks of the kit weapons.
void RegisterKitWeaponAreaEffects(AreaEffectFamilies& families);

}  // namespace Vexel

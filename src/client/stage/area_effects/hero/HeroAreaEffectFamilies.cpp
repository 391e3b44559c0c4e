/*
 * Ties the area-effect classes of the heroes' skills to the names they are registered under.
 * RegisterHeroAreaEffects is the entry point: it registers its own list and calls two further
 * functions that add theirs to the same AreaEffectFamilies. Most entries pass the alpha used under
 * the weak-effects option, and those that pass none rely on Register's default. Nothing is
 * instantiated in this function's own code; it only hands class, name and alpha to the registry.
 */
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/attacks/AlphaGatlingHomingAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BattleYoYoAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BattleYoYoTranscendentObject.h"
#include "client/stage/area_effects/hero/attacks/BloodRapierAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BloodRapierTranscendentObject.h"
#include "client/stage/area_effects/hero/attacks/BloodRipperSlashAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BubbleGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/DeathTouchAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/EnchantingGlowAreaEffects.h"
#include "client/stage/area_effects/hero/attacks/HealingTomatoAreaObject.h"
#include "client/stage/area_effects/hero/attacks/IgnitionWaveAreaEffects.h"
#include "client/stage/area_effects/hero/attacks/IronFistAreaEffects.h"
#include "client/stage/area_effects/hero/attacks/StickyGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/StickySlimeObject.h"
#include "client/stage/area_effects/hero/attacks/ZavodSweepAreaEffects.h"
#include "client/stage/area_effects/hero/kit/GumSpecialMineAreaEffect.h"
#include "client/stage/area_effects/hero/kit/GumSupportAreaEffects.h"
#include "client/stage/area_effects/hero/level_up/AmbushMonsterObject.h"

namespace Vexel {

// The names are plain strings that the compiler does not compare with the class, so renaming a
// class leaves its string as it was. A new effect class needs an entry here or in one of the two
// functions called below.
void RegisterHeroAreaEffects(AreaEffectFamilies& families) {
    families.Register<BattleYoYoAreaEffectObject>("BattleYoYoAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<DeployYoyoAreaEffectObject>("DeployYoyoAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<BloodRapierAreaEffectObject>("BloodRapierAreaEffectObject", WeakHeroEffectAlpha);
    // Its kits name their own faint alphas.
    families.Register<BubbleGumAreaEffectObject>("BubbleGumAreaEffectObject");
    families.Register<StickyGumAreaEffectObject>("StickyGumAreaEffectObject", WeakHeroEffectAlpha);
    // Both mine effects share one constant, so the mine and its slowing counterpart stay equally
    // faint at 0.4, slightly stronger than the common 0.35.
    families.Register<GumSpecialMineAreaEffect>("GumSpecialMineAreaEffect", WeakGumMineAlpha);
    families.Register<GumSpecialMineSlowAreaEffect>("GumSpecialMineSlowAreaEffect", WeakGumMineAlpha);
    // A chewing bag stays as plain under the weak-effects option as without it.
    families.Register<ChewingBagAreaEffectObject>("ChewingBagAreaEffectObject");
    // This effect has its own constant of 0.5, so it can be tuned without touching the mines or
    // the common hero alpha.
    families.Register<GumSupportFireAreaEffect>("GumSupportFireAreaEffect", WeakGumFireAlpha);
    // One class serves two names, so the normal and the transcendent slime are separate
    // registrations of the same code. Here the name cannot be derived from the class, and a change
    // to StickySlimeObject affects both.
    families.Register<StickySlimeObject>("StickySlimeNormalObject", WeakHeroEffectAlpha);
    families.Register<StickySlimeObject>("StickySlimeTranscendentObject", WeakHeroEffectAlpha);
    // These two calls pass on the same registry, so their entries end up beside the ones listed
    // here. Calling either of them again elsewhere for this registry would register its names
    // twice.
    RegisterTimedSpawnAreaEffects(families);
    RegisterKitWeaponAreaEffects(families);
    families.Register<BloodRipperSlashAreaEffectObject>("BloodRipperSlashAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<BloodRapierTranscendentObject>("BloodRapierTranscendentObject", WeakHeroEffectAlpha);
    families.Register<BattleYoYoTranscendentObject>("BattleYoYoTranscendentObject", WeakHeroEffectAlpha);
    families.Register<ZavodSweepAreaEffectObject>("ZavodSweepAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<ZavodSweepTranscandentObject>("ZavodSweepTranscandentObject", WeakHeroEffectAlpha);
    families.Register<ZavodSweepVerticalObject>("ZavodSweepVerticalObject", WeakHeroEffectAlpha);
    families.Register<ZavodOminousAttackAreaEffectObject>("ZavodOminousAttackAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<AlphaGatlingHomingAreaEffectObject>("AlphaGatlingHomingAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<IgnitionWaveAreaEffectObject>("IgnitionWaveAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<IgnitionWaveTranscendAreaEffectObject>("IgnitionWaveTranscendAreaEffectObject",
                                                             WeakHeroEffectAlpha);
    families.Register<FlameFieldAreaEffectObject>("FlameFieldAreaEffectObject", WeakHeroEffectAlpha);
    families.Register<IronFistAreaEffectObject>("IronFistAreaEffectObject", WeakHeroEffectAlpha);
    // The wind field uses its own constant of 0.5 instead of the common 0.35, unlike the flame
    // field above.
    families.Register<WindFieldAreaEffectObject>("WindFieldAreaEffectObject", WeakWindFieldAlpha);
    // No alpha is passed here, so changing WeakHeroEffectAlpha does not affect this effect.
    families.Register<DeathTouchAreaEffectObject>("DeathTouchAreaEffectObject");
    families.Register<AmbushMonsterObject>("AmbushMonsterObject", WeakHeroEffectAlpha);
    // This constant equals the wind field's today, but the two are separate and can change
    // independently.
    families.Register<EnchantingGlowNormalAreaEffectObject>("EnchantingGlowNormalAreaEffectObject",
                                                            WeakEnchantingGlowAlpha);
    families.Register<DancingTriangleObject>("DancingTriangleObject", WeakHeroEffectAlpha);
    // The only entry in this list with the zone alpha: at 0.7 it stays twice as opaque as an
    // effect drawn at 0.35.
    families.Register<HealingTomatoAreaObject>("HealingTomatoAreaObject", WeakHeroZoneAlpha);
}

}  // namespace Vexel

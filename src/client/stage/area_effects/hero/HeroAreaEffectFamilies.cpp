#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/AlphaGatlingHomingAreaEffectObject.h"
#include "client/stage/area_effects/hero/AmbushMonsterObject.h"
#include "client/stage/area_effects/hero/BattleYoYoAreaEffectObject.h"
#include "client/stage/area_effects/hero/BattleYoYoTranscendentObject.h"
#include "client/stage/area_effects/hero/BloodRapierAreaEffectObject.h"
#include "client/stage/area_effects/hero/BloodRapierTranscendentObject.h"
#include "client/stage/area_effects/hero/BloodRipperSlashAreaEffectObject.h"
#include "client/stage/area_effects/hero/BubbleGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/DeathTouchAreaEffectObject.h"
#include "client/stage/area_effects/hero/EnchantingGlowAreaEffects.h"
#include "client/stage/area_effects/hero/GumSpecialMineAreaEffect.h"
#include "client/stage/area_effects/hero/GumSupportAreaEffects.h"
#include "client/stage/area_effects/hero/IgnitionWaveAreaEffects.h"
#include "client/stage/area_effects/hero/IronFistAreaEffects.h"
#include "client/stage/area_effects/hero/StickyGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/StickySlimeObject.h"
#include "client/stage/area_effects/hero/ZavodSweepAreaEffects.h"

namespace Vexel {

void RegisterHeroAreaEffects(AreaEffectFamilies& families) {
    families.Register<BattleYoYoAreaEffectObject>("BattleYoYoAreaEffectObject");
    families.Register<BloodRapierAreaEffectObject>("BloodRapierAreaEffectObject");
    families.Register<BubbleGumAreaEffectObject>("BubbleGumAreaEffectObject");
    families.Register<StickyGumAreaEffectObject>("StickyGumAreaEffectObject");
    families.Register<GumSpecialMineAreaEffect>("GumSpecialMineAreaEffect");
    families.Register<GumSpecialMineSlowAreaEffect>("GumSpecialMineSlowAreaEffect");
    families.Register<ChewingBagAreaEffectObject>("ChewingBagAreaEffectObject");
    families.Register<GumSupportFireAreaEffect>("GumSupportFireAreaEffect");
    families.Register<StickySlimeObject>("StickySlimeNormalObject");
    families.Register<StickySlimeObject>("StickySlimeTranscendentObject");
    RegisterTimedSpawnAreaEffects(families);
    RegisterKitWeaponAreaEffects(families);
    families.Register<BloodRipperSlashAreaEffectObject>("BloodRipperSlashAreaEffectObject");
    families.Register<BloodRapierTranscendentObject>("BloodRapierTranscendentObject");
    families.Register<BattleYoYoTranscendentObject>("BattleYoYoTranscendentObject");
    families.Register<ZavodSweepAreaEffectObject>("ZavodSweepAreaEffectObject");
    families.Register<ZavodSweepTranscandentObject>("ZavodSweepTranscandentObject");
    families.Register<ZavodSweepVerticalObject>("ZavodSweepVerticalObject");
    families.Register<ZavodOminousAttackAreaEffectObject>("ZavodOminousAttackAreaEffectObject");
    families.Register<AlphaGatlingHomingAreaEffectObject>("AlphaGatlingHomingAreaEffectObject");
    families.Register<IgnitionWaveAreaEffectObject>("IgnitionWaveAreaEffectObject");
    families.Register<IgnitionWaveTranscendAreaEffectObject>("IgnitionWaveTranscendAreaEffectObject");
    families.Register<FlameFieldAreaEffectObject>("FlameFieldAreaEffectObject");
    families.Register<IronFistAreaEffectObject>("IronFistAreaEffectObject");
    families.Register<WindFieldAreaEffectObject>("WindFieldAreaEffectObject");
    families.Register<DeathTouchAreaEffectObject>("DeathTouchAreaEffectObject");
    families.Register<AmbushMonsterObject>("AmbushMonsterObject");
    families.Register<EnchantingGlowNormalAreaEffectObject>("EnchantingGlowNormalAreaEffectObject");
    families.Register<DancingTriangleObject>("DancingTriangleObject");
}

}  // namespace Vexel

/*
 * Fills the registry it is handed with one entry for each monster area effect listed here, pairing
 * a C++ type with the same name as text. No entry passes an alpha, unlike most of the hero
 * effects, so nothing here asks for dimming under the weak-effects option. The function holds no
 * state, takes no decisions and creates no effect. The types come from the bodies, ground and
 * strikes folders, plus the user statue.
 */
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/UserStatueAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"

namespace Vexel {

// To add an effect, include its header above and give its type and its name here. The compiler
// rejects an unknown type but cannot notice a text that differs from it, so copy the class name
// exactly, including its ending.
void RegisterMonsterAreaEffects(AreaEffectFamilies& families) {
    families.Register<ReflectionAreaEffectObject>("ReflectionAreaEffectObject");
    families.Register<PoisonousAreaEffectObject>("PoisonousAreaEffectObject");
    // A longer name built on a shorter one is still a type of its own and needs its own entry. The
    // plain poisonous entry above does not register this one.
    families.Register<BeggarKingReflectionPoisonousAreaEffectObject>("BeggarKingReflectionPoisonousAreaEffectObject");
    families.Register<ReflectionAreaEffectMultiHitObject>("ReflectionAreaEffectMultiHitObject");
    families.Register<ExpandingReflectionMultiHitAreaEffectObject>("ExpandingReflectionMultiHitAreaEffectObject");
    families.Register<IgnitingReflectiveAreaEffectObject>("IgnitingReflectiveAreaEffectObject");
    families.Register<TargetDetectionReflectionAreaEffectObject>("TargetDetectionReflectionAreaEffectObject");
    families.Register<ReflectionHomingAreaEffectObject>("ReflectionHomingAreaEffectObject");
    families.Register<SpecialOperationsSoldierHardReflectionHomingObject>(
        "SpecialOperationsSoldierHardReflectionHomingObject");
    families.Register<ReflectionHomingBoomerangObject>("ReflectionHomingBoomerangObject");
    families.Register<ReactiveReflectionAreaEffectObject>("ReactiveReflectionAreaEffectObject");
    families.Register<ReactiveReflectionHomingAreaEffectObject>("ReactiveReflectionHomingAreaEffectObject");
    // The next few names use the same words in different orders. SplitReflectionObject,
    // ReflectionSplitAreaEffectObject and ReflectionHomingSplitReflectionObject are three types,
    // so compare the whole name on both sides when editing.
    families.Register<SplitAreaEffectObject>("SplitAreaEffectObject");
    families.Register<ReflectionSplitAreaEffectObject>("ReflectionSplitAreaEffectObject");
    families.Register<ReflectionHomingSplitObject>("ReflectionHomingSplitObject");
    families.Register<SplitReflectionObject>("SplitReflectionObject");
    families.Register<ReflectionHomingSplitReflectionObject>("ReflectionHomingSplitReflectionObject");
    // The word Object really does occur twice in this class name, and the text has to repeat it.
    families.Register<ReflectionSplitSpinMoveObjectAreaEffectObject>("ReflectionSplitSpinMoveObjectAreaEffectObject");
    families.Register<SpinMoveObject>("SpinMoveObject");
    families.Register<SpinMoveMultiHitObject>("SpinMoveMultiHitObject");
    // The prefix keeps this apart from the hero's SpinBladeObject, which is registered elsewhere
    // with an alpha.
    families.Register<MonsterInfinitySpinBladeObject>("MonsterInfinitySpinBladeObject");
    families.Register<DelayAreaEffectObject>("DelayAreaEffectObject");
    // ExplosionAreaEffect and ExplosiveAreaEffectObject are different types, and so is
    // PeriodicExplosionAreaEffectObject further down.
    families.Register<ExplosionAreaEffect>("ExplosionAreaEffect");
    families.Register<FirePillarAreaEffectObject>("FirePillarAreaEffectObject");
    families.Register<ExplosiveAreaEffectObject>("ExplosiveAreaEffectObject");
    families.Register<FallingDynamiteAreaEffectObject>("FallingDynamiteAreaEffectObject");
    families.Register<FallingRockAreaEffectObject>("FallingRockAreaEffectObject");
    // The bombing and its missile are separate types, so each has an entry. Removing one does not
    // remove the other.
    families.Register<CarpetBombingAreaEffectObject>("CarpetBombingAreaEffectObject");
    families.Register<CarpetBombingMissileAreaEffectObject>("CarpetBombingMissileAreaEffectObject");
    families.Register<LightningStormAreaEffectObject>("LightningStormAreaEffectObject");
    families.Register<StunningLightningAreaEffectObject>("StunningLightningAreaEffectObject");
    families.Register<LightningCreateObject>("LightningCreateObject");
    families.Register<DropStoneCreateObject>("DropStoneCreateObject");
    // Two pairs whose names differ by the single word Create. All four types are registered, so
    // neither half of a pair stands in for the other.
    families.Register<IntiTentacleCreateObject>("IntiTentacleCreateObject");
    families.Register<WoodTentacleCreateObject>("WoodTentacleCreateObject");
    families.Register<IntiTentacleObject>("IntiTentacleObject");
    families.Register<WoodTentacleObject>("WoodTentacleObject");
    families.Register<ZeusLightningAreaEffectObject>("ZeusLightningAreaEffectObject");
    families.Register<VikingThunderWarriorLightningAreaEffectObject>("VikingThunderWarriorLightningAreaEffectObject");
    // This name ends in AreaEffect, while the two lightning entries before it end in
    // AreaEffectObject. The text follows the class, not a common pattern.
    families.Register<SusanooLightningAreaEffect>("SusanooLightningAreaEffect");
    families.Register<DiagonalProjectileCreateObject>("DiagonalProjectileCreateObject");
    families.Register<PeriodicExplosionAreaEffectObject>("PeriodicExplosionAreaEffectObject");
    families.Register<PeriodicRainOfArrowObject>("PeriodicRainOfArrowObject");
    families.Register<ThreekingdomArcherAttackObject>("ThreekingdomArcherAttackObject");
    families.Register<PeriodicCircularFireHomingProjectileAreaEffectObject>(
        "PeriodicCircularFireHomingProjectileAreaEffectObject");
    families.Register<DropWallAreaEffectObject>("DropWallAreaEffectObject");
    families.Register<PeriodicCreateLinearWallObject>("PeriodicCreateLinearWallObject");
    families.Register<SingleWallObject>("SingleWallObject");
    families.Register<SkeletalBodyAreaEffectObject>("SkeletalBodyAreaEffectObject");
    families.Register<QollanSandMakeObject>("QollanSandMakeObject");
    families.Register<GenieSandHomingObject>("GenieSandHomingObject");
    families.Register<PoisonMachineHomingProjectile>("PoisonMachineHomingProjectile");
    families.Register<ThreeLeapsBugPoisonHomingObject>("ThreeLeapsBugPoisonHomingObject");
    // The six EraMix types are registered beside similarly named ones, not in place of them:
    // GenieSandHomingObject above and EraMixGenieReflectionFollowUpObject both have entries.
    families.Register<EraMixGenieReflectionFollowUpObject>("EraMixGenieReflectionFollowUpObject");
    families.Register<EraMixCroonerReflectionFireSplitObject>("EraMixCroonerReflectionFireSplitObject");
    families.Register<EraMixZeusSpecialReflectionHomingObject>("EraMixZeusSpecialReflectionHomingObject");
    families.Register<EraMixTiehanLightningCreateObject>("EraMixTiehanLightningCreateObject");
    families.Register<EraMixKuroganeRotatingShurikenObject>("EraMixKuroganeRotatingShurikenObject");
    families.Register<EraMixYukimonSplitToReflectionObject>("EraMixYukimonSplitToReflectionObject");
    families.Register<AresSpearAreaEffectObject>("AresSpearAreaEffectObject");
    families.Register<LokiSpearAreaEffectObject>("LokiSpearAreaEffectObject");
    // The one spear in this group without Object at its end.
    families.Register<TrickWarriorSpearAreaEffect>("TrickWarriorSpearAreaEffect");
    families.Register<OdinGungnirAreaEffectObject>("OdinGungnirAreaEffectObject");
    families.Register<AxeBoomerangAreaEffectObject>("AxeBoomerangAreaEffectObject");
    families.Register<MjolnirBoomerangAreaEffectObject>("MjolnirBoomerangAreaEffectObject");
    families.Register<VikingSmallAxeAreaEffectObject>("VikingSmallAxeAreaEffectObject");
    families.Register<VikingThunderHammerAreaEffectObject>("VikingThunderHammerAreaEffectObject");
    families.Register<KrakenInkBallAreaEffect>("KrakenInkBallAreaEffect");
    // The Stage prefix separates this from the hero's MeteorAreaEffectObject. Both registration
    // functions take the same registry type, and no name occurs in both lists.
    families.Register<StageMeteorAreaEffectObject>("StageMeteorAreaEffectObject");
    families.Register<StageLightningAreaEffectObject>("StageLightningAreaEffectObject");
    families.Register<StageSandAreaEffectObject>("StageSandAreaEffectObject");
    families.Register<StageIceAreaEffectObject>("StageIceAreaEffectObject");
    families.Register<EgyptSnakeDruidSnakeReflectionAreaEffect>("EgyptSnakeDruidSnakeReflectionAreaEffect");
    families.Register<IceThreeLeapsBugReflectionAreaEffect>("IceThreeLeapsBugReflectionAreaEffect");
    families.Register<IceThreeLeapsBugPoisonAreaEffect>("IceThreeLeapsBugPoisonAreaEffect");
    families.Register<EgyptSphinxVerticalAreaEffect>("EgyptSphinxVerticalAreaEffect");
    families.Register<IceGolemShockWaveAreaEffectObject>("IceGolemShockWaveAreaEffectObject");
    // Three bead types with three different endings: BeadObject, SpinBead and the plural
    // SpinBeads.
    families.Register<SusanooBeadObject>("SusanooBeadObject");
    families.Register<SusanooSpinBead>("SusanooSpinBead");
    families.Register<JouzenSpinBeads>("JouzenSpinBeads");
    // The plain laser does not cover the two named ones below it, which are types of their own.
    families.Register<LaserAreaEffectObject>("LaserAreaEffectObject");
    families.Register<QiuranLaserAreaEffectObject>("QiuranLaserAreaEffectObject");
    families.Register<MingluLaserAreaEffectObject>("MingluLaserAreaEffectObject");
    families.Register<DiesWithOwnerAreaEffectObject>("DiesWithOwnerAreaEffectObject");
    families.Register<NeoValorRangerSummonPortalObject>("NeoValorRangerSummonPortalObject");
    families.Register<UserStatueAreaEffectObject>("UserStatueAreaEffectObject");
    families.Register<ReturningAreaEffectObject>("ReturningAreaEffectObject");
    // BoomerangAreaEffectObject and BoomerangObject are two types, not two names for one. Using
    // one name as the text for the other would still compile.
    families.Register<BoomerangAreaEffectObject>("BoomerangAreaEffectObject");
    families.Register<BoomerangObject>("BoomerangObject");
    families.Register<CircleBoomerangObject>("CircleBoomerangObject");
    // This type and the next differ by a single digit, Hard against Hard2, in both the type and
    // the text.
    families.Register<LightningMachineHardHomingSplitSpinMoveObject>("LightningMachineHardHomingSplitSpinMoveObject");
    families.Register<LightningMachineHard2HomingSplitSpinMoveObject>("LightningMachineHard2HomingSplitSpinMoveObject");
    // These two names carry neither AreaEffect nor Object, so a search for either word in the
    // class name misses them.
    families.Register<PoisonBall>("PoisonBall");
    families.Register<PoisonPotion>("PoisonPotion");
    families.Register<PoisonMachinePoisonousAreaEffect>("PoisonMachinePoisonousAreaEffect");
    families.Register<HomingProjectileAreaEffectObject>("HomingProjectileAreaEffectObject");
    // HomingSplitObject is also the tail of ReflectionHomingSplitObject above, so a plain text
    // replacement of the short name would change the long one too.
    families.Register<HomingSplitObject>("HomingSplitObject");
    // The large and the small missile are registered separately. Their names differ only by the
    // word Small.
    families.Register<DrHomingMissileAreaEffectObject>("DrHomingMissileAreaEffectObject");
    families.Register<DrHomingSmallMissileAreaEffectObject>("DrHomingSmallMissileAreaEffectObject");
}

}  // namespace Vexel

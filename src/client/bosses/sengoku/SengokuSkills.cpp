/*
 * Keeps a strike's picture apart from its damage: a skill takes the node from HoldCut while it is
 * being set up, then at the hit passes it to ShowCut and calls CutAround for the harm.
 * ShowYukimonSlash instead holds and starts its picture in one call during the wind-up, leaving
 * the delay to the rig.
 */
#include "client/bosses/sengoku/SengokuSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

Engine::Node& HoldCut(BossSkill& skill) {
    return skill.Hold("Stages/AttackActionEffects/Tiehan_Pen_effect");
}

void ShowCut(Engine::Node& cut, const Cast& cast, float radius) {
    cut.SetActive(true);
    cut.SetPosition(cast.Feet());
    // A radius of 8 gives scale 1, and 7 gives 0.875. A caller wanting another scale or facing
    // must set it after this call.
    cut.SetLocalScale(0.125f * radius);
    auto& rig = cut.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, "slash_eff", false);
    // The downcast is unchecked, so the owner must be animated by a skeletal controller.
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
}

void CutAround(const Cast& cast, Vec2 at, float radius, float damage) {
    CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, radius), cast.Owner(), {.Damage = damage});
}

void ThrowSplitFan(const Cast& cast, const SplitFan& fan) {
    // With a special attack of 40, the orb is fired with 40 and its shards with 20.
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1.0f, SPLIT_PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr float GrowInDuration = 0.5f;
    const Splitting orb{.Type = AreaEffectType::JouzenSplitingProjectile,
                        .Radius = 1.0f,
                        .Speed = 10,
                        .Bounces = false,
                        .AliveDistance = 30,
                        .Shards = {.Amount = fan.SplitAmount, .Radius = 0.5f, .Speed = 15, .AliveDistance = 50}};
    for (const Vec2 direction : SteppedFan(cast.AimFromFeet(), fan.Amount, fan.AngleInterval))
        GrowIn(Fire(cast, orb, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                    cast.SpecialAttack() * SPLIT_PROJECTILE_DAMAGE_COEFFICIENT)
                   .GetNode(),
               GrowInDuration);
}

void ShowYukimonSlash(BossSkill& skill, const char* clip, float scale, float startsIn, bool facesLeft) {
    Engine::Node& effect = skill.Hold("Stages/AttackActionEffects/SengokuYukimonAttackEffects");
    effect.SetActive(true);
    effect.SetPosition(skill.Owner().Pos());
    effect.SetLocalScale(scale);
    auto& rig = effect.GetComponent<Engine::Rig>();
    // The empty animation gives the clip something to queue behind, so it waits for startsIn;
    // SetAnimation would start it at once.
    rig.SetEmptyAnimation(0);
    rig.AddAnimation(0, clip, false, startsIn);
    rig.ScaleX = facesLeft ? 1 : -1;
}

}  // namespace Vexel

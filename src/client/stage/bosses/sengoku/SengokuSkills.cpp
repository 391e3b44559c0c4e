/*
 * Supplies attack pieces for boss skills: a circular cut, split into its picture and its damage,
 * and a fan of orbs that burst into smaller ones. The cut's picture is obtained from the skill
 * first and shown later through the reference, while the damage is a separate call. Nothing here
 * ties picture and damage together, so the caller must give both the same place, radius and
 * moment.
 */
#include "client/stage/bosses/sengoku/SengokuSkills.h"

#include "client/stage/area_effects/monster/SplittingBodies.h"
#include "client/stage/bosses/kit/Bodies.h"
#include "client/stage/bosses/kit/Directions.h"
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
    // The scale grows in step with the radius: 8 shows the picture at scale 1, and 4 at 0.5.
    cut.SetLocalScale(0.125f * radius);
    auto& rig = cut.GetComponent<Engine::Rig>();
    // The last argument turns looping off, so one call gives one stroke.
    rig.SetAnimation(0, "slash_eff", false);
    // Copying the body's horizontal scale carries its mirroring over to the stroke. The cast is
    // unchecked, so the boss must be one whose animation controller is the skeletal kind.
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
}

// The area is centred on the given point, not on the boss, who only counts as the attacker.
void CutAround(const Cast& cast, Vec2 at, float radius, float damage) {
    CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, radius), cast.Owner(), {.Damage = damage});
}

// Aim, launch point and damage are read when this is called, so it belongs at the moment of the
// throw. The aim runs from the feet although the orbs start at the centre. An orb carries the full
// special attack and each of its split projectiles half: at 40, that is 40 and 20.
void ThrowSplitFan(const Cast& cast, const SplitFan& fan) {
    static constexpr float PROJECTILE_RADIUS = 1.0f, PROJECTILE_MOVING_SPEED = 10, PROJECTILE_DAMAGE_COEFFICIENT = 1.0f;
    static constexpr float PROJECTILE_ALIVE_DISTANCE = 30, SPLIT_PROJECTILE_RADIUS = 0.5f, SPLIT_PROJECTILE_SPEED = 15;
    static constexpr float SPLIT_PROJECTILE_DAMAGE_COEFFICIENT = 0.5f, SPLIT_PROJECTILE_ALIVE_DISTANCE = 50;
    static constexpr float GrowInDuration = 0.5f;
    static constexpr bool IsSpinBladeCollide = true;
    for (const Vec2 direction : SteppedFan(cast.AimFromFeet(), fan.Amount, fan.AngleInterval)) {
        auto& orb = CreateSplitAreaEffectObject(
            cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                       .Type = AreaEffectType::JouzenSplitingProjectile,
                                       .ObjectRadius = PROJECTILE_RADIUS,
                                       .StartPosition = cast.Center(),
                                       .MovingDirection = direction,
                                       .MovingSpeed = PROJECTILE_MOVING_SPEED,
                                       .Damage = cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                                       .MoveRect = cast.Arena()},
                              .AliveDistance = PROJECTILE_ALIVE_DISTANCE,
                              .Projectiles = {.Amount = fan.SplitAmount,
                                              .Radius = SPLIT_PROJECTILE_RADIUS,
                                              .Speed = SPLIT_PROJECTILE_SPEED,
                                              .Acceleration = 0,
                                              .Damage = cast.SpecialAttack() * SPLIT_PROJECTILE_DAMAGE_COEFFICIENT,
                                              .KnockBackPower = 0,
                                              .AliveDistance = SPLIT_PROJECTILE_ALIVE_DISTANCE,
                                              .IsSpinBladeCollide = IsSpinBladeCollide}});
        // The orb is already flying while it grows: at speed 10 it covers about 5 of its 30 units
        // in this half second.
        GrowIn(orb.GetNode(), GrowInDuration);
    }
}

}  // namespace Vexel

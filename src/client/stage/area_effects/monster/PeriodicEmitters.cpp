/*
 * Spawns other area effects on a beat: one emitter scatters delayed explosions over random points
 * of the arena, the other fires rings of homing bodies around its owner. Initialize sets the next
 * due time to the creation time, so the first volley needs no wait, and UpdateLogic moves that
 * time on by a fixed period after each volley. At most one volley goes out per update, so after a
 * long frame the late ones follow on the next updates. The Create functions hand the building over
 * to MonsterBodies::CreateBody.
 */
#include "client/stage/area_effects/monster/PeriodicEmitters.h"

#include "client/stage/area_effects/monster/HomingBodies.h"
#include "client/stage/area_effects/monster/TelegraphedStrikes.h"
#include "client/stage/characters/Character.h"

namespace Vexel {

void PeriodicExplosionAreaEffectObject::Initialize(const PeriodicExplosionParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    _cycleAt = _createdAt;
}

void PeriodicExplosionAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (Now() < _cycleAt)
        return;
    const Rect area = MonsterBodies::ArenaOf(stage);
    const std::vector<Vec2> positions =
        CombatSystem::GetRandomInsideRectPositions(area, EXPLOSION_RADIUS, _use.ExplosionAmount, stage.GetRandom());
    // The whole volley is created in one update and spread out by its delays: with an
    // ExplosionInterval of 0.2 they are 0, 0.2, 0.4 and so on. The loop follows the positions
    // returned, not ExplosionAmount, so a shorter list just gives fewer explosions.
    for (std::size_t i = 0; i < positions.size(); ++i)
        CreateExplosionAreaEffect(stage, {.Owner = _owner,
                                          .Delay = _use.ExplosionInterval * static_cast<float>(i),
                                          .IndicatorDuration = _use.IndicatorDuration,
                                          .Damage = _use.ExplosionDamage,
                                          .AttackRadius = EXPLOSION_RADIUS,
                                          .Position = positions[i],
                                          .ExplosionParticlePath = EXPLOSION_PARTICLE_PATH,
                                          .ExplosionParticleScale = EXPLOSION_PARTICLE_SCALE});
    // From the last moment, so that the cycle keeps its beat whatever the frames.
    _cycleAt += _use.ExplosionCyclePeriod;
}

void PeriodicCircularFireHomingProjectileAreaEffectObject::Initialize(const CircularHomingFireParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .Target = parameters.Target});
    _use = parameters;
    _currentFireAngle = parameters.FireAngleOffset;
    // Degrees between neighbours on a full circle: 8 shots are 45 apart.
    _fireAngleSpacing = 360.0f / static_cast<float>(parameters.FireAmount);
    _fireAt = _createdAt;
}

// The owner check has to stand before the first use of _owner. While it holds the emitter back,
// _fireAt does not move on either.
void PeriodicCircularFireHomingProjectileAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (Now() < _fireAt || HasOwnerLeftTheStage())
        return;
    // The node moves only when a ring is due; between rings it stays where the last one was fired.
    GetNode().SetPosition(_owner->CenterPos() + _use.LocalPositionFromOwnerCenter);
    CircularFireHomingProjectile(stage);
}

void PeriodicCircularFireHomingProjectileAreaEffectObject::CircularFireHomingProjectile(Stage& stage) {
    const Vec2 center = _owner->CenterPos() + _use.LocalPositionFromOwnerCenter;
    for (int i = 0; i < _use.FireAmount; ++i) {
        // One direction serves for both start and flight, so the bodies begin on a circle of
        // FireDistanceFromOwner and fly straight outward. With 4 shots and a current angle of 10
        // they leave at 10, 100, 190 and 280 degrees.
        const Vec2 direction = Vec2::Right.Rotated(_currentFireAngle + _fireAngleSpacing * static_cast<float>(i));
        CreateHomingProjectileAreaEffectObject(
            stage, {.Body = {.Owner = _owner,
                             .Target = _target,
                             .ObjectRadius = _use.HomingProjectileRadius,
                             .StartPosition = center + direction * _use.FireDistanceFromOwner,
                             .MovingDirection = direction,
                             .MovingSpeed = _use.HomingProjectileMoveSpeed,
                             .Damage = _use.HomingProjectileDamage,
                             .LifeTime = _use.HomingProjectileLifetime,
                             .BodyImagePath = _use.HomingProjectileBodyPath},
                    .HomingPower = _use.HomingProjectileHomingPower,
                    .WillRotateInMoveDirection = _use.HomingProjectileWillRotateInMoveDirection,
                    .HitChances = _use.HomingProjectileHitChance});
    }
    _fireAt += _use.FireInterval;
    // Turns the next ring against this one: with 8 shots, a step of 22.5 sends it through the gaps
    // of the last.
    _currentFireAngle += _use.FireAngleStep;
}

PeriodicExplosionAreaEffectObject& CreatePeriodicExplosionAreaEffectObject(
    Stage& stage, const PeriodicExplosionParameters& parameters) {
    return MonsterBodies::CreateBody<PeriodicExplosionAreaEffectObject>(
        stage, AreaEffectType::PeriodicExplosionAreaEffectObject, parameters);
}

PeriodicCircularFireHomingProjectileAreaEffectObject& CreatePeriodicCircularFireHomingProjectileAreaEffectObject(
    Stage& stage, const CircularHomingFireParameters& parameters) {
    return MonsterBodies::CreateBody<PeriodicCircularFireHomingProjectileAreaEffectObject>(
        stage, AreaEffectType::PeriodicCircularFireHomingProjectileAreaEffectObject, parameters);
}

DiesWithOwnerAreaEffectObject& CreateDiesWithOnwerAreaEffectObject(Stage& stage, Character& owner) {
    return MonsterBodies::CreateBody<DiesWithOwnerAreaEffectObject>(
        stage, AreaEffectType::DiesWithOwnerAreaEffectObject, owner);
}

}  // namespace Vexel

/*
 * Moves three boss shots each frame and puts sand or poison on the ground as they fly or end.
 * Every shot is set up by Initialize, driven by UpdateLogic and finished by clearing _isAlive,
 * after which UpdateLogic returns at once. The first two drop patches on a timer and deal their
 * damage to a single character through HitFirst. The third hits its whole circle at once and
 * leaves ground only when it ends. In all three the last patch is created before the flag is
 * cleared, at the position reached by then.
 */
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"

#include <cmath>
#include <numbers>

#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/Character.h"

namespace Vexel {
namespace {

// The first character of the other side that the body touches or passes this frame, hit once; null for nobody.
Character* HitFirst(Stage& stage, MovingMonsterBody& body, Vec2 direction, float speed, float radius, float damage,
                    float deltaTime) {
    // Doubles as the stop condition: the test goes on only while this is null, so the first
    // character reported is the one kept. The damage is dealt after the test has returned, not
    // from inside it.
    Character* victim = nullptr;
    MonsterBodies::HitTest(
        body, [&] { return victim == nullptr; }, body.Position(), radius, direction, speed, deltaTime,
        [&](Character& character) { victim = &character; });
    if (victim)
        body.HitInOwnersName(stage, *victim, damage, direction, body.Position());
    return victim;
}

}  // namespace

void GenieSandHomingObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::GenieSandHomingObject, BODY_PREFAB_PATH);
    // Must follow the base call, which is given the picture's path; the scale applies to the
    // picture, not to the hit radius, which comes from the parameters.
    _bodyImage.Get()->SetLocalScale(2);
}

void GenieSandHomingObject::Initialize(const GenieSandHomingParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Target = parameters.Target,
                    .ObjectRadius = parameters.HomingObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = {},
                    .MovingSpeed = parameters.MoveSpeed,
                    .Damage = parameters.HomingObjectDamage,
                    .LifeTime = parameters.Lifetime},
                   false);
    _sand = parameters.Sand;
    _homingPowerRate = parameters.HomingPower;
    _lastAreaEffectRadius = parameters.LastAreaEffectRadius;
    _isAlive = true;
    // The first patch is due one full period after creation, so none appears at the starting
    // point.
    _createAreaEffectAt = _createdAt + parameters.Sand.CreationPeriod;
}

void GenieSandHomingObject::UpdateLogic(Stage& stage, float deltaTime) {
    if (!_isAlive)
        return;
    const float now = Now();
    // Checked before anything else, so in its last frame the stone neither moves nor hits, and the
    // end patch lies where the previous frame left it.
    if (now > _createdAt + _lifeTime) {
        LeaveSand(stage, _lastAreaEffectRadius);
        _isAlive = false;
        return;
    }
    if (now > _createAreaEffectAt) {
        LeaveSand(stage, _sand.Radius);
        // Advances from the due time and not from now, so late frames don't stretch the rhythm.
        // With a period of 0.5 and creation at 10, patches are due at 10.5, 11 and 11.5; if a long
        // frame first arrives at 11.2, it drops one patch and the next frame drops the one due at
        // 11.
        _createAreaEffectAt += _sand.CreationPeriod;
    }
    const Vec2 position = Position();
    // The turn is limited by the homing power, so the stone curves after its target. Without a
    // target the aim point is its own position.
    _flight.Direction = MonsterBodies::HomingTurn(_flight.Direction, position, _target ? _target->Pos() : position,
                                                  _homingPowerRate, deltaTime);
    _bodyImage.Spin(RotateSpeed * deltaTime);
    Move(deltaTime);
    if (HitFirst(stage, *this, _flight.Direction, _flight.Speed, _radius, _damage, deltaTime)) {
        LeaveSand(stage, 2 * _sand.Radius);
        _isAlive = false;
    }
}

// Trail, end and hit patches differ in radius alone; damage, tick period and lifetime come from
// the same trail settings.
void GenieSandHomingObject::LeaveSand(Stage& stage, float radius) const {
    CreateSandAreaEffectObject(stage, {.Owner = Owner(),
                                       .Alliance = Alliance(),
                                       .MadeBy = MadeBy(),
                                       .Damage = _sand.DamagePerTick,
                                       .AttackPeriod = _sand.TickPeriod,
                                       .LifeTime = _sand.Lifetime,
                                       .ObjectRadius = radius,
                                       .Position = Position()});
}

void PoisonMachineHomingProjectile::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::PoisonMachineHomingProjectile,
                                               PROJECTILE_BODY_PREFAB_PATH);
    _bodyImage.Get()->SetLocalScale(1.5f);
}

void PoisonMachineHomingProjectile::Initialize(const PoisonHomingParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Target = parameters.Target,
                    .ObjectRadius = parameters.ProjectileRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = {},
                    .MovingSpeed = parameters.ProjectileSpeed,
                    .Damage = parameters.ProjectileDamage,
                    .LifeTime = parameters.ProjectileLifetime},
                   false);
    _poison = parameters.Poison;
    _isAlive = true;
    _createAreaEffectAt = _createdAt + parameters.Poison.CreationPeriod;
}

void PoisonMachineHomingProjectile::Pulse(float now) {
    // Up to 1.2 and back twice, 0.15 of a period each way, then still for the last 0.4: one beat a puddle.
    const float period = _poison.CreationPeriod;
    // A zero period would make the fmod below yield NaN, which would end up in the node's scale.
    if (period <= 0)
        return;
    // Counted from creation, as the puddle timer is, so a beat starts over just when a puddle
    // falls due.
    const float phase = std::fmod(now - _createdAt, period) / period;
    const float step = phase / 0.15f;
    float scale = 1;
    if (step < 4) {
        const float within = step - std::floor(step);
        // Even steps grow and odd ones shrink. With a period of 2 s and an age of 0.45 s, phase is
        // 0.225 and step 1.5, so the scale is 1.2 - 0.2 * 0.5 = 1.1.
        scale = static_cast<int>(step) % 2 == 0 ? 1 + 0.2f * within : 1.2f - 0.2f * within;
    }
    GetNode().SetLocalScale(scale);
}

void PoisonMachineHomingProjectile::UpdateLogic(Stage& stage, float deltaTime) {
    if (!_isAlive)
        return;
    const float now = Now();
    if (now > _createdAt + _lifeTime) {
        // Pulse may have left the node at up to 1.2, so it goes back to its resting size before
        // the body ends; the hit branch does the same.
        GetNode().SetLocalScale(1);
        LeavePuddle(stage, 2 * _poison.Radius);
        _isAlive = false;
        return;
    }
    if (now > _createAreaEffectAt) {
        LeavePuddle(stage, _poison.Radius);
        _createAreaEffectAt += _poison.CreationPeriod;
    }
    Pulse(now);
    // There is no turn limit here, unlike the sand stone. Without a target the ball keeps its last
    // direction.
    if (_target)
        _flight.Direction = (_target->Pos() - Position()).Normalized();
    Move(deltaTime);
    if (HitFirst(stage, *this, _flight.Direction, _flight.Speed, _radius, _damage, deltaTime)) {
        GetNode().SetLocalScale(1);
        LeavePuddle(stage, 2 * _poison.Radius);
        _isAlive = false;
    }
}

void PoisonMachineHomingProjectile::LeavePuddle(Stage& stage, float radius) const {
    CreatePoisonousAreaEffect(stage, {.Owner = Owner(),
                                      .Alliance = Alliance(),
                                      .ByBoss = MadeByBoss(),
                                      .MadeBy = MadeBy(),
                                      .Position = Position(),
                                      .LifeTime = _poison.Lifetime,
                                      .TickPeriod = _poison.TickPeriod,
                                      .Damage = _poison.DamagePerTick,
                                      .Radius = radius});
}

void ThreeLeapsBugPoisonHomingObject::Initialize(const ThreeLeapsBugPoisonParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Target = parameters.Target,
                    .ObjectRadius = parameters.ObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.MovingDirection,
                    .MovingSpeed = parameters.MovingSpeed,
                    .Damage = parameters.Damage,
                    .LifeTime = parameters.LifeTime,
                    .MoveRect = parameters.MoveRect});
    // The picture fits a radius of 0.8 at scale 1, so a radius of 1.2 gives 1.5. It is set here
    // because the radius arrives with each throw.
    _bodyImage.Get()->SetLocalScale(parameters.ObjectRadius / 0.8f);
    _poisonousAreaDuration = parameters.PoisonousAreaDuration;
    _poisonousAreaRadius = parameters.PoisonousAreaRadius;
    _poisonousAreaDamage = parameters.PoisonousAreaDamage;
    _isAlive = true;
}

void ThreeLeapsBugPoisonHomingObject::Throb(float now) {
    // Two punches of 0.5 s, then 0.2 s still.
    const float t = std::fmod(now - _createdAt, 1.2f);
    // The inner fmod restarts the half sine for the second punch, so the value never turns
    // negative. At t = 0.25 and t = 0.75 the sine is 1 and the scale 1.2; from t = 1 on it stays
    // at 1.
    const float punch = t < 1 ? std::sin(std::numbers::pi_v<float> * std::fmod(t, 0.5f) / 0.5f) : 0;
    GetNode().SetLocalScale(1 + 0.2f * punch);
}

void ThreeLeapsBugPoisonHomingObject::UpdateLogic(Stage& stage, float deltaTime) {
    if (!_isAlive)
        return;
    const float now = Now();
    Move(deltaTime);
    ReAimOffWalls(_target ? _target->Pos() : Position());
    // A zero direction has no angle to face, so the picture keeps the one it had.
    if (_flight.Direction != Vec2{})
        _bodyImage.Face(_flight.Direction * _flight.Speed);
    Throb(now);
    CombatSystem::CharacterSet hit;
    HitOwnCircleWithoutPush(stage, hit);
    // The lifetime is checked after the hit, so the ball can still strike in its last frame. Hit
    // and expiry share the code below, which is why a single puddle appears even when both happen
    // together.
    if (hit.empty() && now <= _createdAt + _lifeTime)
        return;
    // The radius is used as given, not doubled as for the homing ball, and the puddle ticks four
    // times a second whatever the parameters say.
    CreatePoisonousAreaEffect(stage, {.Owner = Owner(),
                                      .Alliance = Alliance(),
                                      .ByBoss = MadeByBoss(),
                                      .MadeBy = MadeBy(),
                                      .Position = Position(),
                                      .LifeTime = _poisonousAreaDuration,
                                      .TickPeriod = 0.25f,
                                      .Damage = _poisonousAreaDamage,
                                      .Radius = _poisonousAreaRadius});
    _isAlive = false;
}

// The type passed here is the one the class names in AllocateSharedResources; keep the two the
// same, here and in the two functions below.
GenieSandHomingObject& CreateGenieSandHomingObject(Stage& stage, const GenieSandHomingParameters& parameters) {
    return MonsterBodies::CreateBody<GenieSandHomingObject>(stage, AreaEffectType::GenieSandHomingObject, parameters);
}

PoisonMachineHomingProjectile& CreatePoisonMachineHomingProjectile(Stage& stage,
                                                                   const PoisonHomingParameters& parameters) {
    return MonsterBodies::CreateBody<PoisonMachineHomingProjectile>(
        stage, AreaEffectType::PoisonMachineHomingProjectile, parameters);
}

ThreeLeapsBugPoisonHomingObject& CreateThreeLeapsBugPoisonHomingObject(
    Stage& stage, const ThreeLeapsBugPoisonParameters& parameters) {
    return MonsterBodies::CreateBody<ThreeLeapsBugPoisonHomingObject>(
        stage, AreaEffectType::ThreeLeapsBugPoisonHomingObject, parameters);
}

}  // namespace Vexel

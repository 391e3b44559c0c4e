/*
 * Drives the bodies that several boss attacks throw: bouncing ones that leave sand, fire
 * projectile rings or re-aim at a target, a still one that drops lightning along the path of its
 * own projectile, a shuriken that speeds up, and one that breaks into bouncing pieces. Initialize
 * fills the shared body and, where there are timers, starts them from _createdAt; UpdateLogic
 * compares them with Now(). Damage given to InitializeBody is fixed at the throw, while sand,
 * lightning and split pieces take the owner's power when they are made.
 */
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"

#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"

namespace Vexel {
namespace {

// A monster's special attack power is what it answers as its range attack power; read at each use, so a boss that
// powers up hits harder with what it already threw.
float SpecialAttackPowerOf(const Character* owner) {
    // Without an owner the power is 0, and so is every damage multiplied from it. The Initialize
    // methods below call this once per throw and pass on the finished product.
    return owner ? owner->RangeAttackPower() : 0;
}

}  // namespace

void EraMixGenieReflectionFollowUpObject::Initialize(const EraMixBounceParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = ReflectionObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.MovingDirection,
                    .MovingSpeed = ReflectionObjectSpeed,
                    .RotatingSpeed = ReflectionObjectRotateSpeed,
                    .Damage = SpecialAttackPowerOf(parameters.Owner) * ReflectionObjectDamageRatio,
                    .LifeTime = ReflectionObjectLifeTime,
                    .MoveRect = parameters.MoveRect});
    _bodyImage.Face(_flight.Direction);
    _attackPeriod = 0.25f;
    _leftHitChances = ReflectionObjectHitChances;
    _lifeLeft = ReflectionObjectLifeTime;
    // Starting at the creation time makes the first update that the body survives leave sand at
    // once; later patches wait for the interval.
    _areaEffectCreateNextAt = _createdAt;
}

void EraMixGenieReflectionFollowUpObject::UpdateLogic(Stage& stage, float deltaTime) {
    _lifeLeft -= deltaTime;
    ClearHitsWhenPeriodTurns(true);
    HitMovingOncePerPeriod(stage, deltaTime);
    // The final patch has its own radius, and the return keeps the regular patch from being left
    // in the same frame.
    if (!IsAlive()) {
        LeaveSand(stage, LastAreaEffectRadius);
        return;
    }
    Move(deltaTime);
    MirrorOffWalls();
    SpinIfSpinning(deltaTime);
    const float now = Now();
    if (now >= _areaEffectCreateNextAt) {
        // Counted from this frame, not from the planned time, so late frames are not caught up:
        // with an interval of 0.5 a patch left at 1.07 puts the next at 1.57.
        _areaEffectCreateNextAt = now + AreaEffectCreateInterval;
        LeaveSand(stage, AreaEffectRadius);
    }
}

// The patch carries on the body's owner, alliance and maker, and lies where the body is at the
// call. Its damage uses the owner's power at that moment, so patches from one throw can differ.
void EraMixGenieReflectionFollowUpObject::LeaveSand(Stage& stage, float radius) const {
    CreateSandAreaEffectObject(stage, {.Owner = Owner(),
                                       .Alliance = Alliance(),
                                       .MadeBy = MadeBy(),
                                       .Delay = Delay,
                                       .IndicatorDuration = IndicatorDuration,
                                       .Damage = OwnerRangeAttackPower() * AreaEffectDamageRatio,
                                       .AttackPeriod = AreaEffectAttackPeriod,
                                       .LifeTime = AreaEffectLifeTime,
                                       .ObjectRadius = radius,
                                       .Position = Position()});
}

void EraMixCroonerReflectionFireSplitObject::Initialize(const EraMixBounceParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = ReflectionObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.MovingDirection,
                    .MovingSpeed = ReflectionObjectSpeed,
                    .RotatingSpeed = ReflectionObjectRotateSpeed,
                    .LifeTime = ReflectionObjectLifeTime,
                    .MoveRect = parameters.MoveRect});
    // Both timers start at the creation, so the first clearing and the first ring each come one
    // full wait later.
    _hittedCharacterClearAt = _projectileFireAt = _createdAt;
}

void EraMixCroonerReflectionFireSplitObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    // The period is one clock for all characters, not one for each. With a period of 0.5, somebody
    // first hit at 0.3 can be hit again at 0.5, only 0.2 later.
    if (now >= _hittedCharacterClearAt + DamagePeriod) {
        _hittedCharacterClearAt = now;
        _hittedCharacters.clear();
    }
    // One set is both the list of characters to skip and the one that gathers new hits, so a
    // character in the circle is hit in one frame and left alone until the set is cleared. When
    // HadOwner() is false the touch deals nothing, but rings are still fired.
    if (HadOwner())
        HitEnemiesIn(stage, CircularTargetArea(Position(), _radius),
                     {.Damage = OwnerRangeAttackPower() * DAMAGE_COEFFICIENT,
                      .KnockBackPower = 0,
                      .HittedCharacterCollector = &_hittedCharacters,
                      .ExceptedCharacters = &_hittedCharacters});
    if (now >= _projectileFireAt + ProjectileFireDelay) {
        FireProjectileRing(stage, {.BodyPath = ProjectileBodyPath,
                                   .Amount = FireAmount,
                                   .Radius = ProjectileRadius,
                                   .Speed = ProjectileSpeed,
                                   .Acceleration = ProjectileAcceleration,
                                   .Damage = OwnerRangeAttackPower() * PROJECTILE_DAMAGE_COEFFICIENT,
                                   .KnockBackPower = ProjectileKnobackPower,
                                   .AliveDistance = ProjectileAliveDistance,
                                   .IsSpinBladeCollide = IsSpinBladeCollide});
        _projectileFireAt = now;
    }
    Move(deltaTime);
    MirrorOffWalls();
}

void EraMixZeusSpecialReflectionHomingObject::Initialize(const EraMixBounceParameters& parameters) {
    // Read once for both damages, so the body and all its rings keep the power the owner had at
    // the throw.
    const float power = SpecialAttackPowerOf(parameters.Owner);
    InitializeBody({.Owner = parameters.Owner,
                    .Target = parameters.Target,
                    .ObjectRadius = ObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.MovingDirection,
                    .MovingSpeed = MovingSpeed,
                    .RotatingSpeed = RotatingSpeed,
                    .Damage = power * MainBodyDamageCoefficient,
                    .LifeTime = LifeTime,
                    .MoveRect = parameters.MoveRect});
    _attackPeriod = AttackPeriod;
    _projectileDamage = power * ProjectileDamageCoefficient;
    _projectileFireAt = _createdAt + ProjectileDelay;
}

void EraMixZeusSpecialReflectionHomingObject::UpdateLogic(Stage& stage, float deltaTime) {
    Move(deltaTime);
    // Without a target the body's own position is passed, which gives no way to aim. The wall step
    // comes before the circle test, so hits are looked for at the place where the body ends the
    // frame.
    ReAimOffWalls(_target ? _target->Pos() : Position());
    SpinIfSpinning(deltaTime);
    ClearHitsWhenPeriodTurns(false);
    HitCircleOncePerPeriod(stage);
    const float now = Now();
    if (now > _projectileFireAt) {
        FireProjectileRing(stage, {.BodyPath = ProjectileBodyPath,
                                   .Amount = ProjectileAmount,
                                   .Radius = ProjectileRadius,
                                   .Speed = ProjectileSpeed,
                                   .Acceleration = ProjectileAcceleration,
                                   .Damage = _projectileDamage,
                                   .KnockBackPower = ProjectileKnobackPower,
                                   .AliveDistance = ProjectileAliveDistance,
                                   .IsSpinBladeCollide = IsSpinBladeCollide});
        _projectileFireAt = now + ProjectileDelay;
    }
}

void EraMixTiehanLightningCreateObject::Initialize(Stage& stage, const EraMixThrowParameters& parameters) {
    // The body gets no direction, speed or radius, since the projectile made below does the
    // flying. This call has to come first: Alliance() and _createdAt are read from the set-up
    // body.
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.StartPosition});
    _projectile = &CreateProjectile(
        stage, {.BodyResourcePath = ProjectileBodyPath,
                .SpawnPosition = parameters.StartPosition,
                .Setup = {.Alliance = Alliance(),
                          .Owner = parameters.Owner,
                          .BaseDamage = SpecialAttackPowerOf(parameters.Owner) * PROJECTILE_DAMAGE_COEFFICIENT,
                          .KnockBackPower = ProjectileKnobackPower,
                          .Direction = parameters.Direction,
                          .Speed = ProjectileSpeed,
                          .Acceleration = ProjectileAcceleration,
                          .CollidingRadius = ProjectileRadius,
                          .AliveDistance = ProjectileAliveDistance,
                          .HitChances = 999,
                          .SplitCount = 0,
                          .IsRemovableBySpinBladeObject = IsSpinBladeCollide}});
    _lightningCreateAt = _createdAt + LightningDelay;
}

// The body has no lifetime of its own: it lives just as long as its projectile, and a handle that
// gives null counts as the end.
bool EraMixTiehanLightningCreateObject::IsAlive() const {
    const ProjectileObject* missile = _projectile.Get();
    return missile && missile->IsAlive();
}

void EraMixTiehanLightningCreateObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const ProjectileObject* missile = _projectile.Get();
    const float now = Now();
    if (!missile || now <= _lightningCreateAt)
        return;
    // The strike lands where the projectile is now, not at this body's place, so successive
    // strikes trace the flight path. Its damage follows the owner's present power, while the
    // projectile was given that of the throw.
    CreateZeusLightningAreaEffectObject(stage, {.Owner = Owner(),
                                                .Alliance = Alliance(),
                                                .MadeBy = MadeBy(),
                                                .AttackPosition = missile->Position(),
                                                .AttackRadius = AreaEffectRadius,
                                                .Damage = OwnerRangeAttackPower() * LIGHTNINGDAMAGE_COEFFICIENT,
                                                .Delay = StrikeDelay,
                                                .IndicatorTime = IndicatorDuration});
    _lightningCreateAt = now + LightningDelay;
}

void EraMixTiehanLightningCreateObject::PuttingBackToPool() {
    // Dropped so that a body waiting in the pool does not hold on to the projectile of its last
    // use.
    _projectile = nullptr;
    MovingMonsterBody::PuttingBackToPool();
}

void EraMixKuroganeRotatingShurikenObject::Initialize(const RotatingShurikenParameters& parameters) {
    // There is no MoveRect here and no wall step in UpdateLogic, so walls do not turn this body.
    // The damage arrives ready from the caller instead of being worked out from the owner's power.
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = ObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.Direction,
                    .MovingSpeed = parameters.Speed,
                    .RotatingSpeed = parameters.RotatingSpeed,
                    .Damage = parameters.Damage,
                    .LifeTime = parameters.LifeTime});
    _bodyImage.Face(_flight.Direction);
    _acceleration = parameters.Acceleration;
    _isHit = false;
}

void EraMixKuroganeRotatingShurikenObject::UpdateLogic(Stage& stage, float deltaTime) {
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            HitCharacter(stage, character);
            _isHit = true;
        });
    if (!IsAlive())
        return;
    // The speed changes before the move, so the first frame already uses it: 5 with an
    // acceleration of 10 and a frame of 0.1 s moves at 6.
    _flight.Speed += _acceleration * deltaTime;
    Move(deltaTime);
    SpinIfSpinning(deltaTime);
}

void EraMixYukimonSplitToReflectionObject::Initialize(Stage& stage, const EraMixThrowParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = SplitProjectileRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.Direction,
                    .MovingSpeed = SplitProjectileSpeed,
                    .RotatingSpeed = SplitProjectileRotateSpeed,
                    .Damage = SpecialAttackPowerOf(parameters.Owner) * SPLITOBJECT_DAMAGE_COEFFICIENT,
                    .MoveRect = MonsterBodies::ArenaOf(stage)});
    _attackPeriod = 0.25f;
    _isSplited = false;
    _splitAt = _createdAt + SplitProjectileLifeTime;
    // A split by the timer, without an edge, throws the pieces on along its own way rather than nowhere.
    _splitDirection = _flight.Direction;
}

void EraMixYukimonSplitToReflectionObject::UpdateLogic(Stage& stage, float deltaTime) {
    ClearHitsWhenPeriodTurns(true);
    HitTestMoving(
        deltaTime, [] { return true; },
        [&](Character& character) {
            // insert reports true only for a character not yet in the set, so each one is hit once
            // until the set is cleared.
            if (_hittedCharacters.insert(&character).second)
                HitCharacter(stage, character);
        });
    if (_isSplited)
        return;
    Move(deltaTime);
    SpinIfSpinning(deltaTime);
    Vec2 position = GetNode().Position();
    const MonsterBodies::Wall wall = MonsterBodies::ClampToWall(_flight.MoveRect, position);
    // A contact only prepares the split: the pieces get the mirrored way, and setting _splitAt to
    // the present time makes the check below true in this same frame. The position is put back
    // first, because the pieces start from it.
    if (wall != MonsterBodies::Wall::None) {
        _splitDirection = MonsterBodies::Mirror(_flight.Direction, MonsterBodies::WallNormal(wall));
        GetNode().SetPosition(position);
        _splitAt = Now();
    }
    if (Now() >= _splitAt)
        Split(stage);
}

void EraMixYukimonSplitToReflectionObject::Split(Stage& stage) {
    // Each piece draws its own turn between -45 and 45, so the pieces scatter in a fan around
    // _splitDirection and may overlap. Their damage is worked out from the owner's power at the
    // split, not at the throw.
    for (int i = 0; i < ReflectionObjectAmount; ++i)
        CreateReflectionAreaEffectObject(
            stage, {.Owner = Owner(),
                    .Alliance = Alliance(),
                    .ByBoss = MadeByBoss(),
                    .MadeBy = MadeBy(),
                    .ObjectRadius = ReflectionObjectRadius,
                    .StartPosition = Position(),
                    .MovingDirection = _splitDirection.Rotated(stage.GetRandom().Range(-45.0f, 45.0f)),
                    .MovingSpeed = ReflectionObjectSpeed,
                    .RotatingSpeed = ReflectionObjectRotateSpeed,
                    .Damage = OwnerRangeAttackPower() * ReflectionObjectDamageRatio,
                    .KnockBackPower = ReflectionObjectKnobackPower,
                    .LifeTime = ReflectionObjectLifeTime,
                    .MoveRect = MonsterBodies::ArenaOf(stage),
                    .BodyImagePath = ReflectionObjectBodyPath});
    // From now on UpdateLogic returns before the timer check, which would otherwise split again in
    // every later frame.
    _isSplited = true;
}

EraMixGenieReflectionFollowUpObject& CreateEraMixGenieReflectionFollowUpObject(
    Stage& stage, const EraMixBounceParameters& parameters) {
    return MonsterBodies::CreateBody<EraMixGenieReflectionFollowUpObject>(
        stage, AreaEffectType::EraMixGenieReflectionFollowUpObject, parameters);
}

EraMixCroonerReflectionFireSplitObject& CreateEraMixCroonerReflectionFireSplitObject(
    Stage& stage, const EraMixBounceParameters& parameters) {
    return MonsterBodies::CreateBody<EraMixCroonerReflectionFireSplitObject>(
        stage, AreaEffectType::EraMixCroonerReflectionFireSplitObject, parameters);
}

EraMixZeusSpecialReflectionHomingObject& CreateEraMixZeusSpecialReflectionHomingObject(
    Stage& stage, const EraMixBounceParameters& parameters) {
    return MonsterBodies::CreateBody<EraMixZeusSpecialReflectionHomingObject>(
        stage, AreaEffectType::EraMixZeusSpecialReflectionHomingObject, parameters);
}

EraMixTiehanLightningCreateObject& CreateEraMixTiehanLightningCreateObject(Stage& stage,
                                                                           const EraMixThrowParameters& parameters) {
    // The Initialize of this type also takes the stage, because it creates its projectile there;
    // the call looks the same as for the others.
    return MonsterBodies::CreateBody<EraMixTiehanLightningCreateObject>(
        stage, AreaEffectType::EraMixTiehanLightningCreateObject, parameters);
}

EraMixKuroganeRotatingShurikenObject& CreateEraMixKuroganeRotatingShurikenObject(
    Stage& stage, const RotatingShurikenParameters& parameters) {
    return MonsterBodies::CreateBody<EraMixKuroganeRotatingShurikenObject>(
        stage, AreaEffectType::EraMixKuroganeRotatingShurikenObject, parameters);
}

EraMixYukimonSplitToReflectionObject& CreateEraMixYukimonSplitToReflectionObject(
    Stage& stage, const EraMixThrowParameters& parameters) {
    // This Initialize needs the stage too, to ask for the arena the body flies in.
    return MonsterBodies::CreateBody<EraMixYukimonSplitToReflectionObject>(
        stage, AreaEffectType::EraMixYukimonSplitToReflectionObject, parameters);
}

}  // namespace Vexel

/*
 * Carries a monster's body through one use: set-up from the parameters, moving, hitting, meeting
 * walls, splitting, and clean-up for the pool. Derived classes call these steps in their own
 * order, and the steps work on the same flight, picture and set of characters already hit. The
 * owner is held by a handle that can turn null during the flight, so side, boss mark and maker are
 * copied at the start and his attack power is remembered. Whatever one use changes has to be reset
 * in InitializeBody or PuttingBackToPool, because the same object serves again.
 */
#include "client/stage/area_effects/monster/MovingMonsterBody.h"

#include <algorithm>
#include <limits>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

// For an amount of 4 the members fly up, left, down and right. The amount must not be 0; the ring
// loops below keep to this, since they make no call when it is.
Vec2 MonsterBodies::RingDirection(int i, int amount) {
    return Vec2::Up.Rotated(360.0f / static_cast<float>(amount) * static_cast<float>(i));
}

void MovingMonsterBody::AllocateSharedResources(AreaEffectType areaEffectType, std::string_view imagePath) {
    AllocateSharedResourcesForBase(areaEffectType);
    _bodyImage.MakeOnce(GetNode(), imagePath);
}

// An owner outranks the Alliance, ByBoss and MadeBy of the parameters, which count when there is
// none. The picture has to be attached before the flight starts, because Start turns it to the
// direction.
void MovingMonsterBody::InitializeBody(const MonsterBodyParameters& parameters, bool faceNow) {
    InitializeAreaObject(parameters.Owner ? parameters.Owner->Alliance() : parameters.Alliance);
    _ownerLife = parameters.Owner;
    _ownerLastRangeAttackPower = parameters.Owner ? parameters.Owner->RangeAttackPower() : 0;
    _madeByBoss = parameters.Owner ? parameters.Owner->IsBoss() : parameters.ByBoss;
    if (parameters.Owner)
        RememberMaker(parameters.Owner);
    else
        RememberMaker(parameters.MadeBy);
    _target = parameters.Target;
    _radius = parameters.ObjectRadius;
    _damage = parameters.Damage;
    _knockBackPower = parameters.KnockBackPower;
    _lifeTime = parameters.LifeTime;
    _createdAt = Now();
    _hittedCharacters.clear();
    // The first update always opens a period, even when it runs in the frame the body was made.
    _hitsClearAt = std::numeric_limits<float>::lowest();
    // In effect no limit; a class that ends after some number of hits has to set its own count
    // after this call.
    _leftHitChances = std::numeric_limits<int>::max();
    GetNode().SetPosition(parameters.StartPosition);
    // Without a path the picture already attached stays. With one, a new picture is made unless
    // the class keeps the attached one.
    if (!parameters.BodyImagePath.empty() && !(_bodyImage.Get() && KeepsAttachedBody()))
        _bodyImage.MakeForUse(GetNode(), parameters.BodyImagePath, BodyAlreadyMadeWarning());
    _flight.Start(parameters.MovingDirection, parameters.MovingSpeed, parameters.RotatingSpeed, parameters.MoveRect,
                  _bodyImage);
    // Start has already turned the picture, so a body that should not face its way yet has that
    // turn undone here.
    if (!faceNow && _bodyImage.Get())
        _bodyImage.Get()->SetLocalRotation(0);
}

// The set holds plain pointers, which must not reach the next use. The scale is reset because
// ScaleToRadius changes the whole node, and tweens are killed so that none goes on moving the node
// for its next user.
void MovingMonsterBody::PuttingBackToPool() {
    SmartAreaEffectObjectBase::PuttingBackToPool();
    _bodyImage.GiveBackIfPerUse();
    GetNode().SetLocalScale(1);
    _hittedCharacters.clear();
    _ownerLife = nullptr;
    _ownerLastRangeAttackPower = 0;
    _madeByBoss = false;
    ForgetMaker();
    _target = nullptr;
    Tweens::Kill(GetNode());
}

float MovingMonsterBody::Now() const {
    return GameTime::Now();
}

// An owner whose handle no longer resolves counts as dead, as does a body that never had one.
bool MovingMonsterBody::IsOwnerDead() const {
    const Character* owner = _ownerLife.Get();
    return !owner || owner->IsDead();
}

// The sweep starts at the present position and uses the present direction and speed, so it matches
// the coming move only if it runs before Move and before any change of direction.
void MovingMonsterBody::HitTestMoving(float deltaTime, const std::function<bool()>& isAlive,
                                      const std::function<void(Character&)>& onHit) {
    MonsterBodies::HitTest(*this, isAlive, Position(), _radius, _flight.Direction, _flight.Speed, deltaTime, onHit);
}

// Nothing here reads `spent`: it tells the caller that the body has hit, and it is never set back
// to false. Several characters can be hit in one call as long as IsAlive holds.
void MovingMonsterBody::HitOnTheWay(Stage& stage, float deltaTime, bool& spent) {
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            HitCharacter(stage, character);
            spent = true;
        });
}

// Each call with the owner present refreshes the remembered value, so the fallback is the power at
// the last call, or at set-up if there was none. A body without an owner gets 0.
float MovingMonsterBody::OwnerRangeAttackPower() const {
    if (const Character* owner = _ownerLife.Get())
        _ownerLastRangeAttackPower = owner->RangeAttackPower();
    return _ownerLastRangeAttackPower;
}

// The guard object lasts until the function returns and so spans the whole `Hitted` call. The
// owner passed on may be null.
void MovingMonsterBody::HitInOwnersName(Stage& stage, Character& character, float damage, Vec2 hitVector,
                                        Vec2 hitPosition) {
    const HitInProgress hitting(*this);
    character.Hitted(stage, _ownerLife.Get(), damage, false, hitVector, hitPosition, {});
}

void MovingMonsterBody::HitCharacter(Stage& stage, Character& character) {
    HitInOwnersName(stage, character, _damage, _flight.Direction, Position());
}

// With a period of 0.25, a turn at 10.0 sets the next to 10.25. An update at exactly 10.25 clears
// the set if inclusive and waits for a later one if not. The next moment counts from now, not from
// the missed one: an update at 10.3 sets 10.55.
void MovingMonsterBody::ClearHitsWhenPeriodTurns(bool inclusive) {
    const float now = Now();
    if (inclusive ? now >= _hitsClearAt : now > _hitsClearAt) {
        _hittedCharacters.clear();
        _hitsClearAt = now + _attackPeriod;
    }
}

// The character is entered before the hit, and one already in the set is skipped without costing a
// chance. With 3 chances left, two new characters and one known one leave 1.
// ClearHitsWhenPeriodTurns has to run as well, or nobody is hit a second time.
void MovingMonsterBody::HitMovingOncePerPeriod(Stage& stage, float deltaTime) {
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            if (!_hittedCharacters.insert(&character).second)
                return;
            HitCharacter(stage, character);
            --_leftHitChances;
        });
}

void MovingMonsterBody::HitEnemiesIn(Stage& stage, const CircularTargetArea& area, const CombatSystem::AreaHit& hit) {
    const HitInProgress hitting(*this);
    CombatSystem::HitOnTargetArea(stage, area, Alliance(), _ownerLife.Get(), hit);
}

void MovingMonsterBody::HitEnemiesIn(Stage& stage, const SquareTargetArea& area, const CombatSystem::AreaHit& hit) {
    const HitInProgress hitting(*this);
    CombatSystem::HitOnTargetArea(stage, area, Alliance(), _ownerLife.Get(), hit);
}

// One set serves as both the spared and the collected: those already hit are left out and new ones
// are added, so a larger set afterwards means that someone new was hit.
bool MovingMonsterBody::HitCircleOncePerPeriod(Stage& stage) {
    const std::size_t before = _hittedCharacters.size();
    // The push has no power, so its pivot only matters while the owner is there to give it.
    const Character* owner = _ownerLife.Get();
    HitEnemiesIn(stage, CircularTargetArea(Position(), _radius),
                 {.Damage = _damage,
                  .KnockBack = CombatSystem::KnockBackType::Pivot,
                  .KnockBackPivot = owner ? owner->Pos() : Position(),
                  .KnockBackPower = 0,
                  .HittedCharacterCollector = &_hittedCharacters,
                  .ExceptedCharacters = &_hittedCharacters});
    return _hittedCharacters.size() > before;
}

// Keeps no record of whom it hit, so a second call can hit the same characters again.
void MovingMonsterBody::HitCircleOnce(Stage& stage, Vec2 center, float radius, Vec2 pivot) {
    HitEnemiesIn(stage, CircularTargetArea(center, radius),
                 {.Damage = _damage, .KnockBackPivot = pivot, .KnockBackPower = 0});
}

// HadOwner stays true after the owner has left, so such a body still hits, with its own position
// as the pivot. Only a body made without an owner returns here.
void MovingMonsterBody::HitOwnCircleWithoutPush(Stage& stage, CombatSystem::CharacterSet& hit,
                                                const CombatSystem::CharacterSet* excepted) {
    if (!HadOwner())
        return;
    // The push has no power, so its pivot only matters while the owner is there to give it.
    const Character* owner = Owner();
    HitEnemiesIn(stage, CircularTargetArea(Position(), _radius),
                 {.Damage = _damage,
                  .KnockBackPivot = owner ? owner->Pos() : Position(),
                  .KnockBackPower = 0,
                  .HittedCharacterCollector = &hit,
                  .ExceptedCharacters = excepted});
}

// Does the same as ReflectInside but returns the wall, for classes that act on which one was met.
MonsterBodies::Wall MovingMonsterBody::MirrorOffWalls() {
    Vec2 position = GetNode().Position();
    const MonsterBodies::Wall wall = MonsterBodies::ClampToWall(_flight.MoveRect, position);
    if (wall == MonsterBodies::Wall::None)
        return wall;
    _flight.Direction = MonsterBodies::Mirror(_flight.Direction, MonsterBodies::WallNormal(wall));
    GetNode().SetPosition(position);
    if (_flight.RotatingSpeed == 0)
        _bodyImage.Face(_flight.Direction);
    return wall;
}

// The aim is taken from the clamped position: a body pulled back to (10, 0) and aimed at (10, 5)
// flies on along (0, 1). The picture is not turned here; FaceOrSpin does that.
MonsterBodies::Wall MovingMonsterBody::ReAimOffWalls(Vec2 aimAt) {
    Vec2 position = GetNode().Position();
    const MonsterBodies::Wall wall = MonsterBodies::ClampToWall(_flight.MoveRect, position);
    if (wall == MonsterBodies::Wall::None) {
        _flight.Direction = _flight.Direction.Normalized();
        return wall;
    }
    GetNode().SetPosition(position);
    const Vec2 toAim = aimAt - position;
    // Aiming at the very point it stands on stops it, rather than sending it nowhere.
    _flight.Direction = toAim.Magnitude() <= 0.00001f ? Vec2{} : toAim.Normalized();
    return wall;
}

// Direction and speed stay as they were, so a body that keeps moving crosses the wall again and is
// clamped again. The caller decides from the returned wall what happens next.
MonsterBodies::Wall MovingMonsterBody::StopAtWalls() {
    Vec2 position = GetNode().Position();
    const MonsterBodies::Wall wall = MonsterBodies::ClampToWall(_flight.MoveRect, position);
    if (wall != MonsterBodies::Wall::None)
        GetNode().SetPosition(position);
    return wall;
}

// A stopped body keeps its last angle; facing a zero direction would swing the picture round to
// the right.
void MovingMonsterBody::FaceOrSpin(float deltaTime) {
    if (_flight.RotatingSpeed == 0) {
        if (_flight.Direction != Vec2{})
            _bodyImage.Face(_flight.Direction);
    } else {
        _bodyImage.Spin(_flight.RotatingSpeed * deltaTime);
    }
}

void MovingMonsterBody::SpinIfSpinning(float deltaTime) {
    if (_flight.RotatingSpeed != 0)
        _bodyImage.Spin(_flight.RotatingSpeed * deltaTime);
}

// The projectiles start at the body's position, with one hit chance and no splitting. Side and
// maker are passed beside the owner, because he may be null by now.
void MovingMonsterBody::FireProjectileRing(Stage& stage, const ProjectileRing& ring) const {
    for (int i = 0; i < ring.Amount; ++i)
        CreateProjectile(stage, {.BodyResourcePath = ring.BodyPath,
                                 .SpawnPosition = Position(),
                                 .Setup = {.Alliance = Alliance(),
                                           .Owner = Owner(),
                                           .MadeBy = MadeBy(),
                                           .BaseDamage = ring.Damage,
                                           .KnockBackPower = ring.KnockBackPower,
                                           .Direction = MonsterBodies::RingDirection(i, ring.Amount),
                                           .Speed = ring.Speed,
                                           .Acceleration = ring.Acceleration,
                                           .CollidingRadius = ring.Radius,
                                           .BodyResourceSizeRate = ring.BodySizeRate,
                                           .AliveDistance = ring.AliveDistance,
                                           .HitChances = 1,
                                           .SplitCount = 0,
                                           .IsRemovableBySpinBladeObject = ring.IsSpinBladeCollide}});
}

// The new bodies start where this one is and bounce in the same rectangle. The boss mark and the
// maker are handed on, so they survive further splits after the owner has left. The path goes
// along for the generic kind alone, since KindFor takes a path as a request for that kind.
void MovingMonsterBody::SplitIntoBouncers(Stage& stage, const BouncerRing& ring) const {
    for (int i = 0; i < ring.Amount; ++i)
        CreateReflectionAreaEffectObject(
            stage, {.Owner = Owner(),
                    .Alliance = Alliance(),
                    .ByBoss = MadeByBoss(),
                    .MadeBy = MadeBy(),
                    .Type = ring.Type,
                    .ObjectRadius = ring.Radius,
                    .StartPosition = Position(),
                    .MovingDirection = MonsterBodies::RingDirection(i, ring.Amount),
                    .MovingSpeed = ring.Speed,
                    .RotatingSpeed = ring.RotatingSpeed,
                    .Damage = ring.Damage,
                    .KnockBackPower = ring.KnockBackPower,
                    .LifeTime = ring.LifeTime,
                    .MoveRect = _flight.MoveRect,
                    .BodyImagePath = ring.Type == AreaEffectType::ReflectionObject ? ring.BodyPath : std::string()});
}

}  // namespace Vexel

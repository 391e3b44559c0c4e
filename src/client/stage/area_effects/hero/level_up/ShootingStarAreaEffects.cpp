/*
 * Moves a star along a fixed direction and, when it explodes, hands over to a second pooled effect
 * that deals the blast damage. Each frame the star first moves, then looks for contact in its
 * normal or transcendent way, and last checks its distance. Explosion sets the flag that ends the
 * star's life and also guards against a second blast in the same frame. Both effects carry a
 * normal and a transcendent look and show just one, because a pooled object may serve either kind
 * next. Sets of characters already hit limit how often an enemy takes damage.
 */
#include "client/stage/area_effects/hero/level_up/ShootingStarAreaEffects.h"

#include <algorithm>

#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// Stopping the tracks alone would leave the rig in its last pose, so the setup pose is restored as
// well.
void ResetSkeleton(Engine::Rig& rig) {
    rig.ClearTracks();
    rig.SetToSetupPose();
}

}  // namespace

void ShootingStarAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ShootingStar);
    _normalBody = &AddLook(GetNode(), NORMAL_PATH);
    _normalSkeletonAnimation = &_normalBody->GetComponent<Engine::Rig>();
    _transcendBody = &AddLook(GetNode(), TRANSCENDENT_PATH);
    _transcendSkeletonAnimation = &_transcendBody->GetComponent<Engine::Rig>();
}

void ShootingStarAreaEffectObject::Initialize(Character& owner, const ShootingStarLaunch& launch) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = launch;
    // Unit length makes _moveSpeed a true speed in units per second, whatever length the launch
    // vector had.
    _movingDirection = launch.MovingDirection.Normalized();
    _moveSpeed = launch.MoveSpeed;
    _isHit = false;
    // IsAlive reads this flag, so a star reused after an explosion would count as dead if it
    // stayed set.
    _isExplosion = false;
    _movingDistance = 0;
    _hittedCharactersInAttackPeriod.clear();
    GetNode().SetLocalScale(launch.ScaleUp);
    GetNode().SetPosition(owner.CenterPos());
    Engine::Rig& shown = launch.IsTranscend ? *_transcendSkeletonAnimation : *_normalSkeletonAnimation;
    const Engine::TrackEntry& begin = shown.SetAnimation(0, "Begin", false);
    shown.AddAnimation(0, "Repeat", launch.IsTranscend);
    _normalBody->SetActive(!launch.IsTranscend);
    _transcendBody->SetActive(launch.IsTranscend);
    // The star neither moves nor hits until the start clip has played through.
    _activateAt = GameTime::Now() + begin.Duration();
    GetNode().SetRight(_movingDirection);
}

void ShootingStarAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    if (now < _activateAt)
        return;
    // Speed grows before the step is taken, so the new speed already counts in this frame: from
    // speed 10 with acceleration 20 and a frame of 0.1 s, speed becomes 12 and the star moves 1.2.
    _moveSpeed += _use.Acceleration * deltaTime;
    _movingDistance += _moveSpeed * deltaTime;
    GetNode().SetPosition(GetNode().Position() + _movingDirection * _moveSpeed * deltaTime);
    // The facing follows the velocity, so a speed driven below zero by a negative acceleration
    // turns the star round. At speed zero there is no direction and the old facing stays.
    if (const Vec2 facing = (_movingDirection * _moveSpeed).Normalized(); facing.SqrMagnitude() > 0)
        GetNode().SetRight(facing);
    if (_use.IsTranscend)
        UpdateTranscendLogic(stage, now);
    else
        UpdateNormalLogic(stage);
    // The contact logic above may have exploded the star already in this frame; the flag stops a
    // second explosion.
    if (!_isExplosion && _movingDistance >= _use.AliveDistance)
        Explosion(stage);
}

// Rams enemies on each frame while the set keeps each of them to one hit per ATTACK_PERIOD. The
// first ram starts a countdown to the explosion that later rams don't restart.
void ShootingStarAreaEffectObject::UpdateTranscendLogic(Stage& stage, float now) {
    if (now >= _lastClearedHittedCharactersAt + ATTACK_PERIOD) {
        _hittedCharactersInAttackPeriod.clear();
        _lastClearedHittedCharactersAt = now;
    }
    // The cone's point lies ahead of the centre and it opens backwards. With ScaleUp 2 the point
    // is 2 ahead and the reach is 7, so straight back it covers up to 5 behind the centre. One set
    // serves as both collector and exception list, so whoever is hit is passed over until the next
    // clearing.
    if (Character* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(
            stage,
            CircularSectorTargetArea(GetNode().Position() + _movingDirection * _use.ScaleUp, -_movingDirection,
                                     _use.ScaleUp * TRANSCEND_RADIUS, CONTACT_CONE_ANGLE),
            *owner,
            {.Damage = _use.CollisionDamage,
             .KnockBack = CombatSystem::KnockBackType::Direction,
             .KnockBackPivot = _movingDirection,
             .KnockBackPower = _use.CollisionKnockbackPower,
             .HittedCharacterCollector = &_hittedCharactersInAttackPeriod,
             .ExceptedCharacters = &_hittedCharactersInAttackPeriod});
    // An empty set alone doesn't stop here: once something has been rammed, the countdown must go
    // on even after the set is cleared.
    if (_hittedCharactersInAttackPeriod.empty() && !_isHit)
        return;
    if (!_isHit) {
        _hitAt = now;
        _isHit = true;
    }
    // With a delay of zero the star explodes in the same frame as its first ram.
    if (now >= _hitAt + _use.ExplosionDelay)
        Explosion(stage);
}

bool ShootingStarAreaEffectObject::IsTargetHit(const Character& target, float radius) const {
    return TouchesHitBox(GetNode().Position(), radius, target);
}

// Gathers nearby enemies with an area search and then tests their hit boxes exactly. At ScaleUp
// 1.5 the star's radius is 1.2, and if nobody is found within it the search widens to 5.2; the
// wider circle only supplies candidates, while contact is still judged at 1.2.
void ShootingStarAreaEffectObject::UpdateNormalLogic(Stage& stage) {
    const float r = NORMAL_RADIUS * _use.ScaleUp;
    const Vec2 position = GetNode().Position();
    _candidates.clear();
    // Farther only when nobody stands within the star's own radius.
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(position, r), _candidates);
    if (_candidates.empty())
        stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(position, r + SEARCH_MARGIN),
                                        _candidates);
    const bool touches = std::any_of(_candidates.begin(), _candidates.end(), [this, r](const Character* candidate) {
        return IsHittable(*candidate) && IsTargetHit(*candidate, r);
    });
    if (touches) {
        Explosion(stage);
        // Leaving here keeps a breakable in reach from setting off a second explosion.
        return;
    }
    // Breakables are measured to their position rather than to a hit box, and testing the closest
    // one is enough, since the others lie farther away.
    if (IStageBreakableItem* item = stage.FindClosestBreakableItemObjectExceptFence(position);
        item && Distance(item->Position(), position) <= r)
        Explosion(stage);
}

// Ends the star through IsAlive. If the owner is gone, no blast effect is made and nobody is hurt,
// but the sound still plays.
void ShootingStarAreaEffectObject::Explosion(Stage& stage) {
    _isExplosion = true;
    if (Character* owner = _owner.Get())
        CreateShootingStarExplosionAreaEffect(stage, *owner, _use.ExplosionDamage, _use.ExplosionKnockbackPower,
                                              _use.ExplosionRadius, GetNode().Position(), _movingDirection,
                                              _use.IsTranscend);
    EngineGlobal::Sounds().PlayBySoundPrefab(BOOM_SFX_PATH, GetNode().Position());
}

void ShootingStarAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharactersInAttackPeriod.clear();
    ResetSkeleton(*_normalSkeletonAnimation);
    ResetSkeleton(*_transcendSkeletonAnimation);
    _owner = nullptr;
}

void ShootingStarExplosionAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ShootingStarExplosion);
    _normalBody = &AddLook(GetNode(), NORMAL_PATH);
    _normalSkeletonAnimation = &_normalBody->GetComponent<Engine::Rig>();
    _transcendBody = &AddLook(GetNode(), TRANSCENDENT_PATH);
    _transcendSkeletonAnimation = &_transcendBody->GetComponent<Engine::Rig>();
}

void ShootingStarExplosionAreaEffectObject::Initialize(Character& owner, float damage, float knockbackPower,
                                                       float radius, Vec2 position, Vec2 direction, bool isTranscend) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _createdAt = GameTime::Now();
    _damage = damage;
    _knockbackPower = knockbackPower;
    _radius = radius;
    _direction = direction;
    _isTranscend = isTranscend;
    _hittedCharacters.clear();
    GetNode().SetPosition(position);
    // A pooled node may still be turned from an earlier cone, and the circular blast sets no
    // facing of its own.
    GetNode().SetRotation(0);
    Engine::Rig& shown = isTranscend ? *_transcendSkeletonAnimation : *_normalSkeletonAnimation;
    // The blast lives, and can hit, exactly as long as its clip.
    _lifeTime = shown.SetAnimation(0, "Begin", false).Duration();
    _transcendBody->SetActive(isTranscend);
    _normalBody->SetActive(!isTranscend);
    // Only the look is scaled, each by its own base size: the cone's has scale 1 at radius 9, the
    // circle's at radius 1.5, so a circle of radius 3 gets scale 2. The hit area uses the radius
    // directly.
    if (isTranscend) {
        _transcendBody->SetLocalScale(radius / 9);
        GetNode().SetRight(direction);
    } else {
        _normalBody->SetLocalScale(radius / 1.5f);
    }
}

// Tests the area every frame, so an enemy who enters while the clip plays is hit too, while the
// shared set keeps anyone from being hit twice. Without an owner it does nothing.
void ShootingStarExplosionAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    Character* owner = _owner.Get();
    if (!owner)
        return;
    const Vec2 position = GetNode().Position();
    const CombatSystem::AreaHit hit{.Damage = _damage,
                                    .KnockBack = CombatSystem::KnockBackType::Pivot,
                                    .KnockBackPivot = position,
                                    .KnockBackPower = _knockbackPower,
                                    .HittedCharacterCollector = &_hittedCharacters,
                                    .ExceptedCharacters = &_hittedCharacters};
    if (_isTranscend)
        CombatSystem::HitOnTargetArea(stage, CircularSectorTargetArea(position, _direction, _radius, CONE_ANGLE),
                                      *owner, hit);
    else
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(position, _radius), *owner, hit);
}

bool ShootingStarExplosionAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

void ShootingStarExplosionAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    ResetSkeleton(*_normalSkeletonAnimation);
    ResetSkeleton(*_transcendSkeletonAnimation);
    _owner = nullptr;
}

ShootingStarAreaEffectObject& CreateShootingStarAreaEffect(Stage& stage, Character& owner,
                                                           const ShootingStarLaunch& launch) {
    auto& star = TakeAreaEffect<ShootingStarAreaEffectObject>(stage, AreaEffectType::ShootingStar);
    star.Initialize(owner, launch);
    stage.AddAreaEffect(star);
    return star;
}

// Explosion calls this from within a star's UpdateLogic, so AddAreaEffect has to accept a new
// effect during an update.
ShootingStarExplosionAreaEffectObject& CreateShootingStarExplosionAreaEffect(Stage& stage, Character& owner,
                                                                             float damage, float knockbackPower,
                                                                             float radius, Vec2 position,
                                                                             Vec2 direction, bool isTranscend) {
    auto& explosion =
        TakeAreaEffect<ShootingStarExplosionAreaEffectObject>(stage, AreaEffectType::ShootingStarExplosion);
    explosion.Initialize(owner, damage, knockbackPower, radius, position, direction, isTranscend);
    stage.AddAreaEffect(explosion);
    return explosion;
}

}  // namespace Vexel

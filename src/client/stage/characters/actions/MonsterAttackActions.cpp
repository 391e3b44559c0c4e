/*
 * Carries out monster attacks that launch projectiles at a set moment of the attack clip, and a
 * skill that heals allies around the monster. The projectile attacks share a base that works out
 * the hit moment in Begin, lets Update fire when it comes, and switches hit animations back on in
 * End or Cancel. Volleys and series may draw their lanes at the start; a volley then aims again as
 * it fires, while a series keeps its first aim. The series has no time limit and switches its
 * owner to idle itself after the last shot.
 */
#include "client/stage/characters/actions/MonsterAttackActions.h"

#include "client/stage/characters/actions/MonsterVolleyActions.h"

#include <algorithm>

#include "client/foundation/Log.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

// A lane warning: a long rectangle and an arrow along it, both until the moment comes.
void WarnAlong(Stage& stage, Vec2 from, Vec2 direction, float length, float width, float duration) {
    // `direction` must have length one, as it is scaled by half the lane: a lane of 100 has its
    // centre 50 ahead of `from`.
    CreateSquareAttackRangeIndicator(stage, {.Center = from + direction * (length / 2),
                                             .Width = length,
                                             .Height = width,
                                             .Angle = direction.Angle(),
                                             .Duration = duration});
}

// The settings that the shots here have in common. The damage is read from the owner when the
// launch is built, so it is the attack power at the moment of firing.
ProjectileLaunch Shot(const std::string& body, Monster& owner, Vec2 direction, float speed, float radius,
                      float aliveDistance, bool removableBySpinBlade) {
    return {.BodyResourcePath = body,
            .SpawnPosition = owner.Pos(),
            .Setup = {.Alliance = owner.Alliance(),
                      .Owner = &owner,
                      .BaseDamage = owner.RangeAttackPower(),
                      .KnockBackPower = 0.2f,
                      .Direction = direction,
                      .Speed = speed,
                      .CollidingRadius = radius,
                      .AliveDistance = aliveDistance,
                      .HitChances = 1,
                      .SplitCount = 0,
                      .IsRemovableBySpinBladeObject = removableBySpinBlade}};
}

}  // namespace

// The duration is one attack clip unless a subclass changes it. `target` may be null for attacks
// that are given a fixed direction.
HitMomentAction::HitMomentAction(Monster& owner, Character* target, MonsterAnimationController& animationController)
    : ActionBase(ActionType::Attack, animationController.AttackAnimationDuration(), &animationController),
      _owner(owner),
      _target(target),
      _hitTimeOnAttackAnimation(animationController.FindHitTimeOnAttackAnimation()) {}

MonsterAnimationController& HitMomentAction::Animator() const {
    // The cast is unchecked; it holds because the constructor accepts no other kind of controller.
    return static_cast<MonsterAnimationController&>(*_animationController);
}

void HitMomentAction::BeginHitMoment(float now) {
    // Stays on for the whole action, so each way out has to turn it off again; End and Cancel both
    // do.
    Animator().SkipHitAnimation(true);
    _hitFrameAt = now + _hitTimeOnAttackAnimation;
}

// A true answer uses up the hit: later calls return false. Callers therefore test the stage first,
// so that an update without a stage does not lose the shot.
bool HitMomentAction::IsHitDue(float now) {
    if (_isHitFired || now < _hitFrameAt)
        return false;
    _isHitFired = true;
    return true;
}

void HitMomentAction::InitializeInfinite() {
    // Has to happen before Begin, which works out the end time from the duration.
    SetDuration(-1);
}

std::unique_ptr<ActionBase> HitMomentAction::End(Stage*) {
    // The clip is not stopped here, unlike in Cancel, since by now the action has run its full
    // time.
    Animator().SkipHitAnimation(false);
    return nullptr;
}

bool HitMomentAction::Cancel(Stage* stage) {
    // Only the first cancel cleans up; a second one could stop a clip that a later action has
    // started.
    if (!ActionBase::Cancel(stage))
        return false;
    Animator().SkipHitAnimation(false);
    Animator().StopAttack();
    return true;
}

TurretAttackAction::TurretAttackAction(Monster& owner, Vec2 attackDirection, float startAngle,
                                       std::string projectileBodyPrefabPath,
                                       MonsterAnimationController& animationController, bool reflecting)
    : HitMomentAction(owner, nullptr, animationController),
      _attackDirection(attackDirection),
      _startAngle(startAngle),
      _projectilePrefabPath(std::move(projectileBodyPrefabPath)),
      _reflecting(reflecting) {}

void TurretAttackAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    BeginHitMoment(now);
    Animator().PlayAttackForce(Duration());
}

void TurretAttackAction::Update(Stage* stage, float, float now) {
    if (!stage || !IsHitDue(now))
        return;
    if (_reflecting) {
        // The ring starts straight up, so the attack direction is up too.
        FireReflectionRing(*stage, _owner,
                           {.ProjectileAmount = 3,
                            .ProjectileSpeed = ReflectionProjectileSpeed,
                            .ProjectileLifeTime = ReflectionProjectileLifeTime,
                            .ProjectileRadius = ReflectionProjectileRadius,
                            .ProjectileRotateSpeed = ReflectionProjectileRotateSpeed,
                            .ProjectileBodyPrefabPath = _projectilePrefabPath},
                           _startAngle);
        return;
    }
    // Three shots a third of a turn apart, all turned by the start angle: with 30 degrees they
    // leave at 30, 150 and 270 degrees from the attack direction.
    for (const float turn : {0.0f, 120.0f, 240.0f})
        CreateProjectile(*stage, Shot(_projectilePrefabPath, _owner, _attackDirection.Rotated(_startAngle + turn), 10,
                                      0.5f, 100, true));
}

namespace {

// Where a volley's shots are warned of: a lane and an arrow for each, for a second.
void WarnOfVolley(Stage& stage, Vec2 from, const std::vector<Vec2>& directions, float aliveDistance) {
    for (const Vec2 direction : directions) {
        // Callers pass directions of any length. Unscaled, an aim of (3, 4), which is 5 long,
        // would put the centre of a lane of 100 at 250 ahead instead of 50.
        WarnAlong(stage, from, direction.Normalized(), aliveDistance, 1, 1);
        CreateDirectionalSquareRangeIndicator(stage, from, direction.Normalized(),
                                              {.Thickness = 1, .Distance = aliveDistance, .Duration = 1});
    }
}

ProjectileLaunch VolleyShot(const std::string& body, Monster& owner, Vec2 direction, float speed, float aliveDistance,
                            bool removableBySpinBlade) {
    // The radius of 0.5 makes a shot as wide as the lane of width 1 that WarnOfVolley draws.
    ProjectileLaunch launch = Shot(body, owner, direction, speed, 0.5f, aliveDistance, removableBySpinBlade);
    // Starts at the owner's centre, where the warning lanes start too, instead of the position
    // that Shot fills in.
    launch.SpawnPosition = owner.CenterPos();
    return launch;
}

void FaceUsual(Monster& owner, MonsterAnimationController& animator, Vec2 attackDirection) {
    // A monster on the move keeps looking where it walks, even if it fires elsewhere; only one
    // that stands still turns to the attack.
    animator.UpdateBodyDirectionByMoveDirection(owner.MoveDir.SqrMagnitude() >= 1e-10f ? owner.MoveDir
                                                                                       : attackDirection);
}

}  // namespace

MultipleHorizontalRangeAttackAction::MultipleHorizontalRangeAttackAction(
    Character& target, Monster& owner, Volley volley, MonsterAnimationController& animationController)
    : HitMomentAction(owner, &target, animationController),
      _attackDirection(target.CenterPos() - owner.CenterPos()),
      _volley(std::move(volley)) {}

// Without a target, the aiming in Begin and Update is skipped and the given direction holds
// throughout.
MultipleHorizontalRangeAttackAction::MultipleHorizontalRangeAttackAction(
    Monster& owner, Vec2 attackDirection, Volley volley, MonsterAnimationController& animationController)
    : HitMomentAction(owner, nullptr, animationController),
      _attackDirection(attackDirection),
      _volley(std::move(volley)) {}

std::vector<Vec2> MultipleHorizontalRangeAttackAction::FanDirections(Vec2 direction, int projectileAmount,
                                                                     float fireAngle) {
    std::vector<Vec2> directions;
    const float n = static_cast<float>(projectileAmount);
    // Steps of two keep the fan even on both sides of `direction`, with neighbours `fireAngle / n`
    // apart. Three shots over 60 degrees give i = -2, 0, 2 and turns of -20, 0 and 20; four give
    // -22.5, -7.5, 7.5 and 22.5. The outer shots thus lie half a gap inside the full angle. One
    // shot goes straight ahead, and an amount of zero gives an empty list without reaching the
    // division.
    for (int i = 1 - projectileAmount; i <= projectileAmount - 1; i += 2)
        directions.push_back(direction.Rotated(static_cast<float>(i) * fireAngle / (2 * n)));
    return directions;
}

Vec2 MultipleHorizontalRangeAttackAction::AimPoint(const Character& target) const {
    return _volley.AimAtFeet ? target.Pos() : target.CenterPos();
}

void MultipleHorizontalRangeAttackAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    BeginHitMoment(now);
    // The target may have moved since the action was built; if it is gone, the direction from the
    // constructor is kept.
    if (const Character* target = _target.Get())
        _attackDirection = AimPoint(*target) - _owner.CenterPos();
    FaceUsual(_owner, Animator(), _attackDirection);
    Animator().PlayAttackForce(Duration());
    if (_volley.WithIndicator && stage)
        WarnOfVolley(*stage, _owner.CenterPos(),
                     FanDirections(_attackDirection, _volley.ProjectileAmount, _volley.FireAngle), AliveDistance);
}

void MultipleHorizontalRangeAttackAction::Update(Stage* stage, float, float now) {
    if (!stage || !IsHitDue(now))
        return;
    // Re-aimed, so the shots follow a target that moved after the warning.
    if (const Character* target = _target.Get())
        _attackDirection = DirectionTo(_owner.CenterPos(), AimPoint(*target));
    // Normalised again because the direction may still be the unscaled one from Begin or the
    // constructor, when there is no target to aim at.
    for (const Vec2 direction :
         FanDirections(_attackDirection.Normalized(), _volley.ProjectileAmount, _volley.FireAngle))
        CreateProjectile(*stage, VolleyShot(_volley.ProjectileBodyPrefabPath, _owner, direction, ProjectileSpeed,
                                            AliveDistance, _volley.IsRemovableBySpinBladeObject));
}

MultipleVerticalRangeAttackAction::MultipleVerticalRangeAttackAction(Character& target, Monster& owner, Series series,
                                                                     MonsterAnimationController& animationController)
    : HitMomentAction(owner, &target, animationController),
      _attackDirection(target.CenterPos() - owner.CenterPos()),
      _series(std::move(series)) {
    // The series can outlast the clip length that the base constructor set, and the controller
    // would end it early. Without a limit, Update alone decides when it is over.
    InitializeInfinite();
}

MultipleVerticalRangeAttackAction::MultipleVerticalRangeAttackAction(Monster& owner, Vec2 attackDirection,
                                                                     Series series,
                                                                     MonsterAnimationController& animationController)
    : HitMomentAction(owner, nullptr, animationController),
      _attackDirection(attackDirection),
      _series(std::move(series)) {
    InitializeInfinite();
}

void MultipleVerticalRangeAttackAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    BeginHitMoment(now);
    // The only aim of the series: all its shots keep this direction even if the target moves,
    // which is why one warning lane is enough.
    if (const Character* target = _target.Get())
        _attackDirection = target->CenterPos() - _owner.CenterPos();
    FaceUsual(_owner, Animator(), _attackDirection);
    // The series has no end of its own; stretched over it, a sprite body's clip would stand on its first frame.
    Animator().PlayAttackForce(Animator().AttackAnimationDuration());
    if (_series.WithIndicator && stage)
        WarnOfVolley(*stage, _owner.CenterPos(), {_attackDirection}, AliveDistance);
}

void MultipleVerticalRangeAttackAction::Update(Stage* stage, float, float now) {
    // `_hitFrameAt` serves as the time of the next shot here. IsHitDue is not used, since it would
    // allow only one.
    if (!stage || now < _hitFrameAt)
        return;
    CreateProjectile(*stage, VolleyShot(_series.ProjectileBodyPrefabPath, _owner, _attackDirection.Normalized(),
                                        ProjectileSpeed, AliveDistance, _series.IsRemovableBySpinBladeObject));
    // Counted after firing, so an amount of 1 or less still gives one shot.
    if (++_currentFireCount >= _series.ProjectileAmount) {
        _hitFrameAt = INFINITE;
        // ChangeTo cancels this action, which brings hit animations back and stops the clip; End
        // is not called. The controller still holds the object until its next update, so returning
        // from here is sound.
        _owner.Action().ChangeTo(stage, std::make_unique<IdleAction>(Animator()));
        return;
    }
    // Counted from this frame, so delays add up and one update fires at most one shot. With a hit
    // time of 0.3, a period of 0.2 and three shots, they leave at about 0.3, 0.5 and 0.7 seconds.
    _hitFrameAt = now + _series.FirePeriod;
}

HealAction::HealAction(Monster& owner, Character*, float healRange, float healPercent, float healDuration,
                       float healPeriod, MonsterAnimationController& animationController)
    : ActionBase(ActionType::Skill, healDuration, &animationController),
      _owner(owner),
      _healRange(healRange),
      _healPercent(healPercent),
      _healPeriod(healPeriod) {}

void HealAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _healEndAt = now + Duration();
    _nextClearingAt = now + _healPeriod;
    _animationController->PlayHeal(Duration());
}

void HealAction::Update(Stage* stage, float, float now) {
    if (!stage)
        return;
    // Forgetting who was healed opens the next round. Within a round each ally is healed once, at
    // the first update that finds it in range, so one who walks in halfway is healed on arrival
    // and again after the next clearing.
    if (now >= _nextClearingAt) {
        _healed.clear();
        _nextClearingAt = now + _healPeriod;
    }
    // The controller updates an action before it checks the end time, so this also runs on the
    // last frame. With a duration of 3 and a period of 1, the clearing at 3 would otherwise start
    // a fourth round.
    if (now >= _healEndAt)
        return;
    std::vector<Character*> allies;
    stage->FindAliveCharactersInArea(_owner.Alliance(), CircularTargetArea(_owner.Pos(), _healRange), allies);
    for (Character* ally : allies) {
        // The set is only asked whether it holds a pointer. The characters to heal come from this
        // frame's search, so an entry left by one that has since gone is never followed.
        if (!_healed.insert(ally).second)
            continue;
        // The percentage is used as a plain factor, and the healer gets three tenths of what
        // others get: with 200 maximum HP and 0.1, an ally recovers 20 and the owner 6.
        const float amount = ally->MaxHP() * _healPercent * (ally == &_owner ? 0.3f : 1.0f);
        ally->RecoverHP(*stage, amount);
    }
}

std::unique_ptr<ActionBase> HealAction::End(Stage*) {
    _healed.clear();
    return nullptr;
}

}  // namespace Vexel

/*
 * Runs two timed attacks, a single shot and a straight dash. `Begin` turns relative delays into
 * absolute times and fixes the direction, and `Update` then compares the current time with them,
 * so a target that moves after `Begin` is not followed. The shot leaves once, either as a plain
 * projectile or as one that leaves a poisonous area, depending on whether poison settings were
 * given. Warnings are drawn in `Begin` from the same speeds and delays that the attack itself
 * uses. The shot also switches off the hit animation, which both ways of finishing must switch
 * back on.
 */
#include "client/stage/monsters/MonsterActions.h"

#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

namespace {

// Any other kind of animation controller gives 0, which makes the shot's action zero long.
float AttackLength(const Monster& owner) {
    const auto* animator = dynamic_cast<const MonsterAnimationController*>(&owner.AnimationController());
    return animator ? animator->AttackAnimationDuration() : 0;
}

// Seconds from the start of the attack clip to its hit moment; 0 lets the shot leave at the first
// update that has a stage.
float HitOffset(const Monster& owner) {
    const auto* animator = dynamic_cast<const MonsterAnimationController*>(&owner.AnimationController());
    return animator ? animator->FindHitTimeOnAttackAnimation() : 0;
}

// A moving monster faces its way; a standing one faces its aim.
void FaceUsually(Monster& owner, Vec2 attackDirection) {
    owner.AnimationController().UpdateBodyDirectionByMoveDirection(owner.MoveDir == Vec2{} ? attackDirection
                                                                                           : owner.MoveDir);
}

}  // namespace

// The base is initialised before the members, so the length and offset are read from the `owner`
// parameter and not from `_owner`. `Begin` aims afresh if the target still exists, and the
// direction computed here stands only if it is gone.
MonsterRangeAttackAction::MonsterRangeAttackAction(Character& target, Monster& owner,
                                                   std::string projectileBodyPrefabPath)
    : ActionBase(ActionType::Attack, AttackLength(owner), &owner.AnimationController()),
      _owner(owner),
      _target(target),
      _projectilePrefabPath(std::move(projectileBodyPrefabPath)),
      _hitTimeOnAttackAnimation(HitOffset(owner)),
      _attackDirection(target.CenterPos() - owner.CenterPos()) {}

// The presence of `_poison` is what selects the poison path in both `Begin` and `Update`.
MonsterRangeAttackAction::MonsterRangeAttackAction(Character& target, Monster& owner,
                                                   std::string projectileBodyPrefabPath, PoisonShot poison)
    : MonsterRangeAttackAction(target, owner, std::move(projectileBodyPrefabPath)) {
    _poison = poison;
}

// The target handle stays empty, so `Begin` keeps this direction exactly as given. It should have
// length 1, because the elite's warning multiplies it by distances.
MonsterRangeAttackAction::MonsterRangeAttackAction(Monster& owner, Vec2 attackDirection,
                                                   std::string projectileBodyPrefabPath)
    : ActionBase(ActionType::Attack, AttackLength(owner), &owner.AnimationController()),
      _owner(owner),
      _projectilePrefabPath(std::move(projectileBodyPrefabPath)),
      _hitTimeOnAttackAnimation(HitOffset(owner)),
      _attackDirection(attackDirection) {}

void MonsterRangeAttackAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    // Stays on until `End` or `Cancel` turns it off; a new way to leave the action has to do the
    // same.
    _owner.AnimationController().SkipHitAnimation(true);
    _hitFrameAt = now + _hitTimeOnAttackAnimation;
    if (_poison) {
        // Always from the centre, straight up without a target, and never announced.
        const Character* target = _target.Get();
        // A target 3 to the right and 4 up gives (0.6, 0.8).
        _attackDirection = target ? (target->CenterPos() - _owner.CenterPos()).Normalized() : Vec2{0, 1};
    } else {
        if (const Character* target = _target.Get()) {
            // The projectile spawns at `Pos`, so the dungeon's aim runs from the spawn point
            // through the target's centre. Elsewhere the aim is taken from centre to centre and
            // the flight runs parallel to that line.
            const bool fromFeet = stage && stage->GetStageType() == StageType::Dungeon;
            _attackDirection = (target->CenterPos() - (fromFeet ? _owner.Pos() : _owner.CenterPos())).Normalized();
        }
        if (stage && _owner.IsElite())
            WarnOfEliteShot(*stage);
    }
    // Has to follow the aiming above, since a standing monster turns towards the direction just
    // computed.
    FaceUsually(_owner, _attackDirection);
    _owner.AnimationController().PlayAttackForce(Duration());
}

// An elite's shot is announced along its whole flight, with an arrow at the shooter, until it leaves.
void MonsterRangeAttackAction::WarnOfEliteShot(Stage& stage) const {
    const Vec2 from = _owner.Pos();
    // The centre lies 35 ahead, half of the 70 width, so the strip starts at the shooter and ends
    // where `Fire` lets the shot expire. Its height of 2 is twice the elite shot's radius of 1.
    // Change these together with the numbers in `Fire`.
    CreateSquareAttackRangeIndicator(stage, {.Center = from + _attackDirection * 35,
                                             .Width = 70,
                                             .Height = 2,
                                             .Angle = _attackDirection.Angle(),
                                             .Duration = _hitTimeOnAttackAnimation});
    CreateDirectionalSquareRangeIndicator(stage, from, _attackDirection,
                                          {.Thickness = 2, .Distance = 15, .Duration = _hitTimeOnAttackAnimation});
}

void MonsterRangeAttackAction::Update(Stage* stage, float, float now) {
    // Without a stage the flag stays unset, so a later update that has one can still fire.
    if (_isHitFired || now < _hitFrameAt || !stage)
        return;
    _isHitFired = true;
    if (_poison)
        FirePoison(*stage);
    else
        Fire(*stage);
}

void MonsterRangeAttackAction::FirePoison(Stage& stage) {
    // Copied out of the action because the callbacks below run during the projectile's flight,
    // when the action may already be gone.
    const PoisonShot poison = *_poison;
    // Read once at firing, so the area's damage does not follow later changes to the shooter's
    // attack power.
    const float damage = _owner.RangeAttackPower();
    // The shot may land after its shooter went back to the pool; then it leaves nothing.
    const auto leaveArea = [shooter = CharacterHandle(_owner), poison, damage](Stage& at, Vec2 position) {
        // A handle and not a pointer is captured, so the shooter is looked up again at the moment
        // of landing.
        if (Character* owner = shooter.Get())
            CreatePoisonousAreaEffect(at, {.Owner = owner,
                                           .Position = position,
                                           .LifeTime = poison.PoisonousAreaEffectLifeTime,
                                           .TickPeriod = PoisonousAttackPeriod,
                                           .Damage = damage,
                                           .Radius = poison.PoisonousAreaEffectRadius});
    };
    // The flight is limited by distance, so the configured lifetime is multiplied by the speed of
    // 7: a lifetime of 2 gives 14. The factor must change along with `Speed`.
    CreateProjectile(stage, {.BodyResourcePath = _projectilePrefabPath,
                             .SpawnPosition = _owner.Pos(),
                             .Setup = {.Alliance = _owner.Alliance(),
                                       .Owner = &_owner,
                                       .BaseDamage = damage,
                                       .KnockBackPower = 0.2f,
                                       .Direction = _attackDirection,
                                       .Speed = 7,
                                       .CollidingRadius = _owner.IsElite() ? 1.0f : 0.5f,
                                       .AliveDistance = poison.ProjectileLifeTime * 7,
                                       .HitChances = 1,
                                       .IsRemovableBySpinBladeObject = false,
                                       .OnHitCharacter =
                                           [leaveArea](Stage& at, Character&, Vec2 hitPosition, ProjectileObject&) {
                                               leaveArea(at, hitPosition);
                                               return true;
                                           },
                                       .OnFinished =
                                           [leaveArea](Stage& at, ProjectileObject& projectile, bool isHit) {
                                               // A hit has already left its area through
                                               // `OnHitCharacter`; without this test the same shot
                                               // would leave a second one when it finishes.
                                               if (!isHit)
                                                   leaveArea(at, projectile.Position());
                                           }}});
}

void MonsterRangeAttackAction::Fire(Stage& stage) {
    const bool elite = _owner.IsElite();
    // A distance of 70 at speed 7 is a flight of 10 seconds. An elite's shot is twice as wide as
    // an ordinary one and cannot be removed by the spin blade.
    CreateProjectile(stage, {.BodyResourcePath = _projectilePrefabPath,
                             .SpawnPosition = _owner.Pos(),
                             .Setup = {.Alliance = _owner.Alliance(),
                                       .Owner = &_owner,
                                       .BaseDamage = _owner.RangeAttackPower(),
                                       .KnockBackPower = 0.2f,
                                       .Direction = _attackDirection,
                                       .Speed = 7,
                                       .CollidingRadius = elite ? 1.0f : 0.5f,
                                       .AliveDistance = 70,
                                       .HitChances = 1,
                                       .IsRemovableBySpinBladeObject = !elite}});
}

// Lets the attack clip be, unlike `Cancel`, and hands back no follow-up action.
std::unique_ptr<ActionBase> MonsterRangeAttackAction::End(Stage*) {
    _owner.AnimationController().SkipHitAnimation(false);
    return nullptr;
}

bool MonsterRangeAttackAction::Cancel(Stage* stage) {
    // If the base refuses the cancel, the action goes on, so the hit animation must stay
    // suppressed and the clip must keep playing.
    if (!ActionBase::Cancel(stage))
        return false;
    _owner.AnimationController().SkipHitAnimation(false);
    _owner.AnimationController().StopAttack();
    return true;
}

DashAction::DashAction(Monster& owner, Character& target, float dashSpeed, float dashPreDaly, float dashDuration,
                       float dashPostDelay)
    : ActionBase(ActionType::Skill, dashPreDaly + dashDuration + dashPostDelay, &owner.AnimationController()),
      _owner(owner),
      _target(target),
      _dashSpeed(dashSpeed),
      _dashPreDelay(dashPreDaly),
      _dashDuration(dashDuration) {}

void DashAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _dashStartAt = now + _dashPreDelay;
    _dashEndAt = _dashStartAt + _dashDuration;
    // Fixed before the wind-up, so the charge follows the announced lane even if the target steps
    // aside.
    _direction = (_target.Pos() - _owner.Pos()).Normalized();
    _owner.AnimationController().UpdateBodyDirectionByMoveDirection(_direction);
    // Covers the wind-up; `Update` starts the real attack clip once the dash sets off.
    _owner.AnimationController().PlayIdleAttackActionInfinitely();
    if (stage)
        WarnOfDash(*stage);
}

// The lane the charge will sweep, as wide as the body's reach, until it sets off.
void DashAction::WarnOfDash(Stage& stage) const {
    const Vec2 from = _owner.Pos();
    // Speed 10 for 0.5 seconds gives a lane 5 long, centred 2.5 ahead so that it begins at the
    // monster.
    const float length = _dashSpeed * _dashDuration;
    const float width = 2 * _owner.CollisionAttackRadius();
    CreateSquareAttackRangeIndicator(stage, {.Center = from + _direction * (length / 2),
                                             .Width = length,
                                             .Height = width,
                                             .Angle = _direction.Angle(),
                                             .Duration = _dashPreDelay});
    CreateDirectionalSquareRangeIndicator(stage, from, _direction,
                                          {.Thickness = width, .Distance = length, .Duration = _dashPreDelay});
}

void DashAction::Update(Stage*, float deltaTime, float now) {
    // Both ends are exclusive: an update exactly at the start time does not move yet, and one
    // exactly at the end time goes to the stopping branch.
    if (now > _dashStartAt && now < _dashEndAt) {
        // The flag makes the clip start on the first moving frame only, and tells the branch below
        // that there is a dash to stop.
        if (!_isDashing) {
            _isDashing = true;
            if (auto* animator = dynamic_cast<MonsterAnimationController*>(&_owner.AnimationController()))
                _owner.AnimationController().PlayAttackForce(animator->AttackAnimationDuration());
        }
        // Scaled by the frame time, so the distance covered does not depend on the frame rate.
        _owner.GetNode().Translate(_direction * _dashSpeed * deltaTime);
    } else if (_isDashing && now >= _dashEndAt) {
        // Cleared so that the stop happens once and not on each update of the closing delay.
        _isDashing = false;
        _owner.StopMovement();
    }
}

}  // namespace Vexel

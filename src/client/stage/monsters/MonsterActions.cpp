#include "client/stage/monsters/MonsterActions.h"

#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

namespace {

float AttackLength(const Monster& owner) {
    const auto* animator = dynamic_cast<const MonsterAnimationController*>(&owner.AnimationController());
    return animator ? animator->AttackAnimationDuration() : 0;
}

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

MonsterRangeAttackAction::MonsterRangeAttackAction(Character& target, Monster& owner,
                                                   std::string projectileBodyPrefabPath)
    : ActionBase(ActionType::Attack, AttackLength(owner), &owner.AnimationController()),
      _owner(owner),
      _target(target),
      _projectilePrefabPath(std::move(projectileBodyPrefabPath)),
      _hitTimeOnAttackAnimation(HitOffset(owner)),
      _attackDirection(target.CenterPos() - owner.CenterPos()) {}

MonsterRangeAttackAction::MonsterRangeAttackAction(Monster& owner, Vec2 attackDirection,
                                                   std::string projectileBodyPrefabPath)
    : ActionBase(ActionType::Attack, AttackLength(owner), &owner.AnimationController()),
      _owner(owner),
      _projectilePrefabPath(std::move(projectileBodyPrefabPath)),
      _hitTimeOnAttackAnimation(HitOffset(owner)),
      _attackDirection(attackDirection) {}

void MonsterRangeAttackAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _owner.AnimationController().SkipHitAnimation(true);
    _hitFrameAt = now + _hitTimeOnAttackAnimation;
    if (const Character* target = _target.Get()) {
        const bool fromFeet = stage && stage->GetStageType() == StageType::Dungeon;
        _attackDirection = (target->CenterPos() - (fromFeet ? _owner.Pos() : _owner.CenterPos())).Normalized();
    }
    FaceUsually(_owner, _attackDirection);
    _owner.AnimationController().PlayAttackForce(Duration());
}

void MonsterRangeAttackAction::Update(Stage* stage, float, float now) {
    if (_isHitFired || now < _hitFrameAt || !stage)
        return;
    _isHitFired = true;
    Fire(*stage);
}

void MonsterRangeAttackAction::Fire(Stage& stage) {
    const bool elite = _owner.IsElite();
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

std::unique_ptr<ActionBase> MonsterRangeAttackAction::End(Stage*) {
    _owner.AnimationController().SkipHitAnimation(false);
    return nullptr;
}

bool MonsterRangeAttackAction::Cancel(Stage* stage) {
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
    _direction = (_target.Pos() - _owner.Pos()).Normalized();
    _owner.AnimationController().UpdateBodyDirectionByMoveDirection(_direction);
    _owner.AnimationController().PlayIdleAttackActionInfinitely();
}

void DashAction::Update(Stage*, float deltaTime, float now) {
    if (now > _dashStartAt && now < _dashEndAt) {
        if (!_isDashing) {
            _isDashing = true;
            if (auto* animator = dynamic_cast<MonsterAnimationController*>(&_owner.AnimationController()))
                _owner.AnimationController().PlayAttackForce(animator->AttackAnimationDuration());
        }
        _owner.GetNode().Translate(_direction * _dashSpeed * deltaTime);
    } else if (_isDashing && now >= _dashEndAt) {
        _isDashing = false;
        _owner.StopMovement();
    }
}

}  // namespace Vexel

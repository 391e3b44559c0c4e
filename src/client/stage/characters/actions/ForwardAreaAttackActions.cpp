/*
 * Plays a monster's forward strike as timed steps: turn to the target, start the clip, and hit a
 * rectangle when the clip reaches its hit moment. Initialize must come before Begin, because it
 * reads the clip's length and hit time, from which the duration and the steps are worked out. Aim
 * leaves its result in the shared direction, and the next Strike uses it. The single attack fixes
 * where its strip starts at the beginning, while the elite takes the owner's place anew at each
 * strike.
 */
#include "client/stage/characters/actions/ForwardAreaAttackActions.h"

#include <cmath>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/SpriteMonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

void ForwardAreaAttackAction::Initialize(Monster& owner, Character& target,
                                         SpriteMonsterAnimationController& animationController) {
    // Keep comes first because it fills in the attack length that the next line passes on as the
    // duration.
    Keep(owner, target, animationController);
    InitializeBase(ActionType::Attack, _attackLength, &animationController);
}

void ForwardAreaAttackAction::Keep(Monster& owner, Character& target,
                                   SpriteMonsterAnimationController& animationController) {
    _owner = &owner;
    _target = Handle<Character>(target);
    _animator = &animationController;
    _attackLength = animationController.AttackAnimationDuration();
    _hitOffset = animationController.FindHitTimeOnAttackAnimation();
}

void ForwardAreaAttackAction::Begin(Stage* stage, float now) {
    TimelineAction::Begin(stage, now);
    _owner->StopMovement();
    Aim();
    _stripOrigin = _owner->CenterPos();
    // The step runs later from the timeline and may be given no stage, in which case nothing is
    // hit.
    AddOneOffSubAction(now + _hitOffset, [this](Stage* running, float, float) {
        if (running)
            Strike(*running, _stripOrigin);
    });
}

void ForwardAreaAttackAction::Aim() {
    // If the target is gone or stands exactly on the owner's centre, the last direction stays;
    // before any aim that is to the right.
    if (const Character* target = _target.Get())
        if (const Vec2 toTarget = target->Pos() - _owner->CenterPos(); toTarget.SqrMagnitude() > 0)
            _direction = toTarget.Normalized();
    _animator->PlayAttackForce(_attackLength);
    _animator->UpdateBodyDirectionByMoveDirection(_direction);
}

void ForwardAreaAttackAction::Strike(Stage& stage, Vec2 stripOrigin) {
    const float length = _owner->StaticData.Param1;
    const float width = _owner->StaticData.Param2;
    // The area is placed by its middle, so it is moved half its length ahead. With length 6, width
    // 2 and a direction straight up from (0, 0), the centre is (0, 3), the angle 90, and the strip
    // reaches from 0 to 6.
    const Vec2 center = stripOrigin + _direction * (length / 2);
    const float angle = std::atan2(_direction.Y, _direction.X) * Rad2Deg;
    CombatSystem::HitOnTargetArea(stage, SquareTargetArea(center, length, width, angle), *_owner,
                                  {.Damage = _owner->SpecialAttackPower(),
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = _owner->CenterPos(),
                                   .KnockBackPower = 0});
    if (!_owner->StaticData.SpecialAttack1ResourcePath.empty())
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            _owner->StaticData.SpecialAttack1ResourcePath,
            {.Position = center, .RightVector = _direction, .FlipX = false, .FlipY = _direction.X < 0});
}

void ForwardAreaAttackEliteAction::Initialize(Monster& owner, Character& target,
                                              SpriteMonsterAnimationController& animationController) {
    Keep(owner, target, animationController);
    // The cast drops the fraction: a clip of 0.6 seconds gives 3 attacks and a duration of 1.8
    // seconds. A clip without length gives none, which also avoids dividing by zero.
    _attackCount = _attackLength > 0 ? static_cast<int>(ATTACKDURATION / _attackLength) : 0;
    InitializeBase(ActionType::Attack, _attackLength * static_cast<float>(_attackCount), &animationController);
}

void ForwardAreaAttackEliteAction::Begin(Stage* stage, float now) {
    // Calls the timeline's Begin, not the parent's, which would add a strike of its own to the
    // series.
    TimelineAction::Begin(stage, now);
    _owner->StopMovement();
    for (int i = 0; i < _attackCount; ++i) {
        // With a clip of 0.6 seconds that hits at 0.2, the aims fall at 0, 0.6 and 1.2 seconds and
        // the strikes at 0.2, 0.8 and 1.4.
        const float startAt = now + static_cast<float>(i) * _attackLength;
        AddOneOffSubAction(startAt, [this](Stage*, float, float) { Aim(); });
        AddOneOffSubAction(startAt + _hitOffset, [this](Stage* running, float, float) {
            if (running)
                Strike(*running, _owner->CenterPos());
        });
    }
}

}  // namespace Vexel

/*
 * Makes a monster alternate between walking at a target and standing still, and in some variants
 * strike or turn invisible during the stand. An idle strategy finds the enemy or rocket and builds
 * the combat strategy, whose Update runs the cycle on absolute game-time deadlines and returns a
 * new idle once the target is lost. Begin must run before Update, as it arms those deadlines. The
 * variants share this code and differ only in the constant records that the registration at the
 * end binds to each AI type.
 */
#include "client/stage/monsters/strategies/MoveAndStopStrategies.h"

#include <limits>

#include "base/Format.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/SpriteMonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/DefenceStrategies.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {
// Disarms a deadline: game time does not exceed the largest float, so a test such as now >
// _attackAt stays false.
constexpr float NEVER = std::numeric_limits<float>::max();
}  // namespace

void MoveAndStopCombatAIStrategy::Begin(Stage&, Monster& owner) {
    const float now = GameTime::Now();
    _findTargetAt = 0;
    _isMoving = _record.StartsWalking;
    _moveAt = now;
    _stopAt = now + _record.MoveTime;
    // The attack is due only after the whole first walk. A monster without a strike keeps both
    // attack deadlines at NEVER, so Update needs no further test and the hit time left unset below
    // is not read.
    _attackAt = _record.Strikes ? now + _record.MoveTime + ATTACK_WAIT_TIME : NEVER;
    _attackHitAt = NEVER;
    if (!_record.Strikes)
        return;
    // Only a body of frame clips knows its hit frame; a rig strikes as its attack begins.
    const auto* animator = dynamic_cast<const SpriteMonsterAnimationController*>(&owner.AnimationController());
    _hitTimeOnAttackAnimation = animator ? animator->FindHitTimeOnAttackAnimation() : 0;
    // The attack starts ATTACK_WAIT_TIME into a stand of StopTime, so this is what remains of the
    // stand. A hit frame at or after it would come due when the next walk has already cancelled
    // it.
    const float latest = _record.StopTime - ATTACK_WAIT_TIME;
    if (_hitTimeOnAttackAnimation >= latest)
        Log::I().Warn(
            Format("[{0}]의 Attack 애니메이션의 히트프레임이 공격시간[{1}] 보다 큽니다. 히트가 안일어납니다. "
                   "히트프레임을 조정해주세요.",
                   owner.Type, latest));
    _attackDirection = owner.MoveDir;
}

StrategyPtr MoveAndStopCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    if (_record.Searches && now > _findTargetAt) {
        _findTargetAt = now + TARGET_CHECK_PERIOD;
        _target = FindTarget(stage, owner, SearchFilter::NearestMustBeHittable);
    }
    const Character* target = _target.Get();
    // A searching monster is not tested for a dead target here, so it goes on with one until its
    // next search. One that does not search has no such refresh and must test every frame. Leaving
    // also drops a strike still pending, as the next combat arms its deadlines afresh.
    if (!target || target->IsImmuneToHit() || (!_record.Searches && target->IsDead()))
        return _idle();
    // Each phase is timed from the frame that began it. With MoveTime and StopTime of 2, a walk
    // ended at 10.1 gives a stand until just after 12.1. This switch comes before the attack test
    // so that a long frame re-arms _attackAt first and cannot strike on the old deadline.
    if (_isMoving && now > _stopAt) {
        if (_record.Strikes) {
            // The strike goes only left or right, fixed as the monster stops; a purely vertical
            // walk, with X at 0, strikes left.
            _attackDirection = owner.MoveDir.X <= 0 ? Vec2{-1, 0} : Vec2{1, 0};
            _attackAt = now + ATTACK_WAIT_TIME;
            _attackHitAt = NEVER;
        }
        owner.StopMovement();
        _isMoving = false;
        _moveAt = now + _record.StopTime;
        if (_record.InvisibleWhileStanding)
            TurnInvisible(stage, owner, _record.StopTime);
    } else if (!_isMoving && now > _moveAt) {
        _isMoving = true;
        _stopAt = now + _record.MoveTime;
        if (_record.Strikes) {
            // A hit still pending when the walk begins is dropped.
            _attackHitAt = NEVER;
            _attackAt = now + _record.MoveTime + ATTACK_WAIT_TIME;
        }
    }
    if (now > _attackAt) {
        if (MonsterAnimationController* animator = owner.Animator())
            animator->PlayAttackForce(animator->AttackAnimationDuration());
        // Counted from the planned start, not from this frame. With a hit time of 0 the test below
        // passes in this same update. Clearing _attackAt afterwards limits the stand to one
        // attack.
        _attackHitAt = _attackAt + _hitTimeOnAttackAnimation;
        _attackAt = NEVER;
    }
    if (now > _attackHitAt) {
        Strike(stage, owner);
        _attackHitAt = NEVER;
    }
    if (_isMoving)
        owner.Move(target->Pos() - owner.Pos());
    return nullptr;
}

void MoveAndStopCombatAIStrategy::Strike(Stage& stage, Monster& owner) {
    const Vec2 p = owner.Pos();
    const Vec2 d = _attackDirection;
    const float reach = owner.StaticData.SpecialAttack1EffectiveRange;
    // The effect is centred halfway along the reach: with a reach of 4 facing left, 2 units to the
    // left of the monster. Pointing its right side left is half a turn, which would leave it
    // upside down, hence the vertical flip.
    if (!owner.StaticData.SpecialAttack1ResourcePath.empty())
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            owner.StaticData.SpecialAttack1ResourcePath,
            {.Position = p + d * (reach / 2), .RightVector = d, .FlipX = false, .FlipY = d.X < 0});
    // Whoever is hit depends on the sector in front of the owner, not on the current target.
    CombatSystem::HitOnTargetArea(stage, CircularSectorTargetArea(p, d, reach, STRIKE_ANGLE), owner,
                                  {.Damage = owner.SpecialAttackPower(),
                                   .KnockBack = CombatSystem::KnockBackType::Direction,
                                   .KnockBackPivot = owner.MoveDir,
                                   .KnockBackPower = STRIKE_KNOCK_BACK_POWER});
}

namespace {

// They see only the living, wake only for one they can hit, and ignore hits.
constexpr IdleRecord MoveAndStopIdle{.SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable};
constexpr IdleRecord ShieldMoveAndStopIdle{
    .SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable, .RaisesShield = true};

constexpr MoveAndStopRecord Walker{};
constexpr MoveAndStopRecord InvisibleWalker{.InvisibleWhileStanding = true};
constexpr MoveAndStopRecord Striker{.MoveTime = 2, .StopTime = 2, .Strikes = true, .StartsWalking = true};
// With no search the monster stays on the rocket that its idle handed over.
constexpr MoveAndStopRecord DefenceWalker{.Searches = false};
constexpr MoveAndStopRecord DefenceStriker{.MoveTime = 2, .StopTime = 2, .Strikes = true, .Searches = false};

// Later idles use the plain record instead of `first`, so a shield is raised only at the first
// idle and not again each time a target is lost. The lambdas hold `combat` by reference, so it
// must be a record of static lifetime like those above; a temporary would dangle.
StrategyPtr MoveAndStopIdleStrategy(const IdleRecord& first, const MoveAndStopRecord& combat) {
    return std::make_unique<GenericIdleAIStrategy>(
        first, [&combat](Stage&, Monster&, Character& target) -> StrategyPtr {
            return std::make_unique<MoveAndStopCombatAIStrategy>(
                target, combat, [&combat] { return MoveAndStopIdleStrategy(MoveAndStopIdle, combat); });
        });
}

StrategyPtr DefenceMoveAndStopIdleStrategy(const MoveAndStopRecord& combat) {
    return std::make_unique<DefenceIdleAIStrategy>([&combat](Stage&, Monster&, Character& rocket) -> StrategyPtr {
        return std::make_unique<MoveAndStopCombatAIStrategy>(
            rocket, combat, [&combat] { return DefenceMoveAndStopIdleStrategy(combat); });
    });
}

// Both records are captured by reference and read whenever the factory runs, so they too must
// outlive the registration.
MonsterAIFactory Idle(const IdleRecord& first, const MoveAndStopRecord& combat) {
    return [&first, &combat](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return MoveAndStopIdleStrategy(first, combat);
    };
}

MonsterAIFactory DefenceIdle(const MoveAndStopRecord& combat) {
    return [&combat](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return DefenceMoveAndStopIdleStrategy(combat);
    };
}

}  // namespace

void RegisterMoveAndStopMonsterAIs() {
    RegisterMonsterAI(MonsterAIType::MoveAndStopAI, Idle(MoveAndStopIdle, Walker));
    RegisterMonsterAI(MonsterAIType::MoveStopAttackAI, Idle(MoveAndStopIdle, Striker));
    RegisterMonsterAI(MonsterAIType::InvisibleMoveAndStopAI, Idle(MoveAndStopIdle, InvisibleWalker));
    RegisterMonsterAI(MonsterAIType::ShieldMoveAndStopAI, Idle(ShieldMoveAndStopIdle, Walker));
    RegisterMonsterAI(MonsterAIType::ShieldMoveStopAttackAI, Idle(ShieldMoveAndStopIdle, Striker));
    RegisterMonsterAI(MonsterAIType::Defence_MoveAndStopAI, DefenceIdle(DefenceWalker));
    RegisterMonsterAI(MonsterAIType::Defence_MoveStopAttackAI, DefenceIdle(DefenceStriker));
}

}  // namespace Vexel

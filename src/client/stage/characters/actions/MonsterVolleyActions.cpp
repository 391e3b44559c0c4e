/*
 * Throws rings of bouncing shots and sets up summons that do not depend on the attack they
 * accompany. One action fires its ring from Update when the hit moment comes; the other fires in
 * Begin, right after the summon it inherits has placed its marks. ScheduleSummon needs no action
 * at all: it shows marks and leaves the rest to the stage's delayed calls.
 */
#include "client/stage/characters/actions/MonsterVolleyActions.h"

#include <cmath>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void FireReflectionRing(Stage& stage, Monster& owner, const ReflectionRing& ring, float startAngle) {
    const Rect arena = stage.FenceRect().value_or(stage.WalkableArea());
    // Whole-number division: 7 shots stand 51 degrees apart, with 54 between the last and the
    // first. An amount of 0 or less gives step 0 and fires nothing.
    const int step = ring.ProjectileAmount > 0 ? 360 / ring.ProjectileAmount : 0;
    for (int i = 0; i < ring.ProjectileAmount; ++i)
        CreateReflectionAreaEffectObject(
            stage, {.Owner = &owner,
                    .Type = AreaEffectType::ReflectionObject,
                    .ObjectRadius = ring.ProjectileRadius,
                    .StartPosition = owner.CenterPos(),
                    .MovingDirection = Vec2{0, 1}.Rotated(startAngle + static_cast<float>(i * step)),
                    .MovingSpeed = ring.ProjectileSpeed,
                    .RotatingSpeed = ring.ProjectileRotateSpeed,
                    .Damage = owner.RangeAttackPower(),
                    .KnockBackPower = ReflectionRingKnockBackPower,
                    .LifeTime = ring.ProjectileLifeTime,
                    .MoveRect = arena,
                    .BodyImagePath = ring.ProjectileBodyPrefabPath});
}

void ScheduleSummon(Stage& stage, Monster& owner, const SummonOrder& order) {
    std::vector<Vec2> points;
    for (int i = 0; i < order.SummonAmount; ++i) {
        const Vec2 point = owner.Pos() + stage.GetRandom().InsideUnitCircle() * 3;
        points.push_back(point);
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(MonsterSummonAction::SummonEffectPrefabPath,
                                                                      point, {0.6263048f, 0.6263048f});
    }
    // The side is read now and the points move into the callback, which keeps no reference to the
    // owner.
    stage.Delays().At(GameTime::Now() + MonsterSummonAction::SummonReadyDuration, stage,
                      [&stage, alliance = owner.Alliance(), order, points = std::move(points)] {
                          SummonMonstersAt(stage, alliance, order, points);
                      });
}

MultipleReflectionRangeAttackAction::MultipleReflectionRangeAttackAction(
    Character& target, Monster& owner, ReflectionRing ring, MonsterAnimationController& animationController)
    : HitMomentAction(owner, &target, animationController), _ring(std::move(ring)) {}

void MultipleReflectionRangeAttackAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    // Sets up the moment that IsHitDue waits for, so it has to come before the first Update.
    BeginHitMoment(now);
    // No aim: a standing monster faces where it last walked.
    Animator().UpdateBodyDirectionByMoveDirection(_owner.MoveDir);
    Animator().PlayAttackForce(Duration());
}

void MultipleReflectionRangeAttackAction::Update(Stage* stage, float, float now) {
    // The stage is tested first, so an update without one does not use up the single hit.
    if (stage && IsHitDue(now))
        FireReflectionRing(*stage, _owner, _ring);
}

MultipleReflectionRangeAttackAndMonsterSummonAction::MultipleReflectionRangeAttackAndMonsterSummonAction(
    Monster& owner, Character* target, ReflectionRing ring, const SummonOrder& order,
    MonsterAnimationController& animationController)
    : MonsterSummonAction(owner, target, order, animationController), _monster(owner), _ring(std::move(ring)) {}

// Only the start differs from the plain summon. Update, End and Cancel are inherited, so the
// monsters still come after the ready time, or through the stage if the action is cut short.
void MultipleReflectionRangeAttackAndMonsterSummonAction::Begin(Stage* stage, float now) {
    MonsterSummonAction::Begin(stage, now);
    if (stage)
        FireReflectionRing(*stage, _monster, _ring);
}

}  // namespace Vexel

/*
 * Turns a strategy's request into an action and hands it to the monster. The `Try` functions pass
 * through one shared gate, which also records the time of the shot, while the `Do` functions test
 * no readiness and leave that time alone. Animators are fetched before the actions that need them,
 * and projectile art is filled in here from the monster. Where a summon accompanies a volley or a
 * dash, it is scheduled separately after the action has been handed over.
 */
#include "client/stage/monsters/MonsterAttackStarts.h"

#include "client/stage/characters/SpriteMonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterActions.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// The readiness test every ranged gate shares; on success the shot counts as fired now.
MonsterAnimationController* OpenRangeGate(Monster& owner, const Character& target) {
    // One reading of the clock serves both the test and the stamp, so the next interval is
    // measured from the moment that passed.
    const float now = GameTime::Now();
    MonsterAnimationController* animator = owner.Animator();
    if (!animator || target.IsImmuneToHit() || !owner.IsAbleToRangeAttackNow(now))
        return nullptr;
    // Written only after every test has passed, so a refused attempt does not delay the next one.
    owner.SetLastRangeAttackedAt(now);
    return animator;
}

}  // namespace

// Takes only the type to summon from the monster's own data; amount and weights are the caller's.
SummonOrder SummonOf(const Monster& owner, int amount, float attackPowerWeight, float hpWeight) {
    return {.SummonAmount = amount,
            .AttackPowerWeight = attackPowerWeight,
            .HpWeight = hpWeight,
            .SummonCharacterType = owner.StaticData.SpawnMonsterType};
}

bool TryMultipleHorizontalRangeAttack(Stage& stage, Monster& owner, Character& target, Volley volley) {
    MonsterAnimationController* animator = OpenRangeGate(owner, target);
    if (!animator)
        return false;
    // Overwrites whatever path the caller set. The volley was taken by value, so a strategy can
    // reuse its own copy.
    volley.ProjectileBodyPrefabPath = owner.ProjectileBodyPath();
    owner.Do(stage, std::make_unique<MultipleHorizontalRangeAttackAction>(target, owner, std::move(volley), *animator));
    return true;
}

bool TryMultipleVerticalRangeAttack(Stage& stage, Monster& owner, Character& target, Series series) {
    MonsterAnimationController* animator = OpenRangeGate(owner, target);
    if (!animator)
        return false;
    series.ProjectileBodyPrefabPath = owner.ProjectileBodyPath();
    owner.Do(stage, std::make_unique<MultipleVerticalRangeAttackAction>(target, owner, std::move(series), *animator));
    return true;
}

bool TryMultipleReflectionRangeAttack(Stage& stage, Monster& owner, Character& target, ReflectionRing ring) {
    MonsterAnimationController* animator = OpenRangeGate(owner, target);
    if (!animator)
        return false;
    // The ring goes on as the caller filled it; unlike the volley and the series, it gets no body
    // path here.
    owner.Do(stage, std::make_unique<MultipleReflectionRangeAttackAction>(target, owner, std::move(ring), *animator));
    return true;
}

// The target may be null and is passed on as it is. Nothing tells the caller whether a summon
// started.
void DoSummon(Stage& stage, Monster& owner, Character* target, const SummonOrder& order) {
    if (MonsterAnimationController* animator = owner.Animator())
        owner.Do(stage, std::make_unique<MonsterSummonAction>(owner, target, order, *animator));
}

// Ring and summon form one action here, so no separate summon is scheduled.
void DoMultipleReflectionRangeAttackAndMonsterSummon(Stage& stage, Monster& owner, Character* target,
                                                     ReflectionRing ring, const SummonOrder& order) {
    if (MonsterAnimationController* animator = owner.Animator())
        owner.Do(stage, std::make_unique<MultipleReflectionRangeAttackAndMonsterSummonAction>(
                            owner, target, std::move(ring), order, *animator));
}

void DoDropshipSummonAction(Stage& stage, Monster& owner, float summonDuration, float attackPowerWeight,
                            float hpWeight) {
    // Asks for the sprite animator, with this function's name as the argument, where the other
    // starts use the general one.
    MonsterAnimationController* animator = owner.SpriteAnimator("DoDropshipSummonAction");
    if (!animator)
        return;
    auto action = std::make_unique<DropShipSummonAction>(owner.StaticData.SpawnMonsterType, attackPowerWeight, hpWeight,
                                                         summonDuration);
    // Has to come before `Do`, which takes the action over and leaves the local pointer empty.
    action->Initialize(owner, *animator);
    owner.Do(stage, std::move(action));
}

void DoMultipleHorizontalRangeAttackAndMonsterSummonAction(Stage& stage, Monster& owner, Character& target,
                                                           Volley volley, const SummonOrder& order) {
    MonsterAnimationController* animator = owner.Animator();
    // Leaving here skips the summon as well, so a monster without an animator does neither half.
    if (!animator)
        return;
    volley.ProjectileBodyPrefabPath = owner.ProjectileBodyPath();
    // Set only in this combined form; the `Try` form leaves the caller's choice as it is.
    volley.AimAtFeet = true;
    owner.Do(stage, std::make_unique<MultipleHorizontalRangeAttackAction>(target, owner, std::move(volley), *animator));
    // Scheduled on the stage beside the volley and not inside its action.
    ScheduleSummon(stage, owner, order);
}

void DoMultipleVerticalRangeAttackAndMonsterSummonAction(Stage& stage, Monster& owner, Character& target, Series series,
                                                         const SummonOrder& order) {
    // As with the horizontal form, no animator means neither volley nor summon.
    MonsterAnimationController* animator = owner.Animator();
    if (!animator)
        return;
    series.ProjectileBodyPrefabPath = owner.ProjectileBodyPath();
    owner.Do(stage, std::make_unique<MultipleVerticalRangeAttackAction>(target, owner, std::move(series), *animator));
    ScheduleSummon(stage, owner, order);
}

void DoDashAndMonsterSummonAction(Stage& stage, Monster& owner, Character& target, const DashSetup& dash,
                                  const SummonOrder& order) {
    // No animator is checked here, so the summon below is scheduled whatever comes of the dash.
    owner.DoDashAction(stage, target, dash.Speed, dash.PreDelay, dash.Duration, dash.PostDelay);
    ScheduleSummon(stage, owner, order);
}

}  // namespace Vexel

/*
 * Runs monsters that summon as a loop of two strategies: an idle one that looks for a target, and
 * a combat one that walks and summons until the target is lost and then builds the idle one again.
 * Each kind is put together from idle records, a combat record and a summon callback, and the
 * register function binds that mix to a monster type. The lambdas hold the records by reference
 * all the way round the loop, so a record has to outlive the strategies made from it. A departure
 * time travels by value instead, so changing strategy does not extend it.
 */
#include "client/stage/monsters/strategies/SummonerStrategies.h"

#include "client/stage/characters/Stats.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterAttackStarts.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void SummonerCombatAIStrategy::Begin(Stage&, Monster& owner) {
    _findTargetAt = 0;
    // An attack speed of 0.5 gives a period of 2 s. It is read once here, so a later change of the
    // stat has no effect until another combat strategy begins.
    _summonPeriod = 1 / owner.Stats().CharacterAttackSpeed.Value();
    // With a period of 2 s and combat begun at 100, a start of 0 lets the first summon through at
    // once (100 > 0 + 2), while a start of 100 holds it until after 102.
    _summonAt = _record.SummonsAtOnce ? 0 : GameTime::Now();
}

StrategyPtr SummonerCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    // The rocket is looked at before anything else, so one that can no longer be fought sends the summoner back to
    // its post even in the middle of a summon.
    if (const Character* rocket = _target.Get();
        _record.AtRocket && (!rocket || rocket->IsImmuneToHit() || rocket->IsDead()))
        return _idle();
    // A summon or a hit reaction freezes the summoner.
    if (!owner.Action().IsIdle() || LeaveIfDue(stage, owner, _leaveAt))
        return nullptr;
    // Reached only when no action is running and no departure is due. The departure check sits
    // behind the action check, so it is not even asked while the summoner is busy.
    const float now = GameTime::Now();
    if (!_record.AtRocket && now > _findTargetAt) {
        _findTargetAt = now + TARGET_CHECK_PERIOD;
        // The result replaces the target even when nothing was found, so the distance check below
        // decides in the same frame whether combat goes on.
        _target = FindTarget(stage, owner, _record.Filter);
    }
    Character* target = _target.Get();
    // The code below dereferences the target with no null test of its own, so this check has to
    // stay ahead of it.
    if (!IsEnemyInSearchDistance(owner, target))
        return _idle();
    const Vec2 d = target->Pos() - owner.Pos();
    const float range = owner.StaticData.SpecialAttack1EffectiveRange;
    // Both sides are squared to spare a root: with a range of 5, an offset of (3, 3) gives 18 < 25
    // and passes. A summoner that needs range and is too far off falls through to the walk, and
    // its period stays run out, so it summons in the first free frame in range.
    if (now > _summonAt + _summonPeriod && (!_record.NeedsRange || d.SqrMagnitude() < range * range)) {
        // Stamped before the summon starts, so periods run from start to start. The callback
        // reports no result, so the period is spent whatever came of it.
        _summonAt = now;
        _summon(stage, owner, *target);
        return nullptr;
    }
    owner.Move(d);
    return nullptr;
}

namespace {

// Summoners see anyone alive, keep what they found, and wake when hit.
constexpr IdleRecord SummonerIdle{.SearchPeriod = 1,
                                  .Filter = SearchFilter::NearestMustBeHittable,
                                  .StopOnBegin = false,
                                  .WakeOnHit = true,
                                  .KeepsTarget = true};
// The parent-weighted ones test a find only in the frame of the search.
constexpr IdleRecord ParentWeightedSummonerIdle{
    .SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable, .StopOnBegin = false, .WakeOnHit = true};
// Drop ships look only for enemies they could hit.
constexpr IdleRecord DropShipIdle{
    .SearchPeriod = 1, .Filter = SearchFilter::Hittable, .StopOnBegin = false, .WakeOnHit = true, .KeepsTarget = true};

// Summoner calls at once on entering combat, while the other two wait a full period first. None of
// them sets AtRocket, so all search again every TARGET_CHECK_PERIOD.
constexpr SummonerRecord Summoner{.SummonsAtOnce = true};
constexpr SummonerRecord EliteSummoner{};
constexpr SummonerRecord DropShip{.Filter = SearchFilter::Hittable};

// Where the summoned monsters' weights come from.
enum class SummonWeights { FromRow, FromParent };

// The weights are read from the owner at the moment of each summon, not when the strategy is
// built. FromRow takes them from the row's Param1 and Param2, FromParent passes on the owner's own
// initial weights.
SummonOrder Order(const Monster& owner, int amount, SummonWeights weights) {
    return weights == SummonWeights::FromRow
               ? SummonOf(owner, amount, owner.StaticData.Param1, owner.StaticData.Param2)
               : SummonOf(owner, amount, owner.InitialAttackPowerWeight, owner.InitialHPWeight);
}

SummonAttack SummonAmount(int amount, SummonWeights weights) {
    return [amount, weights](Stage& stage, Monster& owner, Character& target) {
        DoSummon(stage, owner, &target, Order(owner, amount, weights));
    };
}

SummonAttack DropShipDrop(SummonWeights weights) {
    return [weights](Stage& stage, Monster& owner, Character&) {
        // Only the two weights of this order are used; its amount goes no further. The target is
        // ignored, since a drop needs none.
        const SummonOrder order = Order(owner, 1, weights);
        DoDropshipSummonAction(stage, owner, 1.0f, order.AttackPowerWeight, order.HpWeight);
    };
}

// Six bouncing shots of speed 8 for 10 s, and two monsters, in one action.
void ReflectAndSummon(Stage& stage, Monster& owner, Character& target) {
    // Param1 and Param2 already weight the two newcomers here, so the spin of the shots comes from
    // Param3.
    DoMultipleReflectionRangeAttackAndMonsterSummon(
        stage, owner, &target,
        {.ProjectileAmount = 6,
         .ProjectileSpeed = 8,
         .ProjectileLifeTime = 10,
         .ProjectileRadius = 0.5f,
         .ProjectileRotateSpeed = owner.StaticData.Param3,
         .ProjectileBodyPrefabPath = owner.StaticData.SpecialAttack1ResourcePath},
        Order(owner, 2, SummonWeights::FromRow));
}

// The first idle record serves once. Each combat returns through its callback to this function
// with the later record in both places, so anything special to the first idle, such as raising a
// shield, is not repeated. The reference captures point at the caller's records, not at these
// parameters, so a temporary record must not be passed in.
StrategyPtr SummonerIdleStrategy(const IdleRecord& first, const IdleRecord& later, const SummonerRecord& combat,
                                 SummonAttack summon, float leaveAt = 0) {
    return std::make_unique<GenericIdleAIStrategy>(
        first,
        [&later, &combat, summon, leaveAt](Stage&, Monster&, Character& target) -> StrategyPtr {
            return std::make_unique<SummonerCombatAIStrategy>(
                combat, &target, summon,
                [&later, &combat, summon, leaveAt] {
                    // The same absolute leaveAt goes round again, so losing and finding targets
                    // does not restart a stay. The default of 0 is passed on in the same way.
                    return SummonerIdleStrategy(later, later, combat, summon, leaveAt);
                },
                leaveAt);
        },
        leaveAt);
}

StrategyPtr SummonerIdleStrategy(const IdleRecord& idle, const SummonerRecord& combat, SummonAttack summon,
                                 float leaveAt = 0) {
    return SummonerIdleStrategy(idle, idle, combat, summon, leaveAt);
}

// Builds a fresh idle strategy each time the factory is called and ignores the blackboard. The
// callback is copied into the factory, the two records are not.
MonsterAIFactory Summoners(const IdleRecord& idle, const SummonerRecord& combat, SummonAttack summon) {
    return [&idle, &combat, summon](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return SummonerIdleStrategy(idle, combat, summon);
    };
}

// Shielded summoners raise their shield, stand, and see only enemies they could hit.
constexpr IdleRecord ShieldSummonerIdle{.SearchPeriod = 1, .WakeOnHit = true, .RaisesShield = true};

// Only the opening idle raises the shield. After its first combat the monster searches under the
// later record, which also brings back that record's own filter and target keeping.
MonsterAIFactory ShieldedSummoners(const IdleRecord& later, const SummonerRecord& combat, SummonAttack summon) {
    return [&later, &combat, summon](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return SummonerIdleStrategy(ShieldSummonerIdle, later, combat, summon);
    };
}

// A drop ship's life runs from the creation of its first strategy, through every hand-over.
MonsterAIFactory DropShips(const IdleRecord& idle, SummonWeights weights) {
    return [&idle, weights](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        // The clock is read inside the factory, not at registration, so each ship gets its own
        // end: one created at 100 carries 160 with it.
        return SummonerIdleStrategy(idle, DropShip, DropShipDrop(weights), GameTime::Now() + DropShipLifeTime);
    };
}

// Without SummonsAtOnce the first volley waits a full period, and after that also for the target
// to be in range.
constexpr SummonerRecord VolleySummoner{.NeedsRange = true};

// The volley of Param1 shots, and Param3 newcomers with the shooter's own weights.
SummonAttack VolleyAndSummon(bool horizontal) {
    return [horizontal](Stage& stage, Monster& owner, Character& target) {
        // Param1 and Param2 describe the volley here, so the row has no room for summon weights
        // there and the owner's initial weights are used. Param2 changes meaning with the
        // direction: an angle for a horizontal volley, a time between shots for a vertical one.
        const SummonOrder order =
            SummonOf(owner, ToInt(owner.StaticData.Param3), owner.InitialAttackPowerWeight, owner.InitialHPWeight);
        const int amount = ToInt(owner.StaticData.Param1);
        if (horizontal)
            DoMultipleHorizontalRangeAttackAndMonsterSummonAction(stage, owner, target,
                                                                  {.ProjectileAmount = amount,
                                                                   .FireAngle = owner.StaticData.Param2,
                                                                   .IsRemovableBySpinBladeObject = false},
                                                                  order);
        else
            DoMultipleVerticalRangeAttackAndMonsterSummonAction(stage, owner, target,
                                                                {.ProjectileAmount = amount,
                                                                 .FirePeriod = owner.StaticData.Param2,
                                                                 .IsRemovableBySpinBladeObject = false},
                                                                order);
    };
}

}  // namespace

// Offers the row-weighted summon to other files without exposing SummonWeights, which is local to
// this one.
SummonAttack SummonFromRow(int amount) {
    return SummonAmount(amount, SummonWeights::FromRow);
}

// Parent-weighted kinds differ from their plain twins in the source of the weights and, apart from
// the drop ship, in the idle record, which does not keep its target.
void RegisterSummonerMonsterAIs() {
    RegisterMonsterAI(MonsterAIType::SummonerAI,
                      Summoners(SummonerIdle, Summoner, SummonAmount(1, SummonWeights::FromRow)));
    RegisterMonsterAI(MonsterAIType::EliteSummonAI,
                      Summoners(SummonerIdle, EliteSummoner, SummonAmount(2, SummonWeights::FromRow)));
    RegisterMonsterAI(MonsterAIType::EliteReflectionRangeAttackAndSummonerAI,
                      Summoners(SummonerIdle, EliteSummoner, ReflectAndSummon));
    RegisterMonsterAI(MonsterAIType::DropShipSummonAI, DropShips(DropShipIdle, SummonWeights::FromRow));
    RegisterMonsterAI(MonsterAIType::ParentWeightedSummonerAI,
                      Summoners(ParentWeightedSummonerIdle, Summoner, SummonAmount(1, SummonWeights::FromParent)));
    RegisterMonsterAI(MonsterAIType::ParentWeightedEliteSummonAI,
                      Summoners(ParentWeightedSummonerIdle, EliteSummoner, SummonAmount(2, SummonWeights::FromParent)));
    RegisterMonsterAI(MonsterAIType::ParentWeightedDropShipSummonAI,
                      DropShips(DropShipIdle, SummonWeights::FromParent));
    // The flag picks the horizontal volley here and the vertical one in the next registration; the
    // records are the same.
    RegisterMonsterAI(MonsterAIType::MultipleHorizontalEliteRangeAttackAndSummonerAI,
                      Summoners(WaitThenWatchIdle, VolleySummoner, VolleyAndSummon(true)));
    RegisterMonsterAI(MonsterAIType::MultipleVerticalEliteRangeAttackAndSummonerAI,
                      Summoners(WaitThenWatchIdle, VolleySummoner, VolleyAndSummon(false)));
    RegisterMonsterAI(MonsterAIType::ShieldEliteSummonAI,
                      ShieldedSummoners(SummonerIdle, EliteSummoner, SummonAmount(2, SummonWeights::FromRow)));
    // After the opening shield idle this kind goes on with the parent-weighted idle, like its
    // unshielded twin.
    RegisterMonsterAI(
        MonsterAIType::ParentWeightedShieldEliteSummonAI,
        ShieldedSummoners(ParentWeightedSummonerIdle, EliteSummoner, SummonAmount(2, SummonWeights::FromParent)));
}

}  // namespace Vexel

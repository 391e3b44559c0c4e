/*
 * Runs monsters that shoot volleys, as a loop between an idle strategy that finds a target and a
 * combat strategy that walks and fires on a countdown. A VolleyRecord chooses the timing,
 * targeting and walking, and a VolleyFire callback starts the shots and reports whether they
 * started, which decides if the countdown is reset. A change of target normally builds a new
 * combat strategy with its own countdown, unless the record retargets in place. The idle and
 * combat records are held by reference in the lambdas that build the loop, so they have to outlive
 * the strategies.
 */
#include "client/stage/monsters/strategies/VolleyStrategies.h"

#include "client/stage/characters/Stats.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterAttackStarts.h"
#include "client/stage/monsters/strategies/DeathHookStrategies.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

VolleyCombatAIStrategy::VolleyCombatAIStrategy(const VolleyRecord& record, Random& random, Character& target,
                                               VolleyFire fire, std::function<StrategyPtr()> idle)
    : _record(record),
      _target(target),
      _fire(std::move(fire)),
      _idle(std::move(idle)),
      _vectorToDestination(target.Pos()),
      _findTargetCheckAt(GameTime::Now()) {
    // A zero vector and a fresh timer make a scattering shooter stand until Walk has counted more
    // than DESTINATION_PERIOD and picks its first destination.
    if (_record.WaitsBeforeWalking) {
        _vectorToDestination = {};
        _timeAfterSetDestination = 0;
    }
    // FirstAtOnce overrides every kind of delay, but for the first volley only; StartDelay sets
    // the later ones. AttackInterval has no branch here because it depends on the owner's stats,
    // which the constructor does not get, so Begin fills it in.
    if (_record.FirstAtOnce)
        _attackDelay = 0;
    else if (_record.Delay == VolleyDelay::RandomShort)
        _attackDelay = random.Range(0.01f, 2.0f);
    else if (_record.Delay == VolleyDelay::Fixed)
        _attackDelay = FIXED_DELAY;
}

void VolleyCombatAIStrategy::Begin(Stage&, Monster& owner) {
    // The FirstAtOnce test keeps this from overwriting the 0 set by the constructor.
    if (_record.Delay == VolleyDelay::AttackInterval && !_record.FirstAtOnce)
        _attackDelay = 1 / owner.Stats().CharacterAttackSpeed.Value();
}

// Gives the wait after a volley that did start. RandomShort draws a new value each time, and
// AttackInterval reads the stat afresh, so a change of attack speed counts from the next volley
// on: a speed of 0.5 waits 2 s, a speed of 2 waits 0.5 s.
float VolleyCombatAIStrategy::StartDelay(Random& random, const Monster& owner) const {
    switch (_record.Delay) {
        case VolleyDelay::RandomShort: return random.Range(0.01f, 2.0f);
        case VolleyDelay::AttackInterval: return 1 / const_cast<Monster&>(owner).Stats().CharacterAttackSpeed.Value();
        case VolleyDelay::Fixed: return FIXED_DELAY;
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return FIXED_DELAY;
}

// Carries the record, the callback and the way back to idle over to a new strategy, but not the
// countdown or the walking destination. A shooter that switches target this way therefore starts
// its delay again.
StrategyPtr VolleyCombatAIStrategy::Against(Stage& stage, Character& target) const {
    return std::make_unique<VolleyCombatAIStrategy>(_record, stage.GetRandom(), target, _fire, _idle);
}

StrategyPtr VolleyCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    // Runs ahead of every return below, so the invisibility is kept up even in frames that end in
    // a change of strategy.
    if (_record.Invisible)
        _invisibility.Run(stage, owner);
    const float now = GameTime::Now();
    if (_record.TurnsOnAttackers && now > _findTargetCheckAt) {
        // The timer is shared with the search further down. Moving it on here means that search
        // cannot also run in this frame.
        _findTargetCheckAt = now + TARGET_CHECK_PERIOD;
        Character* rocket = FightableRocket(stage);
        // With no rocket to fight, the frame ends without a walk or a shot, but the strategy
        // stays. The timer has already moved on, so the next frames carry on against the current
        // target until the next check.
        if (!rocket)
            return nullptr;
        if (rocket != _target.Get())
            return Against(stage, *rocket);
    }
    // The timer starts at the time of construction and the comparison is strict, so a new strategy
    // does not search in the frame that created it.
    if (!_record.AtRocket && now > _findTargetCheckAt) {
        Character* found = FindTarget(stage, owner, _record.Filter);
        if (!found)
            return _idle();
        // Returning a new strategy drops the running countdown. Kinds that retarget in place go
        // past this and keep theirs: with 1.5 s left when a nearer enemy turns up, they still fire
        // after 1.5 s.
        if (found != _target.Get() && !_record.RetargetsInPlace)
            return Against(stage, *found);
        _target = found;
        _findTargetCheckAt = now + TARGET_CHECK_PERIOD;
    }
    Character* target = _target.Get();
    // The order of the operands matters: the distance check has to refuse a missing target before
    // IsDead or the position below is read from it.
    if (!IsEnemyInSearchDistance(owner, target) || (_record.AtRocket && target->IsDead()))
        return _idle();
    const Vec2 d = target->Pos() - owner.Pos();
    const float range = owner.StaticData.SpecialAttack1EffectiveRange;
    // The countdown runs only while the target is in range and the owner is able to shoot. With 2
    // s left, a target that steps out for 3 s still has 2 s to go when it comes back.
    if (d.SqrMagnitude() < range * range && owner.IsAbleToRangeAttackNow(now)) {
        // A refused volley leaves the countdown run down, so it is tried again next frame.
        _attackDelay -= GameTime::Delta();
        if (_attackDelay <= 0) {
            // A new delay is set only when the volley really started. Either way the frame ends
            // here, so no walk order is given in a frame that tried to fire.
            if (_fire(stage, owner, *target))
                _attackDelay = StartDelay(stage.GetRandom(), owner);
            return nullptr;
        }
    }
    // Also reached while the countdown is still running, so a shooter keeps walking in range
    // between volleys and pauses only for the attack itself.
    if (!owner.Action().IsAttacking())
        Walk(stage, owner, d);
    return nullptr;
}

// Walks straight at the target, or, for a scattering kind, along a vector that is picked anew from
// time to time.
void VolleyCombatAIStrategy::Walk(Stage& stage, Monster& owner, Vec2 toTarget) {
    if (!_record.Scatters) {
        owner.Move(toTarget);
        return;
    }
    // Counts only frames that walk, so time spent attacking does not bring the next destination
    // closer.
    _timeAfterSetDestination += GameTime::Delta();
    if (_timeAfterSetDestination > DESTINATION_PERIOD) {
        _timeAfterSetDestination = 0;
        // Aims short of the target by 0.4 of the range and then shifts by up to as much on each
        // axis. With a range of 10 and a target at (10, 0), m is 4, the base point is (6, 0), and
        // the result lies between (2, -4) and (10, 4).
        const float m = 0.4f * owner.StaticData.SpecialAttack1EffectiveRange;
        const float x = stage.GetRandom().Range(-m, m);
        const float y = stage.GetRandom().Range(-m, m);
        // The vector is relative to where the owner stood when it was picked. It is not shortened
        // as the owner advances, so it serves as a heading until the next pick.
        _vectorToDestination = toTarget - m * toTarget.Normalized() + Vec2{x, y};
    }
    owner.Move(_vectorToDestination);
}

// A hit from someone other than the current target makes that attacker the new one, with a new
// countdown. A hit without an attacker changes nothing, and neither does one on a kind that
// ignores hits or that holds to the rocket without turning on attackers.
StrategyPtr VolleyCombatAIStrategy::OnHitted(Stage& stage, Monster&, Character* attacker) {
    if ((_record.AtRocket && !_record.TurnsOnAttackers) || _record.IgnoresHits || !attacker ||
        attacker == _target.Get())
        return nullptr;
    return Against(stage, *attacker);
}

// The result has to be passed back unchanged, as Update resets its countdown only on true.
bool FireShot(Stage& stage, Monster& owner, Character& target) {
    return owner.TryRangeAttack(stage, target);
}

// The row's Param1 is how long the poison lasts, Param2 how long the shot flies.
bool FirePoisonShot(Stage& stage, Monster& owner, Character& target) {
    return owner.TryPoisonousRangeAttack(stage, target, owner.StaticData.Param1, 1.5f, owner.StaticData.Param2);
}

// The row is read at each volley from whichever monster is firing, so one callback serves every
// monster of a type. Param2 is the angle of the fan here.
VolleyFire FanFromRow(bool removableBySpinBlade, bool withIndicator) {
    return [removableBySpinBlade, withIndicator](Stage& stage, Monster& owner, Character& target) {
        return TryMultipleHorizontalRangeAttack(stage, owner, target,
                                                {.ProjectileAmount = ToInt(owner.StaticData.Param1),
                                                 .FireAngle = owner.StaticData.Param2,
                                                 .IsRemovableBySpinBladeObject = removableBySpinBlade,
                                                 .WithIndicator = withIndicator});
    };
}

// Differs from the fan in how it reads Param2: here it is the time between the shots of one
// series, so a row written for one form does not fit the other.
VolleyFire SeriesFromRow(bool removableBySpinBlade, bool withIndicator) {
    return [removableBySpinBlade, withIndicator](Stage& stage, Monster& owner, Character& target) {
        return TryMultipleVerticalRangeAttack(stage, owner, target,
                                              {.ProjectileAmount = ToInt(owner.StaticData.Param1),
                                               .FirePeriod = owner.StaticData.Param2,
                                               .IsRemovableBySpinBladeObject = removableBySpinBlade,
                                               .WithIndicator = withIndicator});
    };
}

namespace {

// Shooters keep walking when they lose sight, keep what they found and wake when hit.
constexpr IdleRecord ShooterIdle{.SearchPeriod = 1,
                                 .Filter = SearchFilter::NearestMustBeHittable,
                                 .StopOnBegin = false,
                                 .WakeOnHit = true,
                                 .KeepsTarget = true};
// Reflecting elites only ever see enemies they could hit.
constexpr IdleRecord ReflectingIdle{
    .SearchPeriod = 1, .Filter = SearchFilter::Hittable, .StopOnBegin = false, .WakeOnHit = true, .KeepsTarget = true};

// SingleShot draws a new wait of 0.01 to 2 s after each volley, so shooters that began together
// soon fall out of step.
constexpr VolleyRecord SingleShot{.Delay = VolleyDelay::RandomShort, .Scatters = true};
constexpr VolleyRecord MultiShot{.Scatters = true};
constexpr VolleyRecord EliteMultiShot{};
constexpr VolleyRecord Reflecting{.Filter = SearchFilter::Hittable, .Delay = VolleyDelay::Fixed};

// Invisible elites ignore hits and turn on a nearer enemy without breaking their rhythm.
constexpr VolleyRecord InvisibleEliteMultiShot{.Invisible = true, .IgnoresHits = true, .RetargetsInPlace = true};
// The invisible bouncer fires its first ring at its first chance, then every four seconds.
constexpr VolleyRecord InvisibleReflecting{
    .Delay = VolleyDelay::Fixed, .FirstAtOnce = true, .Invisible = true, .IgnoresHits = true, .RetargetsInPlace = true};

// A shielded kind begins with its own idle and comes back to the plain one.
StrategyPtr VolleyIdleStrategy(const IdleRecord& first, const IdleRecord& later, const VolleyRecord& combat,
                               VolleyFire fire) {
    // The callback is copied at each step of the loop, while the records are only referred to. The
    // way back to idle passes the later record twice, so the first one is used a single time.
    return std::make_unique<GenericIdleAIStrategy>(
        first, [&later, &combat, fire](Stage& stage, Monster&, Character& target) -> StrategyPtr {
            return std::make_unique<VolleyCombatAIStrategy>(
                combat, stage.GetRandom(), target, fire,
                [&later, &combat, fire] { return VolleyIdleStrategy(later, later, combat, fire); });
        });
}

StrategyPtr VolleyIdleStrategy(const IdleRecord& idle, const VolleyRecord& combat, VolleyFire fire) {
    return VolleyIdleStrategy(idle, idle, combat, fire);
}

// The blackboard is ignored: these kinds take all their numbers from the record and the row.
MonsterAIFactory Volleys(const IdleRecord& idle, const VolleyRecord& combat, VolleyFire fire) {
    return [&idle, &combat, fire](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return VolleyIdleStrategy(idle, combat, fire);
    };
}

// Shielded shooters raise their shield, stand, and see only enemies they could hit.
constexpr IdleRecord ShieldShooterIdle{.SearchPeriod = 1, .WakeOnHit = true, .RaisesShield = true};

// The shield idle opens the loop once. A shooter that loses its target later goes back to
// ShooterIdle, which does not raise the shield again and does keep its target.
MonsterAIFactory ShieldedVolleys(const VolleyRecord& combat, VolleyFire fire) {
    return [&combat, fire](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return VolleyIdleStrategy(ShieldShooterIdle, ShooterIdle, combat, fire);
    };
}

// These elites' shots do not spin.
bool HasStillRing(CharacterType type) {
    switch (type) {
        case CharacterType::Egypt_EliteScorpion:
        case CharacterType::Summon_Egypt_Archer:
        case CharacterType::Troy_ElitePhalanx:
        case CharacterType::Sengoku_EliteGhostWarrior:
        case CharacterType::Sengoku_EliteWindGod:
        case CharacterType::Susanoo_Summon_WindGod:
        case CharacterType::EarthGuardian_Elite_FixingMan: return true;
        default: return false;
    }
}

// The ring a spawn hands in, or six shots of speed 8 for 10 s with the row's art.
MonsterAIFactory ReflectingElites(float rotateSpeed, bool stillForSomeTypes, const IdleRecord& idle = ReflectingIdle,
                                  const VolleyRecord& combat = Reflecting) {
    return [rotateSpeed, stillForSomeTypes, &idle, &combat](Monster& owner,
                                                            std::unique_ptr<MonsterAIBlackboardBase> blackboard) {
        // Shared ownership lets the callback be copied round the loop while all its copies read
        // one ring. The board is made inside the factory, so two monsters never share it.
        std::shared_ptr<EliteReflectionRangeAttackAIBlackboard> board;
        // A missing blackboard and one of another type both give null here and fall back to the
        // default ring. A matching one is moved from, so its contents live on in the new board
        // after the blackboard itself is destroyed.
        if (auto* given = dynamic_cast<EliteReflectionRangeAttackAIBlackboard*>(blackboard.get()))
            board = std::make_shared<EliteReflectionRangeAttackAIBlackboard>(std::move(*given));
        else
            board = std::make_shared<EliteReflectionRangeAttackAIBlackboard>(
                ReflectionRing{.ProjectileAmount = 6,
                               .ProjectileSpeed = 8,
                               .ProjectileLifeTime = 10,
                               .ProjectileRadius = 0.5f,
                               .ProjectileRotateSpeed = stillForSomeTypes && HasStillRing(owner.Type) ? 0 : rotateSpeed,
                               .ProjectileBodyPrefabPath = owner.StaticData.SpecialAttack1ResourcePath});
        return VolleyIdleStrategy(idle, combat, [board](Stage& stage, Monster& self, Character& target) {
            return TryMultipleReflectionRangeAttack(stage, self, target, board->Ring);
        });
    };
}

}  // namespace

// Plain and shielded kinds share the same combat records and callbacks and differ in how they
// open. The first flag of FanFromRow and SeriesFromRow is true for ordinary shooters and false for
// elites, whose shots the spin blade cannot remove.
void RegisterVolleyMonsterAIs() {
    RegisterMonsterAI(MonsterAIType::RangeAttackAI, Volleys(ShooterIdle, SingleShot, FireShot));
    RegisterMonsterAI(MonsterAIType::PoisonousRangeAttackAI, Volleys(ShooterIdle, SingleShot, FirePoisonShot));
    RegisterMonsterAI(MonsterAIType::ShieldPoisonousRangeAttackAI, ShieldedVolleys(SingleShot, FirePoisonShot));
    for (MonsterAIType type : {MonsterAIType::EliteRangeAttackAI, MonsterAIType::MultipleHorizontalRangeAttackAI})
        RegisterMonsterAI(type, Volleys(ShooterIdle, MultiShot, FanFromRow(true, false)));
    RegisterMonsterAI(MonsterAIType::MultipleVerticalRangeAttackAI,
                      Volleys(ShooterIdle, MultiShot, SeriesFromRow(true, false)));
    RegisterMonsterAI(MonsterAIType::MultipleHorizontalEliteRangeAttackAI,
                      Volleys(ShooterIdle, EliteMultiShot, FanFromRow(false, false)));
    RegisterMonsterAI(MonsterAIType::MultipleVerticalEliteRangeAttackAI,
                      Volleys(ShooterIdle, EliteMultiShot, SeriesFromRow(false, false)));
    // With the flag set, a type listed in HasStillRing gets a spin of 0 and any other gets 720. A
    // ring handed in by the spawn skips this choice.
    RegisterMonsterAI(MonsterAIType::EliteReflectionRangeAttackAI, ReflectingElites(720, true));
    // Its shots never spin, and it leaves newcomers where it falls.
    RegisterMonsterAI(
        MonsterAIType::EliteReflectionRangeAttackSummonOnDieAI,
        [reflecting = ReflectingElites(0, false)](Monster& owner, std::unique_ptr<MonsterAIBlackboardBase> blackboard) {
            return WithDeathHook(reflecting(owner, std::move(blackboard)),
                                 {.OnDead = [](Stage& stage, Monster& dead, bool) { SummonOnDie(stage, dead); }});
        });
    // The flag is off, so even the types listed in HasStillRing get the spin of 720 here.
    RegisterMonsterAI(MonsterAIType::InvisibleReflectionRangeAttackAI,
                      ReflectingElites(720, false, WaitThenWatchIdle, InvisibleReflecting));
    RegisterMonsterAI(MonsterAIType::InvisibleMultipleHorizontalEliteRangeAttackAI,
                      Volleys(WaitThenWatchIdle, InvisibleEliteMultiShot, FanFromRow(false, false)));
    RegisterMonsterAI(MonsterAIType::InvisibleMultipleVerticalEliteRangeAttackAI,
                      Volleys(WaitThenWatchIdle, InvisibleEliteMultiShot, SeriesFromRow(false, false)));
    RegisterMonsterAI(MonsterAIType::ShieldRangeAttackAI, ShieldedVolleys(SingleShot, FireShot));
    RegisterMonsterAI(MonsterAIType::ShieldMultipleHorizontalRangeAttackAI,
                      ShieldedVolleys(MultiShot, FanFromRow(true, false)));
    RegisterMonsterAI(MonsterAIType::ShieldMultipleVerticalRangeAttackAI,
                      ShieldedVolleys(MultiShot, SeriesFromRow(true, false)));
    RegisterMonsterAI(MonsterAIType::ShieldMultipleHorizontalEliteRangeAttackAI,
                      ShieldedVolleys(EliteMultiShot, FanFromRow(false, false)));
    RegisterMonsterAI(MonsterAIType::ShieldMultipleVerticalEliteRangeAttackAI,
                      ShieldedVolleys(EliteMultiShot, SeriesFromRow(false, false)));
}

}  // namespace Vexel

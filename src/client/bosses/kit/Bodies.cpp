/*
 * Turns the constant records of boss skills into live projectiles, area effects and blasts, and
 * hangs further steps on the timelines of those bodies. A shot takes its owner, side and target
 * either from a Cast, while the skill runs, or from a RememberedBoss, which still answers once the
 * boss is gone. Both ways meet in shared helpers that fill one parameter set from the record. A
 * rider wraps its step in a closure on the fired body, and a repeating one adds its next run only
 * after the current one, so a body has to be fired before anything can ride it.
 */
#include "client/bosses/kit/Bodies.h"

#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"

#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// A touch that hurts nobody but still spends the hit chance.
bool CountsTheTouchOnly(Stage&, Character&, Vec2, ProjectileObject&) {
    return true;
}

// A touch that does not count at all.
bool PassesBy(Stage&, Character&, Vec2, ProjectileObject&) {
    return false;
}

// Picks the touch handler from the record's two flags. With neither set the handler is empty, so
// the record brings no touch rule of its own.
OnHitCharacterHandler TouchOf(const Straight& body) {
    // Asked first, so a record with both flags set passes through and spends no hit chance.
    if (body.PassesThrough)
        return PassesBy;
    return body.HarmlessTouch ? OnHitCharacterHandler(CountsTheTouchOnly) : nullptr;
}

// Owner and side come in separately because the owner may be null: a remembered boss who is gone
// still gives his side and his kind. Shots from a cast have a live owner and leave `madeBy` empty.
ProjectileSetup SetupFor(AllianceType alliance, Character* owner, const Straight& body, Vec2 direction, float damage,
                         std::optional<Shared::CharacterType> madeBy = std::nullopt) {
    return {.Alliance = alliance,
            .Owner = owner,
            .MadeBy = madeBy,
            .BaseDamage = damage,
            .KnockBackPower = body.KnockBack,
            .Direction = direction,
            .Speed = body.Speed,
            .Acceleration = body.Acceleration,
            .CollidingRadius = body.Radius,
            .AliveDistance = body.AliveDistance,
            .HitChances = body.HitChances,
            .IsRemovableBySpinBladeObject = body.RemovableBySpinBlade,
            .OnHitCharacter = TouchOf(body)};
}

// A picture shared with smaller shots is scaled up to this body's own hit; the body's put-back scales it to 1 again.
template <class Body>
Body& DrawnAtItsHit(Body& body, float radius, float pictureRadius) {
    // A radius of 1.5 with a picture drawn at 0.5 gives a scale of 3. A picture radius of 0, the
    // default in the records, skips the division and leaves the scale the factory gave.
    if (pictureRadius > 0)
        body.GetNode().SetLocalScale(radius / pictureRadius);
    return body;
}

// The flight of a body that bounces off the walls, on top of who made it, from any of the records of one: those
// without a kind of their own are the generic kind, and those without a knock-back push nobody.
template <class Record>
MonsterBodyParameters ReflectingFrom(MonsterBodyParameters maker, const Record& body, Vec2 from, Vec2 direction,
                                     float damage, const Rect& walls) {
    // The test runs at compile time on the record's own fields. `BouncingMultiHit` has no `Type`,
    // so for it the assignment drops out instead of failing to compile, and the maker's value
    // stands.
    if constexpr (requires { body.Type; })
        maker.Type = body.Type;
    // From here on only the flight is written. Owner, target, side and kind stay as the caller put
    // them into `maker`, so they have to be set before the call.
    maker.ObjectRadius = body.Radius;
    maker.StartPosition = from;
    maker.MovingDirection = direction;
    maker.MovingSpeed = body.Speed;
    maker.RotatingSpeed = body.RotateSpeed;
    maker.Damage = damage;
    // Of the records passed in here only `Reflecting` has a knock-back; the splitting, homing and
    // multi-hit ones keep the maker's value.
    if constexpr (requires { body.KnockBack; })
        maker.KnockBackPower = body.KnockBack;
    maker.LifeTime = body.LifeTime;
    maker.MoveRect = walls;
    maker.BodyImagePath = body.Body;
    return maker;
}

}  // namespace

// Returns the setup by value, so a caller can swap in handlers of its own before the launch
// without touching the shared record.
ProjectileSetup SetupOf(const Cast& cast, const Straight& body, Vec2 direction, float damage) {
    return SetupFor(cast.Owner().Alliance(), &cast.Owner(), body, direction, damage);
}

namespace {

// The last step of a straight shot from a cast. The setup is moved into the creation call, so
// handlers have to be in it by now; the overloads with riders add theirs first and then come here.
ProjectileObject& Launch(const Cast& cast, const Straight& body, Vec2 from, ProjectileSetup setup) {
    return CreateProjectile(cast.GetStage(),
                            {.BodyResourcePath = body.Body, .SpawnPosition = from, .Setup = std::move(setup)});
}

}  // namespace

ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage) {
    return Launch(cast, body, from, SetupOf(cast, body, direction, damage));
}

ProjectileObject& Fire(const Cast& cast, const Wave& body, Vec2 from, Vec2 direction, float damage) {
    // The straight flight inside the wave supplies picture, speed, hit and touch rules as for a
    // plain shot; only the weave is passed on top.
    return CreateWaveProjectile(cast.GetStage(),
                                {.BodyResourcePath = body.Flight.Body,
                                 .SpawnPosition = from,
                                 .Setup = SetupOf(cast, body.Flight, direction, damage)},
                                {.WaveFrequency = body.Frequency, .WaveAmplitude = body.Amplitude});
}

void Fire(const Cast& cast, const WaveRing& ring, Vec2 centre, float damage,
          const std::function<void(ProjectileObject&)>& each) {
    for (const Vec2 direction : Ring(ring.Shape)) {
        // Each bullet starts on its own line of flight: with the centre at (3, 3), a start
        // distance of 2 and the direction (0, 1), it leaves from (3, 5) and flies on along (0, 1).
        ProjectileObject& bullet = Fire(cast, ring.Bullet, centre + direction * ring.StartDistance, direction, damage);
        // `each` is empty by default, and calling an empty std::function throws.
        if (each)
            each(bullet);
    }
}

// A lambda picks between this overload and the hit rider's by its parameters: std::function
// accepts only what can be called with its signature, four arguments here and two there.
ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage,
                       FinishRider onFinish) {
    ProjectileSetup setup = SetupOf(cast, body, direction, damage);
    // The boss is remembered at the shot, not at the finish, because the cast is gone by the time
    // the projectile ends. The flag in the last parameter is ignored, so the rider runs whichever
    // way the flight ended.
    setup.OnFinished = [boss = RememberedBoss(cast), onFinish = std::move(onFinish)](Stage& stage,
                                                                                     ProjectileObject& finished, bool) {
        // Position and scale are read from the projectile as it finishes, so the rider gets the
        // size it had at the end. The X scale stands for the whole size.
        onFinish(stage, boss, finished.Position(), finished.GetNode().LocalScale().X);
    };
    return Launch(cast, body, from, std::move(setup));
}

ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage,
                       HitRider onHit) {
    ProjectileSetup setup = SetupOf(cast, body, direction, damage);
    // This takes the place of the handler `TouchOf` chose, so the record's `HarmlessTouch` and
    // `PassesThrough` have no say in a shot with a hit rider.
    setup.OnHitCharacter = [onHit = std::move(onHit)](Stage& stage, Character& target, Vec2 hitPosition,
                                                      ProjectileObject& projectile) {
        // The ordinary hit is tried first. If it does not take, the rider is skipped and the touch
        // is reported as not counting; otherwise the rider sees the target with the hit already
        // applied.
        if (!projectile.TryHitCharacter(stage, target, hitPosition, projectile))
            return false;
        onHit(stage, target);
        return true;
    };
    return Launch(cast, body, from, std::move(setup));
}

ReflectionAreaEffectObject& Fire(const Cast& cast, const Reflecting& body, Vec2 from, Vec2 direction, float damage) {
    // The arena is read at the moment of the shot. A skill that wants every shot to share the
    // walls it began with passes them to the longer overload.
    return Fire(cast, body, from, direction, damage, cast.Arena());
}

ReflectionAreaEffectObject& Fire(const Cast& cast, const Reflecting& body, Vec2 from, Vec2 direction, float damage,
                                 const Rect& walls) {
    return DrawnAtItsHit(
        CreateReflectionAreaEffectObject(
            cast.GetStage(), ReflectingFrom({.Owner = &cast.Owner()}, body, from, direction, damage, walls)),
        body.Radius, body.PictureRadius);
}

DrHomingMissileAreaEffectObject& Fire(const Cast& cast, const Missile& body, Vec2 from, Vec2 direction, float damage) {
    const HomingMissileParameters parameters{.Body = {.Owner = &cast.Owner(),
                                                      .Target = cast.LastTarget(),
                                                      .ObjectRadius = body.Radius,
                                                      .StartPosition = from,
                                                      .MovingDirection = direction,
                                                      .MovingSpeed = body.Speed,
                                                      .Damage = damage,
                                                      .LifeTime = body.LifeTime},
                                             .HomingPower = body.HomingPower};
    // Both sizes get the same parameters, so the record's radius and damage are not reduced here;
    // the choice lies in the factory alone.
    if (body.Small)
        return CreateDrHommingSmallMissile(cast.GetStage(), parameters);
    return CreateDrHommingMissile(cast.GetStage(), parameters);
}

ReflectionAreaEffectMultiHitObject& Fire(const Cast& cast, const BouncingMultiHit& body, Vec2 from, Vec2 direction,
                                         float damage) {
    return CreateReflectionAreaEffectMultiHitObject(
        cast.GetStage(), {.Body = ReflectingFrom({.Owner = &cast.Owner()}, body, from, direction, damage, cast.Arena()),
                          .HitChances = body.HitChances,
                          .IsDisappearOnOwnerDead = false});
}

// `damage` belongs to the splitting body itself, `shardDamage` to each shard, and the two are
// passed on independently.
SplitAreaEffectObject& Fire(const Cast& cast, const Splitting& body, Vec2 from, Vec2 direction, float damage,
                            float shardDamage) {
    // The shards do not exist yet, so their picture cannot be scaled as `DrawnAtItsHit` does it;
    // the ratio travels along as `BodySizeRate` instead. A shard radius of 0.6 with a picture
    // drawn at 0.4 gives 1.5, and a picture radius of 0 gives 1.
    const SplitBodyParameters parameters{
        .Body = ReflectingFrom({.Owner = &cast.Owner()}, body, from, direction, damage, cast.Arena()),
        .AliveDistance = body.AliveDistance,
        .Projectiles = {
            .BodyPath = body.Shards.Body,
            .Amount = body.Shards.Amount,
            .Radius = body.Shards.Radius,
            .Speed = body.Shards.Speed,
            .Acceleration = body.Shards.Acceleration,
            .Damage = shardDamage,
            .KnockBackPower = body.Shards.KnockBack,
            .AliveDistance = body.Shards.AliveDistance,
            .IsSpinBladeCollide = body.Shards.RemovableBySpinBlade,
            .BodySizeRate = body.Shards.PictureRadius > 0 ? body.Shards.Radius / body.Shards.PictureRadius : 1}};
    // Life time and flight distance are filled in for both kinds; the factory chosen here decides
    // which kind of flight they serve.
    if (body.Bounces)
        return CreateReflectionSplitAreaEffectObject(cast.GetStage(), parameters);
    return CreateSplitAreaEffectObject(cast.GetStage(), parameters);
}

ReturningAreaEffectObject& Fire(const Cast& cast, const Returning& body, Vec2 from, Vec2 direction, float damage) {
    return Fire(cast, body, from, direction, damage, cast.Arena());
}

ReturningAreaEffectObject& Fire(const Cast& cast, const Returning& body, Vec2 from, Vec2 direction, float damage,
                                const Rect& walls) {
    return CreateReturningAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                             .Type = body.Type,
                                                             .ObjectRadius = body.Radius,
                                                             .StartPosition = from,
                                                             .MovingDirection = direction,
                                                             .MovingSpeed = body.Speed,
                                                             .RotatingSpeed = body.RotateSpeed,
                                                             .Damage = damage,
                                                             .MoveRect = walls});
}

ReflectionHomingAreaEffectObject& Fire(const Cast& cast, const ReflectingHoming& body, Vec2 from, Vec2 direction,
                                       float damage) {
    // The target goes in with the maker, since `ReflectingFrom` copies only the flight and would
    // leave it unset.
    return CreateReflectionHomingAreaEffectObject(
        cast.GetStage(), {.Body = ReflectingFrom({.Owner = &cast.Owner(), .Target = cast.LastTarget()}, body, from,
                                                 direction, damage, cast.Arena()),
                          .AttackPeriod = body.AttackPeriod});
}

namespace {

// Shared by the shots of a cast and of a remembered boss. Owner may be null, in which case side
// and kind alone tell whose the body is.
HomingProjectileParameters HomingFrom(Character* owner, AllianceType alliance, Character* target, const Homing& body,
                                      Vec2 from, Vec2 direction, float damage,
                                      std::optional<Shared::CharacterType> madeBy = std::nullopt) {
    return {.Body = {.Owner = owner,
                     .Alliance = alliance,
                     .MadeBy = madeBy,
                     .Target = target,
                     .ObjectRadius = body.Radius,
                     .StartPosition = from,
                     .MovingDirection = direction,
                     .MovingSpeed = body.Speed,
                     .Damage = damage,
                     .LifeTime = body.LifeTime,
                     .BodyImagePath = body.Body},
            .HomingPower = body.HomingPower,
            .WillRotateInMoveDirection = body.FacesItsWay,
            .HitChances = body.HitChances};
}

// Spawns all members at the same centre in one go; what spreads them is their start angle. A count
// of 0 spawns nothing and never reaches the division by the count.
void SpiralRingFrom(Stage& stage, Character* owner, AllianceType alliance, const SpiralRing& ring, Vec2 centre,
                    bool mirrored, float damage, std::optional<Shared::CharacterType> madeBy = std::nullopt) {
    for (int i = 0; i < ring.Count; ++i) {
        // A fresh copy for each member, as the record is constant and shared. Any start angle
        // written in the record is replaced on the next line.
        SpiralParameters spiral = ring.Spiral;
        // With 8 members the step is 45 degrees, so member 3 starts at 135.
        spiral.StartAngle = 360.0f / static_cast<float>(ring.Count) * static_cast<float>(i);
        // Mirroring comes after the start angle is set, so it works on the member's own angle and
        // not on the record's.
        SpinMoveObject& body = CreateSpinMoveObject(stage, {.Owner = owner,
                                                            .Alliance = alliance,
                                                            .MadeBy = madeBy,
                                                            .Type = ring.Type,
                                                            .Damage = damage,
                                                            .StartPosition = centre,
                                                            .LifeTime = ring.LifeTime,
                                                            .AttackRadius = ring.AttackRadius,
                                                            .Spiral = mirrored ? spiral.Mirrored() : spiral,
                                                            .BodyPath = ring.Body});
        DrawnAtItsHit(body, ring.AttackRadius, ring.PictureRadius);
    }
}

// An unset particle scale follows the hit: a radius of 3 gives a picture scale of 2. A scale above
// 0 is used as it is and leaves the hit radius alone.
ExplosionAreaEffect& StrikeAs(Stage& stage, Character* owner, AllianceType side, const Blast& blast, Vec2 at,
                              float damage, std::optional<Shared::CharacterType> madeBy = std::nullopt) {
    return CreateExplosionAreaEffect(
        stage, {.Owner = owner,
                .Alliance = side,
                .MadeBy = madeBy,
                .Delay = blast.Delay,
                .IndicatorDuration = blast.Warning,
                .Damage = damage,
                .AttackRadius = blast.Radius,
                .Position = at,
                .ExplosionParticlePath = blast.Particle,
                .ExplosionParticleScale = blast.ParticleScale > 0 ? blast.ParticleScale : blast.Radius / 1.5f});
}

}  // namespace

HomingProjectileAreaEffectObject& Fire(const Cast& cast, const Homing& body, Vec2 from, Vec2 direction, float damage) {
    // The body returned already has its final scale, so a caller may hand its node straight to
    // `GrowIn`, which takes the scale it finds as the full size.
    return DrawnAtItsHit(CreateHomingProjectileAreaEffectObject(
                             cast.GetStage(), HomingFrom(&cast.Owner(), cast.Owner().Alliance(), cast.LastTarget(),
                                                         body, from, direction, damage)),
                         body.Radius, body.PictureRadius);
}

ExplosionAreaEffect& Strike(const Cast& cast, const Blast& blast, Vec2 at, float damage) {
    return StrikeAs(cast.GetStage(), &cast.Owner(), cast.Owner().Alliance(), blast, at, damage);
}

ExplosiveAreaEffectObject& Throw(const Cast& cast, const Lobbed& bomb, Vec2 from, Vec2 to, float damage) {
    return CreateExplosiveAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                             .Type = bomb.Type,
                                                             .StartPosition = from,
                                                             .EndPosition = to,
                                                             .WaitTime = bomb.Wait,
                                                             .AttackRadius = bomb.AttackRadius,
                                                             .Damage = damage});
}

void FireSpiralRing(const Cast& cast, const SpiralRing& ring, Vec2 centre, bool mirrored, float damage) {
    SpiralRingFrom(cast.GetStage(), &cast.Owner(), cast.Owner().Alliance(), ring, centre, mirrored, damage);
}

namespace {

// The body's timeline is cleared when it goes back to its pool, so a step never outlives the body.
template <class Body, class Run>
auto AsRider(const Cast& cast, Body& body, Run run) {
    // The cast that fired the body does not last until the step runs, so handles to owner and
    // target are kept and a new cast is built for each run. The body itself is held by plain
    // reference. The generic parameter lets one closure serve the timelines of both area effects
    // and projectiles.
    return [owner = CharacterHandle(cast.Owner()), target = cast.TargetHandle(), &body,
            run = std::move(run)](const auto& parameters) {
        // The owner is looked up anew on each run. If he is gone or is no monster, the run is
        // skipped without a word, while the body flies on.
        auto* monster = dynamic_cast<Monster*>(owner.Get());
        if (!monster || !parameters.TheStage)
            return;
        // A named local, because the step takes its cast by non-const reference. It carries the
        // stage's present time and this frame's delta, not those of the original cast.
        Cast riding(*parameters.TheStage, *monster, target, parameters.TheStage->Now(), parameters.DeltaTime);
        run(riding, body.Position());
    };
}

// One pending step at a time: each run adds the next, counted by index up to the duration.
template <class Body, class Run>
void Chain(Body& body, const BossSkill::Periodic& periodic, Run run) {
    // Checked when the rider is attached, before anything is scheduled, so a bad period throws at
    // the call and not in some later frame.
    if (periodic.Period <= 0)
        throw ArgumentException("Period must be greater than zero");
    // One link of the chain. It is copied into the closure of every run, so the step sits behind a
    // shared pointer: a copy costs a pointer and not the step with all its captures.
    struct Next {
        Body* On;
        BossSkill::Periodic Plan;
        int Count;
        std::shared_ptr<const Run> Step;
        void Schedule(int index) const {
            // Ends the chain; a count of 0 adds no action at all.
            if (index >= Count)
                return;
            // The moment is worked out from the index and not added up run by run, so rounding
            // does not pile up. First 0.5 with period 0.25 puts index 3 at 0.5 + 0.75 = 1.25 on
            // the body's timeline.
            On->AddOneOffSubAction(Plan.First + Plan.Period * static_cast<float>(index),
                                   [next = *this, index](const auto& parameters) {
                                       (*next.Step)(parameters);
                                       // Added after the step whether or not the step did
                                       // anything, so a rider skipped for want of its owner still
                                       // keeps its rhythm.
                                       next.Schedule(index + 1);
                                   });
        }
    };
    // The number of runs is fixed here, once, from duration and period; later runs only compare
    // their index with it.
    Next{&body, periodic, PeriodicCount(periodic.Duration, periodic.Period),
         std::make_shared<const Run>(std::move(run))}
        .Schedule(0);
}

template <class Body>
void Ride(const Cast& cast, Body& body, const BossSkill::Periodic& periodic, RiderStep step) {
    Chain(body, periodic, AsRider(cast, body, std::move(step)));
}

template <class Body>
void RideOnce(const Cast& cast, Body& body, float moment, RiderStep step) {
    body.AddOneOffSubAction(moment, AsRider(cast, body, std::move(step)));
}

// The same chain as `Chain`, but the count comes straight from the record and each step learns its
// index. First 1, count 3 and period 0.5 run at 1, 1.5 and 2 with the indices 0, 1 and 2. The
// period is not checked: 0 puts all runs on the same moment, still added one after another.
template <class Body>
void RideCounted(const Cast& cast, Body& body, const RideRepeat& repeat, IndexedRiderStep step) {
    struct Next {
        Body* On;
        RideRepeat Plan;
        CharacterHandle Owner;
        CharacterHandle Target;
        std::shared_ptr<const IndexedRiderStep> Step;
        void Schedule(int index) const {
            if (index >= Plan.Count)
                return;
            On->AddOneOffSubAction(Plan.First + Plan.Period * static_cast<float>(index),
                                   [next = *this, index](const auto& parameters) {
                                       auto* monster = dynamic_cast<Monster*>(next.Owner.Get());
                                       // The same conditions as in `AsRider`, written out here
                                       // because the step also needs the index. No early return:
                                       // it would skip the scheduling below and end the chain.
                                       if (monster && parameters.TheStage) {
                                           Cast riding(*parameters.TheStage, *monster, next.Target,
                                                       parameters.TheStage->Now(), parameters.DeltaTime);
                                           (*next.Step)(riding, next.On->Position(), index);
                                       }
                                       // Outside the condition, so a skipped run uses up its index
                                       // and the later ones keep their moments.
                                       next.Schedule(index + 1);
                                   });
        }
    };
    Next{&body, repeat, CharacterHandle(cast.Owner()), cast.TargetHandle(),
         std::make_shared<const IndexedRiderStep>(std::move(step))}
        .Schedule(0);
}

template <class Body>
void RideRemembering(const Cast& cast, Body& body, const BossSkill::Periodic& periodic, RememberingStep step) {
    // All runs share one remembered boss, so powers refreshed in one run are still there for the
    // next. There is no test for a living owner as in `AsRider`: the step runs without him and has
    // to cope with `Alive()` being null.
    Chain(body, periodic,
          [boss = std::make_shared<const RememberedBoss>(cast), step = std::move(step), &body](const auto& parameters) {
              if (parameters.TheStage)
                  step(*parameters.TheStage, *boss, body.Position());
          });
}

}  // namespace

// The public riders are thin overloads for the two body classes; the templates behind them stay
// private to this source file.
void RideEvery(const Cast& cast, SmartAreaEffectObjectBase& body, const BossSkill::Periodic& periodic, RiderStep step) {
    Ride(cast, body, periodic, std::move(step));
}

void RideEvery(const Cast& cast, ProjectileObject& body, const BossSkill::Periodic& periodic, RiderStep step) {
    Ride(cast, body, periodic, std::move(step));
}

void RideAt(const Cast& cast, SmartAreaEffectObjectBase& body, float moment, RiderStep step) {
    RideOnce(cast, body, moment, std::move(step));
}

void RideAt(const Cast& cast, ProjectileObject& body, float moment, RiderStep step) {
    RideOnce(cast, body, moment, std::move(step));
}

void RideDuring(const Cast& cast, SmartAreaEffectObjectBase& body, float first, float seconds, RiderStep step) {
    // One closure serves the whole span, and it looks up the owner and builds a cast again each
    // time it is called.
    body.AddDurationalSubAction(first, seconds, AsRider(cast, body, std::move(step)));
}

void RideTimes(const Cast& cast, SmartAreaEffectObjectBase& body, const RideRepeat& repeat, IndexedRiderStep step) {
    RideCounted(cast, body, repeat, std::move(step));
}

void RideTimes(const Cast& cast, ProjectileObject& body, const RideRepeat& repeat, IndexedRiderStep step) {
    RideCounted(cast, body, repeat, std::move(step));
}

// Has to be built while the owner is there, since side, kind and rank are copied now and not asked
// again. The two powers are only starting values, renewed by later reads.
RememberedBoss::RememberedBoss(const Cast& cast)
    : _boss(cast.Owner()),
      _target(cast.TargetHandle()),
      _alliance(cast.Owner().Alliance()),
      _kind(cast.Owner().Type),
      _isBoss(cast.Owner().IsBoss()),
      _special(cast.SpecialAttack()),
      _range(cast.RangeAttack()) {}

// Null in three cases: the handle no longer finds him, what it finds is no monster, or he is dead.
// A boss who is down but still on the stage therefore already counts as gone.
Monster* RememberedBoss::Alive() const {
    auto* boss = dynamic_cast<Monster*>(_boss.Get());
    return boss && !boss->IsDead() ? boss : nullptr;
}

// Const although it writes, because riders hold him as const; the two powers are mutable for that.
// Both are renewed together, so asking for either one updates the other. Once he is gone the
// values stay: 100 at the cast and 150 at the last read while he lived leave 150 from then on.
void RememberedBoss::Refresh() const {
    if (const Monster* boss = Alive()) {
        _special = boss->SpecialAttackPower();
        _range = boss->RangeAttackPower();
    }
}

float RememberedBoss::SpecialAttack() const {
    Refresh();
    return _special;
}

float RememberedBoss::RangeAttack() const {
    Refresh();
    return _range;
}

Character* RememberedBoss::Target() const {
    // Being down is asked of the handle before the pointer is handed out; `LastTarget` leaves that
    // test out.
    return _target.IsDead() ? nullptr : _target.Get();
}

// Where the cast's version gives only the owner, this one spells out side, rank and kind as well,
// because `Alive()` may be null and then nothing else would tell them.
ReflectionAreaEffectObject& Fire(Stage& stage, const RememberedBoss& boss, const Reflecting& body, Vec2 from,
                                 Vec2 direction, float damage, const Rect& walls) {
    return DrawnAtItsHit(
        CreateReflectionAreaEffectObject(
            stage,
            ReflectingFrom(
                {.Owner = boss.Alive(), .Alliance = boss.Alliance(), .ByBoss = boss.IsBoss(), .MadeBy = boss.Kind()},
                body, from, direction, damage, walls)),
        body.Radius, body.PictureRadius);
}

// Homes at `LastTarget`, not `Target`, so a body fired while the hero is down still has someone to
// follow.
HomingProjectileAreaEffectObject& Fire(Stage& stage, const RememberedBoss& boss, const Homing& body, Vec2 from,
                                       Vec2 direction, float damage) {
    return DrawnAtItsHit(
        CreateHomingProjectileAreaEffectObject(stage, HomingFrom(boss.Alive(), boss.Alliance(), boss.LastTarget(), body,
                                                                 from, direction, damage, boss.Kind())),
        body.Radius, body.PictureRadius);
}

void FireSpiralRing(Stage& stage, const RememberedBoss& boss, const SpiralRing& ring, Vec2 centre, bool mirrored,
                    float damage) {
    SpiralRingFrom(stage, boss.Alive(), boss.Alliance(), ring, centre, mirrored, damage, boss.Kind());
}

// The owner is looked up as the puddle is laid, so one laid after his death has no owner but keeps
// his side, rank and kind.
void LayPoison(Stage& stage, const RememberedBoss& boss, const PoisonPuddle& puddle, Vec2 at, float damage) {
    CreatePoisonousAreaEffect(stage, {.Owner = boss.Alive(),
                                      .Alliance = boss.Alliance(),
                                      .ByBoss = boss.IsBoss(),
                                      .MadeBy = boss.Kind(),
                                      .Position = at,
                                      .LifeTime = puddle.LifeTime,
                                      .TickPeriod = puddle.TickPeriod,
                                      .Damage = damage,
                                      .Radius = puddle.Radius});
}

ExplosionAreaEffect& Strike(Stage& stage, const RememberedBoss& boss, const Blast& blast, Vec2 at, float damage) {
    return StrikeAs(stage, boss.Alive(), boss.Alliance(), blast, at, damage, boss.Kind());
}

ProjectileObject& Fire(Stage& stage, const RememberedBoss& boss, const Straight& body, Vec2 from, Vec2 direction,
                       float damage) {
    // Goes past `Launch`, which needs a cast, but builds its setup with the same `SetupFor`, so
    // the record's touch flags work here too.
    return CreateProjectile(stage,
                            {.BodyResourcePath = body.Body,
                             .SpawnPosition = from,
                             .Setup = SetupFor(boss.Alliance(), boss.Alive(), body, direction, damage, boss.Kind())});
}

// Unlike the repeating riders, this puts all its actions on the timeline at once, one for each
// entry. The moments need no even spacing, an empty list adds nothing, and a moment listed twice
// runs twice.
void RideAtRemembering(const Cast& cast, SmartAreaEffectObjectBase& body, const std::vector<float>& moments,
                       RememberingStep step) {
    // One boss and one step for all moments, held by shared pointers: the closures outlive this
    // call, and a power read at one moment is remembered at the next.
    const auto boss = std::make_shared<const RememberedBoss>(cast);
    const auto shared = std::make_shared<const RememberingStep>(std::move(step));
    for (const float moment : moments)
        body.AddOneOffSubAction(moment, [boss, shared, &body](const AreaEffectSubActionParameters& parameters) {
            if (parameters.TheStage)
                (*shared)(*parameters.TheStage, *boss, body.Position());
        });
}

void RideEveryRemembering(const Cast& cast, SmartAreaEffectObjectBase& body, const BossSkill::Periodic& periodic,
                          RememberingStep step) {
    RideRemembering(cast, body, periodic, std::move(step));
}

void RideEveryRemembering(const Cast& cast, ProjectileObject& body, const BossSkill::Periodic& periodic,
                          RememberingStep step) {
    RideRemembering(cast, body, periodic, std::move(step));
}

void GrowIn(Engine::Node& body, float seconds, float fromShare) {
    // Read before the shrink, as this is the size to grow back to. The body should be at its full
    // size when this is called; in the middle of an earlier growth the partial size would be taken
    // for the full one.
    const Vec2 size = body.LocalScale();
    // A full scale of 3 with a share of 0.2 starts at 0.6 and grows to 3; the default share of 0
    // starts from nothing.
    body.SetLocalScale(size * fromShare);
    // If the tween is killed before its end, the callback puts the full size back, so the node is
    // not left half grown. It holds a handle and not a reference, because the node may be gone by
    // then.
    Tweens::Scale(body, size, seconds).OnKill([node = Handle<Engine::Node>(body), size] {
        if (Engine::Node* grown = node.Get())
            grown->SetLocalScale(size);
    });
}

}  // namespace Vexel

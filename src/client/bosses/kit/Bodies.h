// What boss skills fire, as constant records: the numbers of a body stand beside their names in the skill, and
// firing one is a single call that returns the body. Damage is given with each shot, as skills work it out from
// the boss's attack powers when they fire.
#pragma once

#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/AreaEffectType.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"

namespace Engine {
class Node;
}

namespace Vexel {

class DrHomingMissileAreaEffectObject;
class ExplosionAreaEffect;
class ExplosiveAreaEffectObject;
class HomingProjectileAreaEffectObject;
class ProjectileObject;
struct ProjectileSetup;
class ReflectionAreaEffectMultiHitObject;
class ReflectionAreaEffectObject;
class ReflectionHomingAreaEffectObject;
class RememberedBoss;
class ReturningAreaEffectObject;
class SmartAreaEffectObjectBase;
class SplitAreaEffectObject;

// A projectile that flies straight, speeding up by its acceleration, until it has flown its distance or is spent.
struct Straight {
    const char* Body = "";
    float Radius = 0;
    float Speed = 0;
    float Acceleration = 0;
    float KnockBack = 0;
    float AliveDistance = 50;
    int HitChances = 1;
    bool RemovableBySpinBlade = true;
    // Touching someone hurts nobody and only spends a hit chance, ending the flight with its riders.
    bool HarmlessTouch = false;
    // Flies through everyone, hurting nobody and spending nothing: its riders do the harm.
    bool PassesThrough = false;
};
ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage);
// The flight of such a projectile, for a shot that brings handlers of its own.
ProjectileSetup SetupOf(const Cast& cast, const Straight& body, Vec2 direction, float damage);
// With a rider that runs once as the projectile ends, hit or spent, with where it ended and its scale. It runs even
// once the boss is gone, so it knows him as his remembered self.
using FinishRider = std::function<void(Stage& stage, const RememberedBoss& boss, Vec2 at, float scale)>;
ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage,
                       FinishRider onFinish);

// With a rider that runs on each character the projectile hits, once the hit itself is done.
using HitRider = std::function<void(Stage& stage, Character& hit)>;
ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage, HitRider onHit);

// A straight flight weaving from side to side about its line: a whole wave every `Frequency` forward, `Amplitude`
// to either side.
struct Wave {
    Straight Flight;
    float Frequency = 1;
    float Amplitude = 0;
};
ProjectileObject& Fire(const Cast& cast, const Wave& body, Vec2 from, Vec2 direction, float damage);

// A ring of weaving bullets about a centre, each starting `StartDistance` out along its own way.
struct WaveRing {
    Wave Bullet;
    RingShape Shape;
    float StartDistance = 0;
};
// The bullets leave in the ring's order; `each`, when given, takes every one as it leaves, before the next.
void Fire(const Cast& cast, const WaveRing& ring, Vec2 centre, float damage,
          const std::function<void(ProjectileObject&)>& each = {});

// Bounces off the edges of the arena until it hits someone or its time is up.
struct Reflecting {
    AreaEffectType Type = AreaEffectType::ReflectionObject;
    float Radius = 0;
    float Speed = 0;
    float LifeTime = 0;
    float KnockBack = 0;
    // Degrees a second; 0 faces the way it flies.
    float RotateSpeed = 0;
    // The picture of the generic kind, made for each use; a kind of its own keeps the one it was built with.
    const char* Body = "";
    // The radius that picture is drawn at where it also serves smaller shots; the body is scaled up to its own.
    float PictureRadius = 0;
};
ReflectionAreaEffectObject& Fire(const Cast& cast, const Reflecting& body, Vec2 from, Vec2 direction, float damage);
// Bouncing off walls taken earlier, such as the arena as the skill began.
ReflectionAreaEffectObject& Fire(const Cast& cast, const Reflecting& body, Vec2 from, Vec2 direction, float damage,
                                 const Rect& walls);

// Bounces off the edges of the arena as the skill's moment has it, hitting each hero at most once every 0.25 s up to
// its hit chances, until its time is up; it outlives its boss.
struct BouncingMultiHit {
    const char* Body = "";
    float Radius = 0;
    float Speed = 0;
    float RotateSpeed = 0;
    float LifeTime = 0;
    int HitChances = 999;
};
ReflectionAreaEffectMultiHitObject& Fire(const Cast& cast, const BouncingMultiHit& body, Vec2 from, Vec2 direction,
                                         float damage);

// The shards a splitting body bursts into: a ring of projectiles from where it burst.
struct ShardRing {
    int Amount = 0;
    float Radius = 0;
    float Speed = 0;
    float Acceleration = 0;
    float KnockBack = 0;
    float AliveDistance = 50;
    bool RemovableBySpinBlade = true;
    // The picture of each shard, when not the kind's own.
    const char* Body = "";
    // As the bouncing body's.
    float PictureRadius = 0;
};

// Bursts into its shards on its first hit or as its flight ends: a bouncing one bounces off the edges of the arena
// until its time is up, a straight one flies its distance or to the arena's edge, whichever comes first.
struct Splitting {
    AreaEffectType Type = AreaEffectType::ReflectionSplitObject;
    float Radius = 0;
    float Speed = 0;
    // Degrees a second; 0 faces the way it flies.
    float RotateSpeed = 0;
    float LifeTime = 0;
    bool Bounces = true;
    float AliveDistance = 0;
    ShardRing Shards;
    // The picture of the generic kind.
    const char* Body = "";
};
SplitAreaEffectObject& Fire(const Cast& cast, const Splitting& body, Vec2 from, Vec2 direction, float damage,
                            float shardDamage);

// Flies straight to the arena's edge, turns back there and ends where it left, or on its first hit; one that meets
// no edge within 10 s ends then.
struct Returning {
    AreaEffectType Type = AreaEffectType::GreekGeneralReturningSpear;
    float Radius = 0;
    float Speed = 0;
    float RotateSpeed = 0;
};
ReturningAreaEffectObject& Fire(const Cast& cast, const Returning& body, Vec2 from, Vec2 direction, float damage);
// Turning back at walls taken earlier, such as the arena as the skill began.
ReturningAreaEffectObject& Fire(const Cast& cast, const Returning& body, Vec2 from, Vec2 direction, float damage,
                                const Rect& walls);

// Bounces off the edges of the arena, aiming anew at the target off each, and hits everyone in its circle once an
// attack period, until its time is up.
struct ReflectingHoming {
    AreaEffectType Type = AreaEffectType::ReflectionHomingObject;
    // The picture of the generic kind; a typed kind keeps its own.
    const char* Body = "";
    float Radius = 0;
    float Speed = 0;
    float RotateSpeed = 0;
    float LifeTime = 0;
    float AttackPeriod = 0;
};
ReflectionHomingAreaEffectObject& Fire(const Cast& cast, const ReflectingHoming& body, Vec2 from, Vec2 direction,
                                       float damage);

// Turns towards the target as it flies.
struct Homing {
    const char* Body = "";
    float Radius = 0;
    float Speed = 0;
    float HomingPower = 0;
    float LifeTime = 0;
    int HitChances = 1;
    bool FacesItsWay = true;
    // As the bouncing body's.
    float PictureRadius = 0;
};
HomingProjectileAreaEffectObject& Fire(const Cast& cast, const Homing& body, Vec2 from, Vec2 direction, float damage);

// A missile that turns towards the target as it flies, blinks red for its last moments and blows up on contact or
// as its time runs out, hitting a wider circle; the small one blows up in half the circle.
struct Missile {
    float Radius = 0;
    float Speed = 0;
    float HomingPower = 0;
    float LifeTime = 0;
    bool Small = false;
};
DrHomingMissileAreaEffectObject& Fire(const Cast& cast, const Missile& body, Vec2 from, Vec2 direction, float damage);

// A blinking circle, then one hit of its radius and an explosion, drawn as wide as it unless the skill scales the
// picture otherwise.
struct Blast {
    float Radius = 0;
    float Warning = 0;
    float Delay = 0;
    const char* Particle = "Stages/ETCEffects/missile_boom";
    // The picture's scale; 0 takes the radius over 1.5, the radius the picture is drawn for.
    float ParticleScale = 0;
};
ExplosionAreaEffect& Strike(const Cast& cast, const Blast& blast, Vec2 at, float damage);

// A bomb thrown onto its mark, which blinks until the bomb blows up there, the wait after the throw.
struct Lobbed {
    AreaEffectType Type = AreaEffectType::DynamiteAreaEffectObject;
    float AttackRadius = 0;
    float Wait = 0;
};
ExplosiveAreaEffectObject& Throw(const Cast& cast, const Lobbed& bomb, Vec2 from, Vec2 to, float damage);

// A ring of bodies spiralling out about a point, member i starting at 360 / n × i degrees; a mirrored ring is the
// mirror image of the plain one and turns the other way.
struct SpiralRing {
    AreaEffectType Type = AreaEffectType::SpinMoveObject;
    // The picture of the generic kind.
    const char* Body = "";
    int Count = 0;
    float AttackRadius = 0;
    float LifeTime = 0;
    SpiralParameters Spiral;
    // As the bouncing body's.
    float PictureRadius = 0;
};
void FireSpiralRing(const Cast& cast, const SpiralRing& ring, Vec2 centre, bool mirrored, float damage);
// The spirals that many rings share. The sparks that stars burst into go out from half a unit at 3 a second up to 4,
// turning 180 degrees a second, both speeding up as they go.
inline constexpr SpiralParameters StarSparkSpiral{.StartRadius = 0.5f,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 180,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0,
                                                  .MaxRadius = 4,
                                                  .MaxRadiusUpSpeed = 9999,
                                                  .MaxAngleUpSpeed = 9999};
// The slow one goes out from a unit at 3 a second up to 4, turning 45 degrees a second, both speeding up to at most
// 10 a second outwards and 180 degrees round.
inline constexpr SpiralParameters SlowSpiral{.StartRadius = 1,
                                             .RadiusUpSpeed = 3,
                                             .AngleUpSpeed = 45,
                                             .RadiusUpAcceleration = 1,
                                             .AngleUpAcceleration = 1,
                                             .BodyRotatingSpeed = 0,
                                             .MaxRadius = 4,
                                             .MaxRadiusUpSpeed = 10,
                                             .MaxAngleUpSpeed = 180};

// Riders: steps that a fired body carries on its own timeline, so that they outlive the skill and end with the
// body. Repeating riders keep one step pending at a time, however many runs they plan. Each run gets a cast of the
// body's owner, for as long as the owner is known, and the body's position; a rider may fire bodies of its own and ride
// them in turn. A body's step runs in the first frame past its moment.
using RiderStep = std::function<void(Cast& cast, Vec2 at)>;
// From the first moment every period up to the duration, the end included, counted by index. A ring
// begun at the cast's moment comes on the next frame; one that waits its first period starts at Now + Period.
void RideEvery(const Cast& cast, SmartAreaEffectObjectBase& body, const BossSkill::Periodic& periodic, RiderStep step);
void RideEvery(const Cast& cast, ProjectileObject& body, const BossSkill::Periodic& periodic, RiderStep step);
// Once, at the moment.
void RideAt(const Cast& cast, SmartAreaEffectObjectBase& body, float moment, RiderStep step);
void RideAt(const Cast& cast, ProjectileObject& body, float moment, RiderStep step);
// Every frame of the body from the first moment for the seconds.
void RideDuring(const Cast& cast, SmartAreaEffectObjectBase& body, float first, float seconds, RiderStep step);
// Exactly `Count` runs a period apart: not `RideEvery`, which also runs on a moment that lands on its end.
struct RideRepeat {
    float First = 0;
    int Count = 1;
    float Period = 0;
};
using IndexedRiderStep = std::function<void(Cast& cast, Vec2 at, int index)>;
void RideTimes(const Cast& cast, SmartAreaEffectObjectBase& body, const RideRepeat& repeat, IndexedRiderStep step);
void RideTimes(const Cast& cast, ProjectileObject& body, const RideRepeat& repeat, IndexedRiderStep step);

// The boss as the steps of a body that outlives him know him: while he lives, himself and his attack powers; once he
// is gone (his pooled body may already serve another monster), his side and the powers he last had.
class RememberedBoss {
public:
    explicit RememberedBoss(const Cast& cast);
    // Null once he is gone.
    Monster* Alive() const;
    AllianceType Alliance() const { return _alliance; }
    // His kind, which what he leaves behind still tells once he is gone.
    Shared::CharacterType Kind() const { return _kind; }
    bool IsBoss() const { return _isBoss; }
    float SpecialAttack() const;
    float RangeAttack() const;
    // The skill's target: null once it is down; its last position is still known.
    Character* Target() const;
    // The target, down or not, until it is gone: what bodies home at, so that they take up the chase again when a
    // fallen hero gets back up.
    Character* LastTarget() const { return _target.Get(); }
    Vec2 TargetPos() const { return _target.Pos(); }

private:
    void Refresh() const;

    CharacterHandle _boss;
    CharacterHandle _target;
    AllianceType _alliance;
    Shared::CharacterType _kind;
    bool _isBoss;
    mutable float _special = 0;
    mutable float _range = 0;
};
// The projectile of such a boss, his or, once he is gone, of his side alone and still known as his.
ProjectileObject& Fire(Stage& stage, const RememberedBoss& boss, const Straight& body, Vec2 from, Vec2 direction,
                       float damage);
// Bouncing off the walls given, such as the arena as it now stands.
ReflectionAreaEffectObject& Fire(Stage& stage, const RememberedBoss& boss, const Reflecting& body, Vec2 from,
                                 Vec2 direction, float damage, const Rect& walls);
// The same bodies from a boss that may be gone: his while he lives, of his side alone after, chasing his target.
HomingProjectileAreaEffectObject& Fire(Stage& stage, const RememberedBoss& boss, const Homing& body, Vec2 from,
                                       Vec2 direction, float damage);
void FireSpiralRing(Stage& stage, const RememberedBoss& boss, const SpiralRing& ring, Vec2 centre, bool mirrored,
                    float damage);
// A poison puddle that hits whoever stands in it once a tick until its time is up; laid for a boss who may be gone,
// it stays a boss's against a dispel.
struct PoisonPuddle {
    float LifeTime = 0;
    float TickPeriod = 0;
    float Radius = 0;
};
void LayPoison(Stage& stage, const RememberedBoss& boss, const PoisonPuddle& puddle, Vec2 at, float damage);
ExplosionAreaEffect& Strike(Stage& stage, const RememberedBoss& boss, const Blast& blast, Vec2 at, float damage);
// Once at each moment of the body's timeline, the steps outliving the boss.
using RememberingStep = std::function<void(Stage& stage, const RememberedBoss& boss, Vec2 at)>;
void RideAtRemembering(const Cast& cast, SmartAreaEffectObjectBase& body, const std::vector<float>& moments,
                       RememberingStep step);
// From the first moment every period up to the duration, the end included, counted by index: a trail
// or a ring that goes on after its boss has died.
void RideEveryRemembering(const Cast& cast, SmartAreaEffectObjectBase& body, const BossSkill::Periodic& periodic,
                          RememberingStep step);
void RideEveryRemembering(const Cast& cast, ProjectileObject& body, const BossSkill::Periodic& periodic,
                          RememberingStep step);

// Grows the body from nothing, or from that share of its own size, to its own size over the seconds; only the
// picture grows, and a body taken back by its pool meanwhile keeps its full size.
void GrowIn(Engine::Node& body, float seconds, float fromShare = 0);

}  // namespace Vexel

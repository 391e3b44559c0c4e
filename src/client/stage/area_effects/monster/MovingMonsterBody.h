// The base of the moving bodies of monsters and bosses. A body is made of shared pieces that each class puts in its
// own order: a way of flying (straight, or re-aimed by a target), a wall rule (mirror, re-aim at the target, stop at
// the wall), a hit rule (gone on the first hit, once a period up to a number of hits, or a circle once a period) and
// what it leaves when it ends. It carries a timeline to which the creating boss skill may attach further steps.
#pragma once

#include <limits>
#include <string>

#include "base/Handle.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/area_effects/monster/MonsterBodyParameters.h"
#include "client/stage/characters/CombatSystem.h"

namespace Vexel {

class Character;

// A ring of projectiles, the first flying straight up and the rest evenly around counter-clockwise.
struct ProjectileRing {
    std::string BodyPath;
    int Amount = 0;
    float Radius = 0;
    float Speed = 0;
    float Acceleration = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float AliveDistance = 0;
    bool IsSpinBladeCollide = true;
    // How much larger than its own size each picture is drawn, where it also serves smaller shots.
    float BodySizeRate = 1;
};

// A ring of plain bouncing bodies of one kind, or generic ones with a picture.
struct BouncerRing {
    AreaEffectType Type = AreaEffectType::ReflectionObject;
    std::string BodyPath;
    int Amount = 0;
    float Radius = 0;
    float Speed = 0;
    float RotatingSpeed = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float LifeTime = 0;
};

namespace MonsterBodies {

// A moment that has fired and never comes again.
inline constexpr float Disarmed = std::numeric_limits<float>::max();

// The direction of ring member i of amount: up, turned counter-clockwise by 360 / amount × i degrees.
Vec2 RingDirection(int i, int amount);

// The generic kind of the class when the caller brings a picture, else the kind asked for.
inline AreaEffectType KindFor(const MonsterBodyParameters& body, AreaEffectType generic) {
    return body.BodyImagePath.empty() ? body.Type : generic;
}

// The arena a pattern covers: the fence when the stage has one, else its walkable area.
inline Rect ArenaOf(const Stage& stage) {
    return stage.FenceRect() ? *stage.FenceRect() : stage.WalkableArea();
}

// A body of the kind from the stage's pool, set up (with the stage where it asks for it) and added to the stage; the
// caller keeps the handle.
template <class T, class P>
T& CreateBody(Stage& stage, AreaEffectType type, P&& parameters) {
    T& body = TakeAreaEffect<T>(stage, type);
    if constexpr (requires { body.Initialize(stage, std::forward<P>(parameters)); })
        body.Initialize(stage, std::forward<P>(parameters));
    else
        body.Initialize(std::forward<P>(parameters));
    stage.AddAreaEffect(body);
    return body;
}

}  // namespace MonsterBodies

class MovingMonsterBody : public SmartAreaEffectObjectBase, public MakerMemory {
public:
    // Typed form: the picture of the kind, kept through every use.
    void AllocateSharedResources(AreaEffectType areaEffectType, std::string_view imagePath);
    // Generic form: the picture comes with each use.
    void AllocateSharedResources(AreaEffectType areaEffectType) { AllocateSharedResourcesForBase(areaEffectType); }

    void PuttingBackToPool() override;

    Vec2 MovingDirection() const { return _flight.Direction; }
    float MovingSpeed() const { return _flight.Speed; }
    float ObjectRadius() const { return _radius; }
    // Null once the owner has left the stage: his pooled body may already serve another monster.
    Character* Owner() const { return _ownerLife.Get(); }
    Node* BodyImage() const { return _bodyImage.Get(); }
    // Made by someone, whether or not he is still on the stage.
    bool HadOwner() const { return !_ownerLife.CurrentLifetime().IsEmpty(); }
    // Whether a boss made it, or the body it split off, for what it leaves once he has gone.
    bool MadeByBoss() const { return _madeByBoss; }

    // Hits the enemies of the body's side in the area, in its owner's name while he is on the stage and in
    // nobody's once he is gone, so that a body that outlives him still hurts.
    void HitEnemiesIn(Stage& stage, const CircularTargetArea& area, const CombatSystem::AreaHit& hit);
    void HitEnemiesIn(Stage& stage, const SquareTargetArea& area, const CombatSystem::AreaHit& hit);
    // One character's own `Hitted`, in the owner's name while he is on the stage.
    void HitInOwnersName(Stage& stage, Character& character, float damage, Vec2 hitVector, Vec2 hitPosition);

protected:
    // Side, owner, values, place and picture; the picture faces the direction only when asked.
    void InitializeBody(const MonsterBodyParameters& parameters, bool faceNow = true);
    // What a use that brings a picture does while the last one is still attached: warn with this text and make
    // another, or keep the attached one for this use.
    virtual std::string_view BodyAlreadyMadeWarning() const { return MonsterBodies::BodyImageAlreadyMadeWarning; }
    virtual bool KeepsAttachedBody() const { return false; }
    // Scales the whole effect so that a picture drawn at radius 1 matches the hit circle.
    void ScaleToRadius() { GetNode().SetLocalScale(_radius); }

    float Now() const;
    bool IsPastLifeTime() const { return Now() > _createdAt + _lifeTime; }
    // Dead, or gone from the stage: a pooled owner that has been reused is not this body's owner any more.
    bool IsOwnerDead() const;
    bool HasOwnerLeftTheStage() const { return !_ownerLife; }
    // The owner's range attack power, which is a monster's special attack power: read afresh while he is on the
    // stage, so that a boss who powers up hits harder with what he already threw, and the last he had once he is gone.
    float OwnerRangeAttackPower() const;

    // Hit rules.
    // The moving test of the plain body: each reported character goes to `onHit` while `isAlive` holds.
    void HitTestMoving(float deltaTime, const std::function<bool()>& isAlive,
                       const std::function<void(Character&)>& onHit);
    // Everyone on the body's way is hit with the plain hit while the body lives; `spent` turns true at the first.
    void HitOnTheWay(Stage& stage, float deltaTime, bool& spent);
    // Everyone on the body's way is hit once a period, while hit chances last.
    void HitMovingOncePerPeriod(Stage& stage, float deltaTime);
    // A circle at the body that hits everyone in it once a period; true when someone new was hit.
    bool HitCircleOncePerPeriod(Stage& stage);
    void ClearHitsWhenPeriodTurns(bool inclusive);
    // One hit on everyone of the other side in the circle, pushed from the pivot with no force.
    void HitCircleOnce(Stage& stage, Vec2 center, float radius, Vec2 pivot = {});
    // One hit with no force on everyone of the other side in the body's circle, by a body that had an owner; who is
    // hit goes to `hit`, and the `excepted` are spared.
    void HitOwnCircleWithoutPush(Stage& stage, CombatSystem::CharacterSet& hit,
                                 const CombatSystem::CharacterSet* excepted = nullptr);
    // The plain hit: the character's own `Hitted` with the body's damage and direction.
    void HitCharacter(Stage& stage, Character& character);

    // Motion and wall rules.
    void Move(float deltaTime) { GetNode().Translate(_flight.Direction * (_flight.Speed * deltaTime)); }
    // Clamps onto the wall it crossed and mirrors; the picture follows unless it spins.
    MonsterBodies::Wall MirrorOffWalls();
    // Clamps onto the wall it crossed and aims at the point; a point on the wall stops it.
    MonsterBodies::Wall ReAimOffWalls(Vec2 aimAt);
    // Clamps onto the wall it crossed and reports it.
    MonsterBodies::Wall StopAtWalls();
    // Turns the picture to its way, or spins it.
    void FaceOrSpin(float deltaTime);
    void SpinIfSpinning(float deltaTime);

    // Payloads.
    void FireProjectileRing(Stage& stage, const ProjectileRing& ring) const;
    void SplitIntoBouncers(Stage& stage, const BouncerRing& ring) const;

    Handle<Character> _ownerLife;
    mutable float _ownerLastRangeAttackPower = 0;
    bool _madeByBoss = false;
    // The target may leave the stage, and its body come back as another character, while the body flies.
    Handle<Character> _target;
    float _radius = 0;
    MonsterBodies::BouncingFlight _flight;
    float _damage = 0;
    float _knockBackPower = 0;
    float _lifeTime = 0;
    float _createdAt = 0;
    MonsterBodies::BodyImage _bodyImage;

    // Of the hit rules that hit more than once.
    CombatSystem::CharacterSet _hittedCharacters;
    float _attackPeriod = 0.25f;
    float _hitsClearAt = 0;
    int _leftHitChances = std::numeric_limits<int>::max();
    std::vector<Character*> _reported;
};

}  // namespace Vexel

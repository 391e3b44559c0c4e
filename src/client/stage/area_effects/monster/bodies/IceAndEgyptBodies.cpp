/*
 * Runs the snake, the poison ball and its puddle, the sphinx's strip and the golem's shock wave.
 * The snake and the ball test for hits first, then move, bounce and turn their picture; the ball
 * ends by creating a puddle at its last position. The puddle is driven by absolute times set in
 * Initialize: fall, landing, repeated damage, fade-out. The strip and the wave advance first and
 * then hit through a shared helper. The set of characters already hit limits repeats, and only the
 * puddle's update asks for it to be cleared as periods turn.
 */
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"

#include <cmath>

#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/Character.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// A strip's or a wave's hit: everyone of the other side in the area, once per hit set.
template <class Area>
void HitOnce(Stage& stage, MovingMonsterBody& body, float damage, const Area& area,
             CombatSystem::CharacterSet& hitted) {
    // The same set serves as collector and exception list: whoever is hit is entered and passed
    // over from then on. When HadOwner is false the body still travels but hurts nobody.
    if (body.HadOwner())
        body.HitEnemiesIn(stage, area,
                          {.Damage = damage,
                           .KnockBackPower = 0,
                           .HittedCharacterCollector = &hitted,
                           .ExceptedCharacters = &hitted});
}

}  // namespace

void EgyptSnakeDruidSnakeReflectionAreaEffect::Initialize(const SnakeParameters& parameters) {
    // Owner must not be null here, since the start is read from its centre.
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.ObjectRadius,
                    .StartPosition = parameters.Owner->CenterPos(),
                    .MovingDirection = parameters.MovingDirection,
                    .MovingSpeed = parameters.MovingSpeed,
                    .Damage = parameters.Damage,
                    .KnockBackPower = parameters.KnockBackPower,
                    .LifeTime = parameters.LifeTime,
                    .MoveRect = parameters.MoveRect});
    // No alliance was given in the list above, so the snake's side is set by this separate call.
    InitializeAreaObject(parameters.Alliance);
    _isHitted = false;
}

void EgyptSnakeDruidSnakeReflectionAreaEffect::UpdateLogic(Stage& stage, float deltaTime) {
    HitOnTheWay(stage, deltaTime, _isHitted);
    // A hit, or the end of the lifetime, stops the update here, so a finished snake does not take
    // another step or bounce.
    if (!IsAlive())
        return;
    Move(deltaTime);
    MirrorOffWalls();
    // Facing comes after the mirror, so a bounce shows in the picture on the same frame.
    _bodyImage.Face(_flight.Direction * _flight.Speed);
}

void IceThreeLeapsBugReflectionAreaEffect::Initialize(const IcePoisonBallParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = ObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.MovingDirection,
                    .MovingSpeed = parameters.MoveSpeed,
                    .Damage = parameters.Damage,
                    .KnockBackPower = KnockBackPower,
                    .LifeTime = LifeTime,
                    .MoveRect = parameters.MoveRect});
    // Held only for the puddle; the ball's own hit uses the damage passed to InitializeBody.
    _areaEffectLifeTime = parameters.AreaEffectLifeTime;
    _areaEffectDamage = parameters.AreaEffectDamage;
    _isAlive = true;
}

// IsAlive reads the flag and not the lifetime, so a ball that runs out of time still reaches
// LeavePuddle before it ends.
void IceThreeLeapsBugReflectionAreaEffect::UpdateLogic(Stage& stage, float deltaTime) {
    HitTestMoving(
        deltaTime, [this] { return _isAlive; },
        [&](Character& character) {
            HitCharacter(stage, character);
            LeavePuddle(stage);
        });
    // After a hit the ball stays where it is: the puddle was already placed at that position.
    if (_isAlive) {
        Move(deltaTime);
        MirrorOffWalls();
        _bodyImage.Face(_flight.Direction * _flight.Speed);
    }
    // One puddle only, even when the hit and the end of its time fall on one frame.
    if (_isAlive && Now() >= _createdAt + LifeTime)
        LeavePuddle(stage);
}

void IceThreeLeapsBugReflectionAreaEffect::LeavePuddle(Stage& stage) {
    // Cleared before the puddle is created, so the checks on _isAlive in UpdateLogic see the ball
    // as finished.
    _isAlive = false;
    // Side and maker are passed on from the ball itself, so the puddle need not ask the owner for
    // them. DropTime is left at 0, so this puddle has no fall and lands on its first update after
    // the moment of creation.
    CreateIceThreeLeapsBugPoisonAreaEffect(stage, {.Owner = Owner(),
                                                   .Alliance = Alliance(),
                                                   .MadeBy = MadeBy(),
                                                   .Position = Position(),
                                                   .LifeTime = _areaEffectLifeTime,
                                                   .Damage = _areaEffectDamage,
                                                   .Radius = AreaEffectRadius});
}

// The falling ball is the body picture, and the splash and the lasting puddle are two further
// parts under the same node. All three must exist before Initialize, which uses their nodes
// without checking.
void IceThreeLeapsBugPoisonAreaEffect::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::IceThreeLeapsBugPoison, BallPath);
    _bodyImage.SetVisible(false);
    _appearing.MakeOnce(GetNode(), AppearingPath);
    _repeating.MakeOnce(GetNode(), RepeatingPath);
}

void IceThreeLeapsBugPoisonAreaEffect::Initialize(const IcePoisonPuddleParameters& parameters) {
    // No lifetime is passed to the base; the puddle ends by its own _lifeEndTimeAt, which also
    // counts the fall.
    InitializeBody({.Owner = parameters.Owner,
                    .Alliance = parameters.Alliance,
                    .MadeBy = parameters.MadeBy,
                    .ObjectRadius = parameters.Radius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage},
                   false);
    _attackPeriod = TickDamagePeriod;
    _dropTime = parameters.DropTime;
    // Created at 100 with a drop of 1 s and a life of 4 s, the puddle lands at 101, begins to fade
    // out at 104.7 and ends at 105.
    _arrivedTimeAt = _createdAt + parameters.DropTime;
    _lifeEndTimeAt = _createdAt + parameters.LifeTime + parameters.DropTime;
    _isArrived = false;
    // Both fades start unarmed, so a reused puddle does not carry on the fade of its last use.
    _fadeInFrom = _fadeOutFrom = Disarmed;
    _bodyImage.SetVisible(true);
    _appearing.Hide();
    _repeating.Hide();
    // The pictures follow the damage radius: a radius of 2.5 gives a scale of 2.5 * 0.4 = 1.
    for (Node* node : {_bodyImage.Get(), _appearing.Get(), _repeating.Get()})
        node->SetLocalScale(parameters.Radius * RadiusToScale);
    _bodyImage.Get()->SetLocalPosition({0, DropHeight});
    UpdateSortingOrder();
    // The last use ended faded out, so the splash and the puddle need their opacity back.
    SetPuddleAlpha(1);
}

void IceThreeLeapsBugPoisonAreaEffect::UpdateSortingOrder() const {
    const Vec2 at = Position();
    // Puddles at the same height are spread over different orders by their X. At X 93.7 the order
    // drops by 93 % 80 = 13. The remainder keeps its sign in C++, so X -5.9 raises the order by 5.
    const int order = MonsterBodies::GroundOrder(at.Y) - static_cast<int>(at.X) % 80;
    for (Node* node : {_appearing.Get(), _repeating.Get()})
        if (auto* renderer = node->FindComponent<Renderer>())
            renderer->Order = order;
}

// The colour is replaced as a whole, so both parts are drawn in plain white with the given
// opacity, clamped to 0 to 1.
void IceThreeLeapsBugPoisonAreaEffect::SetPuddleAlpha(float alpha) const {
    for (Node* node : {_appearing.Get(), _repeating.Get()})
        if (auto* renderer = node->FindComponent<Renderer>())
            renderer->SetColor({1, 1, 1, Clamp01(alpha)});
}

void IceThreeLeapsBugPoisonAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    // A drop time of 0 gives t = 1 directly, which avoids dividing by zero and puts the ball on
    // the ground.
    if (!_isArrived) {
        // The ball speeds up as it falls, fading in.
        const float t = _dropTime > 0 ? Clamp01((now - _createdAt) / _dropTime) : 1;
        // The fourth power leaves most of the fall to the end: at t = 0.5 the ball is still 30 *
        // 0.9375 = 28.125 up, at t = 0.9 about 10.3.
        _bodyImage.Get()->SetLocalPosition({0, DropHeight * (1 - t * t * t * t)});
        if (auto* sprite = _bodyImage.Get()->FindComponent<SpriteRenderer>())
            sprite->SetAlpha(MonsterBodies::TweenCurve(t));
    }
    if (now > _arrivedTimeAt) {
        // The landing must come before the first damage check, because it sets the time from which
        // the damage periods are counted.
        if (!_isArrived)
            ArrivedPoison(now);
        UpdateAttacked(stage);
    }
    // Armed once, on the first frame inside the last 0.3 s. Rewriting the start on later frames
    // would hold the fade at its beginning.
    if (_fadeOutFrom == Disarmed && now > _lifeEndTimeAt - FadeOutSequenceDuration)
        _fadeOutFrom = now;
    // The fade-in stays armed after it has finished, so fade-out has to be tested first or it
    // would never show.
    if (_fadeOutFrom != Disarmed)
        SetPuddleAlpha(1 - MonsterBodies::TweenCurve((now - _fadeOutFrom) / FadeOutSequenceDuration));
    else if (_fadeInFrom != Disarmed)
        SetPuddleAlpha(MonsterBodies::TweenCurve((now - _fadeInFrom) / FadeInDuration));
}

void IceThreeLeapsBugPoisonAreaEffect::ArrivedPoison(float now) {
    _isArrived = true;
    _bodyImage.SetVisible(false);
    // The splash plays once, and its end callback swaps it for the repeating picture.
    _appearing.Play({}, [this] {
        _appearing.Hide();
        PlayRepeating();
    });
    UpdateSortingOrder();
    // Counts the damage periods from the landing, not from the creation of the ball.
    _hitsClearAt = now;
    _fadeInFrom = now;
}

// Loops by starting itself again from its own end callback.
void IceThreeLeapsBugPoisonAreaEffect::PlayRepeating() {
    _repeating.Play({}, [this] { PlayRepeating(); });
}

void IceThreeLeapsBugPoisonAreaEffect::UpdateAttacked(Stage& stage) {
    // Emptying the set when a period turns is what lets a hero who stays inside be hurt again each
    // quarter second.
    ClearHitsWhenPeriodTurns(true);
    std::vector<Character*> inside;
    // The area search gives candidates, which the loop narrows by squared distance. With radius
    // 2.5 the limit is 6.25: feet 2 across and 1.5 up are exactly on the edge and count, 2 and 2
    // give 8 and do not.
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(Position(), _radius), inside);
    for (Character* character : inside) {
        // The feet must be in it; a hit box reaching in is not enough.
        if (SqrDistance(character->Pos(), Position()) > _radius * _radius)
            continue;
        // insert reports true only for a newcomer, so a hero is hurt once until the set is next
        // cleared.
        if (_hittedCharacters.insert(character).second)
            HitInOwnersName(stage, *character, _damage, {}, character->Pos());
    }
}

void IceThreeLeapsBugPoisonAreaEffect::PuttingBackToPool() {
    _isArrived = false;
    _bodyImage.SetVisible(false);
    _appearing.Hide();
    _repeating.Hide();
    MovingMonsterBody::PuttingBackToPool();
}

void EgyptSphinxVerticalAreaEffect::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::EgyptSphinxVerticalObject, BodyPath);
    // Set once for the life of the pooled body. Initialize scales the node by the radius on top of
    // it, so a strip of radius 3 shows its picture at 3 / 1.5 = 2.
    _bodyImage.Get()->SetLocalScale(1 / 1.5f);
}

void EgyptSphinxVerticalAreaEffect::Initialize(const SphinxStripParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.Radius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = {0, -1},
                    .MovingSpeed = parameters.MoveSpeed,
                    .Damage = parameters.Damage,
                    .LifeTime = parameters.LifeTime},
                   false);
    GetNode().SetLocalScale(parameters.Radius);
}

// The hit is tested at the new position. Nothing here empties the hit set, so the strip does not
// hurt a hero again on a later frame of its sweep.
void EgyptSphinxVerticalAreaEffect::UpdateLogic(Stage& stage, float deltaTime) {
    Move(deltaTime);
    HitOnce(stage, *this, _damage, CircularTargetArea(Position(), _radius), _hittedCharacters);
}

void IceGolemShockWaveAreaEffectObject::AllocateSharedResources() {
    // No picture path is given: the two rigs made below are the wave's whole look.
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::IceGolemShockWave);
    const auto make = [this](Vec2 at) {
        Node& node = ResourcePool::Instance().InstantiateFromResource(BodyPath);
        node.SetParent(&GetNode(), Keep::Local);
        node.SetLocalPosition(at);
        node.SetLocalScale(2);
        auto& rig = node.GetComponent<Engine::Rig>();
        // A blend time of 0 from the clip to itself makes a reused rig start the attack cleanly
        // instead of easing out of its last pose.
        if (const Engine::RigClip* clip = rig.FindAnimation(AttackAnimation))
            rig.SetMix(*clip, *clip, 0);
        return &rig;
    };
    // The pair stands 2 to each side in the node's own space, so turning the node in Initialize
    // turns both together.
    _left = make({-2, 0});
    _right = make({2, 0});
}

void IceGolemShockWaveAreaEffectObject::Initialize(const ShockWaveParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .StartPosition = parameters.Position,
                    .MovingSpeed = parameters.MoveSpeed,
                    .Damage = parameters.Damage},
                   false);
    // The ice rises against the way the wave runs.
    GetNode().SetLocalRotation(MonsterBodies::AngleOf(-parameters.Direction) - 90);
    _direction = parameters.Direction;
    // The hit box's turn is measured from straight down, where it is 0, and brought into the range
    // above -180 up to 180. If left is 180 and down is -90, the difference of 270 becomes -90.
    _angle = MonsterBodies::AngleOf(parameters.Direction) - MonsterBodies::AngleOf({0, -1});
    if (_angle > 180)
        _angle -= 360;
    if (_angle <= -180)
        _angle += 360;
    // The hit area starts at the strike and travels on its own; the node with the ice is not moved
    // by the update.
    _nextTargetAreaPosition = parameters.Position;
    _distance = parameters.Distance;
    _movingDistance = 0;
    // Each use restarts both clips from the beginning, without looping.
    for (Engine::Rig* rig : {_left, _right})
        rig->SetAnimation(0, AttackAnimation, false);
}

// The direction must be of unit length, or the area would cover a different distance than
// _movingDistance counts. At speed 10 and 0.02 s a frame it advances 0.2, so a distance of 8 takes
// about 40 updates. The last step may carry the area past the distance by less than one step.
void IceGolemShockWaveAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float step = _flight.Speed * deltaTime;
    _movingDistance += step;
    _nextTargetAreaPosition += _direction * step;
    HitOnce(stage, *this, _damage,
            SquareTargetArea(_nextTargetAreaPosition, TargetAreaSize.X, TargetAreaSize.Y, _angle), _hittedCharacters);
}

void IceGolemShockWaveAreaEffectObject::PuttingBackToPool() {
    // With both distances at 0 IsAlive is false, so a pooled wave does not count as running.
    _distance = _movingDistance = 0;
    _flight.Speed = 0;
    GetNode().SetLocalRotation(0);
    MovingMonsterBody::PuttingBackToPool();
}

EgyptSnakeDruidSnakeReflectionAreaEffect& CreateEgyptSnakeDruidSnakeReflectionAreaEffectObject(
    Stage& stage, const SnakeParameters& parameters) {
    return MonsterBodies::CreateBody<EgyptSnakeDruidSnakeReflectionAreaEffect>(
        stage, AreaEffectType::EgyptSnakeDruidSnakeReflectionObject, parameters);
}

IceThreeLeapsBugReflectionAreaEffect& CreateIceThreeLeapsBugReflectionAreaEffectObject(
    Stage& stage, const IcePoisonBallParameters& parameters) {
    return MonsterBodies::CreateBody<IceThreeLeapsBugReflectionAreaEffect>(
        stage, AreaEffectType::IceThreeLeapsBugReflectionObject, parameters);
}

// Serves both the puddle a poison ball leaves and one dropped from above; a DropTime over 0 is
// what gives it a visible fall.
IceThreeLeapsBugPoisonAreaEffect& CreateIceThreeLeapsBugPoisonAreaEffect(Stage& stage,
                                                                         const IcePoisonPuddleParameters& parameters) {
    return MonsterBodies::CreateBody<IceThreeLeapsBugPoisonAreaEffect>(stage, AreaEffectType::IceThreeLeapsBugPoison,
                                                                       parameters);
}

EgyptSphinxVerticalAreaEffect& CreateEgyptSphinxVerticalAreaEffect(Stage& stage,
                                                                   const SphinxStripParameters& parameters) {
    return MonsterBodies::CreateBody<EgyptSphinxVerticalAreaEffect>(stage, AreaEffectType::EgyptSphinxVerticalObject,
                                                                    parameters);
}

IceGolemShockWaveAreaEffectObject& CreateIceGolemShockWaveAreaEffect(Stage& stage,
                                                                     const ShockWaveParameters& parameters) {
    return MonsterBodies::CreateBody<IceGolemShockWaveAreaEffectObject>(stage, AreaEffectType::IceGolemShockWave,
                                                                        parameters);
}

}  // namespace Vexel

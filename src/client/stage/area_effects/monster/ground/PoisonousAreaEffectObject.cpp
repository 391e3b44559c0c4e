/*
 * Runs the poison puddle and the three bodies that bring one: a bouncing bottle, a lobbed ball or
 * potion, and a sliding blob. Each carrier ends its own life and calls CreatePoisonousAreaEffect
 * with its owner, side and maker, so the puddle can be credited even when the owner is gone. The
 * puddle plays an appearing animation, switches to a repeating one, and fades that one out at the
 * end. It deals damage in all three phases, through a set of characters already hit that is
 * emptied once a tick.
 */
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"

#include <cmath>
#include <numbers>

#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/Character.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

// Makes the picture a child of the given node at its origin, so it follows the node's position.
// InitializeOnly leaves starting the playback to the caller.
SpriteAnimationHandler& MakeAnimation(Node& parent, const char* path) {
    auto& animation = ResourcePool::Instance().InstantiateFromResource<SpriteAnimationHandler>(path);
    animation.InitializeOnly();
    animation.GetNode().SetParent(&parent, Keep::Local);
    animation.GetNode().SetLocalPosition({});
    return animation;
}

// Changes only the alpha and keeps the renderer's other colour channels.
void SetAlpha(SpriteAnimationHandler& animation, float alpha) {
    SpriteRenderer& renderer = animation.GetSpriteRenderer();
    Color color = renderer.GetColor();
    color.A = alpha;
    renderer.SetColor(color);
}

}  // namespace

// Both animations are created here and then reused: Initialize and PuttingBackToPool only switch
// them on and off and rescale them.
void PoisonousAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::PoisonousArea);
    _appearingAnimation = &MakeAnimation(GetNode(), APPEARING_RESOURCE_PATH);
    _appearingAnimation->GetNode().SetActive(true);
    _repeatingAnimation = &MakeAnimation(GetNode(), REPEATING_RESOURCE_PATH);
    _repeatingAnimation->GetNode().SetActive(false);
}

void PoisonousAreaEffectObject::Initialize(const PoisonousAreaParameters& parameters) {
    const float now = GameTime::Now();
    // A present owner decides side, maker and boss status; the fields in the parameters count only
    // without one.
    InitializeAreaObject(parameters.Owner ? parameters.Owner->Alliance() : parameters.Alliance);
    _owner = parameters.Owner;
    RememberMaker(parameters.Owner ? std::optional(parameters.Owner->Type) : parameters.MadeBy);
    _byBoss = parameters.Owner ? parameters.Owner->IsBoss() : parameters.ByBoss;
    _damage = parameters.Damage;
    _damagePeriod = parameters.TickPeriod;
    // Zero makes the first tick due on the first update, instead of one period later.
    _nextTickAt = 0;
    _isDisappearing = false;
    _isAlive = true;
    _isApeearing = true;
    _fadeStartedAt = std::numeric_limits<float>::max();
    // The fade is part of the lifetime: with LifeTime 5 it starts at 4.75 s and the puddle is gone
    // at about 5 s.
    _disappearsAt = now + parameters.LifeTime - FADE_OUT_DURATION;
    _hittedCharacters.clear();

    _appearingAnimation->GetNode().SetActive(true);
    // The end of the appearing animation hands over to the repeating one. Until this callback
    // runs, _isApeearing keeps Disappear from starting, because the fade acts on the repeating
    // picture alone.
    _appearingAnimation->InitializeAndPlay({}, [this] {
        _isApeearing = false;
        _appearingAnimation->GetNode().SetActive(false);
        _repeatingAnimation->GetNode().SetActive(true);
        _repeatingAnimation->Play();
    });
    // Restores the full alpha that the fade-out of an earlier use took down to 0.
    _repeatingAnimation->GetSpriteRenderer().SetColor(Color::White);

    // The picture is a little wider than the hit circle.
    const float spriteWidth = _appearingAnimation->GetSpriteRenderer().Size().X;
    // The diameter plus 0.3 is fitted to the sprite's width: radius 2 with a sprite 8.6 wide gives
    // 4.3 / 8.6 = 0.5. A width of zero falls back to scale 1 instead of dividing by it. Both
    // pictures get the same scale, so the size does not jump when they switch.
    const float scale = spriteWidth > 0 ? (2 * parameters.Radius + 0.3f) / spriteWidth : 1;
    _appearingAnimation->GetNode().SetLocalScale(scale);
    _repeatingAnimation->GetNode().SetLocalScale(scale);

    GetNode().SetPosition(parameters.Position);
    _attackArea = {parameters.Position, parameters.Radius};

    // A lower puddle gets a higher order, and X separates puddles at the same height. Position
    // (13, 2.5) gives -250 - 13 = -263. The remainder keeps the sign of X, so this part stays
    // between -79 and 79 and can outweigh a height difference of less than 0.8.
    const int order = static_cast<int>(-100 * parameters.Position.Y) - static_cast<int>(parameters.Position.X) % 80;
    for (SpriteAnimationHandler* animation : {_appearingAnimation, _repeatingAnimation}) {
        SpriteRenderer& renderer = animation->GetSpriteRenderer();
        renderer.SetSorting(renderer.Layer, order);
    }
}

void PoisonousAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    // A fading puddle goes on to the hit code below and still hurts; only the update that
    // completes the fade returns early.
    if (_isDisappearing) {
        const float progress = (now - _fadeStartedAt) / FADE_OUT_DURATION;
        if (progress >= 1) {
            SetAlpha(*_repeatingAnimation, 0);
            _isAlive = false;
            return;
        }
        // Sine-in: slow at first.
        SetAlpha(*_repeatingAnimation, std::cos(progress * std::numbers::pi_v<float> / 2));
    }
    // Asked again on every update past the deadline. Disappear refuses while the puddle is still
    // appearing, so a very short lifetime is stretched until that animation ends; once the fade
    // runs, further calls do nothing.
    if (now > _disappearsAt)
        Disappear();
    // A tick only empties the set; the hits come from the search below, which runs on every
    // update. With a period of 0.5 s, a hero who steps in 0.3 s after a tick is hit at once and
    // again about 0.2 s later, at the next tick.
    if (now > _nextTickAt) {
        _nextTickAt = now + _damagePeriod;
        _hittedCharacters.clear();
    }
    _found.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), _attackArea, _found);
    for (Character* character : _found) {
        if (_hittedCharacters.contains(character))
            continue;
        // The character's position itself must lie in the circle, with the edge counting as
        // inside. Whoever is skipped here stays out of the set and is tested again on the next
        // update.
        if (SqrDistance(character->Pos(), _attackArea.Center) > _attackArea.Radius * _attackArea.Radius)
            continue;
        {
            // The braces limit this object's life to the one Hitted call.
            const HitInProgress hitting(*this);
            character->Hitted(stage, _owner.Get(), _damage, false, {}, character->Pos(), {});
        }
        _hittedCharacters.insert(character);
    }
}

// Does nothing while the puddle is appearing, dead or already fading. The last check also keeps a
// repeated call from restarting the fade clock.
void PoisonousAreaEffectObject::Disappear() {
    if (_isApeearing || !_isAlive || _isDisappearing)
        return;
    _isDisappearing = true;
    _fadeStartedAt = GameTime::Now();
}

// The request is not remembered: if it comes while the puddle is still appearing it is lost, and
// the caller has to ask again later.
void PoisonousAreaEffectObject::TryDisappear() {
    if (_byBoss)
        return;
    Disappear();
}

// Clears what belongs to one use, including the owner handle and the maker, so that nothing of it
// carries over to the next puddle. The two animations stay attached, inactive and at scale 1.
void PoisonousAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    for (SpriteAnimationHandler* animation : {_appearingAnimation, _repeatingAnimation}) {
        animation->GetNode().SetActive(false);
        animation->GetNode().SetLocalPosition({});
        animation->GetNode().SetLocalScale(1);
    }
    _isDisappearing = false;
    _fadeStartedAt = std::numeric_limits<float>::max();
    _owner = {};
    ForgetMaker();
    _byBoss = false;
    _hittedCharacters.clear();
}

// The puddle is initialized before it joins the stage, so the stage never receives it with the
// values of an earlier use.
PoisonousAreaEffectObject& CreatePoisonousAreaEffect(Stage& stage, const PoisonousAreaParameters& parameters) {
    auto& puddle = TakeAreaEffect<PoisonousAreaEffectObject>(stage, AreaEffectType::PoisonousArea);
    puddle.Initialize(parameters);
    stage.AddAreaEffect(puddle);
    return puddle;
}

void BeggarKingReflectionPoisonousAreaEffectObject::Initialize(const PoisonBottleParameters& parameters) {
    InitializeBody(parameters.Body);
    _poisonousAreaEffectDuration = parameters.PoisonousAreaEffectDuration;
    _poisonousAreaEffectRadius = parameters.PoisonousAreaEffectRadius;
    _poisonousAreaEffectDamage = parameters.PoisonousAreaEffectDamage;
    _isAlive = true;
}

// Reached from a hit and from the end of the lifetime, possibly in the same update. The flag is
// cleared before the puddle is made, so the second call returns at once.
void BeggarKingReflectionPoisonousAreaEffectObject::Break(Stage& stage) {
    // Whatever ends the bottle, it breaks once.
    if (!_isAlive)
        return;
    _isAlive = false;
    CreatePoisonousAreaEffect(stage, {.Owner = Owner(),
                                      .Alliance = Alliance(),
                                      .ByBoss = MadeByBoss(),
                                      .MadeBy = MadeBy(),
                                      .Position = Position(),
                                      .LifeTime = _poisonousAreaEffectDuration,
                                      .TickPeriod = AreaEffectAttackPeriod,
                                      .Damage = _poisonousAreaEffectDamage,
                                      .Radius = _poisonousAreaEffectRadius});
}

// Tests for hits first and moves afterwards. The first hit breaks the bottle, which turns the
// condition passed to HitTestMoving false and skips the movement, so the puddle lies where the
// bottle was when it hit.
void BeggarKingReflectionPoisonousAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    HitTestMoving(
        deltaTime, [this] { return _isAlive; },
        [&](Character& character) {
            HitCharacter(stage, character);
            Break(stage);
        });
    if (_isAlive) {
        Move(deltaTime);
        MirrorOffWalls();
        SpinIfSpinning(deltaTime);
    }
    // A bottle that hit nobody still leaves its puddle, at the place it has reached.
    if (IsPastLifeTime())
        Break(stage);
}

// Sets the times for waiting and flight and shows the warning at the landing spot. The body gets
// no damage value; the damage goes to the puddle.
void PoisonBall::Initialize(Stage& stage, const PoisonThrowParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.StartPosition}, false);
    _use = parameters;
    // The thrower is known through the body's life handle alone: by the landing his pooled body may serve another
    // monster.
    _use.Owner = nullptr;
    _isHit = false;
    _startAngle = stage.GetRandom().Range(0.0f, 360.0f);
    GetNode().SetLocalRotation(_startAngle);
    // Hidden during the wait; UpdateLogic shows it once the throw time is reached.
    _bodyImage.SetVisible(false);
    _throwAt = Now() + parameters.WaitTime;
    // The flight time grows with the distance: 10 units take 0.4 s. The warning is given only the
    // waiting time, so the ball lands after that time has passed.
    _landAt = _throwAt + Distance(parameters.StartPosition, parameters.EndPosition) * ThrowDurationToDistance;
    MonsterBodies::ShowWarningCircle(stage, parameters.EndPosition, parameters.AttackRadius, parameters.WaitTime);
}

void PoisonBall::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    if (now < _throwAt)
        return;
    _bodyImage.SetVisible(true);
    const float flight = _landAt - _throwAt;
    // With equal start and end points the flight time is 0; t is then 1 and the ball lands on its
    // first update after the wait, without a division by zero.
    const float t = flight > 0 ? Clamp01((now - _throwAt) / flight) : 1;
    // One jump of height 5 on the way, turning one and a half times.
    const Vec2 ground = _use.StartPosition + (_use.EndPosition - _use.StartPosition) * t;
    // The height is 0 at both ends and 5 at t = 0.5; at t = 0.25 it is 5 * 4 * 0.25 * 0.75 = 3.75.
    // It is added to Y only for the picture's path, and the puddle uses EndPosition.
    GetNode().SetPosition(ground + Vec2{0, JUMP_HEIGHT * 4 * t * (1 - t)});
    GetNode().SetLocalRotation(_startAngle + SPIN_DEGREES * t);
    if (t < 1)
        return;
    // Ends the ball's life, since IsAlive returns the opposite of this flag.
    _isHit = true;
    CreatePoisonousAreaEffect(stage, {.Owner = Owner(),
                                      .Alliance = Alliance(),
                                      .ByBoss = MadeByBoss(),
                                      .MadeBy = MadeBy(),
                                      .Position = _use.EndPosition,
                                      .LifeTime = _use.AttackDuration,
                                      .TickPeriod = AttackPeriod,
                                      .Damage = _use.Damage,
                                      .Radius = _use.AttackRadius});
}

// Takes back the spin and the hiding. A ball returned before its throw would otherwise go into the
// pool with an invisible picture.
void PoisonBall::PuttingBackToPool() {
    MovingMonsterBody::PuttingBackToPool();
    GetNode().SetLocalRotation(0);
    _bodyImage.SetVisible(true);
}

void PoisonMachinePoisonousAreaEffect::Initialize(const PoisonSlideParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.StartPosition}, false);
    _use = parameters;
    // As with the thrown ball, the maker is known through the life handle alone.
    _use.Owner = nullptr;
    _isAlive = true;
}

void PoisonMachinePoisonousAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    // The progress is measured from the creation time, not added up per frame, so uneven frames do
    // not change the arrival. A MovingTime of 0 puts the blob at its end point on the first
    // update.
    const float t = _use.MovingTime > 0 ? Clamp01((Now() - _createdAt) / _use.MovingTime) : 1;
    GetNode().SetPosition(_use.StartPosition + (_use.EndPosition - _use.StartPosition) * t);
    if (t < 1)
        return;
    _isAlive = false;
    // Position() is the end point here, because the node was just moved there with t = 1.
    CreatePoisonousAreaEffect(stage, {.Owner = Owner(),
                                      .Alliance = Alliance(),
                                      .ByBoss = MadeByBoss(),
                                      .MadeBy = MadeBy(),
                                      .Position = Position(),
                                      .LifeTime = _use.Lifetime,
                                      .TickPeriod = _use.TickPeriod,
                                      .Damage = _use.DamagePerTick,
                                      .Radius = _use.Radius});
}

PoisonBall& CreatePoisonBall(Stage& stage, const PoisonThrowParameters& parameters) {
    auto& ball = TakeAreaEffect<PoisonBall>(stage, AreaEffectType::PoisonBall);
    // Initialize needs the stage as well, for the random start angle and the warning circle.
    ball.Initialize(stage, parameters);
    stage.AddAreaEffect(ball);
    return ball;
}

// Differs from the ball only in effect type and picture. AllocateSharedResources is not virtual,
// so the potion's picture is loaded only when it is called on the PoisonPotion type itself.
PoisonPotion& CreatePoisonPotion(Stage& stage, const PoisonThrowParameters& parameters) {
    auto& potion = TakeAreaEffect<PoisonPotion>(stage, AreaEffectType::PoisonPotionObject);
    potion.Initialize(stage, parameters);
    stage.AddAreaEffect(potion);
    return potion;
}

PoisonMachinePoisonousAreaEffect& CreatePoisonMachinePoisonousAreaEffect(Stage& stage,
                                                                         const PoisonSlideParameters& parameters) {
    return MonsterBodies::CreateBody<PoisonMachinePoisonousAreaEffect>(
        stage, AreaEffectType::PoisonMachinePoisonousAreaEffect, parameters);
}

BeggarKingReflectionPoisonousAreaEffectObject& CreateBeggarKingReflectionPoisonousAreaEffectObject(
    Stage& stage, const PoisonBottleParameters& parameters) {
    return MonsterBodies::CreateBody<BeggarKingReflectionPoisonousAreaEffectObject>(
        stage, AreaEffectType::BeggarKingReflectionPoisonousAreaEffectObject, parameters);
}

}  // namespace Vexel

/*
 * Runs three kinds of warned strike, each a set of moments that Initialize works out from Now() or
 * _createdAt and UpdateLogic checks every frame. A moment that must act once is set to Disarmed
 * after it has fired, which relies on that value never being reached by the clock. The delayed
 * strike hits again and again, the explosion hits once and ends in that same frame, and the fire
 * pillar keeps hitting while its animation lasts but remembers whom it has struck. Bodies are
 * pooled, so Initialize has to set every moment and flag anew.
 */
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// What fades a delayed strike's body: its skeleton if it has one, else the sprite of its sprite animation, else the
// plain sprite a stand-in body may be; the same part takes the body's draw order.
struct FadingPart {
    // If this is set, it takes the alpha, and Drawn serves for the draw order.
    Engine::Rig* Skeleton = nullptr;
    Renderer* Drawn = nullptr;
};

// Searches the body anew on each call and keeps nothing. Both pointers are null for a missing body
// or one with nothing to draw, so callers have to test them.
FadingPart FadingPartOf(Node* body) {
    if (!body)
        return {};
    // Checked first, so a body with both a skeleton and a sprite animation fades through its
    // skeleton. The renderer is looked up on the skeleton's own node, which may be a child of the
    // body, and may be null.
    if (auto* skeleton = body->FindComponentInChildren<Engine::Rig>())
        return {skeleton, skeleton->GetNode().FindComponent<Renderer>()};
    if (auto* animation = body->FindComponentInChildren<SpriteAnimationHandler>())
        return {nullptr, &animation->GetSpriteRenderer()};
    return {nullptr, body->FindComponent<SpriteRenderer>()};
}

void SetBodyAlpha(Node* body, float alpha) {
    const FadingPart part = FadingPartOf(body);
    if (part.Skeleton)
        part.Skeleton->SetAlpha(Clamp01(alpha));
    else if (part.Drawn)
        part.Drawn->SetAlpha(Clamp01(alpha));
}

}  // namespace

void MonsterBodies::ShowWarningCircle(Stage& stage, Vec2 position, float radius, float duration) {
    stage.Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(position, radius, duration);
}

void DelayAreaEffectObject::Initialize(const DelayStrikeParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage,
                    .LifeTime = parameters.LifeTime,
                    .BodyImagePath = parameters.BodyPrefabPath},
                   false);
    const float now = Now();
    // Clearing the hits at the moment of showing lets someone struck during the delay be struck
    // again as soon as the body appears.
    _shownAt = _hitsClearAt = now + parameters.Delay;
    _attackPeriod = TickDamagePeriod;
    // Created at 10 with a delay of 1 and a lifetime of 3, the body shows at 11, starts fading at
    // 13.5 and dies at 14. The lifetime counts from the showing, not from creation.
    _fadeOutAt = _shownAt + parameters.LifeTime - FadeOutSequenceDuration;
    _dieAt = _shownAt + parameters.LifeTime;
    _fadeInFrom = _fadeOutFrom = Disarmed;
    _bodyImage.SetVisible(false);
    // Draw order follows the strike's Y on the ground and is set once, as the strike stays in
    // place.
    if (Renderer* drawn = FadingPartOf(_bodyImage.Get()).Drawn)
        drawn->Order = MonsterBodies::GroundOrder(parameters.Position.Y);
}

void DelayAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    if (now >= _shownAt) {
        _bodyImage.SetVisible(true);
        // The fade starts from the frame that really shows the body, not from the planned moment,
        // so a late frame does not skip its beginning. The alpha is set further down in the same
        // update, before the body is seen at its old alpha.
        _fadeInFrom = now;
        _shownAt = Disarmed;
    }
    if (now > _fadeOutAt) {
        _fadeOutFrom = now;
        _fadeOutAt = Disarmed;
    }
    // Both fades run on the tweens' own curve, fast at first and easing off.
    if (_fadeOutFrom != Disarmed)
        SetBodyAlpha(_bodyImage.Get(), 1 - MonsterBodies::TweenCurve((now - _fadeOutFrom) / FadeOutSequenceDuration));
    else if (_fadeInFrom != Disarmed)
        SetBodyAlpha(_bodyImage.Get(), MonsterBodies::TweenCurve((now - _fadeInFrom) / FadeInSequenceDuration));
    // The hit runs from the first frame on, during the delay too; after it, once a tick.
    ClearHitsWhenPeriodTurns(true);
    HitCircleOncePerPeriod(stage);
}

// Keeps the alliance and maker from the parameters, so that an explosion without an owner still
// has a side.
void ExplosionAreaEffect::Initialize(const ExplosionParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Alliance = parameters.Alliance,
                    .MadeBy = parameters.MadeBy,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage});
    _use = parameters;
    _isExplosion = false;
    _indicatorAt = Now() + parameters.Delay;
    // Created at 10 with a delay of 0.5 and an indicator of 1, it warns at 10.5 and explodes at
    // 11.5.
    _explosionAt = Now() + parameters.IndicatorDuration + parameters.Delay;
}

void ExplosionAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    // Stands before the explosion check, so the circle is still created when one long frame passes
    // both moments.
    if (now >= _indicatorAt) {
        MonsterBodies::ShowWarningCircle(stage, _use.Position, _use.AttackRadius, _use.IndicatorDuration);
        _indicatorAt = Disarmed;
    }
    if (now < _explosionAt)
        return;
    // Makes IsAlive false, so this is the body's last act. The blast below is therefore played as
    // a separate sprite animation and not as part of this body.
    _isExplosion = true;
    _explosionAt = Disarmed;
    HitEnemiesIn(stage, CircularTargetArea(_use.Position, _use.AttackRadius), {.Damage = _damage, .KnockBackPower = 0});
    if (!_use.ExplosionParticlePath.empty())
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            _use.ExplosionParticlePath, _use.Position, {_use.ExplosionParticleScale, _use.ExplosionParticleScale});
}

void FirePillarAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::FirePillar, BODY_PATH);
    // The handler has to exist after this, as Initialize reads the animation's length from it and
    // UpdateLogic plays it. It is added when the body comes without one.
    _bodyAnimationHandler = _bodyImage.Get()->FindComponent<SpriteAnimationHandler>();
    if (!_bodyAnimationHandler)
        _bodyAnimationHandler = &_bodyImage.Get()->AddComponent<SpriteAnimationHandler>();
    _bodyAnimationHandler->InitializeOnly();
}

void FirePillarAreaEffectObject::Initialize(const FirePillarParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.Radius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage},
                   false);
    _use = parameters;
    _bodyImage.SetVisible(false);
    // The body is drawn for a radius of 1.5, so a radius of 3 doubles it. PuttingBackToPool sets
    // the scale back to 1.
    _bodyImage.Get()->SetLocalScale(parameters.Radius / 1.5f);
    _isAnimationPlay = false;
    _hitAt = _createdAt + parameters.IndicatorDuration + parameters.Delay;
    // The pillar lives exactly one run of its animation past the hit moment. With a delay of 0.5,
    // an indicator of 1 and an animation of 0.8 s, it strikes from 1.5 until 2.3 s after creation.
    _lifeTime = parameters.IndicatorDuration + parameters.Delay + _bodyAnimationHandler->AnimationDuration();
    _indicatorAt = _createdAt + parameters.Delay;
}

void FirePillarAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    if (now >= _indicatorAt) {
        MonsterBodies::ShowWarningCircle(stage, Position(), _use.Radius, _use.IndicatorDuration);
        _indicatorAt = Disarmed;
    }
    // _hitAt is never disarmed, so everything below runs on each later frame, and heroes who walk
    // in late are still caught.
    if (now < _hitAt || !HadOwner())
        return;
    if (!_isAnimationPlay) {
        _isAnimationPlay = true;
        _bodyImage.SetVisible(true);
        _bodyAnimationHandler->InitializeAndPlay();
    }
    // Has to be emptied each frame, or heroes collected earlier would be given the burn again by
    // the loop below.
    _newlyHitted.clear();
    HitEnemiesIn(stage, CircularTargetArea(Position(), _use.Radius),
                 {.Damage = _damage,
                  .KnockBackPower = 0,
                  .HittedCharacterCollector = &_newlyHitted,
                  .ExceptedCharacters = &_hittedCharacters});
    for (Character* character : _newlyHitted) {
        // The result may be null, and then there is no maker to note. The character is still
        // entered in _hittedCharacters, so a burn that did not take is not tried again.
        if (StatusEffect* burn = character->StatusEffects().AddOrUpdateStatusEffect(
                stage, *character, StatusEffectType::Burn, _use.BurnDuration, now, _use.BurnDamage, 0))
            burn->RememberMaker(MadeBy());
        _hittedCharacters.insert(character);
    }
}

void FirePillarAreaEffectObject::PuttingBackToPool() {
    _bodyImage.Get()->SetLocalScale(1);
    _bodyImage.SetVisible(false);
    MovingMonsterBody::PuttingBackToPool();
}

DelayAreaEffectObject& CreateDelayAreaEffectObject(Stage& stage, const DelayStrikeParameters& parameters) {
    return MonsterBodies::CreateBody<DelayAreaEffectObject>(stage, AreaEffectType::DelayAreaEffectObject, parameters);
}

ExplosionAreaEffect& CreateExplosionAreaEffect(Stage& stage, const ExplosionParameters& parameters) {
    return MonsterBodies::CreateBody<ExplosionAreaEffect>(stage, AreaEffectType::ExplosionAreaEffect, parameters);
}

FirePillarAreaEffectObject& CreateFirePillarAreaEffectObject(Stage& stage, const FirePillarParameters& parameters) {
    return MonsterBodies::CreateBody<FirePillarAreaEffectObject>(stage, AreaEffectType::FirePillar, parameters);
}

}  // namespace Vexel

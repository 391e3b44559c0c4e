/*
 * Moves the whales and burns the fire they drop, with lifetimes counted in game time from
 * creation. A Create function takes an object from the pool, initializes it and hands it to the
 * stage; a whale's UpdateLogic then swims, may create a fire patch, sweeps projectiles and hits.
 * Each patch is an effect of its own, with its own owner handle, lifetime and record of hits, so
 * it does not depend on the whale. Both kinds of effect empty their record on a fixed period,
 * which is what spaces the damage.
 */
#include "client/stage/area_effects/hero/level_up/LandWhaleObjects.h"

#include "base/Math.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

// The two kinds of whale differ only in the pool type and body path given here. The body must
// carry both a Rig and a Renderer, as later code uses the two pointers unchecked.
void LandWhaleObject::AllocateBody(AreaEffectType type, const char* bodyPath) {
    AllocateSharedResourcesForBase(type);
    Node& body = AddLook(GetNode(), bodyPath);
    _skeletonAnimation = &body.GetComponent<Engine::Rig>();
    _meshRenderer = &body.GetComponent<Engine::Renderer>();
}

// Initialize times the closing clip with this and UpdateLogic stops the swim by it, so the two
// stay in step. The rig must have a clip named "end", as the result is followed directly.
float LandWhaleObject::EndDuration() const {
    return _skeletonAnimation->FindAnimation("end")->Duration;
}

void LandWhaleObject::Initialize(Character& owner, const LandWhaleSwim& swim) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = swim;
    const float now = GameTime::Now();
    _createdAt = now;
    GetNode().SetPosition(swim.StartPosition);
    GetNode().SetLocalScale(swim.ObjectRadius);
    _hittedCharactersInAttackPeriod.clear();
    // Both kinds start their attack period afresh, so that an earlier use's period cannot hold back the first hits.
    _lastClearedHittedCharactersAt = now;
    // Makes the first patch due as soon as game time has reached one CreatePeriod, so normally at
    // the first update.
    _lastFireCreateAt = 0;

    const float start = _skeletonAnimation->FindAnimation("start")->Duration;
    _skeletonAnimation->SetAnimation(0, "start", false);
    _skeletonAnimation->AddAnimation(0, "idle", true);
    // The delay counts from the start of the idle clip, which is why the opening clip is taken off
    // too. With a lifetime of 5, an opening of 0.5 and a closing of 1 it is 3.5: the closing clip
    // begins at 0.5 + 3.5 = 4 and ends at 5. The lifetime has to cover both clips, or the delay
    // turns negative.
    _skeletonAnimation->AddAnimation(0, "end", false, swim.LifeTime - start - EndDuration());
    // Mirrors the body alone, so that the node keeps the radius as its scale. An X of 0 takes the
    // -1 side.
    _skeletonAnimation->GetNode().SetLocalScale({swim.MovingDirection.X > 0 ? 1.0f : -1.0f, 1});
    // A lower position gets a higher order: Y 2.5 gives -250 and Y -1 gives 100. It is taken from
    // the start position and not updated during the swim.
    _meshRenderer->SetSorting(_meshRenderer->Layer, ToInt(-100 * swim.StartPosition.Y));
}

void LandWhaleObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    // During the closing clip the whale stands still and drops no fire, yet goes on sweeping and
    // hitting below. With a lifetime of 5 and a closing clip of 1 it swims for 4 seconds.
    if (now <= _createdAt + _use.LifeTime - EndDuration()) {
        GetNode().SetPosition(GetNode().Position() + _use.MovingDirection * _use.MovingSpeed * deltaTime);
        FireCreateCheck(stage, now);
    }
    // Needs the effect's own alliance and not the owner, so the sweep goes on when the owner is
    // gone, while fire and hits stop.
    RemoveRemovableProjectiles(stage, ToEnemyAlliance(Alliance()),
                               CircularTargetArea(GetNode().Position(), _use.ObjectRadius), _projectiles);
    HitCheck(stage, now);
}

// Fire is tested first because the period is read through it. A speed of 4 and a period of 0.5 put
// the patches about 2 apart, so speed, period and radius together decide whether they touch.
void LandWhaleObject::FireCreateCheck(Stage& stage, float now) {
    Character* owner = _owner.Get();
    if (!_use.Fire || !owner || now < _lastFireCreateAt + _use.Fire->CreatePeriod)
        return;
    CreateLandWhaleTranscendentFireObject(stage, *owner, _use.Fire->Damage, _use.Fire->LifeTime, _use.Fire->Radius,
                                          GetNode().Position());
    _lastFireCreateAt = now;
}

// One period serves all enemies, so one touched late in it can be hit again soon after, when the
// set is emptied.
void LandWhaleObject::HitCheck(Stage& stage, float now) {
    if (now >= _lastClearedHittedCharactersAt + AttackPeriod) {
        _hittedCharactersInAttackPeriod.clear();
        _lastClearedHittedCharactersAt = now;
    }
    Character* owner = _owner.Get();
    if (!owner)
        return;
    HitOncePushingOut(
        stage, *owner, {GetNode().Position(), _use.ObjectRadius},
        {.Damage = _use.Damage, .KnockBackPower = _use.KnockbackPower, .HitSound = _use.HitSoundPrefabPath},
        _hittedCharactersInAttackPeriod);
}

// Depends on time alone: losing the owner does not end the whale early.
bool LandWhaleObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _use.LifeTime;
}

// The empty animation replaces the clips queued by Initialize, so that nothing of this swim is
// left on the track for the next use.
void LandWhaleObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharactersInAttackPeriod.clear();
    _skeletonAnimation->SetEmptyAnimation(0, 0);
    _owner = nullptr;
}

void LandWhaleTranscendentFireObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::LandWhaleTranscendentFireObject);
    _spriteAnimationHandler = &AddHiddenClip(GetNode(), BODY_PATH);
}

void LandWhaleTranscendentFireObject::Initialize(Character& owner, float damage, float lifeTime, float objectRadius,
                                                 Vec2 position) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    const float now = GameTime::Now();
    _createdAt = now;
    // Due at once, so the first update opens the first damage period.
    _tickDamageClearNextAt = now;
    _damage = damage;
    _lifeTime = lifeTime;
    _objectRadius = objectRadius;
    _hittedCharacters.clear();
    GetNode().SetPosition(position);
    _isFadeOutSequencePlayed = false;
    Node& body = _spriteAnimationHandler->GetNode();
    body.SetActive(true);
    // A radius of 1.6 gives a scale of 1. Only the drawing is scaled; the hit circle takes the
    // radius itself.
    body.SetLocalScale(objectRadius / 1.6f);
    auto& sprite = body.GetComponent<Engine::Renderer>();
    sprite.SetSorting(sprite.Layer, ToInt(-100 * position.Y));
    sprite.SetAlpha(0);
    // Clears away a tween left on the sprite, so that only the new fade-in changes the alpha.
    Engine::Tweens::Kill(sprite);
    Engine::Tweens::Fade(sprite, 1, FADE_DURATION);
    _spriteAnimationHandler->InitializeAndPlay();
}

void LandWhaleTranscendentFireObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now >= _tickDamageClearNextAt) {
        _hittedCharacters.clear();
        _tickDamageClearNextAt = now + TICK_DAMAGE_PERIOD;
    }
    if (Character* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _objectRadius), *owner,
                                      {.Damage = _damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = {},
                                       .KnockBackPower = 0,
                                       .HittedCharacterCollector = &_hittedCharacters,
                                       .ExceptedCharacters = &_hittedCharacters});
    // The flag lets this run once; without it each update would kill the fade and start it again.
    // With a lifetime of 3 the fade starts just after 2.5 and is done about 0.3 later, while hits
    // go on until 3. A lifetime under 0.5 starts it at the first update, cutting off the fade-in.
    if (now > _createdAt + _lifeTime - FADE_OUT_SEQUENCE_DURATION && !_isFadeOutSequencePlayed) {
        auto& sprite = _spriteAnimationHandler->GetNode().GetComponent<Engine::Renderer>();
        Engine::Tweens::Kill(sprite);
        Engine::Tweens::Fade(sprite, 0, FADE_DURATION);
        _isFadeOutSequencePlayed = true;
    }
}

bool LandWhaleTranscendentFireObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

// The tween is stopped here so that it does not go on changing the sprite of a pooled patch.
void LandWhaleTranscendentFireObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    _hittedCharacters.clear();
    Engine::Tweens::Kill(_spriteAnimationHandler->GetNode().GetComponent<Engine::Renderer>());
}

LandWhaleObject& CreateLandWhaleBasicObject(Stage& stage, Character& owner, const LandWhaleSwim& swim) {
    auto& whale = TakeAreaEffect<LandWhaleBasicWhaleObject>(stage, AreaEffectType::LandWhaleBasicWhaleObject);
    whale.Initialize(owner, swim);
    stage.AddAreaEffect(whale);
    return whale;
}

// The type chosen here does not bring the fire: patches appear only if the swim carries a Fire
// value.
LandWhaleObject& CreateLandWhaleTranscendentWhaleObject(Stage& stage, Character& owner, const LandWhaleSwim& swim) {
    auto& whale =
        TakeAreaEffect<LandWhaleTranscendentWhaleObject>(stage, AreaEffectType::LandWhaleTranscendentWhaleObject);
    whale.Initialize(owner, swim);
    stage.AddAreaEffect(whale);
    return whale;
}

// Also called by a whale in the middle of its own update, so the stage can gain an effect at that
// point.
LandWhaleTranscendentFireObject& CreateLandWhaleTranscendentFireObject(Stage& stage, Character& owner, float damage,
                                                                       float lifeTime, float objectRadius,
                                                                       Vec2 position) {
    auto& fire =
        TakeAreaEffect<LandWhaleTranscendentFireObject>(stage, AreaEffectType::LandWhaleTranscendentFireObject);
    fire.Initialize(owner, damage, lifeTime, objectRadius, position);
    stage.AddAreaEffect(fire);
    return fire;
}

}  // namespace Vexel

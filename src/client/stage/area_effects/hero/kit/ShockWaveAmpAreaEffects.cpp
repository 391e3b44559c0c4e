/*
 * Drives an amplifier that sends waves over a fixed circle and then scatters delayed single
 * shocks. Its life has three spans laid end to end: the appear clip, LifeTime and the disappear
 * clip; UpdateLogic, IsAlive and the queued animations must all keep to them. Waves fall in the
 * middle span through Hit. When it ends, UpdateLogic creates the extra shocks as area effects of
 * their own, so they go on after the amplifier has left. Both kinds hold their hero by handle and
 * do no damage once it is gone.
 */
#include "client/stage/area_effects/hero/kit/ShockWaveAmpAreaEffects.h"

#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// With zero power the pivot moves nobody; it is filled in only because the knock-back type calls
// for one. A null collector means the caller does not need to know who was hit.
CombatSystem::AreaHit PushlessHit(float damage, Vec2 pivot, CombatSystem::CharacterSet* collector) {
    return {.Damage = damage,
            .KnockBack = CombatSystem::KnockBackType::Pivot,
            .KnockBackPivot = pivot,
            .KnockBackPower = 0,
            .HittedCharacterCollector = collector,
            .ExceptedCharacters = nullptr,
            .HitSoundPrefabPath = ""};
}

}  // namespace

void ShockWaveAmpAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ShockWaveAmpAreaEffectObject);
    _body = &AddLook(GetNode(), BODY_RESOURCE_PATH).GetComponent<Engine::Rig>();
    // May be null, unlike the rig itself, so Initialize checks it before setting the draw order.
    _bodyRenderer = _body->GetNode().FindComponent<Engine::RigRenderer>();
    _body->SetAlpha(1);
}

// Read from the rig so that the timing follows the art. The result of the lookup is used
// unchecked: the rig must have a clip of this name.
float ShockWaveAmpAreaEffectObject::AppearDuration() const {
    return _body->FindAnimation(APPEAR_ANIMATION_NAME)->Duration;
}

float ShockWaveAmpAreaEffectObject::DisappearDuration() const {
    return _body->FindAnimation(DISAPPEAR_ANIMATION_NAME)->Duration;
}

void ShockWaveAmpAreaEffectObject::Initialize(Stage&, PlayerCharacter& owner, const ShockWaveAmpSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = setup;
    GetNode().SetPosition(setup.Position);
    // Worked out once, as the amplifier stays where it was set down.
    _targetArea = CircularTargetArea(setup.Position, setup.Radius);
    _hittedMonsters.clear();
    _createdAt = GameTime::Now();
    _isDisappearing = false;
    // The first wave waits for the appear clip: created at 10 with a clip of 0.5, it is due at
    // 10.5.
    _hitAt = _createdAt + AppearDuration();
    // Scales the body to the circle: a radius of 8.4 over 4.2 gives 2. The offset below grows by
    // the same factor, here to -1.4, so the body stays in place relative to its size.
    const float scale = setup.Radius / BODY_RESOURCE_RADIUS;
    _body->GetNode().SetLocalScale(scale);
    _body->GetNode().SetLocalPosition({0, -0.7f * scale});
    // Tracks and pose left by the last use go first, then the three clips are lined up on one
    // track. The closing clip gets LifeTime as its delay, the same span that UpdateLogic counts
    // after the appear clip.
    _body->ClearTracks();
    _body->SetToSetupPose();
    _body->SetAnimation(0, APPEAR_ANIMATION_NAME, false);
    _body->AddAnimation(0, IDLE_ANIMATION_NAME, true);
    _body->AddAnimation(0, DISAPPEAR_ANIMATION_NAME, false, setup.LifeTime);
    // Comes after the body has been placed, since it reads the final height. Lower on the screen
    // means a higher order: a Y of 2 gives -200, a Y of -3 gives 300.
    if (_bodyRenderer)
        _bodyRenderer->Order = ToInt(_body->GetNode().Position().Y * -100);
}

void ShockWaveAmpAreaEffectObject::UpdateLogic(Stage& stage, float) {
    if (!IsAlive())
        return;
    const float now = GameTime::Now();
    // The next time is counted from the planned one, not from now, so frame delays do not add up:
    // a wave due at 10.5 that comes at 10.52 is followed by one at 11.5 with a period of 1.
    if (now >= _hitAt && !_isDisappearing) {
        // One wave a frame; late ones follow frame by frame.
        _hitAt += _use.TickPeriod;
        Hit(stage, now);
    }
    // Tested after the wave, so a wave due at the very end still goes out. Created at 10 with an
    // appear clip of 0.5, a LifeTime of 3 and a period of 1, it sends waves at 10.5, 11.5, 12.5
    // and 13.5, then closes.
    if (now > _createdAt + AppearDuration() + _use.LifeTime && !_isDisappearing) {
        // Without its hero the amplifier closes with no extra shocks. Otherwise they wait for the
        // closing clip and then follow 0.15 apart: a clip of 0.5 gives delays of 0.5, 0.65 and
        // 0.8. Their centres lie inside the circle, though a shock's own radius can reach past its
        // edge.
        PlayerCharacter* owner = _owner.Get();
        if (owner)
            for (int i = 0; i < _use.AdditionalAttackAmount; ++i)
                CreateShockWaveAmpAdditionalAreaEffectObject(
                    stage, *owner, GetNode().Position() + stage.GetRandom().InsideUnitCircle() * _use.Radius,
                    ADDITIONAL_ATTACK_RADIUS, _use.AdditionalAttackDamage,
                    ADDITIONAL_ATTACK_PERIOD * static_cast<float>(i) + DisappearDuration());
        // Ends the waves and keeps the shocks from being created again while the closing clip
        // plays.
        _isDisappearing = true;
    }
}

void ShockWaveAmpAreaEffectObject::Hit(Stage& stage, float now) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    // Emptied before each wave, so the stun and the shield break below reach only those whom this
    // wave hit.
    _hittedMonsters.clear();
    CombatSystem::HitOnTargetArea(stage, _targetArea, *owner,
                                  PushlessHit(_use.TickDamage, GetNode().Position(), &_hittedMonsters));
    for (Character* hit : _hittedMonsters) {
        // Bosses escape the stun but not the shield break that follows.
        if (!hit->IsBoss())
            hit->StatusEffects().AddOrUpdateStatusEffect(stage, *hit, StatusEffectType::Stun, _use.StunDuration, now);
        if (_use.IsShieldBreak)
            if (Shield* shield = hit->GetShield())
                shield->ChangeShieldAmount(0);
    }
    // The wave art is drawn for a radius of 6, so a radius of 3 plays it at half size.
    const float scale = _use.Radius / SHOCK_WAVE_RESOURCE_RADIUS;
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        stage.IsPlayerEffectWeakActivated() ? SHOCK_WAVE_RESOURCE_PATH_WEAK : SHOCK_WAVE_RESOURCE_PATH,
        {.Position = GetNode().Position(), .Scale = Vec2::One * scale});
}

bool ShockWaveAmpAreaEffectObject::IsAlive() const {
    return GameTime::Now() < _createdAt + AppearDuration() + _use.LifeTime + DisappearDuration();
}

void ShockWaveAmpAreaEffectObject::PuttingBackToPool() {
    _body->ClearTracks();
    _hittedMonsters.clear();
    _owner = nullptr;
    AreaEffectObjectBase::PuttingBackToPool();
}

void ShockWaveAmpAdditionalAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ShockWaveAmpAdditionalAreaEffectObject);
    _spriteAnimationHandler = &AddHiddenClip(GetNode(), BODY_RESOURCE_PATH);
}

void ShockWaveAmpAdditionalAreaEffectObject::Initialize(PlayerCharacter& owner, Vec2 position, float radius,
                                                        float damage, float delay) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    GetNode().SetPosition(position);
    _radius = radius;
    _damage = damage;
    _delay = delay;
    _createdAt = GameTime::Now();
    // The strike and its picture start together once the delay is over; until then the body stays
    // inactive.
    _animationPlayAt = _createdAt + delay;
    Node& body = _spriteAnimationHandler->GetNode();
    body.SetLocalScale(radius / BODY_RESOURCE_RADIUS);
    body.SetActive(false);
    // Sorted by height, with X as a tie-break between shocks on one level: Y 2 and X 5 give -200 -
    // 5 = -205. The remainder stays between -79 and 79, less than the 100 that one unit of Y is
    // worth.
    _spriteAnimationHandler->GetSpriteRenderer().SetSorting(_spriteAnimationHandler->GetSpriteRenderer().Layer,
                                                            ToInt(position.Y * -100) - ToInt(position.X) % 80);
}

void ShockWaveAmpAdditionalAreaEffectObject::UpdateLogic(Stage& stage, float) {
    if (!(GameTime::Now() > _animationPlayAt))
        return;
    // Max disarms the shock, so later updates return above and it hits once, though it lives on
    // until its clip ends.
    _animationPlayAt = std::numeric_limits<float>::max();
    _spriteAnimationHandler->GetNode().SetActive(true);
    _spriteAnimationHandler->InitializeAndPlay();
    Hit(stage);
}

void ShockWaveAmpAdditionalAreaEffectObject::Hit(Stage& stage) {
    // If the hero is gone the strike is still seen but hurts nobody.
    if (PlayerCharacter* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _radius), *owner,
                                      PushlessHit(_damage, GetNode().Position(), nullptr));
}

bool ShockWaveAmpAdditionalAreaEffectObject::IsAlive() const {
    // The delay has to be counted in, or a shock with a wait longer than its clip would expire
    // before it struck.
    return GameTime::Now() < _delay + _createdAt + _spriteAnimationHandler->AnimationDuration();
}

void ShockWaveAmpAdditionalAreaEffectObject::PuttingBackToPool() {
    _spriteAnimationHandler->InitializeOnly();
    _spriteAnimationHandler->GetNode().SetActive(false);
    _owner = nullptr;
    AreaEffectObjectBase::PuttingBackToPool();
}

ShockWaveAmpAreaEffectObject& CreateShockWaveAmpAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                 const ShockWaveAmpSetup& setup) {
    auto& amp = TakeAreaEffect<ShockWaveAmpAreaEffectObject>(stage, AreaEffectType::ShockWaveAmpAreaEffectObject);
    amp.Initialize(stage, owner, setup);
    stage.AddAreaEffect(amp);
    return amp;
}

ShockWaveAmpAdditionalAreaEffectObject& CreateShockWaveAmpAdditionalAreaEffectObject(Stage& stage,
                                                                                     PlayerCharacter& owner,
                                                                                     Vec2 position, float radius,
                                                                                     float damage, float delay) {
    auto& shock = TakeAreaEffect<ShockWaveAmpAdditionalAreaEffectObject>(
        stage, AreaEffectType::ShockWaveAmpAdditionalAreaEffectObject);
    // Has to precede AddAreaEffect: position, delay and play time are set here, and the shock's
    // lifetime is measured from them.
    shock.Initialize(owner, position, radius, damage, delay);
    stage.AddAreaEffect(shock);
    return shock;
}

}  // namespace Vexel

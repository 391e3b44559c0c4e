/*
 * Throws a bomb that flies for a set time, bursts once at its end point and may leave burning
 * ground that hurts at intervals. The flight is only a picture made by tweens: the burst is
 * decided by the clock in UpdateLogic and placed at the stored EndPosition. Explosion hits, plays
 * the blast and creates the ground as a separate area effect with a lifetime of its own. The
 * ground's logic is shared by two kinds, which differ here in class and pool type. Owners are held
 * by handle, and damage stops when they are gone.
 */
#include "client/stage/area_effects/hero/kit/ShoreCrabBombAreaEffects.h"

#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/area_effects/hero/HeroLob.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// Half of the turn made in flight: the body goes from one side of upright to the other, 60 degrees
// in all.
constexpr float SPIN_DEGREES = 30;
// Makes longer flights arc higher: 0.5 seconds gives a height of 2.5.
constexpr float JUMP_HEIGHT_PER_SECOND = 5;
constexpr float SHADOW_GROWTH = 1.2f;

// Used by both the blast and the burning ground. The pivot can stay empty because the power is
// zero and nobody is pushed.
void HitWithoutPush(Stage& stage, Character& owner, Vec2 center, float radius, float damage) {
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(center, radius), owner,
                                  {.Damage = damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = {},
                                   .KnockBackPower = 0,
                                   .HittedCharacterCollector = nullptr,
                                   .ExceptedCharacters = nullptr,
                                   .HitSoundPrefabPath = ""});
}

}  // namespace

void ShoreCrabBombAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ShoreCrabBombAreaEffectObject);
    _shoreCrabBombAnimationHandler = &AddHiddenClip(GetNode(), SHORE_CRAB_BOMB_PATH);
    _body = &_shoreCrabBombAnimationHandler->GetNode();
    _shadow = &AddLook(GetNode(), SHADOW_PATH);
    _shadow->SetLocalScale(SHADOW_RADIUS);
    // Leaves a new bomb dead and disarmed until Initialize throws it.
    _isAlive = false;
    _shoreCrabExplosionAt = std::numeric_limits<float>::max();
}

void ShoreCrabBombAreaEffectObject::Initialize(Stage& /*stage*/, Character& owner, const ShoreCrabBombThrow& bomb) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = bomb;
    GetNode().SetPosition(bomb.StartPosition);
    _isAlive = true;
    // Decides the mirroring and the direction of the spin. A throw straight up or down, with equal
    // X, counts as leftward.
    _isRightDirection = bomb.StartPosition.X < bomb.EndPosition.X;
    // A bomb with no speed would never land; it lands at once instead.
    const float flightTime = bomb.MoveSpeed > 0 ? Distance(bomb.EndPosition, bomb.StartPosition) / bomb.MoveSpeed : 0;
    // A distance of 6 at a speed of 12 takes 0.5 seconds, so the burst is due that long from now.
    // With a flight time of zero the first update sets it off.
    _shoreCrabExplosionAt = GameTime::Now() + flightTime;

    // Both the last explosion and the return to the pool leave the body inactive, so it must be
    // switched on again.
    _body->SetActive(true);
    _shoreCrabBombAnimationHandler->GetSpriteRenderer().FlipX = _isRightDirection;
    _shoreCrabBombAnimationHandler->InitializeAndPlay();
    LobAlongGround(GetNode(), *_body, *_shadow,
                   {.From = bomb.StartPosition,
                    .To = bomb.EndPosition,
                    .Height = JUMP_HEIGHT_PER_SECOND * flightTime,
                    .FlightTime = flightTime},
                   {.Offset = {}, .MaxScale = SHADOW_RADIUS, .MinScale = SHADOW_RADIUS * SHADOW_GROWTH});
    const float from = _isRightDirection ? SPIN_DEGREES : -SPIN_DEGREES;
    // Set before the tween, which turns from the current rotation to the opposite one: 30 to -30
    // for a throw to the right, -30 to 30 otherwise.
    _body->SetLocalRotation(from);
    if (flightTime > 0)
        Engine::Tweens::LocalRotate(*_body, -from, flightTime).SetEase(Engine::Ease::Linear);
}

void ShoreCrabBombAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (GameTime::Now() < _shoreCrabExplosionAt)
        return;
    Explosion(stage);
    // Disarms the bomb. It stays alive while the blast is playing, and without this each further
    // update would burst it again.
    _shoreCrabExplosionAt = std::numeric_limits<float>::max();
}

void ShoreCrabBombAreaEffectObject::Explosion(Stage& stage) {
    // The shadow goes with the bomb: under the blast it would be the shadow of nothing.
    _body->SetActive(false);
    _shadow->SetActive(false);
    // With the owner gone the blast is still played, but it does no damage and leaves no fire.
    Character* owner = _owner.Get();
    if (owner)
        HitWithoutPush(stage, *owner, _use.EndPosition, _use.ExplosiveAreaRadius, _use.ExplosiveDamage);
    const float scale = _use.ExplosiveAreaRadius / SHORE_CRAB_BOMB_EXPLOSION_ANIMATION_RADIUS;
    // The bomb's life ends with this animation: OnEnd clears _isAlive. WhileAlive ties the
    // callback to the bomb, since the animation runs apart from it. A throw to the right is
    // mirrored by a negative X scale.
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        stage.IsPlayerEffectWeakActivated() ? SHORE_CRAB_BOMB_EXPLOSION_WEAK_PATH : SHORE_CRAB_BOMB_EXPLOSION_PATH,
        {.Position = _use.EndPosition,
         .Scale = {_isRightDirection ? -scale : scale, scale},
         .OnEnd = WhileAlive(*this, [this] { _isAlive = false; })});
    // A lifetime of zero means no burning ground. The position is the planned landing point, the
    // same one the blast used.
    if (owner && _use.TickDamageAreaLifeTime > 0)
        CreateShoreCrabBombBurningGroundAreaEffectObject(stage, *owner, _use.EndPosition, _use.TickDamageAreaRadius,
                                                         _use.TickDamageAreaLifeTime, _use.TickDamagePeriod,
                                                         _use.TickDamage);
}

void ShoreCrabBombAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // Flight and spin tweens may still be running on these nodes; left alone, they would go on
    // moving the bomb after it has been taken for another throw.
    for (Node* node : {&GetNode(), _body, _shadow})
        Engine::Tweens::Kill(*node);
    _shoreCrabBombAnimationHandler->InitializeOnly();
    _body->SetActive(false);
    _owner = nullptr;
    _isAlive = false;
    _shoreCrabExplosionAt = std::numeric_limits<float>::max();
}

// The type is a parameter because two kinds of ground share this body and differ in the pool they
// belong to.
void BurningGroundAreaEffectObject::AllocateBurningGround(AreaEffectType type) {
    AllocateSharedResourcesForBase(type);
    _body = &AddHiddenClip(GetNode(), FIRE_AREA_BODY_PATH);
}

void BurningGroundAreaEffectObject::Initialize(Character& owner, Vec2 position, float radius, float lifeTime,
                                               float tickPeriod, float tickDamage) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    GetNode().SetPosition(position);
    _lifeTime = lifeTime;
    _tickDamage = tickDamage;
    _radius = radius;
    // Fits the fire picture to the damage circle, so what is seen burning is what hurts.
    _body->GetNode().SetLocalScale(radius / FIRE_AREA_BODY_IMAGE_RADIUS);
    _body->GetNode().SetActive(true);
    _body->InitializeAndPlay();
    Engine::SpriteRenderer& renderer = _body->GetSpriteRenderer();
    // Sorts by height on the ground: at Y 1 the order is -100, at Y -1 it is 100, so fires lower
    // on the screen are drawn over higher ones.
    renderer.SetSorting(renderer.Layer, ToInt(position.Y * -100));
    _createdAt = GameTime::Now();
    // Ticks and lifetime are both measured from _createdAt.
    _ticker.Start(_createdAt, tickPeriod);
}

bool BurningGroundAreaEffectObject::IsAlive() const {
    return GameTime::Now() < _createdAt + _lifeTime;
}

void BurningGroundAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    // Takes at most one tick per update, so one frame deals one tick of damage at the most.
    if (!_ticker.TakeTick(GameTime::Now()))
        return;
    // A tick that comes after the owner is gone is used up without damage; the fire itself burns
    // on until its lifetime ends.
    if (Character* owner = _owner.Get())
        HitWithoutPush(stage, *owner, GetNode().Position(), _radius, _tickDamage);
}

void BurningGroundAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _body->InitializeOnly();
    _body->GetNode().SetActive(false);
    // Stopped so that no tick is left running from this use; Initialize starts it afresh.
    _ticker.Stop();
    _owner = nullptr;
}

ShoreCrabBombAreaEffectObject& CreateShoreCrabBombAreaEffectObject(Stage& stage, Character& owner,
                                                                   const ShoreCrabBombThrow& bomb) {
    auto& crabBomb =
        TakeAreaEffect<ShoreCrabBombAreaEffectObject>(stage, AreaEffectType::ShoreCrabBombAreaEffectObject);
    // Thrown before it is added: a bomb fresh from the pool has _isAlive false, and the stage
    // should get it already alive and armed.
    crabBomb.Initialize(stage, owner, bomb);
    stage.AddAreaEffect(crabBomb);
    return crabBomb;
}

namespace {

// Ground picks the concrete class to take from the pool, while type names the pool entry. The
// compiler does not check that they belong together, so each caller below has to pass a matching
// pair.
template <class Ground>
BurningGroundAreaEffectObject& CreateBurningGround(Stage& stage, AreaEffectType type, Character& owner, Vec2 position,
                                                   float radius, float lifeTime, float tickPeriod, float tickDamage) {
    auto& ground = TakeAreaEffect<Ground>(stage, type);
    ground.Initialize(owner, position, radius, lifeTime, tickPeriod, tickDamage);
    stage.AddAreaEffect(ground);
    return ground;
}

}  // namespace

BurningGroundAreaEffectObject& CreateShoreCrabBombBurningGroundAreaEffectObject(Stage& stage, Character& owner,
                                                                                Vec2 position, float radius,
                                                                                float lifeTime, float tickPeriod,
                                                                                float tickDamage) {
    return CreateBurningGround<ShoreCrabBombBurningGroundAreaEffectObject>(
        stage, AreaEffectType::ShoreCrabBurningGroundAreaEffectObject, owner, position, radius, lifeTime, tickPeriod,
        tickDamage);
}

BurningGroundAreaEffectObject& CreateUnluckySeedBurningGroundAreaEffectObject(Stage& stage, Character& owner,
                                                                              Vec2 position, float radius,
                                                                              float lifeTime, float tickPeriod,
                                                                              float tickDamage) {
    return CreateBurningGround<UnluckySeedBurningGroundAreaEffectObject>(
        stage, AreaEffectType::UnluckySeedBurningGround, owner, position, radius, lifeTime, tickPeriod, tickDamage);
}

}  // namespace Vexel

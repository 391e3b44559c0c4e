/*
 * Flies a thrown fist that damages what it meets along a straight line, may end in an explosion,
 * and may draw out a band of wind behind it. The factories take an object from a pool, Initialize
 * it for one use and then add it to the stage. From there UpdateLogic drives it, IsAlive tells
 * when it is done, and PuttingBackToPool drops what belonged to that use. Because objects are
 * reused, Initialize has to reset the state an earlier use left behind. The wind band holds a
 * handle to its fist and reads the fist's position for its front edge, while its rear edge is
 * worked out from elapsed time alone.
 */
#include "client/stage/area_effects/hero/attacks/IronFistAreaEffects.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using Shared::DisguiseKitId;
using T = AreaEffectType;

namespace {

constexpr const char* FOLDER = "Stages/AreaEffects/IronFists/";
// Distance in the enum from a plain fist to its transcendent twin. It is measured on the Default
// pair and applied to all rows of LOOKS, so the transcendent enumerators must stand in the same
// order and spacing as the plain ones.
constexpr int TRANSCENDENT_OFFSET =
    static_cast<int>(T::IronFistTranscendent_Default) - static_cast<int>(T::IronFist_Default);

// Ties a kit to its plain type and to both prefab names. The transcendent type is not stored,
// since TRANSCENDENT_OFFSET derives it from Fist.
struct FistLook {
    DisguiseKitId Kit;
    T Fist;
    const char* Normal;
    const char* Transcendent;
};
// Read in both directions: TypeFor goes from kit to type, BodyPathOf from type to prefab. A kit
// without a row here makes TypeFor throw.
constexpr FistLook LOOKS[] = {
    {DisguiseKitId::Doduz_Default, T::IronFist_Default, "IronFistNormal", "IronFistTranscendent"},
    {DisguiseKitId::Doduz_Explorer, T::IronFist_Explorer, "IronFistNormal_Explorer", "IronFistTranscendent_Explorer"},
    {DisguiseKitId::Doduz_Performer_Tesk, T::IronFist_Perfomer_Tesk, "IronFistNormal_Perfomer_Tesk",
     "IronFistTranscendent_Perfomer_Tesk"},
    {DisguiseKitId::Doduz_Explorer_Seo, T::IronFist_Explorer_Seo, "IronFistNormal_ExplorerSeo",
     "IronFistTranscendent_ExplorerSeo"},
};

// Tests each row twice, for the plain type and for the type TRANSCENDENT_OFFSET further on, and
// throws when neither fits any row.
std::string BodyPathOf(T type) {
    for (const FistLook& look : LOOKS) {
        if (type == look.Fist)
            return std::string(FOLDER) + look.Normal;
        if (static_cast<int>(type) == static_cast<int>(look.Fist) + TRANSCENDENT_OFFSET)
            return std::string(FOLDER) + look.Transcendent;
    }
    throw InvalidOperationException(Format("AreaEffectType {0}이 강철 주먹이 아닙니다.", type));
}

// One step of a hit's pulse: the scale to reach, in how long, and the wait after.
struct PulseStep {
    float Scale;
    float Duration;
    float Wait;
};
// Scales are factors of the attack radius. The last step has to be 1, or the fist would keep a
// wrong drawn size after the pulse. The steps and waits add up to 0.237 s here and 0.203 s for the
// transcendent fist.
constexpr PulseStep NORMAL_PULSE[] = {
    {1.15f, 0.033f, 0.066f}, {0.9f, 0.016f, 0.033f}, {1.1f, 0.016f, 0.033f}, {0.95f, 0.016f, 0.008f}, {1, 0.016f, 0}};
constexpr PulseStep TRANSCENDENT_PULSE[] = {{1.075f, 0.033f, 0.066f},
                                            {0.95f, 0.016f, 0.016f},
                                            {1.05f, 0.016f, 0.016f},
                                            {0.98f, 0.016f, 0.008f},
                                            {1, 0.016f, 0}};

}  // namespace

// The fist.

AreaEffectType IronFistAreaEffectObject::TypeFor(DisguiseKitId kit, bool isTranscendent) {
    for (const FistLook& look : LOOKS)
        if (look.Kit == kit)
            return static_cast<T>(static_cast<int>(look.Fist) + (isTranscendent ? TRANSCENDENT_OFFSET : 0));
    throw InvalidOperationException(
        Format("강철 주먹을 사용하는 플레이어 캐릭터의 변장 키트는 도두즈여야 합니다. 현재 변장 키트: [{0}]", kit));
}

// Builds the body that stays under the node from use to use. The explosion rig is not built here:
// Initialize borrows it only for throws that explode.
void IronFistAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const std::string path = BodyPathOf(areaEffectType);
    _bodyTransform = &ResourcePool::Instance().InstantiateFromResource(path);
    _bodyTransform->SetParent(&GetNode(), Keep::Local);
    _bodyTransform->SetLocalPosition({});
    _lastHitAt = 0;
    _explosionRadius = 1;
    _explosionDamageCoefficient = 1;
}

void IronFistAreaEffectObject::Initialize(Stage& stage, PlayerCharacter& owner, const IronFistThrow& use) {
    // BeginExplode hides the body, so a fist that exploded in its last use would otherwise fly
    // unseen.
    _bodyTransform->SetActive(true);
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    const float now = GameTime::Now();
    _movingDirection = use.MovingDirection.Normalized();
    // A zero vector has no direction to normalize, and the fist would hang in place until it
    // expired. Throwing it straight down keeps it moving.
    if (_movingDirection.SqrMagnitude() == 0) {
        Log::I().Warn(Format("유효한 발사 방향이 아닙니다.: ({0}, {1})\n발사 방향을 재조정합니다.: (0, -1)",
                             use.MovingDirection.X, use.MovingDirection.Y));
        _movingDirection = {0, -1};
    }
    _movingSpeed = use.MovingSpeed;
    _attackDamage = use.AttackDamage;
    _hitCount = use.HitCount;
    _isTranscendent = use.IsTranscendent;
    _knockbackPower = use.KnockbackPower;
    _expiresAt = now + use.Lifetime;
    // The percentage shrinks the radius: 2 with 25 percent gives 2 * 0.75 = 1.5. At 100 percent or
    // more the result is held at 0 instead of turning negative.
    _attackRadius = std::max(0.0f, use.AttackRadius * (1 - use.DecreasingFistSizePercent * 0.01f));
    GetNode().SetPosition(use.Position);
    _bodyTransform->SetLocalRotation(SignedAngle(Vec2{1, 0}, _movingDirection));
    _hittedCharacters.clear();
    _clearHittedCharactersAt = now + TRANSCENDENT_OBJECT_HITTED_CHARACTERS_CLEAR_PERIOD;
    _explosionAttackTargets.clear();
    // The base blast radius is 1, so 50 percent more range gives 1.5. Damage is a multiple of the
    // owner's attack power, 3 without a bonus and 1.5 * 3 = 4.5 with 50 percent.
    _explosionRadius = 1 + use.AdditionalExplosionRangePercent * 0.01f;
    _explosionDamageCoefficient = (1 + use.AdditionalExplosionDamagePercent * 0.01f) * 3;
    Engine::Tweens::Kill(GetNode());
    // The node's scale is the attack radius itself, so the art grows from 12 percent to full size
    // in 0.33 s. The hit circle reads _attackRadius and has its full size from the first update.
    GetNode().SetLocalScale(0.12f * _attackRadius);
    Engine::Tweens::Scale(GetNode(), _attackRadius, 0.33f);
    // Must come after the node is placed and the direction and radius are settled, since the band
    // copies them. The lifetime is stretched by the owner's duration bonus as it stands at the
    // throw.
    if (use.WithWindField)
        CreateWindFieldAreaEffect(stage, *this, owner,
                                  {.Position = Position(),
                                   .MovingDirection = _movingDirection,
                                   .MovingSpeed = _movingSpeed,
                                   .Height = 2 * _attackRadius,
                                   .DamagePerTick = WIND_FIELD_DAMAGE_PER_TICK_COEFFICIENT * use.AttackDamage,
                                   .TickPeriod = WIND_FIELD_TICK_PERIOD,
                                   .Lifetime = WIND_FIELD_LIFETIME * owner.HeroStats().DurationIncreaseRate.Value(),
                                   .RemovePoisons = use.RemovePoisons});
    // These three times mark the explosion's stages: waiting to begin, waiting for the hit,
    // playing out. Left over from an earlier use, they would keep a new fist alive or stop it from
    // moving.
    _beginExplodeAt.reset();
    _explosionHitAt.reset();
    _explosionEndAt.reset();
    if (!use.WithExplosion) {
        _explosionRadius = 0;
        _explosionDamageCoefficient = 0;
        return;
    }
    // On loan for this use only; PuttingBackToPool returns it under the same path. It stays
    // inactive until BeginExplode.
    _explosionEffect = &ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(EXPLOSION_EFFECT_BODY_PATH);
    _explosionEffect->SetAlpha(1);
    _explosionAnimation = _explosionEffect->FindAnimation("boom");
    Node& explosion = _explosionEffect->GetNode();
    explosion.SetActive(false);
    explosion.SetParent(&GetNode(), Keep::Local);
    explosion.SetLocalPosition({});
    explosion.SetLocalScale(1);
    // Expiry is the latest moment for the blast. UpdateLogic brings it forward when the hits run
    // out.
    _beginExplodeAt = _expiresAt;
}

// A pending explosion keeps the fist alive even past its lifetime or with no hits left, so that
// UpdateLogic still gets to start it. Once begun, the clip's end decides. Without an explosion,
// the fist ends at its expiry or on its last hit, whichever comes first.
bool IronFistAreaEffectObject::IsAlive() const {
    const float now = GameTime::Now();
    if (_beginExplodeAt)
        return true;
    if (_explosionEndAt)
        return now < *_explosionEndAt;
    return now < _expiresAt && _hitCount > 0;
}

void IronFistAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    // Forgetting the struck characters lets a transcendent fist hit them again each period. A
    // plain fist never clears the set in flight, so it strikes each character once.
    if (_isTranscendent && now > _clearHittedCharactersAt) {
        _hittedCharacters.clear();
        _clearHittedCharactersAt += TRANSCENDENT_OBJECT_HITTED_CHARACTERS_CLEAR_PERIOD;
    }
    // From the start of the blast the fist neither moves nor collides. The hit time is set at the
    // end of an earlier update, so even a clip whose hit is at 0 strikes on the next update at the
    // soonest.
    if (_explosionHitAt) {
        if (now >= *_explosionHitAt) {
            const float hitAt = *_explosionHitAt;
            _explosionHitAt.reset();
            OnHitExplosion(stage, hitAt);
        }
        return;
    }
    if (_explosionEndAt)
        return;
    // Collisions come before the move because the ray inside looks ahead along the step that Move
    // is about to take.
    HandleCharacterCollisions(stage, deltaTime);
    if (now >= _lastHitAt + HIT_STOP_DURATION)
        Move(deltaTime);
    if (_beginExplodeAt && (now >= *_beginExplodeAt || _hitCount < 1)) {
        _beginExplodeAt.reset();
        BeginExplode(stage, now);
    }
}

// Looks for targets in two passes: a circle at the present position, then a ray from the centre
// over this frame's step, so that a fast fist does not skip something thin between two positions.
// A character found by both is struck once, as TryHit remembers it. Returns whether anything was
// hit.
bool IronFistAreaEffectObject::HandleCharacterCollisions(Stage& stage, float deltaTime) {
    if (_hitCount <= 0)
        return false;
    bool hitAny = false;
    std::vector<Engine::Collider*> overlapped =
        Engine::Physics::Current().OverlapCircle(Position(), _attackRadius, Engine::ProjectileTargets);
    if (overlapped.size() > MAX_COLLIDERS)
        overlapped.resize(MAX_COLLIDERS);
    // The count is tested again for each collider, since each successful TryHit uses one up.
    for (Engine::Collider* collider : overlapped)
        if (_hitCount >= 1)
            hitAny |= TryHit(stage, collider);
    if (_hitCount <= 0)
        return hitAny;
    std::vector<Engine::RayHit> rayHits = Engine::Physics::Current().Raycast(
        Position(), _movingDirection, _movingSpeed * deltaTime, Engine::ProjectileTargets);
    if (rayHits.size() > MAX_COLLIDERS)
        rayHits.resize(MAX_COLLIDERS);
    for (const Engine::RayHit& hit : rayHits)
        if (_hitCount > 0)
            hitAny |= TryHit(stage, hit.Target);
    if (!hitAny)
        return false;
    // Starts the hit stop that UpdateLogic checks before Move. Several hits in one call share one
    // stop and one pulse.
    _lastHitAt = GameTime::Now();
    Pulse();
    return true;
}

void IronFistAreaEffectObject::Pulse() {
    Engine::Tweens::Kill(GetNode());
    Engine::Tween sequence = Engine::Tweens::Sequence(GetNode());
    for (const PulseStep& step : _isTranscendent ? TRANSCENDENT_PULSE : NORMAL_PULSE) {
        sequence.Append(Engine::Tweens::Scale(GetNode(), step.Scale * _attackRadius, step.Duration));
        if (step.Wait > 0)
            sequence.AppendInterval(step.Wait);
    }
}

// Returns true only when a hit was spent. Allies, characters already struck, fences and colliders
// on other layers cost nothing, and a fist whose owner is gone hits nothing.
bool IronFistAreaEffectObject::TryHit(Stage& stage, Engine::Collider* collider) {
    PlayerCharacter* owner = _owner.Get();
    if (_hitCount <= 0 || !collider || !owner)
        return false;
    if (collider->Layer() == Engine::PhysicsLayer::CharacterHitBox) {
        // The hit box sits on a child node, so the character is looked up on its parent.
        Node* parent = collider->GetNode().Parent();
        Character* character = parent ? parent->FindComponent<Character>() : nullptr;
        if (!character || character->Alliance() == Alliance() || _hittedCharacters.contains(character))
            return false;
        character->Hitted(stage, owner, _attackDamage, false, _movingDirection * _knockbackPower, Position(), {});
        _hittedCharacters.insert(character);
    } else if (collider->Layer() == Engine::PhysicsLayer::BreakableItem) {
        auto* item = collider->GetNode().FindComponent<IStageBreakableItem>();
        if (!item || item->IsFence())
            return false;
        item->OnBroken(*owner, _attackDamage, stage);
    } else {
        return false;
    }
    --_hitCount;
    return true;
}

void IronFistAreaEffectObject::Move(float deltaTime) {
    GetNode().Translate(_movingDirection * _movingSpeed * deltaTime);
}

// Swaps the body for the explosion rig and takes both times from the clip. With a "hit" event at
// 0.2 s in a clip of 0.6 s, damage falls 0.2 s from now and the fist lives until 0.6 s. A clip
// without that event strikes at 0.
void IronFistAreaEffectObject::BeginExplode(Stage& /*stage*/, float now) {
    _beginExplodeAt.reset();
    // With no time set here, IsAlive falls back to the lifetime and the hits left.
    if (!_explosionEffect || !_explosionAnimation) {
        Log::I().Error("도두즈 주먹 폭발 시전했는데 ExplosionEffect가 없음");
        return;
    }
    _bodyTransform->SetActive(false);
    _explosionEffect->GetNode().SetActive(true);
    _explosionEffect->SetAnimation(0, _explosionAnimation, false);
    const Engine::RigEvent* hit =
        CharacterAnimationController::FindEventInAnimationTimeline(_explosionAnimation, "hit");
    _explosionHitAt = now + (hit ? hit->Time : 0);
    _explosionEndAt = now + _explosionAnimation->Duration;
}

// Strikes every hittable enemy in the blast circle once, without knockback. The set of characters
// struck in flight is not consulted, so those can be hurt again. The rig is certain to exist,
// because only BeginExplode sets the hit time, and only after checking for it.
void IronFistAreaEffectObject::OnHitExplosion(Stage& stage, float /*now*/) {
    _beginExplodeAt.reset();
    _explosionHitAt.reset();
    PlayerCharacter* owner = _owner.Get();
    if (owner) {
        _explosionAttackTargets.clear();
        stage.FindCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(Position(), _explosionRadius),
                                   IsHittable, _explosionAttackTargets);
        // Uses the owner's attack power at the moment of the blast, not the damage fixed at the
        // throw. If the owner is gone, the blast is still drawn but hurts no one.
        const float damage = _explosionDamageCoefficient * owner->HeroStats().AttackPower.Value();
        for (Character* target : _explosionAttackTargets)
            target->Hitted(stage, owner, damage, false, {}, target->Pos(), {});
    }
    // Inside the fist, so the drawn blast also grows with the fist, while its hit circle does not.
    _explosionEffect->GetNode().SetLocalScale(0.55f * _explosionRadius);
}

void IronFistAreaEffectObject::PuttingBackToPool() {
    Engine::Tweens::Kill(GetNode());
    if (_explosionEffect) {
        // The rig is taken out from under the fist before it goes back, as the fist's node will be
        // reused separately. Clearing the pointers keeps a later throw without an explosion from
        // touching a rig it no longer holds.
        _explosionEffect->GetNode().SetParent(nullptr, Keep::World);
        ResourcePool::Instance().PutBackInstance(EXPLOSION_EFFECT_BODY_PATH, *_explosionEffect);
        _explosionEffect = nullptr;
        _explosionAnimation = nullptr;
    }
    _owner = nullptr;
    _hittedCharacters.clear();
    AreaEffectObjectBase::PuttingBackToPool();
}

// The wind field.

void WindFieldAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(T::WindField);
    Node& body = ResourcePool::Instance().InstantiateFromResource(BODY_PATH);
    body.SetParent(&GetNode(), Keep::Local);
    body.SetLocalPosition({});
    body.SetLocalScale({0.25f, 0.35f});
    _bodySpriteRenderer = &body.GetComponent<Engine::SpriteRenderer>();
    // Not parented to the band's node, whose uneven scale would stretch the streaks. It therefore
    // has to be placed, turned, shown and hidden by hand.
    Node& effect = ResourcePool::Instance().InstantiateFromResource(EFFECT_PATH);
    effect.SetPosition({});
    effect.SetLocalScale({0.4f, 0.4f});
    _effectSpriteRenderer = &effect.GetComponent<Engine::SpriteRenderer>();
    // Tiled drawing repeats the pattern as SetSize lengthens it, instead of stretching one image.
    _effectSpriteRenderer->DrawMode = Engine::SpriteDrawMode::Tiled;
    effect.SetActive(false);
}

void WindFieldAreaEffectObject::MatchEffectOpacity() {
    // The streaks stand outside the band's node, so they do not take its faintness by themselves.
    const auto* own = GetNode().FindComponent<Engine::Opacity>();
    Node& effect = _effectSpriteRenderer->GetNode();
    if (!own || effect.FindComponent<Engine::Opacity>())
        return;
    effect.AddComponent<Engine::Opacity>().Value = own->Value;
}

void WindFieldAreaEffectObject::Initialize(IronFistAreaEffectObject& ironFist, PlayerCharacter& owner,
                                           const WindFieldBand& band) {
    InitializeAreaObject(owner.Alliance());
    _ironFist = ironFist;
    _owner = owner;
    _use = band;
    // Both edges start at the throw point, so the band has no length until the fist moves away.
    _startPosition = _endPosition = _createdPosition = band.Position;
    _angle = SignedAngle(Vec2{1, 0}, band.MovingDirection);
    GetNode().SetPosition(band.Position);
    GetNode().SetLocalRotation(_angle);
    GetNode().SetLocalScale({0, band.Height});
    MatchEffectOpacity();
    Node& effect = _effectSpriteRenderer->GetNode();
    effect.SetActive(true);
    effect.SetPosition(band.Position);
    effect.SetLocalRotation(_angle);
    effect.SetLocalScale({0.4f * band.Height, 0.4f * band.Height});
    _isAlive = true;
    const float now = GameTime::Now();
    // The first tick comes one full period after the throw, not at once.
    _ticks.Start(now + band.TickPeriod, band.TickPeriod);
    _ironFistCreatedAt = now;
}

// Measures both edges from the throw point and subtracts. The result is held at 0, because the
// rear edge can run past a front that has stopped.
float WindFieldAreaEffectObject::Length() const {
    return std::max(Distance(_createdPosition, _endPosition) - Distance(_createdPosition, _startPosition), 0.0f);
}

void WindFieldAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    // The rear edge waits at the throw point for the lifetime, then follows at the fist's speed:
    // at speed 10 with a lifetime of 2 s, it is 5 units along after 2.5 s. It does not pause for
    // the fist's hit stops, so it gains on the front.
    _startPosition = _createdPosition + _use.MovingDirection.Normalized() * _use.MovingSpeed *
                                            std::max(now - _ironFistCreatedAt - _use.Lifetime, 0.0f);
    // The front follows the fist while it lives, standing still during an explosion. Dropping the
    // handle afterwards freezes the front at the last position seen, even if the fist object is
    // taken for another throw.
    if (IronFistAreaEffectObject* fist = _ironFist.Get()) {
        if (fist->IsAlive())
            _endPosition = fist->Position();
        else
            _ironFist = nullptr;
    }
    // The band outlives its fist until the rear edge has caught up with the front.
    _isAlive = Distance(_createdPosition, _startPosition) < Distance(_createdPosition, _endPosition) ||
               _ironFist.Get() != nullptr;
    const float length = Length();
    const Vec2 middle = (_startPosition + _endPosition) * 0.5f;
    GetNode().SetLocalScale({length, _use.Height});
    GetNode().SetPosition(middle);
    // The size is in the streaks' own units, and their node is scaled by 0.4 * Height, so the
    // length is divided by that. For a length of 8 and a height of 2, 8 / 0.8 = 10, which is drawn
    // as 8 again. A height of 0 would divide by zero.
    _effectSpriteRenderer->SetSize({_use.Height > 0 ? length / (0.4f * _use.Height) : 0, 5});
    _effectSpriteRenderer->GetNode().SetPosition(middle);
    Character* owner = _owner.Get();
    // Runs after the node has been moved, because Tick centres its hit area on Position(). Without
    // an owner the band is still drawn but no longer strikes.
    if (owner && _ticks.TakeTick(now))
        Tick(stage, *owner, length);
}

// Damages enemies in the rectangle now covered by the band, slows those it hit, and may clear
// poison puddles there.
void WindFieldAreaEffectObject::Tick(Stage& stage, Character& owner, float length) {
    v_hittedCharacters.clear();
    const SquareTargetArea band(Position(), {length, _use.Height}, _angle);
    CombatSystem::HitOnTargetArea(stage, band, owner,
                                  {.Damage = _use.DamagePerTick,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPower = 0,
                                   .HittedCharacterCollector = &v_hittedCharacters});
    const float now = GameTime::Now();
    // Only characters collected by this tick's strike are slowed. Bosses are exempt, and elites
    // get a different value from the rest. The shared SLOW_KEY lets later ticks address the same
    // effect.
    for (Character* character : v_hittedCharacters)
        if (!character->IsBoss())
            character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::SlowMove, SLOW_KEY,
                                                               SLOW_DURATION, now,
                                                               character->IsElite() ? 0.66f : 0.33f);
    if (!_use.RemovePoisons)
        return;
    // Uses the same rectangle as the damage. Area effects of other kinds fail the cast and are
    // left alone.
    stage.ForAllAliveAreaEffects([&band](IStageAreaEffect& effect) {
        if (auto* puddle = dynamic_cast<PoisonousAreaEffectObject*>(&effect))
            if (band.Contains(puddle->Position(), puddle->Radius()))
                puddle->TryDisappear();
        return true;
    });
}

void WindFieldAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // The streaks are outside the band's node, so they have to be hidden separately.
    _effectSpriteRenderer->GetNode().SetActive(false);
    _ironFist = nullptr;
    _owner = nullptr;
    _ticks.Stop();
}

// Factories.

IronFistAreaEffectObject& CreateIronFistAreaEffect(Stage& stage, PlayerCharacter& owner, const IronFistThrow& use) {
    auto& fist = TakeAreaEffect<IronFistAreaEffectObject>(
        stage, IronFistAreaEffectObject::TypeFor(owner.DisguiseKitId(), use.IsTranscendent));
    fist.Initialize(stage, owner, use);
    stage.AddAreaEffect(fist);
    return fist;
}

WindFieldAreaEffectObject& CreateWindFieldAreaEffect(Stage& stage, IronFistAreaEffectObject& ironFist,
                                                     PlayerCharacter& owner, const WindFieldBand& band) {
    auto& field = TakeAreaEffect<WindFieldAreaEffectObject>(stage, T::WindField);
    field.Initialize(ironFist, owner, band);
    stage.AddAreaEffect(field);
    return field;
}

}  // namespace Vexel

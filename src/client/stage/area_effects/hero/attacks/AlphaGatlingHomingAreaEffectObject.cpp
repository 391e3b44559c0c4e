/*
 * Flies a pooled homing missile from launch to burst. The create function picks the effect type
 * from the owner's kit, takes an object of that type, resets it with Initialize and hands it to
 * the stage. Each UpdateLogic steers, moves and then tests for contact, so contact is judged at
 * the new position. A burst sets the hit flag, which ends IsAlive just as running out of time
 * does, and PuttingBackToPool then drops the links to characters.
 */
#include "client/stage/area_effects/hero/attacks/AlphaGatlingHomingAreaEffectObject.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

struct MissileLook {
    const char* Body;
    const char* Boom;
    const char* WeakBoom;
};

// Accepts exactly the three types that TypeFor can return. A kit with a look of its own needs a
// case in both switches, or allocation throws here.
MissileLook LookOf(AreaEffectType type) {
    switch (type) {
        case AreaEffectType::AlphaGatlingHoming_Default:
            return {"Stages/AreaEffects/Alpha_Gatling/Alpha_Projectile_S",
                    "Stages/AreaEffects/Alpha_Gatling/Alpha_Boom", "Stages/AreaEffects/Alpha_Gatling/Alpha_Boom_Week"};
        case AreaEffectType::AlphaGatlingHoming_Cobalt:
            return {"Stages/AreaEffects/Alpha_Gatling/Cobalt_Projectile_S",
                    "Stages/AreaEffects/Alpha_Gatling/Cobalt_Boom",
                    "Stages/AreaEffects/Alpha_Gatling/Cobalt_Boom_Week"};
        case AreaEffectType::AlphaGatlingHoming_Album_Tesk:
            return {"Stages/AreaEffects/Alpha_Gatling/Album_Tesk_Projectile_S",
                    "Stages/AreaEffects/Alpha_Gatling/Alpha_AlbumTesk_boom",
                    "Stages/AreaEffects/Alpha_Gatling/Alpha_AlbumTesk_boom_Week"};
        default: throw InvalidOperationException(Format("AreaEffectType {0}이 알파 개틀링 초월이 아닙니다.", type));
    }
}

}  // namespace

// Five kits share the default look. A kit outside this list throws before anything is taken from
// the pool, because the create function calls this first.
AreaEffectType AlphaGatlingHomingAreaEffectObject::TypeFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Alpha_Default:
        case DisguiseKitId::Alpha_Pinky:
        case DisguiseKitId::Alpha_Sugarbel:
        case DisguiseKitId::Alpha_MatchGirl:
        case DisguiseKitId::Alpha_Cindergrave_Vizez: return AreaEffectType::AlphaGatlingHoming_Default;
        case DisguiseKitId::Alpha_Cobalt: return AreaEffectType::AlphaGatlingHoming_Cobalt;
        case DisguiseKitId::Alpha_Album_Tesk: return AreaEffectType::AlphaGatlingHoming_Album_Tesk;
        default:
            throw InvalidOperationException(Format(
                "알파 개틀링을 사용하는 플레이어 캐릭터의 변장 키트는 알파여야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

void AlphaGatlingHomingAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const MissileLook look = LookOf(areaEffectType);
    _body = &ResourcePool::Instance().InstantiateFromResource<Engine::SpriteRenderer>(look.Body).GetNode();
    _body->SetParent(&GetNode(), Keep::Local);
    // The body sits at the root's origin with scale 1, so the root's scale, set to the burst
    // radius in Initialize, alone decides its size.
    _body->SetLocalPosition({});
    _body->SetLocalScale(1);
    // The weak or full burst is chosen here and not in Initialize, so a later change of that
    // setting does not reach an object that is already set up.
    _missileBoomPath = Stage::IsCurrentPlayerEffectWeak() ? look.WeakBoom : look.Boom;
}

void AlphaGatlingHomingAreaEffectObject::Initialize(Character& owner, Stage& stage, const AlphaGatlingHoming& use) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = use;
    GetNode().SetPosition(use.CreatePosition);
    GetNode().SetLocalScale(use.AreaEffectRadius);
    _isHit = false;
    _isAcceleration = false;
    _movingDirection = use.StartDirection;
    _movingSpeed = use.MovingSpeed;
    // Half the launch speed is gained per second, but only after lock-on. A launch speed of 10
    // becomes 30 at the lock and 35 one second later.
    _acceleration = use.MovingSpeed * 0.5f;
    // The search reads the alliance, the position and the range in `_use`, so it must come after
    // all three are set.
    FindTarget(stage);
    _createdAt = GameTime::Now();
    _characterList.clear();
}

// With no target the missile keeps its present course, and UpdateLogic searches again on the next
// frame.
void AlphaGatlingHomingAreaEffectObject::FindTarget(Stage& stage) {
    _target = stage.FindClosestCharacter(ToEnemyAlliance(Alliance()), Position(), _use.FindTargetRange, IsHittable);
}

bool AlphaGatlingHomingAreaEffectObject::IsAlive() const {
    return !_isHit && GameTime::Now() <= _createdAt + _use.AliveTime;
}

void AlphaGatlingHomingAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    // A lost or dead target is replaced only while the missile still steers. After lock-on the
    // target no longer matters.
    if (!_isAcceleration && (!_target.Get() || _target.Get()->IsDead()))
        FindTarget(stage);
    if (Character* target = _target.Get(); !_isAcceleration && target) {
        const Vec2 to = target->Pos() - Position();
        // Almost on top of the target there is no usable bearing, so a zero vector stands in
        // rather than a division by a tiny length.
        const Vec2 d = to.Magnitude() <= 1e-5f ? Vec2{} : to.Normalized();
        // The share of the turn made this frame. A rate of 5 over 0.02 s gives 0.1, a tenth of the
        // way to the bearing; over 0.5 s it would give 2.5, and the clamp to 1 keeps a long frame
        // from turning past the target.
        const float k = std::clamp(_use.HomingPowerRate * deltaTime, 0.0f, 1.0f);
        _movingDirection = (_movingDirection + (d - _movingDirection) * k).Normalized();
        if (AngleBetween(_movingDirection, d) <= LOCK_ANGLE) {
            // Nothing but Initialize clears this flag, so the tripling below happens once per
            // flight.
            _isAcceleration = true;
            _movingSpeed *= 3;
        }
    }
    _body->SetLocalRotation((_movingDirection * _movingSpeed).Angle());
    GetNode().SetPosition(Position() + _movingDirection * deltaTime * _movingSpeed);
    // Applied after the move, so the frame that locks on travels at exactly three times the launch
    // speed.
    if (_isAcceleration)
        _movingSpeed += _acceleration * deltaTime;
    Character* owner = _owner.Get();
    _characterList.clear();
    // This small fixed circle only decides whether to burst; who is hurt is decided by the wider
    // search below. It asks for living enemies, not hittable ones, so one that targeting passes
    // over can still set the missile off.
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(Position(), CONTACT_RADIUS),
                                    _characterList);
    // Without an owner there is no one to credit the hit to, so the missile flies on through
    // enemies until its time runs out.
    if (_characterList.empty() || !owner)
        return;
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(Position(), _use.AreaEffectRadius), *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = Position(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    // A random point gives the burst a random rotation. The exact centre has no direction and
    // cannot be normalized, hence the fallback to the right.
    const Vec2 turn = stage.GetRandom().InsideUnitCircle();
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        _missileBoomPath, {.Position = Position(),
                           .RightVector = turn.SqrMagnitude() == 0 ? Vec2::Right : turn.Normalized(),
                           .Scale = GetNode().LocalScale() * 0.5f});
    _isHit = true;
}

// The handles are cleared so that an idle object in the pool keeps no link to characters of its
// last flight.
void AlphaGatlingHomingAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _characterList.clear();
    _target = nullptr;
    _owner = nullptr;
}

AlphaGatlingHomingAreaEffectObject& CreateAlphaGatlingHomingAreaEffect(Stage& stage, PlayerCharacter& owner,
                                                                       const AlphaGatlingHoming& use) {
    auto& missile = TakeAreaEffect<AlphaGatlingHomingAreaEffectObject>(
        stage, AlphaGatlingHomingAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    missile.Initialize(owner, stage, use);
    stage.AddAreaEffect(missile);
    return missile;
}

}  // namespace Vexel

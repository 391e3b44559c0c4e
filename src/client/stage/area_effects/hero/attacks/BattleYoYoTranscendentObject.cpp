/*
 * Runs one looping yo-yo attack as a pooled stage effect. CreateBattleYoYoTranscendentObject picks
 * the look from the hero's kit, Initialize fixes the curve and the clock, and UpdateLogic turns
 * elapsed time into a position and a radius that serve both the sprite and the hit circle. The way
 * out is fixed in the world while the way back is measured from the hero's present centre, so the
 * loop closes on a moving hero. PuttingBackToPool drops what belongs to a single use.
 */
#include "client/stage/area_effects/hero/attacks/BattleYoYoTranscendentObject.h"

#include <cmath>
#include <numbers>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

// Covers exactly the five types that TypeFor can return, so a kit with a new look needs a case in
// both.
const char* LookOf(AreaEffectType type) {
    switch (type) {
        case AreaEffectType::BattleYoYoTranscendent_Default: return "Stages/AreaEffects/BattleYoyo/yoyo_skill_S";
        case AreaEffectType::BattleYoYoTranscendent_Pudlo:
            return "Stages/AreaEffects/BattleYoyo/Yoyo_Pudlo_Transcendent";
        case AreaEffectType::BattleYoYoTranscendent_Curling:
            return "Stages/AreaEffects/BattleYoyo/Yoyo_Curling_Transcendent";
        case AreaEffectType::BattleYoYoTranscendent_Performer_Pudlo:
            return "Stages/AreaEffects/BattleYoyo/Yoyo_Performer_Pudlo_Transcendent";
        case AreaEffectType::BattleYoYoTranscendent_Cindergrave_Seo:
            return "Stages/AreaEffects/BattleYoyo/Yoyo_CindergraveSeo_Transcendent";
        default: throw InvalidOperationException(Format("AreaEffectType {0}이 배틀 요요 초월이 아닙니다.", type));
    }
}

// Slow at both ends and fastest halfway: 0, 0.25, 0.5 and 1 become 0, about 0.15, 0.5 and 1.
float EaseInOutSine(float x) {
    return (1 - std::cos(std::numbers::pi_v<float> * x)) / 2;
}

}  // namespace

AreaEffectType BattleYoYoTranscendentObject::TypeFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Yoyo_Default:
        case DisguiseKitId::Yoyo_TroubleMaker:
        case DisguiseKitId::Yoyo_Lirpo: return AreaEffectType::BattleYoYoTranscendent_Default;
        case DisguiseKitId::Yoyo_Pudlo: return AreaEffectType::BattleYoYoTranscendent_Pudlo;
        case DisguiseKitId::Yoyo_Curling: return AreaEffectType::BattleYoYoTranscendent_Curling;
        case DisguiseKitId::Yoyo_Performer_Pudlo: return AreaEffectType::BattleYoYoTranscendent_Performer_Pudlo;
        case DisguiseKitId::Yoyo_Cindergrave_Seo: return AreaEffectType::BattleYoYoTranscendent_Cindergrave_Seo;
        default:
            throw InvalidOperationException(Format(
                "배틀 요요 초월을 사용하는 플레이어 캐릭터의 변장 키트는 요요여야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

void BattleYoYoTranscendentObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const char* lookPath = LookOf(areaEffectType);
    auto& look = ResourcePool::Instance().InstantiateFromResource<Engine::SpriteRenderer>(lookPath);
    look.GetNode().SetParent(&GetNode(), Keep::Local);
    look.GetNode().SetLocalPosition({});
    // The look stays at scale 1 under the root, so the root's scale, which UpdateLogic sets to the
    // hit radius, carries straight through to it.
    look.GetNode().SetLocalScale(1);
}

void BattleYoYoTranscendentObject::Initialize(PlayerCharacter& owner, const BattleYoYoLoop& loop) {
    const float now = GameTime::Now();
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = loop;
    _createdAt = now;
    _clearHittedCharactersAt = now + loop.AttackPeriod;
    const float lateralSign = loop.IsClockwise ? 1.0f : -1.0f;
    // A zero direction cannot be normalised, so it falls back to +X. The side vector p is u turned
    // a quarter: {1, 0} gives {0, 1}.
    const Vec2 u = loop.FireDirection.SqrMagnitude() == 0 ? Vec2{1, 0} : loop.FireDirection.Normalized();
    const Vec2 p{-u.Y, u.X};
    const float c = FORWARD_BEZIER_RATE * loop.ForwardAttackRange;
    const float s = SIDE_BEZIER_RATE * loop.SideAttackRange * lateralSign;
    // Both handles lie c ahead but on opposite sides, so the yo-yo leaves on one side and returns
    // on the other. Halfway along, a cubic with these handles reaches 0.75 * c: with the hero
    // still at FirePosition and a forward range of 4, c is 5.32 and the far point 3.99, nearly the
    // range itself.
    _fireBezierHandlePosition = loop.FirePosition + u * c - p * s;
    _returnBezierHandlePositionFromOwner = u * c + p * s;
    _lastOwnerCenter = owner.CenterPos();
    GetNode().SetPosition(loop.FirePosition);
    // Nothing shows until the first UpdateLogic sets a real radius.
    GetNode().SetLocalScale(0);
    _hittedCharacters.clear();
    _projectilesToRemove.clear();
}

bool BattleYoYoTranscendentObject::IsAlive() const {
    // Shares its boundary with the early return in UpdateLogic: at exactly Duration the yo-yo is
    // over and no longer hits.
    return GameTime::Now() < _createdAt + _use.Duration;
}

float BattleYoYoTranscendentObject::Progress() const {
    // A duration of zero or less counts as finished, which also avoids dividing by zero.
    return _use.Duration > 0 ? Clamp01((GameTime::Now() - _createdAt) / _use.Duration) : 1;
}

Vec2 BattleYoYoTranscendentObject::CubicBezier(Vec2 startPosition, Vec2 startBezierHandle, Vec2 endBezierHandle,
                                               Vec2 endPosition, float t) {
    const float u = 1 - t;
    return startPosition * (u * u * u) + startBezierHandle * (3 * t * u * u) + endBezierHandle * (3 * t * t * u) +
           endPosition * (t * t * t);
}

// The easing bends time, not the path. Without the hero, the curve ends at the last centre that
// UpdateLogic saw.
Vec2 BattleYoYoTranscendentObject::CalculatePosition() const {
    const PlayerCharacter* owner = _owner.Get();
    const Vec2 home = owner ? owner->CenterPos() : _lastOwnerCenter;
    return CubicBezier(_use.FirePosition, _fireBezierHandlePosition, home + _returnBezierHandlePositionFromOwner, home,
                       EaseInOutSine(Progress()));
}

float BattleYoYoTranscendentObject::CalculateScaleRatio() const {
    const float t = Progress();
    const float r = YOYO_EXPEND_DURATION_RATE;
    if (t >= r && t < 1 - r)
        return 1;
    // Ramps up over the first fifth and down over the last: t = 0.1 gives x = 0.1 / 0.2 = 0.5, t =
    // 0.9 gives 1 - 0.1 / 0.2 = 0.5, and t = 1 gives 0.
    const float x = t < r ? t / r : 1 - (t - (1 - r)) / r;
    return EaseInOutSine(x);
}

void BattleYoYoTranscendentObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    PlayerCharacter* owner = _owner.Get();
    // If the hero is gone, the yo-yo stays where it is and hits nobody until its duration runs
    // out.
    if (now >= _createdAt + _use.Duration || !owner)
        return;
    _lastOwnerCenter = owner->CenterPos();
    const Vec2 position = CalculatePosition();
    const float radius = CalculateScaleRatio() * _use.AttackRadius;
    GetNode().SetPosition(position);
    GetNode().SetLocalScale(radius);
    if (now > _clearHittedCharactersAt) {
        _hittedCharacters.clear();
        // Counted from now rather than from the missed mark, so a long frame causes one reset and
        // not several in a row. With a period of 0.25, a reset at 0.30 puts the next one after
        // 0.55.
        _clearHittedCharactersAt = now + _use.AttackPeriod;
    }
    const CircularTargetArea area(position, radius);
    // One set is both collector and exclusion list: whoever is hit is skipped until the periodic
    // clear above.
    CombatSystem::HitOnTargetArea(stage, area, *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->Pos(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    if (_use.IsRemoveMinorHazardProjectile)
        RemoveCollidingProjectile(stage, area);
}

void BattleYoYoTranscendentObject::RemoveCollidingProjectile(Stage& stage, const CircularTargetArea& targetArea) {
    RemoveRemovableProjectiles(stage, ToEnemyAlliance(Alliance()), targetArea, _projectilesToRemove);
}

void BattleYoYoTranscendentObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // These hold raw pointers, which must not linger in an idle instance and reach its next use.
    _hittedCharacters.clear();
    _projectilesToRemove.clear();
    _owner = nullptr;
}

BattleYoYoTranscendentObject& CreateBattleYoYoTranscendentObject(Stage& stage, PlayerCharacter& owner,
                                                                 const BattleYoYoLoop& loop) {
    // The type is worked out before the pool is asked, so a foreign kit throws with nothing taken.
    // Initialize comes before AddAreaEffect, so the stage receives an effect that already has its
    // owner and clock.
    auto& yoyo = TakeAreaEffect<BattleYoYoTranscendentObject>(
        stage, BattleYoYoTranscendentObject::TypeFor(owner.DisguiseKitId()));
    yoyo.Initialize(owner, loop);
    stage.AddAreaEffect(yoyo);
    return yoyo;
}

}  // namespace Vexel

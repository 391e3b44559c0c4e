/*
 * Drives the thrown yo-yo and the one it can leave behind. A throw goes through four states, out,
 * waiting, back and end, and IsAlive follows the state rather than a clock. When the wait ends,
 * the throw may create a deployed yo-yo, which lives by its own timer and never moves. Both hit
 * the enemies around them every frame and use a set of those already hit, emptied at intervals, to
 * space the hits out. Both are pooled, so Initialize must reset whatever the last use changed.
 */
#include "client/stage/area_effects/hero/attacks/BattleYoYoAreaEffectObject.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

const char* LookOf(AreaEffectType type) {
    switch (type) {
        case AreaEffectType::BattleYoYo_Default: return "Stages/AreaEffects/BattleYoyo/Yoyo_w_0";
        case AreaEffectType::BattleYoYo_Pudlo: return "Stages/AreaEffects/BattleYoyo/Yoyo_Pudlo";
        case AreaEffectType::BattleYoYo_Curling: return "Stages/AreaEffects/BattleYoyo/Yoyo_Curling";
        case AreaEffectType::BattleYoYo_Performer_Pudlo: return "Stages/AreaEffects/BattleYoyo/Yoyo_Performer_Pudlo";
        case AreaEffectType::BattleYoYo_Cindergrave_Seo: return "Stages/AreaEffects/BattleYoyo/Yoyo_CindergraveSeo_w_0";
        default: throw InvalidOperationException(Format("AreaEffectType {0}이 배틀 요요가 아닙니다.", type));
    }
}

// The string's colour, by the look's own string.
Color StringColorOf(AreaEffectType type) {
    return type == AreaEffectType::BattleYoYo_Cindergrave_Seo ? Color{0.35f, 0.45f, 0.9f, 0.85f}
                                                              : Color{0.85f, 0.95f, 1, 0.85f};
}

// Differs from LookOf in two ways: the Cindergrave_Seo type shares the default sprite, and there
// is no Performer_Pudlo type, because the deployed TypeFor sends that kit to the default.
const char* DeployedLookOf(AreaEffectType type) {
    switch (type) {
        case AreaEffectType::DeployBattleYoYo_Default:
        case AreaEffectType::DeployBattleYoYo_Cindergrave_Seo: return "Stages/AreaEffects/BattleYoyo/Yoyo_w_0";
        case AreaEffectType::DeployBattleYoYo_Pudlo: return "Stages/AreaEffects/BattleYoyo/Yoyo_Pudlo";
        case AreaEffectType::DeployBattleYoYo_Curling: return "Stages/AreaEffects/BattleYoyo/Yoyo_Curling";
        default: throw InvalidOperationException(Format("AreaEffectType {0}이 배틀 요요가 아닙니다.", type));
    }
}

}  // namespace

AreaEffectType BattleYoYoAreaEffectObject::TypeFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Yoyo_Default:
        case DisguiseKitId::Yoyo_TroubleMaker:
        case DisguiseKitId::Yoyo_Lirpo: return AreaEffectType::BattleYoYo_Default;
        case DisguiseKitId::Yoyo_Pudlo: return AreaEffectType::BattleYoYo_Pudlo;
        case DisguiseKitId::Yoyo_Curling: return AreaEffectType::BattleYoYo_Curling;
        case DisguiseKitId::Yoyo_Performer_Pudlo: return AreaEffectType::BattleYoYo_Performer_Pudlo;
        case DisguiseKitId::Yoyo_Cindergrave_Seo: return AreaEffectType::BattleYoYo_Cindergrave_Seo;
        default:
            throw InvalidOperationException(Format(
                "배틀 요요를 사용하는 플레이어 캐릭터의 변장 키트는 요요여야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

void BattleYoYoAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    Node& look = ResourcePool::Instance().InstantiateFromResource(LookOf(areaEffectType));
    look.SetParent(&GetNode(), Keep::Local);
    look.SetLocalPosition({});
    // The string is drawn in the world from the hero to the yo-yo, under it.
    Node& string = GetNode().AddChild("String");
    _lineRenderer = &string.AddComponent<Engine::LineRenderer>();
    // Points are written as world positions. In local space the node's own movement and its
    // mirrored scale would be applied to the string a second time.
    _lineRenderer->UseWorldSpace = true;
    // The point count is fixed here; Initialize and UpdateLogic only overwrite the points in
    // place.
    _lineRenderer->Points.assign(STRING_POINT_COUNT, {});
    _lineRenderer->SetColor(StringColorOf(areaEffectType));
    _lineRenderer->Order = -1;
}

void BattleYoYoAreaEffectObject::Initialize(PlayerCharacter& owner, const BattleYoYoThrow& use) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = use;
    // Distance and speed change during the flight, so they are copied out and `_use` keeps the
    // values of the throw.
    _leftMoveDistance = use.MoveDistance;
    _moveSpeed = use.MoveSpeed;
    _currentState = State::MoveToTarget;
    _waitTime = 0;
    _hittedCharacters.clear();
    _projectilesToRemove.clear();
    // With 0 here, the first update at any time above 0 opens a fresh hit window.
    _hittedCharacterClearAt = 0;
    GetNode().SetPosition(owner.CenterPos());
    // The look faces the throw.
    GetNode().SetLocalScale({use.MoveDirection.X > 0 ? use.AttackRadius : -use.AttackRadius, use.AttackRadius});
    // The width grows with the hit radius: a radius of 1.25 gives 0.1, and a radius of 0.8 gives
    // 0.064.
    _lineRenderer->Width = use.AttackRadius * 0.8f * STRING_WIDTH;
    // All points start at the hero, so the string of an earlier throw is not seen before the first
    // update.
    std::ranges::fill(_lineRenderer->Points, owner.CenterPos());
}

void BattleYoYoAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    Character* owner = _owner.Get();
    // The throw cannot return to an owner that is gone, so it ends at once, without a last hit.
    if (!owner) {
        _currentState = State::End;
        return;
    }
    Node& node = GetNode();
    switch (_currentState) {
        case State::MoveToTarget: {
            // Capped by the distance left, so the yo-yo stops exactly at the end of its throw.
            // With 0.3 left, a speed of 10 and a frame of 0.05 s, the step is 0.3 and not 0.5.
            const float step = std::min(_leftMoveDistance, _moveSpeed * deltaTime);
            _leftMoveDistance -= step;
            node.SetPosition(node.Position() + _use.MoveDirection * step);
            // Slowed after the step, and never below the floor. A speed of 1 with an acceleration
            // of 20 would reach -1 after 0.1 s; it becomes 0.2 instead, and the yo-yo still
            // arrives.
            _moveSpeed = std::max(_moveSpeed - _use.Acceleration * deltaTime, MIN_MOVE_SPEED);
            if (_leftMoveDistance <= 0) {
                // The way back starts from rest and builds its speed from the same acceleration.
                _moveSpeed = 0;
                _currentState = State::Waiting;
                _waitTime = 0;
            }
            break;
        }
        case State::Waiting:
            _waitTime += deltaTime;
            // The wait is first checked on the frame after arrival, so even a duration of 0 spends
            // one update in this state.
            if (_use.WaitingDuration <= _waitTime) {
                _currentState = State::MoveBackToOwner;
                // Leaving the waiting state in the same step means that a throw deploys at most
                // one yo-yo. The cast is needed because the handle holds a plain Character, while
                // the deployed yo-yo takes its look from the hero's kit.
                if (_use.DeployYoyoDuration > 0)
                    if (auto* hero = dynamic_cast<PlayerCharacter*>(owner))
                        CreateDeployYoyoAreaEffectObject(stage, *hero, node.Position(), _use.MoveDirection,
                                                         _use.DeployYoyoDuration, _use.AttackRadius,
                                                         _use.DeployYoyoKnockbackPower, _use.DeployYoyoDamage);
            }
            break;
        case State::MoveBackToOwner: {
            _moveSpeed += _use.Acceleration * deltaTime;
            const float step = _moveSpeed * deltaTime;
            // Read again every frame, so the yo-yo chases a hero who moves.
            const Vec2 home = owner->CenterPos();
            // Snapping home when the step covers the distance keeps the yo-yo from flying past the
            // hero and swinging back and forth. At 0.4 away with a step of 0.5, it lands on the
            // hero and ends.
            if (Distance(node.Position(), home) <= step) {
                node.SetPosition(home);
                _currentState = State::End;
            } else {
                node.SetPosition(node.Position() + DirectionTo(node.Position(), home) * step);
            }
            break;
        }
        // Reaching the end does not skip the code below: on its last frame the yo-yo still hits
        // around the hero.
        case State::End: break;
    }
    const float now = GameTime::Now();
    // The window belongs to the yo-yo, not to each enemy. If it opens at 1.00, an enemy struck at
    // 1.34 can be struck again on the first frame after 1.35.
    if (_hittedCharacterClearAt < now) {
        _hittedCharacters.clear();
        _hittedCharacterClearAt = now + HITTED_CHARACTER_CLEAR_PERIOD;
    }
    // One set serves as both collector and exception list, so whoever is hit now is passed over
    // until the set is emptied. The push is measured from the hero's centre, not from the yo-yo.
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(node.Position(), _use.AttackRadius), *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->CenterPos(),
                                   .KnockBackPower = _use.KnockbackPower,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    if (_use.IsRemoveMinorHazardProjectile)
        RemoveRemovableProjectiles(stage, ToEnemyAlliance(Alliance()),
                                   CircularTargetArea(node.Position(), _use.AttackRadius), _projectilesToRemove);
    // Done after the move, so the string ends where the yo-yo is drawn this frame.
    const Vec2 from = owner->CenterPos(), to = node.Position();
    std::vector<Vec2>& points = _lineRenderer->Points;
    // Dividing by the count less one puts the first point on the hero and the last on the yo-yo.
    // With 8 points, point 3 lies 3/7 of the way along.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = from + (to - from) * Clamp01(static_cast<float>(i) / static_cast<float>(points.size() - 1));
}

void BattleYoYoAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    _projectilesToRemove.clear();
    _owner = nullptr;
}

// Initialize comes before the stage receives the yo-yo, because a pooled object still holds the
// end state of its last throw and would count as dead.
BattleYoYoAreaEffectObject& CreateBattleYoYoAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                             const BattleYoYoThrow& use) {
    auto& yoyo =
        TakeAreaEffect<BattleYoYoAreaEffectObject>(stage, BattleYoYoAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    yoyo.Initialize(owner, use);
    stage.AddAreaEffect(yoyo);
    return yoyo;
}

// Maps the same kits as the thrown yo-yo, except that Yoyo_Performer_Pudlo falls back to the
// default type here. A new kit needs a case in both functions, or its throw fails when it deploys.
AreaEffectType DeployYoyoAreaEffectObject::TypeFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Yoyo_Default:
        case DisguiseKitId::Yoyo_TroubleMaker:
        case DisguiseKitId::Yoyo_Lirpo:
        case DisguiseKitId::Yoyo_Performer_Pudlo: return AreaEffectType::DeployBattleYoYo_Default;
        case DisguiseKitId::Yoyo_Pudlo: return AreaEffectType::DeployBattleYoYo_Pudlo;
        case DisguiseKitId::Yoyo_Curling: return AreaEffectType::DeployBattleYoYo_Curling;
        case DisguiseKitId::Yoyo_Cindergrave_Seo: return AreaEffectType::DeployBattleYoYo_Cindergrave_Seo;
        default:
            throw InvalidOperationException(Format(
                "배틀 요요를 사용하는 플레이어 캐릭터의 변장 키트는 요요여야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

void DeployYoyoAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    Node& look = ResourcePool::Instance().InstantiateFromResource(DeployedLookOf(areaEffectType));
    look.SetParent(&GetNode(), Keep::Local);
    look.SetLocalPosition({});
    look.SetLocalScale({0.5f, 0.5f});
    _body = &look;
    _bodySpriteRenderer = &look.GetComponent<Engine::Renderer>();
    // The layer is set once here. Initialize keeps it and changes only the order, from the Y
    // position, so the yo-yo is sorted by where it stands.
    _bodySpriteRenderer->SetSorting(Engine::SortingLayer::Object, _bodySpriteRenderer->Order);
}

void DeployYoyoAreaEffectObject::Initialize(PlayerCharacter& owner, Vec2 position, Vec2 direction, float duration,
                                            float attackRadius, float knockbackPower, float damage) {
    _damage = damage;
    _owner = owner;
    InitializeAreaObject(owner.Alliance());
    _duration = duration;
    _knockbackPower = knockbackPower;
    _attackRadius = attackRadius;
    GetNode().SetPosition(position);
    _hittedCharacters.clear();
    _hittedCharacterClearAt = 0;
    _createdAt = GameTime::Now();
    // A radius of 0.8 gives a scale of 0.5, and a radius of 1.6 gives 1. The sign below mirrors
    // the look for throws to the left or straight up and down.
    const float scale = attackRadius / 0.8f * 0.5f;
    _body->SetLocalScale({direction.X > 0 ? scale : -scale, scale});
    // Saved before the fade touches it. PuttingBackToPool restores it, since otherwise the next
    // use would start out transparent.
    _saveBodyColor = _bodySpriteRenderer->GetColor();
    Engine::Tweens::Kill(*_bodySpriteRenderer);
    // The wait and the fade together last exactly the duration: for 3 s, the yo-yo stays solid for
    // 2.8 s and fades over the last 0.2 s.
    Engine::Tweens::Sequence(*_bodySpriteRenderer)
        .AppendInterval(duration - FADE_OUT_DURATION)
        .Append(Engine::Tweens::Fade(*_bodySpriteRenderer, 0, FADE_OUT_DURATION));
    _bodySpriteRenderer->SetSorting(_bodySpriteRenderer->Layer, FloorOrder(position.Y));
}

bool DeployYoyoAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _duration;
}

void DeployYoyoAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    Character* owner = _owner.Get();
    // Unlike the thrown yo-yo, this one does not end when its owner is gone. It stops hitting but
    // stays visible until its time is up.
    if (!owner)
        return;
    const float now = GameTime::Now();
    // The same shared window as the thrown yo-yo's, but 0.5 s long.
    if (_hittedCharacterClearAt < now) {
        _hittedCharacters.clear();
        _hittedCharacterClearAt = now + HITTED_CHARACTER_CLEAR_PERIOD;
    }
    // The pivot is the hero's present centre, so the direction of the push changes as the hero
    // walks around the standing yo-yo.
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _attackRadius), *owner,
                                  {.Damage = _damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->CenterPos(),
                                   .KnockBackPower = _knockbackPower,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters});
}

void DeployYoyoAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    // The fade must be stopped before the colour is restored, or a tween still running could
    // overwrite it.
    Engine::Tweens::Kill(*_bodySpriteRenderer);
    _bodySpriteRenderer->SetColor(_saveBodyColor);
    _owner = nullptr;
}

DeployYoyoAreaEffectObject& CreateDeployYoyoAreaEffectObject(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                             Vec2 direction, float duration, float attackRadius,
                                                             float knockbackPower, float damage) {
    // Taken straight from the pool, so this function itself has to check the result and switch the
    // node on.
    auto* yoyo = stage.Extension<AreaEffectPool>().TakeOneFromPool<DeployYoyoAreaEffectObject>(
        DeployYoyoAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    if (!yoyo)
        throw LogicErrorException("The deployed yo-yo is not built by its class.");
    // Set up before it shows, so that its first frame is already in place.
    yoyo->Initialize(owner, position, direction, duration, attackRadius, knockbackPower, damage);
    yoyo->GetNode().SetActive(true);
    stage.AddAreaEffect(*yoyo);
    return *yoyo;
}

}  // namespace Vexel

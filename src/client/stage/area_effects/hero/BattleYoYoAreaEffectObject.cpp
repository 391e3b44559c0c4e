/*
 * Flies a thrown yo-yo through a small state machine: out along the throw, a pause, then back to
 * the hero. CreateBattleYoYoAreaEffectObject picks the effect type from the owner's kit, takes an
 * instance from the pool, fills it through Initialize and hands it to the stage. UpdateLogic then
 * moves the node by the current state and strikes around its new position in the same call.
 * Reaching the owner, or losing it, sets State::End, which makes IsAlive false. The struck set is
 * shared between updates and holds raw character pointers, so it is emptied on initialization and
 * on return to the pool.
 */
#include "client/stage/area_effects/hero/BattleYoYoAreaEffectObject.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

// Every type that TypeFor can return needs a case here, because any other type throws when the
// look is allocated.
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

}  // namespace

// Several kits may share one type, as the first three do; a kit without a case throws before
// anything is taken from the pool.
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
    // The look is a child at the node's origin, so the scale that Initialize sets on the node also
    // sizes and mirrors it.
    Node& look = ResourcePool::Instance().InstantiateFromResource(LookOf(areaEffectType));
    look.SetParent(&GetNode(), Keep::Local);
    look.SetLocalPosition({});
}

// Resets everything an earlier throw may have left, since the instance is reused. The throw is
// copied, so later changes to the caller's struct do not reach a yo-yo in flight. The attack
// radius doubles as the node's scale: radius 2 gives (2, 2) for a throw to the right and (-2, 2)
// for one to the left or straight up or down.
void BattleYoYoAreaEffectObject::Initialize(PlayerCharacter& owner, const BattleYoYoThrow& use) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = use;
    _leftMoveDistance = use.MoveDistance;
    _moveSpeed = use.MoveSpeed;
    _currentState = State::MoveToTarget;
    _waitTime = 0;
    _hittedCharacters.clear();
    _hittedCharacterClearAt = 0;
    GetNode().SetPosition(owner.CenterPos());
    // The look faces the throw.
    GetNode().SetLocalScale({use.MoveDirection.X > 0 ? use.AttackRadius : -use.AttackRadius, use.AttackRadius});
}

void BattleYoYoAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    Character* owner = _owner.Get();
    if (!owner) {
        _currentState = State::End;
        return;
    }
    Node& node = GetNode();
    switch (_currentState) {
        case State::MoveToTarget: {
            // The step is capped by the distance left, so the yo-yo stops exactly at its range. It
            // uses the speed from before this update's slowdown: at speed 10, acceleration 20 and
            // a deltaTime of 0.1 it moves 1 and drops to speed 8, then moves 0.8.
            const float step = std::min(_leftMoveDistance, _moveSpeed * deltaTime);
            _leftMoveDistance -= step;
            node.SetPosition(node.Position() + _use.MoveDirection * step);
            _moveSpeed = std::max(_moveSpeed - _use.Acceleration * deltaTime, MIN_MOVE_SPEED);
            if (_leftMoveDistance <= 0) {
                // The way back starts from rest, as its speed builds on this zero.
                _moveSpeed = 0;
                _currentState = State::Waiting;
                _waitTime = 0;
            }
            break;
        }
        case State::Waiting:
            _waitTime += deltaTime;
            if (_use.WaitingDuration <= _waitTime)
                _currentState = State::MoveBackToOwner;
            break;
        case State::MoveBackToOwner: {
            // Here the speed grows before the step is taken, the reverse of the way out: from 0
            // with acceleration 20 and a deltaTime of 0.1 the first step is already 0.2.
            _moveSpeed += _use.Acceleration * deltaTime;
            const float step = _moveSpeed * deltaTime;
            // Read anew each update, so the yo-yo follows a hero who keeps moving.
            const Vec2 home = owner->CenterPos();
            // Arriving when the rest of the way fits in one step keeps a fast yo-yo from
            // overshooting and swinging around the hero. The strike below still runs in this last
            // update.
            if (Distance(node.Position(), home) <= step) {
                node.SetPosition(home);
                _currentState = State::End;
            } else {
                node.SetPosition(node.Position() + DirectionTo(node.Position(), home) * step);
            }
            break;
        }
        case State::End: break;
    }
    const float now = GameTime::Now();
    // The window is common to all enemies, not timed for each one. Clearing at 10.00 sets the next
    // clearing to 10.35, so an enemy struck at 10.30 can be struck again in the first update after
    // 10.35.
    if (_hittedCharacterClearAt < now) {
        _hittedCharacters.clear();
        _hittedCharacterClearAt = now + HITTED_CHARACTER_CLEAR_PERIOD;
    }
    // The same set collects the struck characters and excludes them, which is what limits each to
    // one hit per window. The strike runs in the waiting state too, and the pivot pushes enemies
    // away from the hero rather than from the yo-yo.
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(node.Position(), _use.AttackRadius), *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->CenterPos(),
                                   .KnockBackPower = _use.KnockbackPower,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
}

void BattleYoYoAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    _owner = nullptr;
}

BattleYoYoAreaEffectObject& CreateBattleYoYoAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                             const BattleYoYoThrow& use) {
    auto& yoyo =
        TakeAreaEffect<BattleYoYoAreaEffectObject>(stage, BattleYoYoAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    // Initialize comes before the stage gets the yo-yo, because an instance that is new or has
    // finished its flight is still in State::End and reports itself as not alive.
    yoyo.Initialize(owner, use);
    stage.AddAreaEffect(yoyo);
    return yoyo;
}

}  // namespace Vexel

/*
 * Runs the life of anything that fights on the stage: its parts, movement, hits, healing, death
 * and return to the pool. The parts are built once, and a second step resets life, stats and flags
 * for each use, so it must follow the first. From then on the action controller holds the state
 * that decides what is allowed, and most operations ask it first. A hit flows from damage
 * calculation through life or a linked target to effects, death and the attacker's callbacks.
 * Handles at the end outlive the character they watch.
 */
#include "client/stage/characters/Character.h"

#include <cmath>
#include <cstddef>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/objects/ObjectShadow.h"
#include "client/stage/runtime/DynamicMonsterBaseStatsAdjuster.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

namespace {

// The squared length is compared, which saves a root: vectors shorter than about 0.00001 count as
// zero.
bool IsZero(Vec2 vector) {
    return vector.SqrMagnitude() < 1e-10f;
}

}  // namespace

// No part is built here; the pointers are filled by AllocateSharedResources. The checks keep
// fields inside particular 64-byte stretches of the object, so adding or reordering fields in the
// header can stop the build.
Character::Character() {
    // A change of the fields that moves these spreads a horde's frame over one more line of each monster.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Character, Type) >= 64 && offsetof(Character, _isMoveSpeedStale) < 128);
    static_assert(offsetof(Character, _colliderRadius) == 256 && offsetof(Character, _isImmuneToHit) < 320);
#pragma GCC diagnostic pop
}
// The parts go in the order they always have, whatever order the fields lie in: the later ones may still be looked at
// while the earlier ones go.
Character::~Character() {
    _poolingKey.reset();
    _chainTarget = nullptr;
    _hpBar.reset();
    _action.reset();
    _statusEffects.reset();
    _stats.reset();
    _animationController.reset();
    _eventHandlers.reset();
    _shield.reset();
}

// Builds what stays with the object through repeated use. The order matters: the physics body
// takes the collider, and the action controller takes the animation controller, so those must
// exist first.
void Character::AllocateSharedResources(CharacterType characterType, const std::string& skeletonDataPath,
                                        float colliderRadius, Vec2 hitBoxOffset, Vec2 hitBoxSize, float shadowSize) {
    Type = characterType;
    Node& node = GetNode();
    _body = &node.AddChild("Body");
    _animationController = CreateCharacterAnimationController(*_body, skeletonDataPath);

    _colliderRadius = colliderRadius;
    const PhysicsLayer layer =
        Shared::HeroTypeExtension::IsHeroType(characterType) ? PhysicsLayer::Player : PhysicsLayer::Monster;
    _characterCollider = &node.AddComponent<CircleCollider>(layer, colliderRadius);
    _rigidBody = &node.AddComponent<Engine::Body>(*_characterCollider);
    _rigidBody->Mass = 1;
    _rigidBody->Drag = 0.2f;
    _hitBox = &node.AddChild("HitBoxCollderObj");
    // A zero size means none was given, and the box becomes a square as wide as the collider:
    // radius 0.5 gives 1 by 1.
    const Vec2 boxSize = hitBoxSize == Vec2{} ? Vec2{2 * colliderRadius, 2 * colliderRadius} : hitBoxSize;
    _hitBoxCollider = &_hitBox->AddComponent<BoxCollider>(PhysicsLayer::CharacterHitBox, boxSize, hitBoxOffset);

    _shadow = &node.AddChild("Shadow");
    // Size zero means no shadow. The node is still made, so later code can use it, but it gets no
    // sprite and its zero scale keeps ShowShadow from switching it on.
    if (shadowSize != 0) {
        const Sprite* shadow = ResourcePool::Instance().LoadResource<Sprite>(CharacterShadowSpritePath);
        _shadow->AddComponent<SpriteRenderer>(shadow, SortingLayer::LowShadow);
    }
    _shadow->SetLocalScale(shadowSize);
    _shadow->SetActive(shadowSize != 0);

    _uiPositionOffset = &node.AddChild("UIPosition");
    _uiPositionOffset->SetLocalPosition({0, hitBoxOffset.Y + hitBoxSize.Y});
    _centerPositionOffset = &node.AddChild("CenterPosition");
    const bool centredOnOrigin = characterType == CharacterType::Viking_BossKraken ||
                                 characterType == CharacterType::Crusades_EasternEmpireShip ||
                                 characterType == CharacterType::Crusades_EasternEmpireShip_Collider;
    // The offset is treated as the bottom of the hit box, so half the height is added: offset 0.2
    // and height 1.2 put the centre at 0.8.
    _centerPositionOffset->SetLocalPosition(centredOnOrigin ? Vec2{}
                                                            : Vec2{hitBoxOffset.X, hitBoxOffset.Y + hitBoxSize.Y / 2});

    _stats = CreateStatCalculators();
    // The stat raises this flag when it changes, so Move can keep a cached speed and read the stat
    // again only when needed.
    _stats->MoveSpeed.WatchBy(_isMoveSpeedStale);
    // The set gets the flag that UpdateLogic tests, so characters with no effects to update skip
    // that call.
    _statusEffects = std::make_unique<StatusEffectSet>(_hasStatusEffectsToUpdate);
    _action = CreateCharacterActionController();
    _eventHandlers = std::make_unique<CharacterEventHandlerManager>();
    _isImmuneToKnockBack = false;
    _isImmuneToHit = false;
}

std::unique_ptr<CharacterActionController> Character::CreateCharacterActionController() {
    return std::make_unique<CharacterActionController>(*_animationController, _isDead);
}

std::unique_ptr<CharacterStatCalculators> Character::CreateStatCalculators() {
    return std::make_unique<CharacterStatCalculators>();
}

// Makes a reused object like new; anything a fight can change has to be reset here or it leaks
// into the next use.
void Character::InitializeCharacter(AllianceType alliance, const BaseStats& baseStats, float mass, float drag) {
    _chainTarget = nullptr;
    _isBoss = false;
    _isElite = false;
    _alliance = alliance;
    // Stats come before life, because life is filled up to the maximum that the stats give.
    InitializeBaseStats(baseStats);
    InitializeHp();
    _rigidBody->Mass = mass;
    _rigidBody->Drag = drag;
    _rigidBody->Velocity = {};
    EnableColliders(true);
    _isImmuneToKnockBack = false;
    _isImmuneToHit = false;
    _animationController->SetToInitialState();
    InitializeEffects();
    WillBeRemovedFromStageAt = 0;
    _lastRangeAttackedAt = 0;
    _isLastHittedCritical = false;
    MoveDir = {0, 1};
}

void Character::InitializeBaseStats(const BaseStats& baseStats) {
    // Modifiers left from the previous use must go, or they would act on the new base values.
    _stats->ClearModifiers();
    _stats->SetBaseStats(baseStats);
}

void Character::InitializeHp() {
    _hp = MaxHP();
}

void Character::InitializeEffects() {
    ShowShadow(true);
}

float Character::MaxHP() const {
    return _stats->MaxHP.Value();
}

Vec2 Character::Pos() const {
    return GetNode().Position();
}

Vec2 Character::UIPos() const {
    return _uiPositionOffset->Position();
}

Vec2 Character::UIPositionOffset() const {
    return _uiPositionOffset->LocalPosition();
}

Vec2 Character::CenterPos() const {
    return _centerPositionOffset->Position();
}

float Character::RangeAttackDuration() const {
    const float speed = _stats->CharacterAttackSpeed.Value();
    // Speed is attacks per second: 4 gives 0.25 s. Zero or less would divide by zero or turn
    // negative, so it counts as one attack in 10 s.
    return speed <= 0 ? 10 : 1 / speed;
}

bool Character::IsShieldActive() const {
    return _shield && _shield->Amount() > 0;
}

void Character::OnEnterredIntoStage(Stage& /*stage*/) {
    float duration = _animationController->AppearAnimationDuration();
    // A boss spends at least 0.2 s appearing, even if its clip is shorter or missing.
    if (_isBoss)
        duration = std::max(duration, 0.2f);
    _action->ChangeTo(nullptr, std::make_unique<AppearingAction>(duration, *this, *_animationController));
}

void Character::OnExitingFromStage(Stage& /*stage*/) {
    StopMovement();
}

// The life bar comes last, so it shows what the action and the status effects did to life in this
// same update.
void Character::UpdateLogic(Stage& stage) {
    const float now = GameTime::Now();
    UpdateDrawOrder();
    _action->Update(&stage);
    if (_hasStatusEffectsToUpdate)
        _statusEffects->Update(stage, *this, now);
    _animationController->Update();
    if (_hpBar)
        _hpBar->UpdateLogic(CurrentHP(), MaxHP());
}

void Character::UpdateDrawOrder() {
    // Characters lower on the screen are drawn in front: Y of 1.5 gives -150 and Y of -2 gives
    // 200. Heights less than 0.01 apart can share a number.
    _animationController->SetSortingOrder(static_cast<int>(Pos().Y * -100));
}

// Only the direction of the vector steers; its length does not change the speed and merely reaches
// the animation.
void Character::Move(Vec2 moveVector) {
    if (_action->IsStunned() || _action->IsDead() || _action->IsAppearing())
        return;
    MoveDir = moveVector.Normalized();
    // The direction is already stored, so an empty input also records that the character is not
    // heading anywhere.
    if (IsZero(MoveDir))
        return;
    if (_isMoveSpeedStale) {
        _moveSpeed = _stats->MoveSpeed.Value();
        _isMoveSpeedStale = false;
    }
    float speed = _moveSpeed;
    // Slowing effects cannot go below the slowest speed, yet an exact zero is kept so that a
    // character can be held in place.
    if (speed != 0 && speed < Shared::GameConstants::SLOWEST_MOVE_SPEED)
        speed = Shared::GameConstants::SLOWEST_MOVE_SPEED;
    const Vec2 step = MoveDir * speed * GameTime::Delta();
    // A hero walks into a horde as hard as the player steers; a monster stops pressing where the crowd pushes back.
    GetNode().Translate(Shared::HeroTypeExtension::IsHeroType(Type) ? step : _rigidBody->YieldToCrowd(step));
    _animationController->UpdateBodyDirectionByMoveDirection(MoveDir);
    _animationController->PlayMoveInfinitely(moveVector);
}

void Character::StopMovement() {
    MoveDir = {};
    // This drops the push of a knock-back as well as the character's own motion.
    _rigidBody->Velocity = {};
    // The clips of dying and appearing must run on, so they are not cut short.
    if (!_action->IsDead() && !_action->IsAppearing())
        _animationController->StopMovement();
}

void Character::ForceRelocate(Vec2 delta) {
    GetNode().Translate(delta);
}

void Character::ClearKnockBackForce() {
    _rigidBody->Velocity = {};
}

// Returns the damage dealt, or 0 when the target is dead or immune, or when the hit was handed on
// whole to a ship. A linked target loses life in place of this character, but the popup,
// knock-back and sound still happen here.
float Character::Hitted(Stage& stage, Character* attacker, float inputDamage, bool isMinorHazardProjectile,
                        Vec2 hitVector, Vec2 hitPosition, const std::string& hitSoundPrefabPath) {
    if (_action->IsDead() || _isImmuneToHit)
        return 0;
    // Taken before anything of this hit can kill: a chain target's fall may take this one down with it.
    const bool wasStunned = _action->IsStunned();
    // A hit without an attacker has no critical chance.
    const float chance = attacker ? attacker->Stats().CriticalChance.Value() : 0;
    const float coefficient = attacker ? attacker->Stats().CriticalCoefficient.Value() : 0;
    const auto [isCritical, damage] =
        CombatSystem::CalculateCharacterHittedDamage(*_stats, inputDamage, chance, coefficient, stage.GetRandom());
    _isLastHittedCritical = isCritical;

    Character* chainTarget = _chainTarget.Get();
    if (!chainTarget) {
        _hp -= damage;
    } else if (Type == CharacterType::Crusades_EasternEmpireShip_Collider) {
        // The raw damage is passed so that the ship's own stats decide the result. Returning at
        // once leaves popup, callbacks and damage totals to the ship's own call, so the hit is not
        // counted twice.
        chainTarget->Hitted(stage, attacker, inputDamage, isMinorHazardProjectile, hitVector, hitPosition,
                            hitSoundPrefabPath);
        return 0;
    } else {
        // Here the damage already worked out from this character's stats is passed, and its own
        // life stays untouched.
        chainTarget->HittedChainType(stage, damage, hitVector);
    }

    CreateDamagePopup(stage, attacker, hitPosition, damage, hitVector, true);
    KnockBack(hitVector, KnockBackForceConversionRate);
    _animationController->PlayHitted(true);
    _eventHandlers->OnHitted(stage, *this, attacker, damage, hitPosition);
    if (!hitSoundPrefabPath.empty())
        EngineGlobal::Sounds().PlayBySoundPrefab(hitSoundPrefabPath, Pos());

    // Read again, since the calls above may have killed the target or altered the link. With a
    // link, this character dies when its target is dead, whatever its own life says.
    chainTarget = _chainTarget.Get();
    const bool died = chainTarget ? chainTarget->IsDead() : _hp <= 0;
    if (!died)
        _animationController->BeginHittedBodyEffect(_isBoss);
    else if (!_action->IsDead())  // a chain target's death may already have taken this one with it
        Dead(stage, hitVector.Normalized());

    if (attacker) {
        // The attacker hears of the hit before the kill. The kill is judged by the state after
        // that call, so a death caused inside it counts too, and the stun noted at the top is used
        // because dying replaces the action.
        attacker->AttackedEnemy(stage, *this, damage);
        if (_action->IsDead()) {
            attacker->KilledEnemy(stage, *this);
            if (wasStunned)
                attacker->KilledStunnedEnemy(stage, *this);
        }
    }
    stage.MonsterBaseStatsAdjuster().UpdateDamage(damage, _alliance, GameTime::FrameCount());
    if (stage.OnDamage)
        stage.OnDamage(damage, _alliance);
    return damage;
}

void Character::HittedChainType(Stage& stage, float damage, Vec2 hitVector) {
    // A guard hit after the life it shares has run out falls alone; the fallen one is not killed again.
    if (_action->IsDead())
        return;
    // No stats, popup or knock-back are applied, because the caller has done that for the
    // character that was struck.
    _hp -= damage;
    if (_hp <= 0)
        Dead(stage, hitVector.Normalized());
}

void Character::KnockBack(Vec2 knockBackVector, float additionalRate) {
    if (_isImmuneToKnockBack || IsZero(knockBackVector))
        return;
    const float resistance = _stats->KnockBackResistance.Value();
    // Full resistance stops here; beyond 1 the factor below would turn negative and pull the
    // character towards the blow.
    if (resistance >= 1)
        return;
    // A push of 4 against resistance 0.25 at rate 1 arrives as 3.
    _rigidBody->AddImpulse(knockBackVector * (1 - resistance) * additionalRate);
}

// Skips both the immunity and the resistance that KnockBack respects.
void Character::ForceKnockBack(Vec2 knockBackVector, float additionalRate) {
    _rigidBody->AddImpulse(knockBackVector * additionalRate);
}

void Character::AttackedEnemy(Stage&, Character&, float) {}
void Character::KilledEnemy(Stage&, Character&) {}
void Character::KilledStunnedEnemy(Stage&, Character&) {}

void Character::RecoverHP(Stage& stage, float increment) {
    if (_action->IsDead())
        return;
    const float before = _hp;
    _hp = std::min(_hp + increment, MaxHP());
    // The gain is what fitted under the maximum: 95 of 100 healed by 20 gains 5, and the popup
    // shows 5.
    const float gain = _hp - before;
    if (IStageVisuals* visuals = stage.Visuals()) {
        // At full life no number appears, though the particle still does. A gain of 0.3 is shown
        // as 1.
        if (gain > 0)
            visuals->CreateDamagePopup(nullptr, CenterPos(), Clamp(gain, 1.0f, MaxHP()), {0, 0.1f}, false, false);
        visuals->CreateParticle("Stages/AreaEffects/fx_heal.prefab", *this, true);
    }
}

// Heals like RecoverHP but without a number, and with a particle of its own.
void Character::DrainHP(Stage& stage, float increment) {
    if (_action->IsDead())
        return;
    _hp = std::min(_hp + increment, MaxHP());
    if (IStageVisuals* visuals = stage.Visuals())
        visuals->CreateParticle("Stages/AreaEffects/fx_drainHP.prefab", *this, true);
}

void Character::ForceAdjustCurrentHP(float deltaHp) {
    if (_action->IsDead())
        return;
    // This adjustment must not kill, so a change that would reach zero is logged and dropped
    // whole: 10 with -10 stays 10.
    if (_hp + deltaHp <= 0) {
        Log::I().Error(
            Format("현재 체력 [{0}]에 체력 변화량 [{1}]를 적용하면 현재 체력이 0보다 작아집니다.", _hp, deltaHp));
        return;
    }
    _hp = std::min(_hp + deltaHp, MaxHP());
}

// May be reached more than once for one fall; the check lets the effects, the timer and the
// handlers run only the first time, while life is set to zero regardless.
void Character::Dead(Stage& stage, Vec2 hitVector) {
    _hp = 0;
    if (_action->IsDead())
        return;
    // The effects hear of the death before they are cleared, since afterwards none would be left
    // to react.
    _statusEffects->OwnerDead(*this, stage);
    _statusEffects->Clear(*this, stage);
    HideHPBar();
    WillBeRemovedFromStageAt = GameTime::Now() + _animationController->DeadAnimationDuration();
    // The state changes before the handlers run, so a handler that asks finds the character dead,
    // and a further kill from inside one does nothing.
    _action->ChangeTo(&stage, std::make_unique<DeadAction>(hitVector, *this, *_animationController));
    _eventHandlers->OnDead(stage, *this, hitVector);
}

// Works even on a character immune to hits, and no attacker is credited.
void Character::ForceKillSelf(Stage& stage) {
    if (!_action->IsDead())
        Dead(stage, {});
}

// Leaves without dying: life is kept, and neither the effects nor the handlers are told of a
// death.
void Character::DisappearFromStage(Stage& stage) {
    if (_action->IsDead())
        return;
    _statusEffects->Clear(*this, stage);
    HideHPBar();
    WillBeRemovedFromStageAt = GameTime::Now() + _animationController->DisappearAnimationDuration();
    _action->ChangeTo(&stage, std::make_unique<DisappearingAction>(*this, *_animationController));
}

bool Character::IsAbleToRangeAttackNow(float now) const {
    if (_action->IsStunned() || _action->IsDead())
        return false;
    // With an attack speed of 2, half a second must have passed since the last shot.
    return now - _lastRangeAttackedAt >= RangeAttackDuration();
}

void Character::ShowShadow(bool show) {
    if (_shadow)
        _shadow->SetActive(show && _shadow->LocalScale().X != 0);
}

void Character::EnableColliders(bool enable) {
    _characterCollider->SetEnabled(enable);
    _hitBoxCollider->SetEnabled(enable);
}

void Character::SetHitBoxSize(Vec2 size) {
    _hitBoxCollider->SetSize(size);
    // The box is centred on its node, so lifting the node by half the height rests it on the feet:
    // height 2 lifts by 1. The collider's own offset is added on top.
    _hitBox->SetLocalPosition({0, size.Y / 2});
}

void Character::SetHitBoxOffset(Vec2 offset) {
    _hitBoxCollider->SetOffset(offset);
}

Vec2 Character::GetHitBoxSize() const {
    return _hitBoxCollider->Size();
}

Vec2 Character::GetHitBoxOffset() const {
    return _hitBoxCollider->Offset();
}

void Character::ChainTarget(Character* target) {
    // Null removes the link, and hits take this character's own life again.
    _chainTarget = target;
}

std::string Character::GetPoolingKey() const {
    // Without a key of its own, or with an empty one, the character is pooled under its node's
    // name.
    return !_poolingKey || _poolingKey->empty() ? GetNode().Name() : *_poolingKey;
}

// The bar is built once and then reset and reused; isHero is passed only when it is built.
void Character::ShowHPBar(Vec2 offset, Vec2 scale, Color fillColor, bool isHero) {
    if (!_hpBar)
        _hpBar = std::make_unique<HPBar>(GetNode(), offset, scale, fillColor, isHero);
    else
        _hpBar->Initialize(offset, scale, fillColor);
    _hpBar->Show(true);
}

void Character::HideHPBar() {
    if (_hpBar)
        _hpBar->Show(false);
}

void Character::DestroyShield() {
    if (!_shield) {
        Log::I().Warn("방어막이 null인데 파괴하려고 했습니다.");
        return;
    }
    _shield->Destroy();
    _shield.reset();
}

// Clearing effects needs a stage, so that step is skipped when none is current. Handlers are
// dropped here so that those of this use do not fire in the next.
void Character::PuttingBackToPool() {
    HideHPBar();
    if (Stage* stage = Stage::Current())
        _statusEffects->Clear(*this, *stage);
    GetNode().SetActive(false);
    if (_animationController)
        _animationController->SetToInitialState();
    _eventHandlers->Clear();
}

// Reading at once gives the handle values to fall back on even if the character goes before anyone
// asks.
CharacterHandle::CharacterHandle(Character* character) : _character(character) {
    Refresh();
}

// Copies the values while the character exists and leaves them alone once it is gone. The getters
// therefore give live values first and afterwards those of the last refresh, which may be older
// than the moment of its going.
void CharacterHandle::Refresh() const {
    if (Character* character = _character.Get()) {
        _lastPosition = character->Pos();
        _lastAlliance = character->Alliance();
        _lastAttackPower = character->RangeAttackPower();
    }
}

bool CharacterHandle::IsDead() const {
    const Character* character = _character.Get();
    // A character that no longer exists counts as dead, so callers need no separate null check.
    return !character || character->IsDead();
}

Vec2 CharacterHandle::Pos() const {
    Refresh();
    return _lastPosition;
}

AllianceType CharacterHandle::Alliance() const {
    Refresh();
    return _lastAlliance;
}

float CharacterHandle::AttackPower() const {
    Refresh();
    return _lastAttackPower;
}

}  // namespace Vexel

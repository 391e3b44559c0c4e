// Every fighter on the arena: heroes and monsters. It holds hit points, stats, status effects, a shield, the running
// action and the animator, its colliders and body, and applies the shared rules of moving, being hit, knock-back,
// healing, dying and leaving. Characters are pooled by type; per-use state is set afresh by `InitializeCharacter`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Color.h"
#include "base/PackedHeap.h"
#include "client/foundation/ObjectPool.h"
#include "client/stage/characters/AllianceType.h"
#include "shared/types/CharacterType.h"

namespace Engine {
class Body;
class BoxCollider;
class CircleCollider;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class CharacterActionController;
class CharacterAnimationController;
class CharacterEventHandlerManager;
class CharacterStatCalculators;
class HPBar;
class Shield;
class Stage;
class StatusEffectSet;
struct BaseStats;

using Shared::CharacterType;

// It starts a cache line, so that the fields that a frame reads fill as few lines as they can.
class alignas(64) Character : public PooledComponent<CharacterType>, public Base::PackedAllocation {
public:
    static constexpr float COLLISION_ATTACK_OFFSET = 0.1f;
    static constexpr float KnockBackForceConversionRate = 10;
    static constexpr float DeadForceConversionRate = 25;

    Character();
    ~Character() override;

    CharacterType PoolKey() const override { return Type; }
    static CharacterType MakePoolKey(CharacterType characterType) { return characterType; }

    // Once per pooled instance.
    void AllocateSharedResources(CharacterType characterType, const std::string& skeletonDataPath, float colliderRadius,
                                 Vec2 hitBoxOffset, Vec2 hitBoxSize, float shadowSize);

    // Derived values

    AllianceType Alliance() const { return _alliance; }
    float MaxHP() const;
    float CurrentHP() const { return _hp; }
    virtual Vec2 Pos() const;
    Vec2 UIPos() const;
    Vec2 UIPositionOffset() const;
    Vec2 CenterPos() const;
    float RangeAttackDuration() const;
    virtual float RangeAttackPower() const = 0;
    float CollisionAttackRadius() const { return _colliderRadius + COLLISION_ATTACK_OFFSET; }
    float ColliderRadius() const { return _colliderRadius; }
    bool IsShieldActive() const;
    bool IsImmuneToKnockBack() const { return _isImmuneToKnockBack; }
    bool IsImmuneToHit() const { return _isImmuneToHit; }
    bool IsLastHittedCritical() const { return _isLastHittedCritical; }
    bool IsBoss() const { return _isBoss; }
    bool IsElite() const { return _isElite; }
    bool IsDead() const { return _isDead; }
    void SetLastRangeAttackedAt(float at) { _lastRangeAttackedAt = at; }

    CharacterEventHandlerManager& EventHandlers() const { return *_eventHandlers; }
    CharacterActionController& Action() const { return *_action; }
    CharacterAnimationController& AnimationController() const { return *_animationController; }
    CharacterStatCalculators& Stats() const { return *_stats; }
    StatusEffectSet& StatusEffects() const { return *_statusEffects; }
    Node& Body() const { return *_body; }
    Shield* GetShield() const { return _shield.get(); }
    Engine::Body& RigidBody() const { return *_rigidBody; }

    // Life on the stage

    virtual void InitializeHp();
    virtual void InitializeEffects();
    virtual void OnEnterredIntoStage(Stage& stage);
    virtual void OnExitingFromStage(Stage& stage);
    void PuttingBackToPool() override;
    // The stage calls it once a frame.
    virtual void UpdateLogic(Stage& stage);
    void UpdateDrawOrder();

    // Movement

    virtual void Move(Vec2 moveVector);
    virtual void StopMovement();
    void ForceRelocate(Vec2 delta);
    void ClearKnockBackForce();

    // Hits

    // Returns the damage applied. `attacker` is null for damage from a status effect.
    virtual float Hitted(Stage& stage, Character* attacker, float inputDamage, bool isMinorHazardProjectile,
                         Vec2 hitVector, Vec2 hitPosition, const std::string& hitSoundPrefabPath);
    void KnockBack(Vec2 knockBackVector, float additionalRate);
    void ForceKnockBack(Vec2 knockBackVector, float additionalRate);
    virtual void AttackedEnemy(Stage& stage, Character& enemy, float damage);
    virtual void KilledEnemy(Stage& stage, Character& enemy);
    virtual void KilledStunnedEnemy(Stage& stage, Character& enemy);
    virtual void CreateDamagePopup(Stage& stage, Character* attacker, Vec2 hitPosition, float finalDamage,
                                   Vec2 hitVector, bool isAttack) = 0;

    // Hit points

    virtual void RecoverHP(Stage& stage, float increment);
    virtual void DrainHP(Stage& stage, float increment);
    // Refuses, with an error, a change that would leave 0 or less.
    void ForceAdjustCurrentHP(float deltaHp);
    void SetCurrnetHP(float hp) { _hp = hp; }

    // Death and leaving

    virtual void Dead(Stage& stage, Vec2 hitVector);
    void ForceKillSelf(Stage& stage);
    // Leaves without dying: no death event.
    virtual void DisappearFromStage(Stage& stage);

    virtual bool IsAbleToRangeAttackNow(float now) const;
    void ResetAttackDelay() { _lastRangeAttackedAt = 0; }

    void SetImmuneToKnockBack() { _isImmuneToKnockBack = true; }
    void UnsetImmuneToKnockBack() { _isImmuneToKnockBack = false; }
    void SetImmuneToHit() { _isImmuneToHit = true; }
    void UnsetImmuneToHit() { _isImmuneToHit = false; }
    void ShowShadow(bool show);
    // The body circle and the hit box together: a fallen body neither crowds nor catches shots.
    void EnableColliders(bool enable);
    void SetHitBoxSize(Vec2 size);
    void SetHitBoxOffset(Vec2 offset);
    Vec2 GetHitBoxSize() const;
    Vec2 GetHitBoxOffset() const;
    // This character's damage goes to the target instead.
    void ChainTarget(Character* target);
    Character* ChainedTo() const { return _chainTarget.Get(); }
    void SetPoolingKey(std::string key) { _poolingKey = std::make_unique<std::string>(std::move(key)); }
    std::string GetPoolingKey() const;

    // The hero's own bar stays above every other.
    void ShowHPBar(Vec2 offset, Vec2 scale, Color fillColor, bool isHero = false);
    void HideHPBar();
    HPBar* GetHPBar() const { return _hpBar.get(); }

    // Makes the shield when there is none and returns it.
    virtual Shield& CreateShield() = 0;
    void DestroyShield();

protected:
    void InitializeCharacter(AllianceType alliance, const BaseStats& baseStats, float mass, float drag);
    void InitializeBaseStats(const BaseStats& baseStats);

    virtual std::unique_ptr<CharacterActionController> CreateCharacterActionController();
    virtual std::unique_ptr<CharacterStatCalculators> CreateStatCalculators();
    virtual std::unique_ptr<CharacterAnimationController> CreateCharacterAnimationController(
        Node& body, const std::string& skeletonDataPath) = 0;

private:
    void HittedChainType(Stage& stage, float damage, Vec2 hitVector);

    // The fields lie by when they are read, whatever their access. What a walking monster's frame reads fills the
    // line after the bases, and the rest of it the first bytes of the line where the monster's own per-frame fields
    // begin; what only spawns, hits and deaths read lies in the two lines between. So its frame, the contact check
    // included, reads three lines of the character and not four.

public:
    CharacterType Type = CharacterType::None;

protected:
    std::unique_ptr<Shield> _shield;

private:
    std::unique_ptr<CharacterAnimationController> _animationController;
    std::unique_ptr<CharacterActionController> _action;
    Engine::Body* _rigidBody = nullptr;
    std::unique_ptr<HPBar> _hpBar;

public:
    Vec2 MoveDir{0, 1};

private:
    AllianceType _alliance = AllianceType::Players;

protected:
    bool _isBoss = false;
    // Whether the running action is a death; its action controller keeps it.
    bool _isDead = false;
    // Whether its status effects have anything to update; the set keeps it, so that a frame without any does not
    // look at the set.
    bool _hasStatusEffectsToUpdate = false;

private:
    // Whether the move speed below has to be asked of the stat again.
    bool _isMoveSpeedStale = true;

    // Read by spawns, hits and deaths.
    std::unique_ptr<CharacterEventHandlerManager> _eventHandlers;
    std::unique_ptr<CharacterStatCalculators> _stats;
    std::unique_ptr<StatusEffectSet> _statusEffects;
    Node* _body = nullptr;
    Node* _shadow = nullptr;
    Node* _hitBox = nullptr;
    Node* _uiPositionOffset = nullptr;
    Node* _centerPositionOffset = nullptr;
    Engine::CircleCollider* _characterCollider = nullptr;
    Engine::BoxCollider* _hitBoxCollider = nullptr;
    Handle<Character> _chainTarget;
    std::unique_ptr<std::string> _poolingKey;

protected:
    float _hp = 0;

public:
    float WillBeRemovedFromStageAt = 0;

private:
    float _lastRangeAttackedAt = 0;

protected:
    bool _isElite = false;

private:
    bool _isLastHittedCritical = false;
    bool _isImmuneToKnockBack = false;

    // Read by every frame, ahead of the monster's own fields in the same line: the contact check's reach, the move
    // speed that each step of a walk reads (kept here while the stat has not changed, as the stats lie elsewhere), and
    // whether searches for targets may pick it.
    float _colliderRadius = 0;
    float _moveSpeed = 0;
    bool _isImmuneToHit = false;
};

// Alive and not immune to hits: what an attack or a search for targets may pick.
inline bool IsHittable(const Character& character) {
    return !character.IsDead() && !character.IsImmuneToHit();
}

// A character kept past the current call. Once its character has died and been reused, or destroyed, it counts as
// dead and still answers with the last position, side and attack power it saw.
class CharacterHandle {
public:
    CharacterHandle() = default;
    CharacterHandle(Character* character);
    CharacterHandle(Character& character) : CharacterHandle(&character) {}

    // Null once stale.
    Character* Get() const { return _character.Get(); }
    bool IsStale() const { return !_character; }
    // True when stale, or when its action reports dead.
    bool IsDead() const;
    Vec2 Pos() const;
    AllianceType Alliance() const;
    float AttackPower() const;

private:
    void Refresh() const;

    Handle<Character> _character;
    mutable Vec2 _lastPosition;
    mutable AllianceType _lastAlliance = AllianceType::Players;
    mutable float _lastAttackPower = 0;
};

}  // namespace Vexel

// The poison puddle that monsters leave on the ground: it hurts every hero standing in it once a tick until it fades,
// and the bouncing bottle that breaks into one. Some hero effects dispel puddles, but not those of bosses.
#pragma once

#include <limits>
#include <optional>
#include <set>

#include "base/Handle.h"

#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/TargetAreas.h"
#include "shared/types/CharacterType.h"

namespace Vexel {

class Character;
class SpriteAnimationHandler;

struct PoisonousAreaParameters {
    Character* Owner = nullptr;
    // The side of a puddle with no owner, such as one a fallen boss's warning still brings.
    AllianceType Alliance = AllianceType::Monsters;
    // Whether a boss made it, and what made it, when it has no owner to ask.
    bool ByBoss = false;
    std::optional<Shared::CharacterType> MadeBy;
    Vec2 Position;
    float LifeTime = 0;
    float TickPeriod = 0;
    float Damage = 0;
    float Radius = 0;
};

class PoisonousAreaEffectObject : public AreaEffectObjectBase, public MakerMemory {
public:
    static constexpr const char* APPEARING_RESOURCE_PATH = "Stages/AreaEffects/PoisonEffects/PoisonAreaEffectAppearing";
    static constexpr const char* REPEATING_RESOURCE_PATH = "Stages/AreaEffects/PoisonEffects/PoisonAreaEffectRepeating";
    static constexpr float FADE_OUT_DURATION = 0.25f;

    void AllocateSharedResources();
    void Initialize(const PoisonousAreaParameters& parameters);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    // Starts the fade-out, unless a boss made it.
    void TryDisappear();
    Vec2 Center() const { return _attackArea.Center; }
    float Radius() const { return _attackArea.Radius; }
    bool IsAppearing() const { return _isApeearing; }

private:
    void Disappear();

    SpriteAnimationHandler* _appearingAnimation = nullptr;
    SpriteAnimationHandler* _repeatingAnimation = nullptr;
    std::set<Character*> _hittedCharacters;
    std::vector<Character*> _found;
    // Checked on each use: the owner's pooled body may serve another monster before the puddle fades.
    Handle<Character> _owner;
    bool _byBoss = false;
    float _damage = 0;
    float _damagePeriod = 0;
    float _nextTickAt = 0;
    float _disappearsAt = 0;
    bool _isAlive = false;
    bool _isApeearing = false;
    bool _isDisappearing = false;
    float _fadeStartedAt = std::numeric_limits<float>::max();
    CircularTargetArea _attackArea;
};

PoisonousAreaEffectObject& CreatePoisonousAreaEffect(Stage& stage, const PoisonousAreaParameters& parameters);

struct PoisonThrowParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    Vec2 EndPosition;
    // Before the throw; the landing spot blinks all that time.
    float WaitTime = 0;
    float AttackRadius = 0;
    float Damage = 0;
    // The lifetime of the puddle it leaves.
    float AttackDuration = 0;
};

// A ball lobbed onto a marked spot that leaves a puddle where it lands; it never hits anyone itself.
class PoisonBall : public MovingMonsterBody {
public:
    static constexpr const char* BodyPrefabPath = "Stages/AreaEffects/PoisonEffects/PoisonBall";
    static constexpr float ThrowDurationToDistance = 0.04f;
    static constexpr float AttackPeriod = 0.25f;
    static constexpr float JUMP_HEIGHT = 5;
    static constexpr float SPIN_DEGREES = 540;

    void AllocateSharedResources() { AllocateBody(AreaEffectType::PoisonBall, BodyPrefabPath); }
    void Initialize(Stage& stage, const PoisonThrowParameters& parameters);
    bool IsAlive() const override { return !_isHit; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void AllocateBody(AreaEffectType type, const char* path) { MovingMonsterBody::AllocateSharedResources(type, path); }

private:
    PoisonThrowParameters _use;
    float _throwAt = 0;
    float _landAt = 0;
    float _startAngle = 0;
    bool _isHit = false;
};

// The same throw with a potion.
class PoisonPotion : public PoisonBall {
public:
    void AllocateSharedResources() {
        AllocateBody(AreaEffectType::PoisonPotionObject, "Stages/Projectiles/PoisonPotionRadius0_4");
    }
};

struct PoisonSlideParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    Vec2 EndPosition;
    float MovingTime = 0;
    // The puddle it leaves.
    float Lifetime = 0;
    float TickPeriod = 0;
    float DamagePerTick = 0;
    float Radius = 0;
};

// A blob that slides in a straight line and leaves a puddle where it stops; it never hits anyone itself.
class PoisonMachinePoisonousAreaEffect : public MovingMonsterBody {
public:
    static constexpr const char* PROJECTILE_BODY_PREFAB_PATH = "Stages/AreaEffects/PoisonEffects/PoisonBall";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::PoisonMachinePoisonousAreaEffect,
                                                   PROJECTILE_BODY_PREFAB_PATH);
    }
    void Initialize(const PoisonSlideParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    PoisonSlideParameters _use;
    bool _isAlive = false;
};

// A bouncing bottle: the plain bouncing body that breaks into a puddle where it hits or where its lifetime ends.
struct PoisonBottleParameters {
    // Its kind and picture are the bottle's own.
    ReflectionBodyParameters Body;
    float PoisonousAreaEffectDuration = 0;
    float PoisonousAreaEffectRadius = 0;
    float PoisonousAreaEffectDamage = 0;
};

class BeggarKingReflectionPoisonousAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* BODY_PATH = "Stages/Projectiles/BottleRadius0_5";
    static constexpr float AreaEffectAttackPeriod = 0.5f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::BeggarKingReflectionPoisonousAreaEffectObject,
                                                   BODY_PATH);
    }
    void Initialize(const PoisonBottleParameters& parameters);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void Break(Stage& stage);

    bool _isAlive = false;
    float _poisonousAreaEffectDuration = 0;
    float _poisonousAreaEffectRadius = 0;
    float _poisonousAreaEffectDamage = 0;
};

PoisonBall& CreatePoisonBall(Stage& stage, const PoisonThrowParameters& parameters);
PoisonPotion& CreatePoisonPotion(Stage& stage, const PoisonThrowParameters& parameters);
PoisonMachinePoisonousAreaEffect& CreatePoisonMachinePoisonousAreaEffect(Stage& stage,
                                                                         const PoisonSlideParameters& parameters);

BeggarKingReflectionPoisonousAreaEffectObject& CreateBeggarKingReflectionPoisonousAreaEffectObject(
    Stage& stage, const PoisonBottleParameters& parameters);

}  // namespace Vexel

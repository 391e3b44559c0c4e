// Doduz's rocket fist and the band of wind it may drag behind it. The fist flies straight from the hero and hits the
// enemies and breakable items it meets, standing still and pulsing a moment after each hit, until its hits are used
// up or its lifetime ends; a transcendent fist may hit an enemy again every 0.75 s, and an explosive one ends with a
// blast. The wind field stretches from where the fist started to the fist, is swallowed from its tail once its
// lifetime has passed, and four times a second hurts and slows the enemies in it and may dispel their poison puddles.
#pragma once

#include <optional>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/area_effects/hero/TickingZone.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Engine {
class Collider;
class Rig;
class SpriteRenderer;
struct RigClip;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;

struct IronFistThrow {
    Vec2 Position;
    Vec2 MovingDirection;
    float MovingSpeed = 0;
    float AttackDamage = 0;
    float AttackRadius = 0;
    float KnockbackPower = 0;
    float Lifetime = 0;
    int HitCount = 0;
    bool IsTranscendent = false;
    bool WithWindField = false;
    bool RemovePoisons = false;
    bool WithExplosion = false;
    float AdditionalExplosionDamagePercent = 0;
    float AdditionalExplosionRangePercent = 0;
    float DecreasingFistSizePercent = 0;
};

class IronFistAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* EXPLOSION_EFFECT_BODY_PATH = "Stages/AreaEffects/IronFists/ExplosionEffect";
    static constexpr float TRANSCENDENT_OBJECT_HITTED_CHARACTERS_CLEAR_PERIOD = 0.75f;
    static constexpr float WIND_FIELD_DAMAGE_PER_TICK_COEFFICIENT = 0.04f;
    static constexpr float WIND_FIELD_TICK_PERIOD = 0.25f;
    static constexpr float WIND_FIELD_LIFETIME = 2;
    static constexpr float HIT_STOP_DURATION = 0.093f;
    static constexpr int MAX_COLLIDERS = 16;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(Stage& stage, PlayerCharacter& owner, const IronFistThrow& use);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    float AttackRadius() const { return _attackRadius; }
    bool IsExploding() const { return _explosionEndAt.has_value(); }
    const Engine::Rig* ExplosionEffect() const { return _explosionEffect; }

    // The look of the hero's kit, normal or transcendent; throws for a kit that is not Doduz's.
    static AreaEffectType TypeFor(Shared::DisguiseKitId kit, bool isTranscendent);

private:
    bool HandleCharacterCollisions(Stage& stage, float deltaTime);
    bool TryHit(Stage& stage, Engine::Collider* collider);
    void Move(float deltaTime);
    void Pulse();
    void BeginExplode(Stage& stage, float now);
    void OnHitExplosion(Stage& stage, float now);

    Node* _bodyTransform = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
    Handle<PlayerCharacter> _owner;
    Vec2 _movingDirection;
    float _movingSpeed = 0;
    float _attackDamage = 0;
    float _attackRadius = 0;
    float _knockbackPower = 0;
    float _expiresAt = 0;
    int _hitCount = 0;
    bool _isTranscendent = false;
    float _clearHittedCharactersAt = 0;
    float _lastHitAt = 0;
    std::vector<Character*> _explosionAttackTargets;
    float _explosionRadius = 1;
    float _explosionDamageCoefficient = 1;
    Engine::Rig* _explosionEffect = nullptr;
    const Engine::RigClip* _explosionAnimation = nullptr;
    std::optional<float> _beginExplodeAt;
    std::optional<float> _explosionHitAt;
    std::optional<float> _explosionEndAt;
};

struct WindFieldBand {
    Vec2 Position;
    Vec2 MovingDirection;
    float MovingSpeed = 0;
    float Height = 0;
    float DamagePerTick = 0;
    float TickPeriod = 0.25f;
    float Lifetime = 0;
    bool RemovePoisons = false;
};

class WindFieldAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/IronFists/WindField";
    static constexpr const char* EFFECT_PATH = "Stages/AreaEffects/IronFists/WindFieldEffect";
    static constexpr const char* SLOW_KEY = "WindFieldAreaEffectSlow";
    static constexpr float SLOW_DURATION = 1.3f;

    void AllocateSharedResources();
    void Initialize(IronFistAreaEffectObject& ironFist, PlayerCharacter& owner, const WindFieldBand& band);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    float Length() const;
    const Engine::SpriteRenderer& EffectSpriteRenderer() const { return *_effectSpriteRenderer; }

private:
    void MatchEffectOpacity();
    void Tick(Stage& stage, Character& owner, float length);

    Engine::SpriteRenderer* _bodySpriteRenderer = nullptr;
    Engine::SpriteRenderer* _effectSpriteRenderer = nullptr;
    Handle<IronFistAreaEffectObject> _ironFist;
    Handle<PlayerCharacter> _owner;
    Vec2 _createdPosition;
    WindFieldBand _use;
    Vec2 _startPosition;
    Vec2 _endPosition;
    float _angle = 0;
    float _ironFistCreatedAt = 0;
    bool _isAlive = false;
    ZoneTicker _ticks;
    CombatSystem::CharacterSet v_hittedCharacters;
};

IronFistAreaEffectObject& CreateIronFistAreaEffect(Stage& stage, PlayerCharacter& owner, const IronFistThrow& use);
WindFieldAreaEffectObject& CreateWindFieldAreaEffect(Stage& stage, IronFistAreaEffectObject& ironFist,
                                                     PlayerCharacter& owner, const WindFieldBand& band);

}  // namespace Vexel

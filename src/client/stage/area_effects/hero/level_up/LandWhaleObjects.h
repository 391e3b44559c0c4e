// The land whales: two swim across the arena in opposite directions at a constant speed, hit every enemy they overlap
// at most once a quarter second with a small push, and sweep away the enemy projectiles they overlap. A whale stops as
// its closing clip starts and ends with it. A transcendent whale drops patches of blue fire that lie edge to edge
// along its path and burn on after it has gone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
class Renderer;
}  // namespace Engine

namespace Vexel {

class IStageProjectile;
class SpriteAnimationHandler;

struct LandWhaleFire {
    float Damage = 0;
    float Radius = 0;
    float LifeTime = 0;
    float CreatePeriod = 0;
};

struct LandWhaleSwim {
    float Damage = 0;
    Vec2 StartPosition;
    Vec2 MovingDirection;
    float MovingSpeed = 0;
    float KnockbackPower = 0;
    float ObjectRadius = 0;
    float LifeTime = 0;
    std::string HitSoundPrefabPath;
    // Only a transcendent whale leaves fire.
    std::optional<LandWhaleFire> Fire;
};

class LandWhaleObject : public AreaEffectObjectBase {
public:
    static constexpr float AttackPeriod = 0.25f;

    void Initialize(Character& owner, const LandWhaleSwim& swim);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void AllocateBody(AreaEffectType type, const char* bodyPath);

private:
    void FireCreateCheck(Stage& stage, float now);
    void HitCheck(Stage& stage, float now);
    float EndDuration() const;

    Handle<Character> _owner;
    LandWhaleSwim _use;
    float _createdAt = 0;
    float _lastClearedHittedCharactersAt = 0;
    float _lastFireCreateAt = 0;
    Engine::Rig* _skeletonAnimation = nullptr;
    Engine::Renderer* _meshRenderer = nullptr;
    CombatSystem::CharacterSet _hittedCharactersInAttackPeriod;
    std::vector<IStageProjectile*> _projectiles;
};

class LandWhaleBasicWhaleObject final : public LandWhaleObject {
public:
    static constexpr const char* BODY_PATH = "Stages/SkillEffects/LandWhale/LandWhaleBasicWhaleObject";
    void AllocateSharedResources() { AllocateBody(AreaEffectType::LandWhaleBasicWhaleObject, BODY_PATH); }
};

class LandWhaleTranscendentWhaleObject final : public LandWhaleObject {
public:
    static constexpr const char* BODY_PATH = "Stages/SkillEffects/LandWhale/LandWhaleTranscendentWhaleObject";
    void AllocateSharedResources() { AllocateBody(AreaEffectType::LandWhaleTranscendentWhaleObject, BODY_PATH); }
};

class LandWhaleTranscendentFireObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/SkillEffects/LandWhale/Blue_Fire";
    static constexpr float TICK_DAMAGE_PERIOD = 0.25f;
    static constexpr float FADE_OUT_SEQUENCE_DURATION = 0.5f;
    static constexpr float FADE_DURATION = 0.3f;

    void AllocateSharedResources();
    void Initialize(Character& owner, float damage, float lifeTime, float objectRadius, Vec2 position);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Handle<Character> _owner;
    float _objectRadius = 0;
    float _damage = 0;
    float _lifeTime = 0;
    float _createdAt = 0;
    float _tickDamageClearNextAt = 0;
    bool _isFadeOutSequencePlayed = false;
    SpriteAnimationHandler* _spriteAnimationHandler = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
};

LandWhaleObject& CreateLandWhaleBasicObject(Stage& stage, Character& owner, const LandWhaleSwim& swim);
LandWhaleObject& CreateLandWhaleTranscendentWhaleObject(Stage& stage, Character& owner, const LandWhaleSwim& swim);
LandWhaleTranscendentFireObject& CreateLandWhaleTranscendentFireObject(Stage& stage, Character& owner, float damage,
                                                                       float lifeTime, float objectRadius,
                                                                       Vec2 position);

}  // namespace Vexel

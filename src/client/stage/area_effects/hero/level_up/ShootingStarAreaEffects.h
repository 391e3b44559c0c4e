// The shooting star and its explosion. The star waits at the hero through its start clip, then flies off in a straight
// line, faster and faster. The normal star explodes on the first enemy or breakable it touches, or at its distance;
// the transcendent one is larger, rams the enemies in a wide cone behind its tip (each at most once a quarter second,
// pushed along its path) and explodes a fixed delay after its first ram, or at its distance. The explosion is a circle,
// or for the transcendent star a 120 degree cone ahead, that hits each enemy once while its clip plays.
#pragma once

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct ShootingStarLaunch {
    Vec2 MovingDirection;
    float MoveSpeed = 0;
    float Acceleration = 0;
    float AliveDistance = 0;
    float CollisionDamage = 0;
    float ExplosionDamage = 0;
    float ExplosionRadius = 0;
    float ExplosionDelay = 0;
    float CollisionKnockbackPower = 0;
    float ExplosionKnockbackPower = 0;
    float ScaleUp = 1;
    bool IsTranscend = false;
};

class ShootingStarAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BOOM_SFX_PATH = "Sounds/SoundEffects/PCs/ShootingStarBoom_SFX";
    static constexpr const char* NORMAL_PATH = "Stages/AreaEffects/ShootingStar/ShootingStar_N";
    static constexpr const char* TRANSCENDENT_PATH = "Stages/AreaEffects/ShootingStar/ShootingStar_S";
    static constexpr float ATTACK_PERIOD = 0.25f;
    static constexpr float NORMAL_RADIUS = 0.8f;
    static constexpr float TRANSCEND_RADIUS = 3.5f;
    static constexpr float CONTACT_CONE_ANGLE = 100;
    // Beyond the reach, how much farther the search for enemies looks, since a large hit box may stick out.
    static constexpr float SEARCH_MARGIN = 4;

    void AllocateSharedResources();
    void Initialize(Character& owner, const ShootingStarLaunch& launch);

    bool IsAlive() const override { return !_isExplosion; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void UpdateTranscendLogic(Stage& stage, float now);
    void UpdateNormalLogic(Stage& stage);
    void Explosion(Stage& stage);
    bool IsTargetHit(const Character& target, float radius) const;

    Handle<Character> _owner;
    ShootingStarLaunch _use;
    Vec2 _movingDirection;
    float _moveSpeed = 0;
    float _movingDistance = 0;
    float _activateAt = 0;
    float _hitAt = 0;
    float _lastClearedHittedCharactersAt = 0;
    bool _isHit = false;
    bool _isExplosion = false;
    Node* _normalBody = nullptr;
    Node* _transcendBody = nullptr;
    Engine::Rig* _normalSkeletonAnimation = nullptr;
    Engine::Rig* _transcendSkeletonAnimation = nullptr;
    CombatSystem::CharacterSet _hittedCharactersInAttackPeriod;
    std::vector<Character*> _candidates;
};

class ShootingStarExplosionAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* NORMAL_PATH = "Stages/AreaEffects/ShootingStar/FX_ShootingStar_Bomb_N";
    static constexpr const char* TRANSCENDENT_PATH = "Stages/AreaEffects/ShootingStar/FX_ShootingStar_Bomb_S";
    static constexpr float CONE_ANGLE = 120;

    void AllocateSharedResources();
    void Initialize(Character& owner, float damage, float knockbackPower, float radius, Vec2 position, Vec2 direction,
                    bool isTranscend);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Handle<Character> _owner;
    float _damage = 0;
    float _createdAt = 0;
    float _lifeTime = 0;
    float _knockbackPower = 0;
    float _radius = 0;
    Vec2 _direction;
    bool _isTranscend = false;
    Node* _normalBody = nullptr;
    Node* _transcendBody = nullptr;
    Engine::Rig* _normalSkeletonAnimation = nullptr;
    Engine::Rig* _transcendSkeletonAnimation = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
};

ShootingStarAreaEffectObject& CreateShootingStarAreaEffect(Stage& stage, Character& owner,
                                                           const ShootingStarLaunch& launch);
ShootingStarExplosionAreaEffectObject& CreateShootingStarExplosionAreaEffect(Stage& stage, Character& owner,
                                                                             float damage, float knockbackPower,
                                                                             float radius, Vec2 position,
                                                                             Vec2 direction, bool isTranscend);

}  // namespace Vexel

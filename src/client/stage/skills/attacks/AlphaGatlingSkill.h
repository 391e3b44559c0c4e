// Alpha's basic attack: while active, a stream of bullets at the hero's attack speed along its aim; a target at the
// muzzle is struck directly. Conditional effects add bullets, hit chances, damage, explosive rounds and aim correction.
// At the transcendent level every so many shots also release a ring of homing missiles.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"
#include "shared/types/DisguiseTypes.h"

namespace Engine {
struct RigClip;
}

namespace Vexel {

class AlphaAim;
class PCAnimationController;

class AlphaGatlingSkill final : public SkillBase {
public:
    static constexpr const char* DEFAULT_PROJECTILE_TEMPLATE_PATH =
        "Stages/Projectiles/Alpha_Projectile/AlphaProjectile";
    static constexpr const char* COBALT_PROJECTILE_TEMPLATE_PATH =
        "Stages/Projectiles/Alpha_Projectile/CobaltProjectile";
    static constexpr const char* ALBUM_TESK_PROJECTILE_TEMPLATE_PATH =
        "Stages/Projectiles/Alpha_Projectile/Alpha_Album_TeskProjectile";
    static constexpr const char* CINDERGRAVE_VIZEZ_PROJECTILE_TEMPLATE_PATH =
        "Stages/Projectiles/Alpha_Projectile/Alpha_Cindergrave_Vizez_Projectile";
    static constexpr const char* EXPLOSIVE_BULLET_BODY_PATH =
        "Stages/Projectiles/Alpha_Projectile/Alpha_Cindergrave_Vizez_Explosion_Projectile";
    // The hero's fire clips play one after another, each on its own track from this one; the head's on the track
    // before.
    static constexpr int FIRE_TRACK_START_INDEX = 6;
    static constexpr std::array<const char*, 5> FIRE_ANIMATION_NAMES{"fire", "fire_a", "fire_b", "fire_c", "fire_d"};
    static constexpr const char* FIRE_HEAD_ANIMATION_NAME = "fire_head";
    static constexpr float TARGET_SEARCH_AREA_RADIUS = 10;
    static constexpr float AUTO_PLAY_TARGET_SEARCH_INTERVAL = 1.5f;
    static constexpr float FIRE_OFFSET_DISTANCE = 0.65f;
    static constexpr float COLLIDING_RADIUS = 0.45f;
    static constexpr float PROJECTILE_MOVE_SPEED = 26;
    static constexpr float PROJECTILE_ALIVE_DISTANCE = 100;
    static constexpr float EXPLOSIVE_BULLET_RADIUS = 0.75f;
    static constexpr const char* EXPLOSIVE_BULLET_EXPLOSION_BODY_PATH = "Stages/AreaEffects/Alpha_Gatling/Alpha_Boom";
    static constexpr const char* EXPLOSIVE_BULLET_EXPLOSION_WEAK_BODY_PATH =
        "Stages/AreaEffects/Alpha_Gatling/Alpha_Boom_Week";
    static constexpr float EXPLOSIVE_BULLET_EXPLOSION_DAMAGE_COEFFICIENT = 0.65f;
    static constexpr float EXPLOSIVE_BULLET_DEFAULT_EXPLOSION_RADIUS = 1.6f;
    static constexpr float HOMING_MISSILE_FIND_TARGET_RANGE = 20;
    static constexpr float HOMING_MISSILE_ALIVE_TIME = 5;

    explicit AlphaGatlingSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

    // The bullet body of the hero's kit; throws for a kit that is not Alpha's.
    static std::string ProjectilePathFor(Shared::DisguiseKitId kit);

private:
    Vec2 FireDirection(PlayerCharacter& owner, Stage& stage, float now);
    Vec2 FirePosition(PlayerCharacter& owner, Stage& stage) const;
    // A blast drawn for radius r at 0.4 r.
    static void PlayExplosion(const char* path, Vec2 position, float radius);
    void PlayFireAnimation(PlayerCharacter& owner);
    void FireBullet(PlayerCharacter& owner, Stage& stage, Vec2 direction, float knockBackPower, float speed,
                    bool explosive);
    void ReleaseHomingMissiles(PlayerCharacter& owner, Stage& stage, float knockBack);
    float DamageRate() const { return 1 + _increaseAlphaGatlingDamagePercent - _decreaseAlphaGatlingDamagePercent; }

    PlayerCharacterStatCalculators& _characterStats;
    CustomParameterManager& _customParameters;
    float _attackPowerRate;
    StatModifierRef _attackSpeedIncreaser;
    float _knockBackPower;
    int _hitChance;
    float _homingAttackPowerRate;
    float _homingAreaEffectRadius;
    int _homingFireAmount;
    // Shots between two homing volleys.
    int _homingFireCountTiming;
    float _gradeEffectCorrectionAngle;
    float _increaseAlphaGatlingDamagePercent;
    float _decreaseAlphaGatlingDamagePercent;
    int _increaseAlphaGatlingBulletFireAmount;
    int _increaseAlphaGatlingExplosiveBulletFireAmount;
    int _increaseAlphaGatlingHitChance;
    float _explosiveBulletExplosionRadiusRate;

    float _autoPlayTargetSearchAt = std::numeric_limits<float>::max();
    float _lastAttackedAt = 0;
    std::int64_t _currentFireCount = 0;
    std::vector<const Engine::RigClip*> _fireAnimations;
    Vec2 _prevFireDirection{0, 1};
    std::string _projectilePath;
    // On the hero while the gatling fires.
    Handle<AlphaAim> _aim;
};

}  // namespace Vexel

// Yoyo's basic attack: while active, a yo-yo thrown at the nearest target at the hero's attack speed, or a burst of
// small ones in every direction under a kit's effect. At the transcendent level the hero sends out mirrored pairs of
// yo-yos instead, that loop out and back in front of it.
#pragma once

#include <optional>

#include "client/stage/area_effects/hero/attacks/BattleYoYoAreaEffectObject.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class BattleYoYoSkill final : public SkillBase {
public:
    // Outward flight time at a projectile-speed rate of 1.
    static constexpr float DEFAULT_MOVING_DURATION = 0.215f;
    // The attack period of the transcendent level, divided by the attack speed.
    static constexpr float TRANSCENDENT_YOYO_COOL_TIME = 1;
    static constexpr float DEPLOY_YOYO_KNOCKBACK_POWER = 0.1f;
    static constexpr float TRANSCENDENT_YOYO_ENEMY_DETECTION_RATIO = 1.5f;
    static constexpr float TRANSCENDENT_YOYO_FORWARD_RANGE = 8;
    static constexpr float TRANSCENDENT_YOYO_SIDE_RANGE = 1.2f;
    static constexpr float TRANSCENDENT_YOYO_ATTACK_PERIOD = 0.25f;
    // The burst of small yo-yos: the first flies to the target, the others in random directions; each has its own
    // share of the throw distance, its own slowness and its own share of the hit radius.
    static constexpr int SMALL_YOYO_COUNT = 7;
    static constexpr float SMALL_YOYO_ATTACK_PERIOD = 1.5f;
    static constexpr float SMALL_YOYO_MIN_DISTANCE_RATE = 0.65f;
    static constexpr float SMALL_YOYO_MAX_DISTANCE_RATE = 1;
    static constexpr float SMALL_YOYO_MIN_FLIGHT_TIME_RATE = 1;
    static constexpr float SMALL_YOYO_MAX_FLIGHT_TIME_RATE = 2.3f;
    static constexpr float SMALL_YOYO_MIN_RADIUS_RATE = 0.3f;
    static constexpr float SMALL_YOYO_MAX_RADIUS_RATE = 0.75f;
    static constexpr float SMALL_YOYO_DAMAGE_RATE = 0.8f;

    explicit BattleYoYoSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    bool Throw(PlayerCharacter& owner, Stage& stage, float damage, float knockback, float g);
    bool ThrowSmallOnes(PlayerCharacter& owner, Stage& stage, float damage, float knockback, float g);
    std::optional<Vec2> FindTarget(PlayerCharacter& owner, Stage& stage, float reach) const;
    BattleYoYoThrow ThrowOf(Vec2 direction, float distance, float flightTime, float attackRadius, float knockback,
                            float damage) const;
    void SendLoops(PlayerCharacter& owner, Stage& stage, float damage, float knockback, float g);

    PlayerCharacterStatCalculators& _characterStats;
    float _attackPowerRate;
    StatModifierRef _attackSpeedIncreaser;
    float _knockbackPower;
    float _attackRange;
    float _waitingDuration;
    float _attackRadius;
    float _gradeEffectAttackRangeRatio;
    float _increaseBattleYoYoDamagePercent;
    // Read when the skill is built, like the other tuning: a change reaches the next level.
    float _deployYoyoDuration;
    float _deployYoyoDamagePercent;
    bool _isMultipleSmallBattleYoyoActivated;
    bool _isAdditionalFireYoyoTranscendentObject;
    bool _isBattleYoyoRemoveMinorHazardProjectiles;
    float _lastAttackedAt = 0;
};

}  // namespace Vexel

// Yoyo's basic attack: while active, a yo-yo thrown at the nearest target at the hero's attack speed. At the
// transcendent level the hero sends out mirrored pairs of yo-yos instead, that loop out and back in front of it.
#pragma once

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

    explicit BattleYoYoSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    bool Throw(PlayerCharacter& owner, Stage& stage, float damage, float knockback, float g);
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
    bool _isAdditionalFireYoyoTranscendentObject;
    bool _isBattleYoyoRemoveMinorHazardProjectiles;
    float _lastAttackedAt = 0;
};

}  // namespace Vexel

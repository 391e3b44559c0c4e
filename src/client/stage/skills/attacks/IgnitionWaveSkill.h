// Direraz's basic attack: at the hero's attack cadence a wave of fire towards the target that sets what it hits on
// fire. The hero's tuning may make every so many waves drop meteors around the hero, or follow every so many waves
// with another one 0.2 s later.
#pragma once

#include <string>

#include "client/stage/skills/FasterAttackSkill.h"

namespace Vexel {

class IgnitionWaveSkill final : public FasterAttackSkill {
public:
    static constexpr float DEFAULT_BURN_DAMAGE_COEFFICIENT = 0.26f;
    static constexpr float METEOR_DROP_RADIUS = 9;
    static constexpr float METEOR_ATTACK_RADIUS = 2;
    static constexpr float METEOR_LIFETIME = 3;
    static constexpr float METEOR_INTERVAL = 0.1f;
    static constexpr float QUICK_FOLLOW_UP_DELAY = 0.2f;

    explicit IgnitionWaveSkill(const SkillInputs& inputs);
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    // Meteors of this many waves' stack fall at the level's count: 1, 2, 2, 2, 2, 3.
    int MeteorCount() const;

private:
    void DropMeteors(PlayerCharacter& owner, Stage& stage);

    float _attackPowerRate;
    float _attackRange;
    float _attackAngle;
    float _knockBackPower;
    float _gradeEffectStunDuration;
    float _gradeEffectBurnDuration;
    float _gradeEffectBurnDamagePercent;
    int _createMeteorStackCount;
    int _doubleAttackStackCount;
    float _increaseIgnitionWaveDamagePercente;
    int _burnSpreadAmount;
    std::string _meteorSkillSFXPath;

    float _lastAttackedAt = 0;
    int _createMeteorStack = 0;
    int _doubleAttackStack = 0;
};

}  // namespace Vexel

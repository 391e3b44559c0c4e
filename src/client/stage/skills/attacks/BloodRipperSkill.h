// A watch skill: once per activation the hero slashes a quarter circle toward the nearest enemy, or anywhere when
// none is near, and drains life by the enemies struck.
#pragma once

#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class BloodRipperSkill final : public SkillBase {
public:
    explicit BloodRipperSkill(const SkillInputs& inputs);
    float Cooltime() const override;
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& /*owner*/, Stage& /*stage*/, float /*now*/) override {}

private:
    float _damageCoefficient;
    float _recoveryRatePerEnemy;
    float _maxRecoveryRate;
    float _attackDistance;
    float _additionalAttackSpeedRate;
    float _additionalRangeRate;
    float _maxHpProportionalBonusDamageRateForNotBoss;
    float _maxHpProportionalBonusDamageRateForBoss;
};

}  // namespace Vexel

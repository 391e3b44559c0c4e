// Summons laser drones that follow the hero and fire by themselves for the active phase; they go at its end.
#pragma once

#include <vector>

#include "client/stage/characters/Character.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class LaserDrone;

class LaserDroneSkill final : public SkillBase {
public:
    explicit LaserDroneSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& /*owner*/, Stage& /*stage*/, float /*now*/) override {}
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    float _damageCoefficientPerSecond;
    float _attackPeriod;
    float _attackDuration;
    float _attackDistance;
    int _laserDroneAmount;
    float _bossEliteBonusDamageCoefficient;
    float _additionalAttackSpeedRate;
    float _additionalDamageRate;
    float _additionalAmount;
    float _slowRateForNotBoss;
    float _slowRateForBoss;
    std::vector<Handle<LaserDrone>> _laserDrones;
};

}  // namespace Vexel

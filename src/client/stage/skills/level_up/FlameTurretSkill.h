// Places flame turrets at random points near the hero on each activation; they burn for their own time, after the
// skill's phase too. Conditional effects may add turrets, time, damage and a closing explosion.
#pragma once

#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class FlameTurretSkill final : public SkillBase {
public:
    static constexpr float PLACE_RADIUS = 7;

    explicit FlameTurretSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& /*owner*/, Stage& /*stage*/, float /*now*/) override {}

private:
    float _damageCoefficientPerSecond;
    float _duration;
    float _attackDistance;
    int _flameTurretAmount;
    float _explosionDamageCoefficient;
    float _explosionRadius;
    float _additionalDurationRate;
    float _additionalDamageRate;
    int _additionalAmount;
    bool _withExplosion;
    float _explosionStunDuration;
};

}  // namespace Vexel

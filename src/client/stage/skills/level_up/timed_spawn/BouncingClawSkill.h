// Fires claws that chain between enemies, spread over the active phase, each at the closest enemy or else along the
// hero's last way.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class BouncingClawSkill final : public TimedSpawnSkill {
public:
    static constexpr float _moveSpeed = 20;
    static constexpr float _chainSpeed = 40;

    explicit BouncingClawSkill(const SkillInputs& inputs);

protected:
    int SpawnCount() const override { return _fireAmount; }
    void BeginPhase(PlayerCharacter& /*owner*/, Stage& /*stage*/) override { _prevMoveDirection = {0, 1}; }
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override;

private:
    float _firstAttackPowerRate;
    int _fireAmount;
    int _chainAmount;
    float _chainRadius;
    float _slowEffectDuration;
    float _slowEffectSpeedChangeRate;
    Vec2 _prevMoveDirection{0, 1};
};

}  // namespace Vexel

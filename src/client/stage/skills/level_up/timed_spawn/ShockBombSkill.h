// Throws bombs to points on a ring around the hero, one at a time over the active phase and clockwise from a random
// start angle; the ring is completed at once when the phase ends.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class ShockBombSkill final : public TimedSpawnSkill {
public:
    static constexpr float RING_RADIUS = 4.5f;

    explicit ShockBombSkill(const SkillInputs& inputs);

    // The k-th bomb of a phase, counted from 0.
    void ThrowShockBomb(PlayerCharacter& owner, Stage& stage, int k);
    float StartAngleDegree() const { return _startAngleDegree; }

protected:
    int SpawnCount() const override { return _throwCount; }
    void BeginPhase(PlayerCharacter& owner, Stage& stage) override;
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override { ThrowShockBomb(owner, stage, index); }

private:
    float _attackPowerRate;
    int _throwCount;
    float _attackRadius;
    float _knockbackPower;
    float _duration;
    float _hitPeriod;
    float _arrivalTime = 1.5f;
    float _startAngleDegree = 0;
    float _playerAttackRangeDistanceRatio = 1;
};

}  // namespace Vexel

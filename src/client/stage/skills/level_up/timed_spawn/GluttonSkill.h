// Flings blade drones at the nearest enemy, spread over the active phase; each flies out, brakes, turns and comes back
// through the hero's side. Drones still due when the phase ends are flung at once. At the transcendent level the whole
// ring of drones goes out at the first throw of a phase.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class GluttonSkill final : public TimedSpawnSkill {
public:
    static constexpr float TargetSearchRadius = 15;
    static constexpr float DRONE_SPEED = 20;
    static constexpr float DRONE_COUNTER_ACCELERATION = 30;
    static constexpr float DRONE_LIFETIME = 5;

    explicit GluttonSkill(const SkillInputs& inputs);

protected:
    int SpawnCount() const override { return _totalAmount; }
    void BeginPhase(PlayerCharacter& owner, Stage& stage) override;
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override;

private:
    Vec2 TargetDirection(PlayerCharacter& owner, Stage& stage) const;
    void Create(PlayerCharacter& owner, Stage& stage, Vec2 direction);

    float _attackPowerRate;
    int _totalAmount;
    float _knockBackPower;
    float _attackRangeRatio;
    float _playerAttackRangeDistanceRatio = 1;
};

}  // namespace Vexel

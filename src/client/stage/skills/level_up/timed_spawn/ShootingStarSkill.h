// Launches one star a phase at the nearest enemy; it flies off faster and faster and explodes on what it meets, or at
// its distance. The transcendent star rams what is in its way and explodes a while after its first ram.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class ShootingStarSkill final : public TimedSpawnSkill {
public:
    static constexpr float EXPLOSION_DELAY = 2;

    explicit ShootingStarSkill(const SkillInputs& inputs);

protected:
    int SpawnCount() const override { return _fireAmount; }
    void BeginPhase(PlayerCharacter& owner, Stage& stage) override;
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override;

private:
    Vec2 Aim(PlayerCharacter& owner, Stage& stage) const;

    float _explosionPowerRate;
    float _moveSpeed;
    float _collisionKnobackPower;
    float _explosionKnockbackPower;
    float _explosionRadius;
    float _collisionPowerRate;
    float _aliveDistance = 35;
    int _fireAmount = 1;
    Vec2 _prevMoveDirection{0, 1};
};

}  // namespace Vexel

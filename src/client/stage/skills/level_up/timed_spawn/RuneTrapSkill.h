// Lays exploding traps on the hero's horizontal or vertical line, spread over the active phase; traps not yet laid
// when the phase ends are laid at once around the hero. The transcendent level lays runes whose blast also sweeps a
// long bar.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class RuneTrapSkill final : public TimedSpawnSkill {
public:
    explicit RuneTrapSkill(const SkillInputs& inputs);

    void InstallMine(Stage& stage, PlayerCharacter& owner);

protected:
    int SpawnCount() const override { return _trapCount; }
    void Spawn(PlayerCharacter& owner, Stage& stage, int /*index*/) override { InstallMine(stage, owner); }

private:
    float _damageRate;
    int _trapCount;
    float _boomRadius;
    float _trapLifeDuration;
    float _knockBackPower;
    float _installRangeRatio = 1.5f;
};

}  // namespace Vexel

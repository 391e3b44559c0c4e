// Drops meteors at random points around the hero, spread evenly over the active phase; at the transcendent level the
// first meteor of each phase is larger. Meteors still due when the phase ends are not dropped.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class MeteorSkill final : public TimedSpawnSkill {
public:
    explicit MeteorSkill(const SkillInputs& inputs);

    void DropMeteor(PlayerCharacter& owner, Stage& stage, bool isFirst);

protected:
    int SpawnCount() const override { return _meteorCount; }
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override { DropMeteor(owner, stage, index == 0); }

private:
    float _meteorAttackPowerRate;
    int _meteorCount;
    float _meteorAttackRadius;
    float _areaEffectLifetime;
    float _transcendentFirstRadiusRate;
    float _meteorDropRadius;
};

}  // namespace Vexel
